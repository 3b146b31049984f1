// The list of a bill and its totals.
#include "tarven/bill/bill.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace tarven {

// Totals that already exist are extended by the new item instead of being dropped, so a run of
// appends never causes a full recount.
void Bill::Append(BillItem item) {
    items_.push_back(std::move(item));
    if (totals_) {
        totals_->Add(items_.size() - 1, items_.back());
    }
}

// Rows must be ascending, distinct and within the list. One pass closes the gaps: from A B C D E
// with rows 1 and 3, C moves to 1 and E to 2, the tail from 3 is erased, and B and D are returned.
// Handing them to InsertRows with the same rows restores the list.
std::vector<BillItem> Bill::RemoveRows(std::span<const std::size_t> rows) {
    std::vector<BillItem> removed;
    if (rows.empty())
        return removed;
    removed.reserve(rows.size());
    std::size_t kept = rows.front();
    std::size_t next = 0;
    for (std::size_t row = rows.front(); row < items_.size(); ++row) {
        if (next < rows.size() && rows[next] == row) {
            removed.push_back(std::move(items_[row]));
            ++next;
        } else {
            items_[kept++] = std::move(items_[row]);
        }
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
    totals_.reset();
    return removed;
}

// Rows are ascending positions in the finished list, one for each item: B and D at rows 1 and 3
// turn A C E into A B C D E. The items passed in are moved from.
void Bill::InsertRows(std::span<const std::size_t> rows, std::span<BillItem> items) {
    if (rows.empty())
        return;
    // When the first row is the end of the list, the others follow it, so appending suffices and
    // keeps the totals.
    if (rows.front() == items_.size()) {
        for (BillItem& item : items)
            Append(std::move(item));
        return;
    }
    std::vector<BillItem> merged;
    merged.reserve(items_.size() + items.size());
    std::size_t old = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Old items fill the places before the next inserted row; enough of them must remain to
        // reach it.
        while (merged.size() < rows[i])
            merged.push_back(std::move(items_[old++]));
        merged.push_back(std::move(items[i]));
    }
    while (old < items_.size())
        merged.push_back(std::move(items_[old++]));
    items_ = std::move(merged);
    totals_.reset();
}

BillItem Bill::Replace(std::size_t row, BillItem item) {
    std::swap(items_[row], item);
    totals_.reset();
    return item;
}

// The second argument is the item's final index. In A B C D, moving 0 to 2 gives B C A D, and
// moving 3 to 1 gives A D B C.
void Bill::Move(std::size_t from, std::size_t to) {
    const auto first = items_.begin();
    if (from < to) {
        std::rotate(first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(first + static_cast<std::ptrdiff_t>(to),
                    first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    }
    totals_.reset();
}

// Counted on the first call after a change that dropped the totals, feeding rows in the same order
// as Append does.
const BillTotals& Bill::totals() const {
    if (!totals_) {
        totals_.emplace();
        for (std::size_t row = 0; row < items_.size(); ++row) {
            totals_->Add(row, items_[row]);
        }
    }
    return totals_->totals();
}

std::u16string CellText(const Bill& bill, std::size_t row, BillColumn column) {
    // The number comes from the row's position, not from the item, so it stays right after moves
    // and removals.
    if (column == BillColumn::Number) {
        const std::string number = std::to_string(row + 1);
        return std::u16string(number.begin(), number.end());
    }
    return std::u16string(bill[row].Text(column));
}

} // namespace tarven
