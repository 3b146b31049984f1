// Column widths from the contents of the rows in view and around them, shared on every resize.
#include "tarven/ui/bill_window/bill_columns.h"

#include "tarven/bill/bill_column.h"
#include "tarven/ui/bill_window/bill_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <array>
#include <numeric>

namespace tarven {

namespace {

// The rows that widths are measured over: the ones in view and as many
// around them as keep a list of many thousands quick.
constexpr int FittedRows = 200;

// Whoever gives up width first gives it up most: the product's name is long
// and its size, in a column of its own, says what it is.
constexpr std::array<BillColumn, 3> TextColumns{BillColumn::Product, BillColumn::Element,
                                                BillColumn::Family};

// Shown in «Размеры» instead.
constexpr std::array<BillColumn, 4> DimensionColumns{BillColumn::Length, BillColumn::SheetWidth,
                                                     BillColumn::SheetLength, BillColumn::Area};

int At(BillColumn column) {
    return static_cast<int>(ColumnIndex(column));
}

} // namespace

BillColumns::BillColumns(QTableView& table)
    : QObject(&table), table_(table), viewport_(table.viewport()) {
    QHeaderView& header = *table_.horizontalHeader();
    for (QHeaderView* both : {&header, table_.verticalHeader()})
        both->setResizeContentsPrecision(FittedRows);
    for (const BillColumn column : DimensionColumns)
        header.setSectionHidden(At(column), true);
    header.moveSection(header.visualIndex(BillModel::DimensionsColumn),
                       header.visualIndex(At(BillColumn::Length)));
    table_.viewport()->installEventFilter(this);
    fit();
}

void BillColumns::fit() {
    const QHeaderView& header = *table_.horizontalHeader();
    // The table's own measure, public where every view has it.
    const QAbstractItemView& view = table_;
    wanted_.assign(static_cast<std::size_t>(header.count()), 0);
    for (int column = 0; column < header.count(); ++column) {
        if (!header.isSectionHidden(column))
            wanted_[static_cast<std::size_t>(column)] =
                std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
    }
    share();
}

// The viewport as it was given: the table may be going already.
bool BillColumns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == viewport_)
        share();
    return QObject::eventFilter(watched, event);
}

void BillColumns::share() {
    QHeaderView& header = *table_.horizontalHeader();
    std::vector<int> widths = wanted_;
    const int used = std::accumulate(widths.begin(), widths.end(), 0);
    int spare = table_.viewport()->width() - used;
    if (spare > 0) {
        // Given to the product and the element as their contents want it.
        const int product = widths[ColumnIndex(BillColumn::Product)];
        const int element = widths[ColumnIndex(BillColumn::Element)];
        const int toElement = product + element > 0 ? spare * element / (product + element) : 0;
        widths[ColumnIndex(BillColumn::Element)] += toElement;
        widths[ColumnIndex(BillColumn::Product)] += spare - toElement;
    } else {
        for (const BillColumn text : TextColumns) {
            const std::size_t column = ColumnIndex(text);
            const int least = std::min(widths[column], header.sectionSizeHint(At(text)));
            const int given = std::min(-spare, widths[column] - least);
            widths[column] -= given;
            spare += given;
        }
    }
    for (int column = 0; column < header.count(); ++column) {
        if (!header.isSectionHidden(column) &&
            header.sectionSize(column) != widths[static_cast<std::size_t>(column)])
            header.resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

} // namespace tarven
