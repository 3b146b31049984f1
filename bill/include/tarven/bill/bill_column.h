// The columns of a bill, as its file and its table show them.
#pragma once

#include "tarven/family.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarven {

enum class BillColumn : std::uint8_t {
    Number,  // the item's place in the list, from 1
    Element, // the structure's element the item belongs to: «Колонны», «К1»; free text
    Family,  // the family's name
    Product, // the product and standard
    Size,    // the picked size; for flat sheet its thickness, mm
    SteelGrade,  // empty when none is given
    Length,      // m
    SheetWidth,  // mm
    SheetLength, // mm
    Area,        // m²
    UnitMass,    // kg/m or kg/m²
    Count,       // pieces
    ElementMass, // kg
    TotalMass,   // kg
    Surface,     // m², the outer surface of all pieces; empty where the data has none
    Price,       // roubles per PriceUnit; empty when none is given
    PriceUnit,   // what the price is for: т, м, м², шт; empty without a price
    Cost,        // roubles; empty without a price
};
inline constexpr std::size_t BillColumnCount = static_cast<std::size_t>(BillColumn::Cost) + 1;

constexpr std::size_t ColumnIndex(BillColumn column) {
    return static_cast<std::size_t>(column);
}

// The header of the file and of the table.
inline constexpr std::array<std::u16string_view, BillColumnCount> BillColumnTitles{
    u"№",
    u"Элемент",
    u"Вид проката",
    u"Наименование профиля, ГОСТ",
    u"Размер",
    u"Марка стали",
    u"Длина, м",
    u"Ширина, мм",
    u"Длина листа, мм",
    u"Площадь, м²",
    u"Масса 1 м (1 м²), кг",
    u"Количество, шт",
    u"Масса элемента, кг",
    u"Общая масса, кг",
    u"Площадь поверхности, м²",
    u"Цена, руб.",
    u"Цена за",
    u"Стоимость, руб.",
};

// Whether the column holds a number (or nothing): all but the element, the
// family, the product, the size, the steel grade and the price's unit, which are text.
constexpr bool HoldsNumber(BillColumn column) {
    switch (column) {
    case BillColumn::Element:
    case BillColumn::PriceUnit:
    case BillColumn::Family:
    case BillColumn::Product:
    case BillColumn::Size:
    case BillColumn::SteelGrade:
        return false;
    default:
        return true;
    }
}

namespace detail {

constexpr std::optional<Input> AnyFamilyInput(Family family, BillColumn column) {
    switch (column) {
    case BillColumn::Size:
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
            if (input &&
                std::ranges::find(FamilyInputs(family), *input) != FamilyInputs(family).end()) {
                table[FamilyIndex(family)][c] = input;
            }
        }
    }
    return table;
}();

} // namespace detail

// The column that holds the input, for whichever family reads it.
constexpr BillColumn InputColumn(Input input) {
    switch (input) {
    case Input::SizePicked:
    case Input::SheetThickness:
        return BillColumn::Size;
    case Input::UnitMass:
        return BillColumn::UnitMass;
    case Input::Length:
        return BillColumn::Length;
    case Input::SheetWidth:
        return BillColumn::SheetWidth;
    case Input::SheetLength:
        return BillColumn::SheetLength;
    case Input::Area:
        return BillColumn::Area;
    case Input::Count:
        break;
    }
    return BillColumn::Count;
}

// The calculation's input that a column holds for a family; nothing for the
// columns that hold no input and for the inputs the family does not read.
constexpr std::optional<Input> ColumnInput(Family family, BillColumn column) {
    return detail::FamilyColumnInputs[FamilyIndex(family)][ColumnIndex(column)];
}

} // namespace tarven
