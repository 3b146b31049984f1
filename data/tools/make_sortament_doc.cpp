// TARVEN: mass calculator of rolled steel products.
// Writes gost1.doc, the abridged sortament, from the data tree the program ships.
//
//   tarven_make_sortament_doc <program dir> <output file>
//
// Every table is read from <program dir>/DATA through the catalogue, so the
// printed sortament cannot disagree with what the program calculates with.
#include "rtf_document.h"
#include "tarven/calc/number_text.h"
#include "tarven/catalogue/catalogue.h"
#include "text_codec.h"

#include <array>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

namespace tarven::data {
namespace {

namespace fs = std::filesystem;

// Sizes and masses side by side in this many column pairs, read downwards.
constexpr std::size_t PairsPerRow = 3;

// What the checkered-sheet tables add to their kind: the standard, which the
// narrow kind list leaves out, and what the size column holds (the expanded
// sheet is listed by its designation, not by a thickness).
struct RifKind {
    std::u16string_view standard;
    std::u16string_view sizeHeader;
};
constexpr std::array<RifKind, 3> RifKinds{{
    {u"ТУ 36.26.11-5-89 (взамен ГОСТ 8706-78)", u"Марка листа"},
    {u"ГОСТ 8568-77", u"Толщина, мм"},
    {u"ГОСТ 8568-77", u"Толщина, мм"},
}};

LineList Read(const fs::path& programDir, std::string_view relative) {
    auto result = ReadLineList(programDir, relative);
    if (const auto* error = std::get_if<CatalogueError>(&result)) {
        throw std::runtime_error("cannot read " + error->path.string());
    }
    return std::get<LineList>(std::move(result));
}

void SizeTable(RtfDocument& doc, const LineList& names, const LineList& masses,
               std::u16string_view sizeHeader, std::u16string_view massHeader) {
    const std::size_t rows = (names.size() + PairsPerRow - 1) / PairsPerRow;
    std::vector<std::u16string> header;
    std::vector<int> widths;
    for (std::size_t c = 0; c < PairsPerRow; ++c) {
        header.emplace_back(sizeHeader);
        header.emplace_back(massHeader);
        widths.push_back(1900);
        widths.push_back(1400);
    }
    std::vector<std::vector<std::u16string>> cells(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < PairsPerRow; ++c) {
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

LineList SheetMasses(const LineList& thicknesses) {
    LineList masses;
    for (const Text& t : thicknesses) {
        const auto value = TextToNumber(t, DecimalComma);
        if (!value) {
            throw std::runtime_error("not a thickness: " + TextToUtf8(t));
        }
        masses.push_back(NumberToText(std::round(*value * 7.85 * 1e4) / 1e4, DecimalComma));
    }
    return masses;
}

RtfDocument Document(const fs::path& programDir) {
    RtfDocument doc(u"Сокращенный сортамент металлопроката");
    doc.paragraph(u"Размеры, толщины и массы, по которым считает программа TARVEN. Массы "
                  u"теоретические: вычислены по номинальным размерам при плотности стали "
                  u"7850 кг/м³, как их печатают стандарты. Размеры в миллиметрах; для швеллеров "
                  u"и двутавров указан номер профиля, для водогазопроводных труб — условный "
                  u"проход и толщина стенки.");

    doc.heading(u"1. Фасонный прокат");
    FamilyTables(doc, programDir, HeadFile(Family::Section), FasonFiles, u"Размер",
                 u"Масса 1 м, кг");

    doc.heading(u"2. Плоский лист ГОСТ 19903-2015");
    doc.paragraph(u"Масса 1 м² листа равна 7,85·t кг при толщине t в миллиметрах.");
    const LineList thicknesses = Read(programDir, HeadFile(Family::FlatSheet));
    SizeTable(doc, thicknesses, SheetMasses(thicknesses), u"Толщина, мм", u"Масса 1 м², кг");

    doc.heading(u"3. Рифленый и просечно-вытяжной лист");
    doc.paragraph(u"Для рифленого листа указана толщина основания, для просечно-вытяжного — "
                  u"марка листа; масса 1 м² с рифлением.");
    const LineList kinds = Read(programDir, HeadFile(Family::CheckeredSheet));
    for (std::size_t p = 0; p < RifFiles.size() && p < kinds.size(); ++p) {
        doc.subheading(kinds[p] + u' ' + std::u16string(RifKinds[p].standard));
        SizeTable(doc, Read(programDir, RifFiles[p].NamesPath),
                  Read(programDir, RifFiles[p].MassPath), RifKinds[p].sizeHeader,
                  u"Масса 1 м², кг");
    }

    doc.heading(u"4. Арматура");
    doc.paragraph(u"Номинальный диаметр в миллиметрах.");
    FamilyTables(doc, programDir, HeadFile(Family::Bar), ArmFiles, u"Диаметр, мм",
                 u"Масса 1 м, кг");

    doc.heading(u"5. Профилированный лист ГОСТ 24045-2016");
    doc.paragraph(u"Марка: высота профиля, полезная ширина в миллиметрах, толщина. Масса отнесена "
                  u"к 1 м² покрываемой (полезной) площади. Лист С8-1150 выпускается по "
                  u"техническим условиям изготовителя.");
    SizeTable(doc, Read(programDir, ProfListFiles.NamesPath),
              Read(programDir, ProfListFiles.MassPath), u"Марка", u"Масса 1 м², кг");
    return doc;
}

} // namespace
} // namespace tarven::data

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarven_make_sortament_doc <program dir> <output file>\n";
        return 2;
    }
    try {
        tarven::data::Document(argv[1]).save(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "tarven_make_sortament_doc: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
