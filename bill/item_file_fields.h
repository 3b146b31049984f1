// An item's part of the line of the bill's file.
#pragma once

#include "tarven/bill/bill_item.h"

#include <string>
#include <string_view>
#include <variant>

namespace tarven {

// Appends the field as UTF-8, quoted when it holds ';', ',', '"', a tab or a
// line break; a text that NeedsFormulaGuard quoted and guarded.
void AppendField(std::string& out, std::u16string_view text);

// Whether AppendField writes the text as the field read as it: quoted or
// not, and with the FormulaGuard that came off or without. `quotable`: the
// text holds one of the characters AppendField quotes (';', ',', '"', a tab,
// CR or LF), which the reader tells as it scans the field.
bool IsFieldAsWritten(std::u16string_view text, bool quoted, bool guarded, bool quotable);

// BillItem::Make, the item keeping `fileFields` as its fields after the
// number of its line in the file: the caller's word that they are those the
// item would write. Empty fields are made from the item.
std::variant<BillItem, ItemError>
MakeWithFileFields(Family family, std::u16string_view product, std::u16string_view steelGrade,
                   InputTexts&& inputs, std::u16string_view price, PriceUnit priceUnit,
                   std::u16string_view element, const Decimal& unitSurface,
                   std::string_view fileFields);

// The item's fields of the file made anew from its texts.
void RemakeFileFields(BillItem& item);

} // namespace tarven
