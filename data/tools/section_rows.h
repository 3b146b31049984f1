// What the tree carries beside each size's name and mass: its dimensions,
// its outer surface per metre and the section properties its standard prints.
#pragma once

#include "csv_table.h"
#include "row_sources.h"

#include <optional>
#include <string>
#include <vector>

namespace tarven::data {

// A dimension as its letter on the standard's drawing and its value in mm,
// written as the reference table writes it (decimal point).
struct Dimension {
    std::string letter;
    std::string value;
};

struct SizeGeometry {
    std::vector<Dimension> dimensions;
    double surfaceM2PerM;
};

// The geometry of row `fields` of reference table `stem` of a list of
// `product`; nothing for the sheets, whose surface is their two faces.
std::optional<SizeGeometry> GeometryOf(Product product, std::string_view stem,
                                       const CsvTable& table,
                                       const std::vector<std::string>& fields);

// "letter=value;...", one entry of the dimensions file (decimal points, as
// every entry here: the tree generator turns them into commas).
std::string DimensionsEntry(const std::vector<Dimension>& dimensions);

// A surface as the tree writes it: three decimals, and three significant
// digits below 0,1 m²/m (the thin tubes and wires), decimal point.
std::string SurfaceEntry(double surfaceM2PerM);

// The printed properties of the size named `designation` in a properties
// table: "A=6.13;Ix=23.1;...", each value a single copy gave marked with a
// trailing '*'; "-" when the table has no row or no value for it.
std::string PropertiesEntry(std::string_view stem, const CsvTable& properties,
                            std::string_view designation);

} // namespace tarven::data
