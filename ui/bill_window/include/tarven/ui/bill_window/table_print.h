// A table printed page by page with a painter: columns as wide as their
// texts measure on the device, the header row on every page, «Лист N из M» at each foot.
#pragma once

#include <QString>
#include <Qt>
#include <cstddef>
#include <functional>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace tarven {

// The roles the printed table reads of its model, besides Qt::DisplayRole,
// the header's titles (Qt::Horizontal, Qt::DisplayRole) and
// Qt::TextAlignmentRole (Qt::AlignRight for the number columns, read of the header):
namespace print_role {
// On the first cell of a row, true for a row printed bold.
inline constexpr int Bold = Qt::UserRole + 100;
// On a cell, true where its text runs on to the last column, over the cells after it.
inline constexpr int ToTheEnd = Qt::UserRole + 101;
// On a cell, true where its text stands at the cell's right, as a line under a total does.
inline constexpr int AtTheRight = Qt::UserRole + 102;
} // namespace print_role

struct PrintedTable {
    const QAbstractItemModel* model = nullptr;
    QString title;   // large and bold above the table on the first page
    QString heading; // the line under the title
};

// Told the steps done of all as the pages are made, each row measured and
// then each row drawn a step; false stops them.
using PrintProgress = std::function<bool(std::size_t done, std::size_t all)>;

// The pages of the table on the device. A number column is as wide as its
// widest text, so that no number wraps; the text columns share what is left
// and wrap by words; the same widths decide where each page ends, so that
// the count in «Лист N из M» is the pages printed. False where the progress stopped it.
bool PaintTable(QPagedPaintDevice& device, const PrintedTable& table,
                const PrintProgress& progress = {});

} // namespace tarven
