// The reference catalogue: where each family's lists live, and the lookups
// that turn a picked list position into a list or a unit mass.
#pragma once

#include "tarven/catalogue/line_list.h"
#include "tarven/family.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tarven {

// One row of an index table: line k of the names file and line k of the mass
// file describe the same size.
struct SizeFiles {
    std::string_view NamesPath;
    std::string_view MassPath;
};

// HeadFiles[FamilyIndex(f)] is the head file of family f, one of CatalogueFamilies.
inline constexpr std::array<std::string_view, CatalogueFamilies.size()> HeadFiles{
    "\\DATA\\01FASON\\KAT_FAS.TXT", "\\DATA\\03PL\\PlList.txt",  "\\DATA\\05RIF\\rifl_names.txt",
    "\\DATA\\06ARM\\ARM_KAT.txt",   "\\DATA\\04PROF\\Nprof.txt",
};

inline constexpr std::array<SizeFiles, 33> SectionFiles{{
    {"\\DATA\\01FASON\\KAT0\\prof_N.txt", "\\DATA\\01FASON\\KAT0\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT1\\prof_N.txt", "\\DATA\\01FASON\\KAT1\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT2\\prof_N.txt", "\\DATA\\01FASON\\KAT2\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT3\\prof_N.txt", "\\DATA\\01FASON\\KAT3\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT4\\prof_N.txt", "\\DATA\\01FASON\\KAT4\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT5\\prof_N.txt", "\\DATA\\01FASON\\KAT5\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT6\\prof_N.txt", "\\DATA\\01FASON\\KAT6\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT7\\prof_N.txt", "\\DATA\\01FASON\\KAT7\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT8\\prof_N.txt", "\\DATA\\01FASON\\KAT8\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT9\\prof_N.txt", "\\DATA\\01FASON\\KAT9\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT10\\prof_N.txt", "\\DATA\\01FASON\\KAT10\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT11\\prof_N.txt", "\\DATA\\01FASON\\KAT11\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT12\\prof_N.txt", "\\DATA\\01FASON\\KAT12\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT13\\prof_N.txt", "\\DATA\\01FASON\\KAT13\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT14\\prof_N.txt", "\\DATA\\01FASON\\KAT14\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT15\\prof_N.txt", "\\DATA\\01FASON\\KAT15\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT16\\prof_N.txt", "\\DATA\\01FASON\\KAT16\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT17\\prof_N.txt", "\\DATA\\01FASON\\KAT17\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT18\\prof_N.txt", "\\DATA\\01FASON\\KAT18\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT19\\prof_N.txt", "\\DATA\\01FASON\\KAT19\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT20\\prof_N.txt", "\\DATA\\01FASON\\KAT20\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT21\\prof_N.txt", "\\DATA\\01FASON\\KAT21\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT22\\prof_N.txt", "\\DATA\\01FASON\\KAT22\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT23\\prof_N.txt", "\\DATA\\01FASON\\KAT23\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT24\\prof_N.txt", "\\DATA\\01FASON\\KAT24\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT25\\prof_N.txt", "\\DATA\\01FASON\\KAT25\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT26\\prof_N.txt", "\\DATA\\01FASON\\KAT26\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT27\\prof_N.txt", "\\DATA\\01FASON\\KAT27\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT28\\prof_N.txt", "\\DATA\\01FASON\\KAT28\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT29\\prof_N.txt", "\\DATA\\01FASON\\KAT29\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT30\\prof_N.txt", "\\DATA\\01FASON\\KAT30\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT31\\prof_N.txt", "\\DATA\\01FASON\\KAT31\\prof_M.txt"},
    {"\\DATA\\01FASON\\KAT32\\prof_N.txt", "\\DATA\\01FASON\\KAT32\\prof_M.txt"},
}};

inline constexpr std::array<SizeFiles, 10> BarFiles{{
    {"\\DATA\\06ARM\\AI.txt", "\\DATA\\06ARM\\AI_mass.txt"},
    {"\\DATA\\06ARM\\AII.txt", "\\DATA\\06ARM\\AII_mass.txt"},
    {"\\DATA\\06ARM\\AIII.txt", "\\DATA\\06ARM\\AIII_mass.txt"},
    {"\\DATA\\06ARM\\AIV.txt", "\\DATA\\06ARM\\AIV_mass.txt"},
    {"\\DATA\\06ARM\\AV.txt", "\\DATA\\06ARM\\AV_mass.txt"},
    {"\\DATA\\06ARM\\AVI.txt", "\\DATA\\06ARM\\AVI_mass.txt"},
    {"\\DATA\\06ARM\\AVII.txt", "\\DATA\\06ARM\\AVII_mass.txt"},
    {"\\DATA\\06ARM\\VrI.txt", "\\DATA\\06ARM\\VrI_mass.txt"},
    {"\\DATA\\06ARM\\VrII.txt", "\\DATA\\06ARM\\VrII_mass.txt"},
    {"\\DATA\\06ARM\\ArPlast.txt", "\\DATA\\06ARM\\ArPlast_mass.txt"},
}};

inline constexpr std::array<SizeFiles, 3> CheckeredSheetFiles{{
    {"\\DATA\\05RIF\\List_pros.txt", "\\DATA\\05RIF\\List_pros_mass.txt"},
    {"\\DATA\\05RIF\\List_romb.txt", "\\DATA\\05RIF\\List_romb_mass.txt"},
    {"\\DATA\\05RIF\\List_chich.txt", "\\DATA\\05RIF\\List_chich_mass.txt"},
}};

inline constexpr SizeFiles ProfiledSheetFiles{"\\DATA\\04PROF\\Nprof.txt",
                                              "\\DATA\\04PROF\\prof_mass.txt"};

// The steel grades estimators use, one a line: what the list of calculations
// offers as the grade of an item; on the same line of the second file the
// standard of each («ГОСТ 27772-2021»), which the metal schedule writes after it.
inline constexpr std::string_view SteelGradesFile = "\\DATA\\07STAL\\marki.txt";
inline constexpr std::string_view SteelGradeStandardsFile = "\\DATA\\07STAL\\marki_gost.txt";

// The materials weighed by their dimensions, one a line, and on the same line
// of the second file the density of each, kg/m³.
inline constexpr SizeFiles MaterialFiles{"\\DATA\\08MAT\\materials.txt",
                                         "\\DATA\\08MAT\\materials_density.txt"};

using MassResult = std::variant<Text, CatalogueError>;

// A list of sizes is given only when its names file and its mass file have
// as many lines; otherwise an OutOfStep error. A mass file that cannot be
// read does not hold the list back: UnitMass reports it. A head or names file
// without a line gives an Empty error, not an empty list.

// The head list of a family: categories, thicknesses, kinds, classes or
// profiled sheets. The profiled sheets' list is checked against their mass
// file, as a size list is.
// A family outside the catalogue has none: an Empty error without a path.
ListResult HeadList(const std::filesystem::path& programDir, Family family);

// The sizes of the category, class or kind at head position p (from 0) of
// shaped sections, bars or checkered sheet. No result, and nothing read, when
// p selects no row or no head is picked.
std::optional<ListResult> SizeList(const std::filesystem::path& programDir, Family family,
                                   std::optional<std::size_t> p);

// Line s + 1 of the mass file of row p (shaped sections, bars, checkered
// sheet), or of the profiled sheets' mass file whatever p is, provided the
// row's names file can be read and has as many lines (else its error, or
// OutOfStep). No result, and nothing read, when p selects no row.
std::optional<MassResult> UnitMass(const std::filesystem::path& programDir, Family family,
                                   std::optional<std::size_t> p, std::size_t s);

// Where the picks in a size list found its row's mass file: the row of the
// index table, and the file's full path. The data tree does not move under a
// running program, so a pick reads the file by that path without looking for it.
struct FoundMassFile {
    const SizeFiles* row = nullptr;
    std::filesystem::path path;
};

// UnitMass where the window shows the row's names: the mass file is checked
// against the count of names shown, and the names file is not read again.
// `found` is kept from pick to pick of one program directory: the mass file is
// looked for on the first pick in a row, and again only where it is missing
// from where it was found (as when the user has put it back with other letter
// cases); a pick in another row finds that row's.
std::optional<MassResult> UnitMass(const std::filesystem::path& programDir, Family family,
                                   std::optional<std::size_t> p, std::size_t s,
                                   std::size_t shownNames, FoundMassFile& found);

// The materials and their densities, line for line: a pair read like a size
// list, so that a line gone from either file is an OutOfStep error, not a
// material with another's density.
struct MaterialLists {
    LineList names;
    LineList densities;
};
std::variant<MaterialLists, CatalogueError> Materials(const std::filesystem::path& programDir);

} // namespace tarven
