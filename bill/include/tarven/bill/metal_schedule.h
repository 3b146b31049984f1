// TARVEN: mass calculator of rolled steel products.
// «Спецификация металлопроката»: the bill as the form a steelwork drawing
// delivers, masses in tonnes by profile, grade and size, one column per element.
#pragma once

#include "tarven/bill/bill.h"
#include "tarven/bill/decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {

struct MetalScheduleOptions {
    int tonneDecimals = 2;  // 2, or 3 for light structures
    bool weldMetal = false; // the line «Масса наплавленного металла, 1 %»
    bool sheetDimensions = false; // «—10x1500x3000» instead of «—10»
    // The standard of each grade the program knows: «С255» → «ГОСТ 27772-2021».
    std::map<std::u16string, std::u16string, std::less<>> gradeStandards;
};

// The captions of the first four columns, the group over the element
// columns, and the last column.
inline constexpr std::array<std::u16string_view, 4> MetalScheduleLeadTitles{
    u"Наименование профиля, ГОСТ, ТУ",
    u"Наименование или марка металла, ГОСТ, ТУ",
    u"Номер или размеры профиля, мм",
    u"№ п.п.",
};
inline constexpr std::u16string_view MetalScheduleElementsTitle =
    u"Масса металла по элементам конструкций, т";
inline constexpr std::u16string_view MetalScheduleTotalTitle = u"Общая масса, т";
// The caption of the element column of items that name none.
inline constexpr std::u16string_view NoElement = u"—";

struct MetalScheduleRow {
    enum class Kind : std::uint8_t {
        Item,         // items of one profile, grade and size, merged
        GradeTotal,   // «Итого» under a grade of a profile
        ProfileTotal, // «Всего профиля»
        GrandTotal,   // «Всего масса металла»
        WeldMetal, // «Масса наплавленного металла, 1 %», never added in
        ByGrade, // one grade of «В том числе по маркам или наименованиям»
    };
    Kind kind = Kind::Item;
    // The first column's text, on the first row it spans only; the rows it spans from here.
    std::u16string profile;
    std::size_t profileSpan = 0;
    std::u16string grade; // the same for the second column
    std::size_t gradeSpan = 0;
    std::u16string size;
    std::size_t number = 0; // «№ п.п.», from 1
    // Tonnes as printed, one per element column, then the row's total;
    // nothing for a cell that stays empty.
    std::vector<std::optional<Decimal>> masses;
    // The rows whose printed masses this one adds up, for a total row.
    std::vector<std::size_t> adds;
    // The items merged into it, rows of the bill, for an item row.
    std::vector<std::size_t> items;
};

struct MetalSchedule {
    std::vector<std::u16string> elements; // the element columns, in the order of first use
    std::vector<MetalScheduleRow> rows;
    int tonneDecimals = 2;

    // Columns in all: the four lead ones, the elements, the total.
    std::size_t columnCount() const { return MetalScheduleLeadTitles.size() + elements.size() + 1; }
    // The text of a mass cell; empty for an empty cell.
    std::u16string MassText(const MetalScheduleRow& row, std::size_t massColumn) const;
};

// Rows grouped by profile (the product with its standard), then grade, then
// size, each level in the order of first use. Every item row's mass in an
// element column is the exact sum of its items' kilograms / 1000 rounded
// once, half away from zero; its total and every total line are sums of the
// masses printed, so that a column added by hand gives the printed total.
MetalSchedule MakeMetalSchedule(const Bill& bill, const MetalScheduleOptions& options);

} // namespace tarven
