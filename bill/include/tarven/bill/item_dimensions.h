// An item's length, sheet dimensions or area as one text, the way a list shows them.
#pragma once

#include "tarven/bill/bill_item.h"

#include <string>
#include <string_view>
#include <variant>

namespace tarven {

// Whether the item has a length, sheet dimensions or an area of its own to
// edit: not a sheet by its dimensions, whose size holds them.
bool HasDimensions(const BillItem& item);

// What the item's family is measured by: «6 м» for a length, «1500 × 3000 мм»
// for a sheet's width and length, «120 м²» for an area; empty for an input
// left empty and for an item without dimensions of its own.
std::u16string DimensionsText(const BillItem& item);

// The same numbers without their unit, to be edited: «6», «1500 × 3000», «120».
std::u16string DimensionsEditText(const BillItem& item);

// The item with its dimensions replaced by an edited text as
// DimensionsEditText gives it; a sheet's two numbers may stand apart by «×»,
// «x», «х» (Russian) or «*». A sheet's text that is not two numbers so
// apart fails as TwoNumbers, in its width.
std::variant<BillItem, ItemError> EditedDimensions(const BillItem& item, std::u16string_view text);

} // namespace tarven
