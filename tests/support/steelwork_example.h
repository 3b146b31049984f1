// The list of a small steelwork, each piece with its grade and element: the
// example the metal schedule is worked by hand from, and its documents shown.
#pragma once

#include "tarven/bill/bill.h"
#include "tarven/bill/bill_item.h"

#include <string_view>

namespace tarven::test {

// A section of the example's kind: `count` pieces of `length` m of a size of
// `unitMass` kg/m, priced at 85 000 руб./т; a refused item throws.
BillItem PricedSection(std::u16string_view product, std::u16string_view size,
                       std::u16string_view unitMass, std::u16string_view length,
                       std::u16string_view count, std::u16string_view grade,
                       std::u16string_view element);

// Columns, beams, bracing and foundations, in the order they were entered;
// priced at 85 000 руб./т, the rebar at 72 500,50 руб./т.
Bill SteelworkExample();

} // namespace tarven::test
