// Writes gost1.doc, the abridged sortament, from the data tree the program ships.
//
//   tarven_make_sortament_doc <program dir> <output file>
//
// Every table is read from <program dir>/DATA through the catalogue, so the
// printed sortament cannot disagree with what the program calculates with.
#include "row_sources.h"
#include "rtf_document.h"
#include "source_text.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/catalogue/catalogue.h"
#include "tarven/text/utf8.h"
#include "tool_main.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tarven::data {
namespace {

namespace fs = std::filesystem;

// Sizes and masses side by side in this many column pairs, read downwards.
constexpr std::size_t PairsPerRow = 3;

// A checkered-sheet kind with the standard that the narrow kind list leaves out.
Text CheckeredSheetTitle(const Text& kind, const SizeFiles& files) {
    const RowSource* source = FindSource(files.NamesPath);
    // A names file with no RowSource, or a source without a standard, leaves the kind as the head
    // list gives it, so a missing source costs the title its standard but does not stop the
    // document.
    if (source == nullptr || source->standard.empty()) {
        return kind;
    }
    // RowSource keeps its strings in UTF-8 while titles are UTF-16, hence SourceText. The kind
    // "Ромбическое рифление" is printed as "Ромбическое рифление ГОСТ 8568-77".
    return kind + u' ' + SourceText(source->standard);
}

// The expanded sheet is listed by its designation, not by a thickness.
std::u16string_view CheckeredSheetSizeHeader(const SizeFiles& files) {
    const RowSource* source = FindSource(files.NamesPath);
    // The null test has to come first. A names file without a source gets the thickness header.
    return source != nullptr && source->product == Product::ExpandedSheet ? u"Марка листа"
                                                                          : u"Толщина, мм";
}

// Turns the error alternative of ReadLineList into an exception that names the path, so that
// callers can nest reads inside other calls. Document is built in full before main saves it, so a
// failed read leaves the output file untouched.
LineList Read(const fs::path& programDir, std::string_view relative) {
    auto result = ReadLineList(programDir, relative);
    if (const auto* error = std::get_if<CatalogueError>(&result)) {
        throw std::runtime_error("cannot read " + error->path.string());
    }
    return std::get<LineList>(std::move(result));
}

// Pairs names[k] with masses[k] by position, so both lists must keep the same order. A name
// without a mass gets a blank cell, masses beyond the last name are not printed, and an empty name
// list gives a table of the header alone.
void SizeTable(RtfDocument& doc, const LineList& names, const LineList& masses,
               std::u16string_view sizeHeader, std::u16string_view massHeader) {
    // Division rounded up: 7 names need (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (names.size() + PairsPerRow - 1) / PairsPerRow;
    std::vector<std::u16string> header;
    std::vector<int> widths;
    for (std::size_t c = 0; c < PairsPerRow; ++c) {
        header.emplace_back(sizeHeader);
        header.emplace_back(massHeader);
        // Three pairs of 1900 + 1400 make 9900 twips, just inside the 9922 that RtfDocument's page
        // leaves between its margins. Another pair, or wider columns, would run past the right
        // margin.
        widths.push_back(1900);
        widths.push_back(1400);
    }
    std::vector<std::vector<std::u16string>> cells(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < PairsPerRow; ++c) {
            // Column-first index. With 7 names in 3 rows, the first row shows items 0, 3 and 6 and
            // the second shows 1, 4 and 7. Item 7 does not exist, so that pair stays blank, which
            // keeps the cell count of each row equal to the number of widths.
            const std::size_t k = c * rows + r;
            cells[r].push_back(k < names.size() ? names[k] : Text{});
            cells[r].push_back(k < names.size() && k < masses.size() ? masses[k] : Text{});
        }
    }
    doc.table(header, cells, widths);
}

std::string_view HeadFile(Family family) {
    return HeadFiles[FamilyIndex(family)];
}

// Line p of the head file titles files[p], so the order of the two must agree. The loop stops at
// the shorter of them: a head list of 20 lines prints the first 20 tables even if the array holds
// more.
template <std::size_t N>
void FamilyTables(RtfDocument& doc, const fs::path& programDir, std::string_view headFile,
                  const std::array<SizeFiles, N>& files, std::u16string_view sizeHeader,
                  std::u16string_view massHeader) {
    const LineList heads = Read(programDir, headFile);
    for (std::size_t p = 0; p < N && p < heads.size(); ++p) {
        doc.subheading(heads[p]);
        SizeTable(doc, Read(programDir, files[p].NamesPath), Read(programDir, files[p].MassPath),
                  sizeHeader, massHeader);
    }
}

// Gives one mass per thickness, in the same order, as SizeTable needs. A line that does not parse
// as a number with a decimal comma stops the whole document instead of leaving a gap in the table.
LineList SheetMasses(const LineList& thicknesses) {
    LineList masses;
    for (const Text& t : thicknesses) {
        const auto value = TextToNumber(t, DecimalComma);
        if (!value) {
            throw std::runtime_error("not a thickness: " + EncodeUtf8(t));
        }
        // kg/m³ by a thickness in mm: a thousandth of the density per millimetre.
        const double perSquareMetre = *value * SteelDensityKgPerM3 / 1000;
        // Rounding to four decimals drops binary noise before the number becomes text. At 7850
        // kg/m³, a sheet of 0,55 mm gives 4.3175.
        masses.push_back(NumberToText(std::round(perSquareMetre * 1e4) / 1e4, DecimalComma));
    }
    return masses;
}

RtfDocument Document(const fs::path& programDir) {
    RtfDocument doc(u"Сокращенный сортамент металлопроката");
    // The density in this text is typed by hand, as is the 7,85·t of section 2, while SheetMasses
    // takes it from SteelDensityKgPerM3. Change them together.
    doc.paragraph(u"Размеры, толщины и массы, по которым считает программа TARVEN. Массы "
                  u"теоретические: вычислены по номинальным размерам при плотности стали "
                  u"7850 кг/м³, как их печатают стандарты. Размеры в миллиметрах; для швеллеров "
                  u"и двутавров указан номер профиля, для водогазопроводных труб — условный "
                  u"проход и толщина стенки.");

    doc.heading(u"1. Фасонный прокат");
    FamilyTables(doc, programDir, HeadFile(Family::Section), SectionFiles, u"Размер",
                 u"Масса 1 м, кг");

    doc.heading(u"2. Плоский лист ГОСТ 19903-2015");
    doc.paragraph(u"Масса 1 м² листа равна 7,85·t кг при толщине t в миллиметрах.");
    // The head file of flat sheets holds the thicknesses themselves, not titles, so this section
    // has a single table, and its masses are computed instead of read.
    const LineList thicknesses = Read(programDir, HeadFile(Family::FlatSheet));
    SizeTable(doc, thicknesses, SheetMasses(thicknesses), u"Толщина, мм", u"Масса 1 м², кг");

    doc.heading(u"3. Рифленый и просечно-вытяжной лист");
    doc.paragraph(u"Для рифленого листа указана толщина основания, для просечно-вытяжного — "
                  u"марка листа; масса 1 м² с рифлением.");
    const LineList kinds = Read(programDir, HeadFile(Family::CheckeredSheet));
    // The same pairing by position as in FamilyTables, written out here because both the title and
    // the size header depend on the row.
    for (std::size_t p = 0; p < CheckeredSheetFiles.size() && p < kinds.size(); ++p) {
        doc.subheading(CheckeredSheetTitle(kinds[p], CheckeredSheetFiles[p]));
        SizeTable(doc, Read(programDir, CheckeredSheetFiles[p].NamesPath),
                  Read(programDir, CheckeredSheetFiles[p].MassPath),
                  CheckeredSheetSizeHeader(CheckeredSheetFiles[p]), u"Масса 1 м², кг");
    }

    doc.heading(u"4. Арматура");
    doc.paragraph(u"Номинальный диаметр в миллиметрах.");
    FamilyTables(doc, programDir, HeadFile(Family::Bar), BarFiles, u"Диаметр, мм",
                 u"Масса 1 м, кг");

    doc.heading(u"5. Профилированный лист ГОСТ 24045-2016");
    doc.paragraph(u"Марка: высота профиля, полезная ширина в миллиметрах, толщина. Масса отнесена "
                  u"к 1 м² покрываемой (полезной) площади. Лист С8-1150 выпускается по "
                  u"техническим условиям изготовителя.");
    // Profiled sheets have one pair of files and no head list, hence no loop and no subheading.
    SizeTable(doc, Read(programDir, ProfiledSheetFiles.NamesPath),
              Read(programDir, ProfiledSheetFiles.MassPath), u"Марка", u"Масса 1 м², кг");
    return doc;
}

} // namespace
} // namespace tarven::data

int main(int argc, char** argv) {
    return tarven::data::RunTool(
        argc, argv, "tarven_make_sortament_doc", {"program dir", "output file"},
        [](const auto& args) { tarven::data::Document(args[0]).save(args[1]); });
}
