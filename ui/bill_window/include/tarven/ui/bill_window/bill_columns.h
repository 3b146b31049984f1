// The list's columns as its window shows them: each as wide as its contents, the text
// columns taking what width is left, «Размеры» in place of the four dimensions.
#pragma once

#include <QObject>
#include <vector>

class QTableView;

namespace tarven {

// Numbers, sizes and grades are always shown whole. The product, the
// element and the family take the width the window has beyond them, or,
// where it has too little, give up theirs (down to their header's), cut
// short with the whole text in the tooltip, before any number would.
class BillColumns final : public QObject {
public:
    explicit BillColumns(QTableView& table);

    // Measures the columns anew, after a change of the list.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void share();

    QTableView& table_;
    const QObject* viewport_;
    std::vector<int> wanted_; // the width each column's contents want, by model column
};

} // namespace tarven
