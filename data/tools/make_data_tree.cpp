// Writes the shipped DATA tree from the reference tables in data/sources.
//
//   tarven_make_data_tree <sources dir> <program dir>
//
// Replaces <program dir>/DATA with every line-list file of the catalogue:
// Windows-1251, CR LF after every line, decimal comma, sizes such as 57x3,5.
// The catalogue's index tables say which files there are; row_sources.cpp
// says what each row holds.
#include "csv_table.h"
#include "row_sources.h"
#include "section_rows.h"
#include "source_text.h"
#include "tarven/catalogue/catalogue.h"
#include "tarven/catalogue/size_data_files.h"
#include "tarven/text/utf8.h"
#include "tarven/text/windows1251.h"
#include "tool_main.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

namespace tarven::data {
namespace {

namespace fs = std::filesystem;

// Masses that a table carries beyond the printed precision (b·t·0,00785
// worked out in full) lose their trailing zeros; printed ones stay as printed.
bool IsComputedBeyondPrint(std::string_view stem) {
    return stem == "strip_103";
}

Text WithoutTrailingZeros(Text number) {
    if (number.find(u',') == Text::npos) {
        return number;
    }
    while (number.back() == u'0') {
        number.pop_back();
    }
    if (number.back() == u',') {
        number.pop_back();
    }
    return number;
}

const RowSource& SourceOf(std::string_view namesPath) {
    const RowSource* source = FindSource(namesPath);
    if (source == nullptr) {
        throw std::runtime_error("no reference table fills " + std::string(namesPath));
    }
    return *source;
}

struct PairLists {
    LineList names;
    LineList masses;
};

PairLists ReadPair(const fs::path& sources, const RowSource& row, std::string_view massColumn) {
    PairLists lists;
    for (const std::string_view stem : row.tables) {
        const CsvTable table = ReadCsv(sources / (std::string(stem) + ".csv"));
        const std::size_t name = table.column("designation");
        const std::size_t mass = table.column(massColumn);
        for (const auto& fields : table.rows) {
            lists.names.push_back(CommaNumber(fields[name]));
            Text value = CommaNumber(fields[mass]);
            lists.masses.push_back(IsComputedBeyondPrint(stem) ? WithoutTrailingZeros(value)
                                                               : value);
        }
    }
    return lists;
}

void WriteLineList(const fs::path& programDir, std::string_view relative, const LineList& lines) {
    std::string bytes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Text& entry = lines[k];
        const std::string where = std::string(relative) + " line " + std::to_string(k + 1);
        if (entry.empty() || entry.front() == u' ' || entry.back() == u' ') {
            throw std::runtime_error(where + ": empty, or blanks around \"" + EncodeUtf8(entry) +
                                     "\"");
        }
        if (entry.find_first_of(u"\r\n") != Text::npos) {
            throw std::runtime_error(where + ": a line break inside the entry");
        }
        const auto encoded = EncodeWindows1251(entry);
        if (!encoded) {
            throw std::runtime_error(where + ": not in Windows-1251: " + EncodeUtf8(entry));
        }
        bytes += *encoded;
        bytes += "\r\n";
    }
    const fs::path file = SpelledDataPath(programDir, relative);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void WritePair(const fs::path& sources, const fs::path& programDir, const SizeFiles& files,
               std::string_view massColumn) {
    const PairLists lists = ReadPair(sources, SourceOf(files.NamesPath), massColumn);
    WriteLineList(programDir, files.NamesPath, lists.names);
    WriteLineList(programDir, files.MassPath, lists.masses);
}

// A head file and the pairs of its rows, line p + 1 for row p.
void WriteFamily(const fs::path& sources, const fs::path& programDir, std::string_view headFile,
                 std::span<const SizeFiles> rows, std::string_view massColumn) {
    LineList heads;
    for (const SizeFiles& files : rows) {
        heads.push_back(SourceText(SourceOf(files.NamesPath).head));
        WritePair(sources, programDir, files, massColumn);
    }
    WriteLineList(programDir, headFile, heads);
}

// The surfaces, dimensions and, where its standard prints them, the section
// properties of every size of a row, line for line with its names.
void WriteSizeData(const fs::path& sources, const fs::path& programDir, const SizeFiles& files,
                   const SizeDataFiles& dataFiles) {
    const RowSource& row = SourceOf(files.NamesPath);
    LineList surfaces;
    LineList dimensions;
    LineList properties;
    for (const std::string_view stem : row.tables) {
        const CsvTable table = ReadCsv(sources / (std::string(stem) + ".csv"));
        const fs::path propertiesFile = sources / ("props_" + std::string(stem) + ".csv");
        const std::optional<CsvTable> printed =
            fs::exists(propertiesFile) ? std::optional(ReadCsv(propertiesFile)) : std::nullopt;
        const std::size_t name = table.column("designation");
        for (const auto& fields : table.rows) {
            const auto geometry = GeometryOf(row.product, stem, table, fields);
            if (!geometry) {
                throw std::runtime_error(std::string(stem) + ": no surface of " + fields[name]);
            }
            surfaces.push_back(CommaNumber(SurfaceEntry(geometry->surfaceM2PerM)));
            dimensions.push_back(CommaNumber(DimensionsEntry(geometry->dimensions)));
            if (printed) {
                properties.push_back(CommaNumber(PropertiesEntry(stem, *printed, fields[name])));
            }
        }
    }
    WriteLineList(programDir, dataFiles.SurfacePath, surfaces);
    WriteLineList(programDir, dataFiles.DimensionsPath, dimensions);
    if (!properties.empty()) {
        WriteLineList(programDir, dataFiles.PropertiesPath, properties);
    }
}

LineList SheetThicknesses(const fs::path& sources) {
    const CsvTable table = ReadCsv(sources / "sheet_thickness_19903.csv");
    const std::size_t t = table.column("t_mm");
    LineList thicknesses;
    for (const auto& fields : table.rows) {
        thicknesses.push_back(CommaNumber(fields[t]));
    }
    return thicknesses;
}

// The grades estimators use, each with its standard on the same line of the
// second file, in the order of their table. Every grade of the steel table
// must be among them, so that none the program describes goes unoffered.
void WriteSteelGrades(const fs::path& sources, const fs::path& programDir) {
    const CsvTable table = ReadCsv(sources / "steel_grade_standards.csv");
    const std::size_t grade = table.column("grade");
    const std::size_t standard = table.column("standard");
    LineList grades;
    LineList standards;
    for (const auto& fields : table.rows) {
        grades.push_back(SourceText(fields[grade]));
        standards.push_back(SourceText(fields[standard]));
    }
    const CsvTable described = ReadCsv(sources / "steel_grades_27772.csv");
    const std::size_t describedGrade = described.column("grade");
    for (const auto& fields : described.rows) {
        if (std::find(grades.begin(), grades.end(), SourceText(fields[describedGrade])) ==
            grades.end()) {
            throw std::runtime_error("steel_grade_standards: no standard of " +
                                     fields[describedGrade]);
        }
    }
    WriteLineList(programDir, SteelGradesFile, grades);
    WriteLineList(programDir, SteelGradeStandardsFile, standards);
}

// How the list of materials names the rows of a class: by its grade, or by
// the class with its grade. A class with a density and no entry here stops
// the generator, so that no material reaches the list unnamed.
struct MaterialName {
    std::string_view material; // the table's class
    std::string_view name;     // UTF-8
    bool withGrade;
};

constexpr std::array<MaterialName, 8> MaterialNames{{
    {"carbon steel (rolled products)", "Сталь углеродистая", false},
    {"stainless steel", "", true},
    {"aluminium alloy", "", true},
    {"aluminium", "", true},
    {"copper", "Медь", true},
    {"brass", "Латунь", true},
    {"zinc", "Цинк", false},
    {"lead", "Свинец", false},
}};

// The materials with a sourced density, in the order of the table, and their densities, kg/m³.
void WriteMaterials(const fs::path& sources, const fs::path& programDir) {
    const CsvTable table = ReadCsv(sources / "densities.csv");
    const std::size_t material = table.column("material");
    const std::size_t grade = table.column("grade");
    const std::size_t density = table.column("density_kg_m3");
    LineList names;
    LineList densities;
    for (const auto& fields : table.rows) {
        if (fields[density].empty()) {
            continue; // not offered until the table has a sourced value
        }
        const auto named =
            std::ranges::find(MaterialNames, fields[material], &MaterialName::material);
        if (named == MaterialNames.end()) {
            throw std::runtime_error("densities.csv: no name for the material \"" +
                                     fields[material] + "\"");
        }
        std::string name(named->name);
        if (named->withGrade) {
            name += (name.empty() ? "" : " ") + fields[grade];
        }
        names.push_back(SourceText(name));
        densities.push_back(CommaNumber(fields[density]));
    }
    WriteLineList(programDir, MaterialFiles.NamesPath, names);
    WriteLineList(programDir, MaterialFiles.MassPath, densities);
}

void WriteTree(const fs::path& sources, const fs::path& programDir) {
    fs::remove_all(programDir / "DATA");
    WriteFamily(sources, programDir, HeadFiles[FamilyIndex(Family::Section)], SectionFiles,
                "mass_kg_m");
    WriteFamily(sources, programDir, HeadFiles[FamilyIndex(Family::Bar)], BarFiles, "mass_kg_m");
    for (std::size_t p = 0; p < SectionFiles.size(); ++p) {
        WriteSizeData(sources, programDir, SectionFiles[p], SectionDataFiles[p]);
    }
    for (std::size_t p = 0; p < BarFiles.size(); ++p) {
        WriteSizeData(sources, programDir, BarFiles[p], BarDataFiles[p]);
    }
    WriteFamily(sources, programDir, HeadFiles[FamilyIndex(Family::CheckeredSheet)],
                CheckeredSheetFiles, "mass_kg_m2");
    WriteLineList(programDir, HeadFiles[FamilyIndex(Family::FlatSheet)], SheetThicknesses(sources));
    WritePair(sources, programDir, ProfiledSheetFiles, "mass_kg_m2");
    WriteSteelGrades(sources, programDir);
    WriteMaterials(sources, programDir);
}

} // namespace
} // namespace tarven::data

int main(int argc, char** argv) {
    return tarven::data::RunTool(
        argc, argv, "tarven_make_data_tree", {"sources dir", "program dir"},
        [](const auto& args) { tarven::data::WriteTree(args[0], args[1]); });
}
