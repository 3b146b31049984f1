// Where each row of the catalogue's index tables comes from: its line of the
// head list and the reference tables of data/sources behind its sizes. Rows
// are found by their names file, so the tree generator, the printed sortament
// and the data check all follow the catalogue's own tables.
#pragma once

#include <string_view>
#include <vector>

namespace tarven::data {

// What a size list holds, as far as its designations tell the unit mass.
enum class Product {
    EqualAngle,        // a x a x t
    UnequalAngle,      // A x B x t
    BentAngle,         // a x a x t, cold-formed
    BentChannel,       // h x b x t, cold-formed
    RolledSection,     // channels and I-beams by profile number: the mass is as printed
    RoundBar,          // d
    SquareBar,         // a
    HexagonBar,        // s across flats
    Strip,             // b x t
    Tube,              // D x t
    WaterGasPipe,      // nominal bore x t
    SquareHollow,      // a x a x t
    RectangularHollow, // A x B x t
    Rebar,             // d
    IndentedWire,      // d
    CheckeredSheet,    // t, the base thickness
    ExpandedSheet,     // the sheet's designation, such as ПВЛ 406
    ProfiledSheet,     // height-width-thickness, such as С21-1000-0,5
};

struct RowSource {
    std::string_view namesPath; // the catalogue row, by its names file
    std::string_view head;      // its line of the head file (UTF-8); empty for the profiled sheets
    std::vector<std::string_view> tables; // stems of data/sources tables, in list order
    Product product;
    // The standard, where the head line leaves it out for want of room.
    std::string_view standard = {};
};

// One source for every row of the catalogue's index tables and for the profiled sheets.
const std::vector<RowSource>& RowSources();

// The source of the row whose names file is namesPath; nullptr when none fills it.
const RowSource* FindSource(std::string_view namesPath);

} // namespace tarven::data
