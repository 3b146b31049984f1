// The list of a bill and its totals.
#include "tarven/bill/bill.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace tarven {

void Bill::Append(BillItem item) {
    items_.push_back(std::move(item));
    if (totals_) {
        totals_->Add(items_.size() - 1, items_.back());
    }
}

void Bill::Insert(std::size_t row, BillItem item) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(row), std::move(item));
    totals_.reset();
}

BillItem Bill::Remove(std::size_t row) {
    const auto at = items_.begin() + static_cast<std::ptrdiff_t>(row);
    BillItem removed = std::move(*at);
    items_.erase(at);
    totals_.reset();
    return removed;
}

BillItem Bill::Replace(std::size_t row, BillItem item) {
    std::swap(items_[row], item);
    totals_.reset();
    return item;
}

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
    if (column == BillColumn::Number) {
        const std::string number = std::to_string(row + 1);
        return std::u16string(number.begin(), number.end());
    }
    return std::u16string(bill[row].Text(column));
}

} // namespace tarven
