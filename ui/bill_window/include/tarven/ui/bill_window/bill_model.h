// The bill as a table for its view, and every change of it as a step of its history.
#pragma once

#include "tarven/bill/bill.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QUndoStack>
#include <cstddef>
#include <optional>
#include <vector>

namespace tarven {

class LongWork;

// Rows are the bill's rows; columns are BillColumn in order, then «Размеры»,
// the length, sheet dimensions or area in one text with its unit, which the
// window shows in place of those four (the file keeps them). Money shows with
// its thousands apart («85 000,00») and is edited in its plain form. Every change
// the user makes is one step of history(), so it can be undone and redone;
// only replaceBill, which opens or starts a list, starts the history anew.
class BillModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit BillModel(QObject* parent = nullptr);
    ~BillModel() override;

    // «Размеры», after the columns of the file.
    static constexpr int DimensionsColumn = static_cast<int>(BillColumnCount);

    const Bill& bill() const { return bill_; }
    QUndoStack& history() { return history_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit typed into a cell: the item recalculated, or editRefused and no change.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Each a step of the history. Rows are given in any order, each once.
    void append(BillItem item);
    void removeItems(std::vector<std::size_t> rows);
    // Moves the rows one place up (step -1) or down (+1), keeping their order;
    // false, and no change, when one of them is already at that end.
    bool moveItems(std::vector<std::size_t> rows, int step);
    // One text of an editable column (the price, the element, the grade) for
    // all the rows, as one step; the first refusal, and no change, when the
    // text cannot be taken.
    std::optional<ItemError> setForRows(std::vector<std::size_t> rows, BillColumn column,
                                        std::u16string_view text);
    // The element last given to a row, by an edit or to the selected rows;
    // at first the list's last item's.
    const std::u16string& lastElement() const { return lastElement_; }
    // The elements of the list, each once, in the order of first use.
    std::vector<QString> elements() const;

    // The list opened or started anew, with a history of its own.
    void replaceBill(Bill bill);

signals:
    // After every change of the list, a step done or undone or a list replaced.
    void changed();
    // An edit in a cell was refused; sent once the cell's editor has closed.
    void editRefused(const ItemError& error);

private:
    class RowsStep;
    class ReplaceStep;
    class MoveStep;

    // The rows' items taken out into `items`, or `items` put in their rows,
    // ascending, as changes the view follows; false where the work was
    // cancelled, and the list and `items` are then as they were.
    bool takeRows(const std::vector<std::size_t>& rows, std::vector<BillItem>& items,
                  LongWork* work);
    bool putRows(const std::vector<std::size_t>& rows, std::vector<BillItem>& items,
                 LongWork* work);
    BillItem replaceAt(std::size_t row, BillItem item);
    void moveTo(std::size_t from, std::size_t to);

    Bill bill_;
    QUndoStack history_;
    std::u16string lastElement_;
};

} // namespace tarven
