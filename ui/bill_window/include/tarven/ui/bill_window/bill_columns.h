// The list's columns as its window shows them: each as wide as its contents, the text
// columns taking what width is left, «Размеры» in place of the four dimensions.
#pragma once

#include "tarven/ui/bill_window/bill_header.h"

#include <QObject>
#include <vector>

class QTableView;

namespace tarven {

// Numbers, sizes and grades are always shown whole, the captions on three
// lines where two would leave too little width. The product, the
// element and the family take the width the window has beyond them, or,
// where it has too little, give up theirs (down to their header's), cut
// short with the whole text in the tooltip, before any number would.
class BillColumns final : public QObject {
public:
    explicit BillColumns(QTableView& table);

    // The least width of use for the whole list, in average characters of the window's font.
    static constexpr int LeastUsefulCharacters = 165;

    // Measures the columns anew, after a change of the list.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // By model column: what the contents and caption want, and the least a column is given.
    struct Widths {
        std::vector<int> wanted;
        std::vector<int> least;
    };
    Widths widthsAt(CaptionFold fold) const;
    void share();

    QTableView& table_;
    const QObject* viewport_;
    BillHeader& header_;
    std::vector<int> cells_; // the width each column's cells want, by model column
};

} // namespace tarven
