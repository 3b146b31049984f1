// Which input each column holds.
#include "tarven/bill/bill_column.h"

#include <algorithm>

namespace tarven {

namespace {

// The input a column would hold if the family reads it. Only Size depends on the family here;
// whether the family has the input at all is left to the table below.
constexpr std::optional<Input> AnyFamilyInput(Family family, BillColumn column) {
    switch (column) {
    case BillColumn::Size:
        // One column serves two inputs: a flat sheet's thickness is a number, while other
        // families, checkered sheets included, keep the picked size.
        return family == Family::FlatSheet ? Input::SheetThickness : Input::SizePicked;
    case BillColumn::Length:
        return Input::Length;
    case BillColumn::SheetWidth:
        return Input::SheetWidth;
    case BillColumn::SheetLength:
        return Input::SheetLength;
    case BillColumn::Area:
        return Input::Area;
    case BillColumn::UnitMass:
        return Input::UnitMass;
    case BillColumn::Count:
        return Input::Count;
    default:
        return std::nullopt;
    }
}

using ColumnInputs = std::array<std::optional<Input>, BillColumnCount>;

// Looked up for every field written or shown: one table, indexed by FamilyIndex.
constexpr std::array<ColumnInputs, Families.size()> FamilyColumnInputs = [] {
    std::array<ColumnInputs, Families.size()> table{};
    for (const Family family : Families) {
        for (std::size_t c = 0; c < BillColumnCount; ++c) {
            const auto input = AnyFamilyInput(family, static_cast<BillColumn>(c));
            // Without this search, Area would name an input even for a family that has none; such
            // entries stay empty.
            if (input &&
                std::ranges::find(FamilyInputs(family), *input) != FamilyInputs(family).end()) {
                table[FamilyIndex(family)][c] = input;
            }
        }
    }
    return table;
}();

} // namespace

// Empty for a column that is no input of the family: ReadLine reports text found there as ignored,
// and IsEditable refuses to edit it, so Edited can dereference the result.
std::optional<Input> ColumnInput(Family family, BillColumn column) {
    return FamilyColumnInputs[FamilyIndex(family)][ColumnIndex(column)];
}

} // namespace tarven
