// The product families and the inputs each family's calculation reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarven {

// Numbered as the window offers them: the catalogue's families F2 to F6, then
// the pieces weighed by their dimensions.
enum class Family : std::uint8_t {
    Section = 1,    // shaped sections: angles, channels, beams, tubes, bars of steel
    FlatSheet,      // flat sheet, by thickness
    CheckeredSheet, // checkered and expanded sheet
    Bar,            // reinforcing bar
    ProfiledSheet,  // profiled (corrugated) sheet
    ByDimensions,   // a bar, strip, sheet, tube or angle of any size and metal
};

inline constexpr std::array<Family, 6> Families{Family::Section,        Family::FlatSheet,
                                                Family::CheckeredSheet, Family::Bar,
                                                Family::ProfiledSheet,  Family::ByDimensions};

// The families whose sizes are picked from the catalogue, F2 to F6.
inline constexpr std::array<Family, 5> CatalogueFamilies{
    Family::Section, Family::FlatSheet, Family::CheckeredSheet, Family::Bar, Family::ProfiledSheet};

// The family's place in tables indexed from 0, in the order of Families.
constexpr std::size_t FamilyIndex(Family family) {
    return static_cast<std::size_t>(family) - 1;
}

// The family's name, as the menu «Тип профиля» and the list's file give it.
constexpr std::u16string_view FamilyName(Family family) {
    constexpr std::array<std::u16string_view, Families.size()> Names{
        u"Фасонный прокат", u"Плоский лист",         u"Рифленый лист",
        u"Арматура",        u"Профилированный лист", u"По размерам",
    };
    return Names[FamilyIndex(family)];
}

constexpr std::optional<Family> FamilyFromName(std::u16string_view name) {
    for (const Family family : Families) {
        if (FamilyName(family) == name)
            return family;
    }
    return std::nullopt;
}

// The product and standard of the families picked without a head list.
inline constexpr std::u16string_view FlatSheetProduct = u"Лист горячекатаный ГОСТ 19903-2015";
inline constexpr std::u16string_view ProfiledSheetProduct = u"Профилированный лист";

// What a calculation reads. Texts are as typed or as picked; a pick is the
// picked entry's text, empty when nothing is picked.
enum class Input : std::uint8_t {
    SizePicked,     // the picked size, checkered-sheet thickness or profiled sheet; by
                    // dimensions the size's designation with its density
    UnitMass,       // the picked size's mass, kg/m or kg/m² (from the catalogue); by
                    // dimensions the one the calculation works out
    SheetThickness, // the picked flat-sheet thickness, mm
    Length,         // length of one piece, m
    SheetWidth,     // sheet width, mm
    SheetLength,    // sheet length, mm
    Area,           // area of one profiled sheet, m²
    Count,          // number of pieces
};
inline constexpr std::size_t InputCount = static_cast<std::size_t>(Input::Count) + 1;

namespace detail {
using enum Input;
inline constexpr std::array<Input, 4> SectionInputs{SizePicked, UnitMass, Length, Count};
inline constexpr std::array<Input, 4> FlatSheetInputs{SheetThickness, SheetWidth, SheetLength,
                                                      Count};
inline constexpr std::array<Input, 5> CheckeredInputs{SizePicked, UnitMass, SheetWidth, SheetLength,
                                                      Count};
inline constexpr std::array<Input, 4> ProfiledInputs{SizePicked, UnitMass, Area, Count};
} // namespace detail

// The inputs a family's calculation reads, picks first.
constexpr std::span<const Input> FamilyInputs(Family family) {
    switch (family) {
    case Family::FlatSheet:
        return detail::FlatSheetInputs;
    case Family::CheckeredSheet:
        return detail::CheckeredInputs;
    case Family::ProfiledSheet:
        return detail::ProfiledInputs;
    case Family::Section:
    case Family::Bar:
    case Family::ByDimensions:
        break;
    }
    return detail::SectionInputs;
}

// Sections and bars are weighed by the metre, sheets by the square metre; a
// piece by its dimensions by the metre, but for a sheet, which its calculation tells.
constexpr bool WeighedByMetre(Family family) {
    return family == Family::Section || family == Family::Bar || family == Family::ByDimensions;
}

} // namespace tarven
