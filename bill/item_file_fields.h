// An item's part of the line of the bill's file.
#pragma once

#include "tarven/bill/bill_item.h"

#include <string>
#include <string_view>

namespace tarven {

// Appends the field as UTF-8, quoted when it holds ';', ',', '"', a tab or a
// line break; a text that NeedsFormulaGuard quoted and guarded.
void AppendField(std::string& out, std::u16string_view text);

// The item's fields after its number, each with the ';' before it.
std::string ItemFileFields(const BillItem& item);

} // namespace tarven
