// Reading what the tree says of a row's sections beyond the unit mass: the
// outer surface per metre, the dimensions and the printed properties.
#pragma once

#include "tarven/catalogue/line_list.h"
#include "tarven/family.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarven {

// The files of a row, each line k for the size on line k of its names. A list
// is empty when its file is missing, cannot be read or is out of step with the
// names: then nothing is shown rather than a value of another size.
struct SizeData {
    LineList surfaces;   // m²/m, as written: "0,247"
    LineList dimensions; // "b=63;t=5;R=7;r=2,3"
    LineList properties; // "A=6,13;Ix=23,1;...", '*' after a single copy's value; "-": none
};

// The data of head position p of shaped sections or bars, for a size list of
// nameCount lines; empty lists for the other families and when p selects no row.
SizeData ReadSizeData(const std::filesystem::path& programDir, Family family,
                      std::optional<std::size_t> p, std::size_t nameCount);

// Whether a sheet's surface is its two faces, 2 m² a square metre, plus the
// edges of the piece: flat sheet, and the checkered kinds of head position p;
// the expanded sheet is a mesh and has none to speak of.
bool SurfaceIsBothFaces(Family family, std::optional<std::size_t> p);

// One "name=value" of a dimensions or properties entry.
struct NamedValue {
    std::string name; // ASCII: "b", "R", "Ix0", "tan_a"
    Text text;        // the value as written, without the mark: "2,3"
    double value;
    bool singleCopy; // marked '*': a single copy of the standard gave it
};

// The values of an entry; nothing when it is malformed (a part without '=',
// a value that is no number with a decimal comma). "-" is an entry without values.
std::optional<std::vector<NamedValue>> ParseNamedValues(const Text& entry);

// The value named `name`, if the list has it.
const NamedValue* FindValue(const std::vector<NamedValue>& values, std::string_view name);

} // namespace tarven
