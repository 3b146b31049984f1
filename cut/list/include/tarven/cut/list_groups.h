// TARVEN: mass calculator of rolled steel products.
// The list's pieces as cutting problems: one per size and grade, and the bars
// to buy back as items of the list.
#pragma once

#include "tarven/bill/bill.h"
#include "tarven/bill/decimal.h"
#include "tarven/cut/cutting.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarven::cut {

// The element under which the bars to buy join the list.
inline constexpr std::u16string_view PurchaseElement = u"Закупка";

// Pieces of one product, size and grade. Lengths are in whole mm (the list
// has them in m).
struct ListGroup {
    Family family = Family::Section;
    std::u16string product;
    std::u16string size; // the picked size
    std::u16string steelGrade;
    std::u16string unitMass;       // kg/m, as the items have it
    Decimal unitSurface;           // m²/m, as the first item has it; zero: none
    std::vector<Piece> pieces;     // each named by its row, «строка 3»
    std::vector<std::size_t> rows; // the list row of each piece, parallel to pieces
    Decimal netKilograms;          // the items' total mass
};

struct ListGrouping {
    std::vector<ListGroup> groups;      // in the order of their first row
    std::vector<std::size_t> notLinear; // sheet: nothing to cut from bars
    std::vector<std::size_t> notWhole;  // a zero length or a count that is no whole number
};

// The sections, rebar and pieces by dimensions other than sheet among `rows`
// of the list (all rows when empty).
ListGrouping GroupForCutting(const Bill& bill, const std::vector<std::size_t>& rows);

// The bars of the plan as items of element «Закупка», one per stock length
// used, in `stocks` order; their masses are the bars' length times the unit mass.
std::vector<BillItem> PurchaseItems(const ListGroup& group, const std::vector<Stock>& stocks,
                                    const Plan& plan);

// The total mass of the items.
Decimal TotalKilograms(const std::vector<BillItem>& items);

// Bars of the plan alike in stock and pieces, drawn once with their number.
struct PatternRow {
    std::size_t stock = 0;
    std::vector<Length> pieces; // in cutting order
    Length offcut = 0;
    bool offcutUsable = false;
    std::int64_t bars = 0;
};

// In the plan's order of bars.
std::vector<PatternRow> DistinctPatterns(const std::vector<Piece>& pieces, const Plan& plan);

} // namespace tarven::cut
