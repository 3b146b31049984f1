// A bill: the items in the user's order, and their totals.
#pragma once

#include "tarven/bill/bill_item.h"
#include "tarven/bill/bill_totals.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarven {

// Rows count from 0. An item is changed by replacing it with its Edited copy,
// so that every change can be undone by putting the old item back.
class Bill {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const BillItem& operator[](std::size_t row) const { return items_[row]; }
    const std::vector<BillItem>& items() const { return items_; }

    // Appending keeps the totals up to date at the cost of one item; any other
    // change has them computed anew when next asked for.
    void Append(BillItem item);
    // Room for this many items without moving those there.
    void Reserve(std::size_t count) { items_.reserve(count); }
    // The rows' items taken out in one pass over the list, in the rows' order;
    // the rows ascending, each once.
    std::vector<BillItem> RemoveRows(std::span<const std::size_t> rows);
    // The items moved into the list so that each stands in its row, as
    // RemoveRows took them: the rows ascending, each once, an item for each.
    // Rows at the end are appended, so the totals stay up to date.
    void InsertRows(std::span<const std::size_t> rows, std::span<BillItem> items);
    // Puts the item in the row and gives back the one it replaces.
    BillItem Replace(std::size_t row, BillItem item);
    // The item of row `from` goes to row `to`, the items between shift by one.
    void Move(std::size_t from, std::size_t to);

    const BillTotals& totals() const;

private:
    std::vector<BillItem> items_;
    mutable std::optional<TotalsBuilder> totals_ = TotalsBuilder{}; // nothing while stale
};

// What the column shows in the row: the item's text, and the row's place
// from 1 in the column Number.
std::u16string CellText(const Bill& bill, std::size_t row, BillColumn column);

} // namespace tarven
