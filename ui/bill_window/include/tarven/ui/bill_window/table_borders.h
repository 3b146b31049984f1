// The vertical borders of a printed table's cells.
#pragma once

#include <QLineF>
#include <QList>
#include <optional>
#include <vector>

namespace tarven {

// The vertical borders of a page's cells, each drawn once down the rows that
// share it: drawn row by row, they were most of what the PDF had to write.
class TableBorders {
public:
    // At these places across the page, from its left edge to its right.
    explicit TableBorders(const std::vector<qreal>& places)
        : places_(places), openedAt_(places.size()) {}

    // A row from `top` with borders at the places up to `span`, the left of
    // its cell that spans to the end, and at the last place.
    void addRow(std::size_t span, qreal top, QList<QLineF>& lines) {
        for (std::size_t p = 0; p < places_.size(); ++p) {
            if (p <= span || p + 1 == places_.size()) {
                if (!openedAt_[p])
                    openedAt_[p] = top;
            } else {
                close(p, top, lines);
            }
        }
    }
    // The borders still open end at `bottom`.
    void closeAll(qreal bottom, QList<QLineF>& lines) {
        for (std::size_t p = 0; p < places_.size(); ++p)
            close(p, bottom, lines);
    }

private:
    void close(std::size_t p, qreal bottom, QList<QLineF>& lines) {
        if (openedAt_[p]) {
            lines.append(QLineF(places_[p], *openedAt_[p], places_[p], bottom));
            openedAt_[p].reset();
        }
    }

    const std::vector<qreal>& places_;
    std::vector<std::optional<qreal>> openedAt_;
};

} // namespace tarven
