// TARVEN: mass calculator of rolled steel products.
// Writes the shipped DATA tree from the reference tables in data/sources.
//
//   tarven_make_data_tree <sources dir> <program dir>
//
// Replaces <program dir>/DATA with the 72 line-list files of the catalogue:
// Windows-1251, CR LF after every line, decimal comma, sizes such as 57x3,5.
#include "csv_table.h"
#include "tarven/catalogue/catalogue.h"
#include "text_codec.h"

#include <array>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarven::data {
namespace {

namespace fs = std::filesystem;

// A head line and the reference tables behind its size list, in list order.
struct HeadRow {
    std::string_view text;
    std::vector<std::string_view> stems;
};

const std::array<HeadRow, 20> FasonRows{{
    {"Уголок равнополочный ГОСТ 8509-93", {"angle_equal_8509"}},
    {"Уголок неравнополочный ГОСТ 8510-86", {"angle_unequal_8510"}},
    {"Швеллер с уклоном полок ГОСТ 8240-97", {"channel_U_8240"}},
    {"Швеллер с параллельными полками ГОСТ 8240-97", {"channel_P_8240"}},
    {"Швеллер гнутый равнополочный ГОСТ 8278-83", {"channel_bent_8278"}},
    {"Двутавр с уклоном полок ГОСТ 8239-89", {"ibeam_8239"}},
    {"Двутавр нормальный (Б) ГОСТ 26020-83", {"ibeam_B_26020"}},
    {"Двутавр широкополочный (Ш) ГОСТ 26020-83", {"ibeam_Sh_26020"}},
    {"Двутавр колонный (К) ГОСТ 26020-83", {"ibeam_K_26020"}},
    {"Круг ГОСТ 2590-2006", {"round_2590"}},
    {"Квадрат ГОСТ 2591-2006", {"square_2591"}},
    {"Шестигранник ГОСТ 2879-2006", {"hexagon_2879"}},
    {"Полоса ГОСТ 103-2006", {"strip_103"}},
    {"Труба электросварная ГОСТ 10704-91", {"tube_welded_10704"}},
    {"Труба бесшовная горячедеформированная ГОСТ 8732-78", {"tube_seamless_hot_8732"}},
    {"Труба бесшовная холоднодеформированная ГОСТ 8734-75", {"tube_seamless_cold_8734"}},
    {"Труба водогазопроводная ГОСТ 3262-75", {"pipe_watergas_3262"}},
    {"Труба профильная квадратная ГОСТ 8639-82", {"tube_square_8639"}},
    {"Труба профильная прямоугольная ГОСТ 8645-68", {"tube_rect_8645"}},
    {"Уголок гнутый равнополочный ГОСТ 19771-93", {"angle_bent_19771"}},
}};

// Rows 7, 9 and 10 hold current classes: the older classes their file names
// recall (Ат-VII, Вр-II, composite rebar) have no public tables.
const std::array<HeadRow, 10> ArmRows{{
    {"А-I (А240) ГОСТ 5781-82", {"rebar_AI"}},
    {"А-II (А300) ГОСТ 5781-82", {"rebar_AII"}},
    {"А-III (А400) ГОСТ 5781-82", {"rebar_AIII"}},
    {"А-IV (А600) ГОСТ 5781-82", {"rebar_AIV"}},
    {"А-V (А800) ГОСТ 5781-82", {"rebar_AV"}},
    {"А-VI (А1000) ГОСТ 5781-82", {"rebar_AVI"}},
    {"А500С ГОСТ Р 52544-2006", {"rebar_AVII"}},
    {"Проволока Вр-I ГОСТ 6727-80", {"rebar_VrI"}},
    {"В500С ГОСТ Р 52544-2006", {"rebar_VrII"}},
    {"А400 ГОСТ 34028-2016", {"rebar_ArPlast"}},
}};

// The kind list box shows about 180 px: "Ромбическое рифление ГОСТ 8568-77"
// takes some 240 px at the default font, and even "... ГОСТ 8568" does not fit.
// So the kinds stay whole and their standards go to the printed sortament;
// "ПВЛ" goes too, as every size of that list already reads "ПВЛ 406" and so on.
const std::array<HeadRow, 3> RifRows{{
    {"Просечно-вытяжной лист", {"expanded_pvl"}},
    {"Ромбическое рифление", {"checkered_romb_8568"}},
    {"Чечевичное рифление", {"checkered_lentil_8568"}},
}};

// С8 comes first: the profiled sheets are listed by profile height.
const HeadRow ProfRow{"", {"profiled_C8", "profiled_24045"}};

// Masses that a table carries beyond the printed precision (b·t·0,00785
// worked out in full) lose their trailing zeros; printed ones stay as printed.
bool IsComputedBeyondPrint(std::string_view stem) {
    return stem == "strip_103";
}

Text CommaNumber(const std::string& value, bool trimZeros) {
    std::string text = value;
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    if (trimZeros && text.find(',') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == ',') {
            text.pop_back();
        }
    }
    const auto converted = Utf8ToText(text);
    if (!converted) {
        throw std::runtime_error("not UTF-8: " + value);
    }
    return *converted;
}

struct PairLists {
    LineList names;
    LineList masses;
};

PairLists ReadPair(const fs::path& sources, const HeadRow& row, std::string_view massColumn) {
    PairLists lists;
    for (const std::string_view stem : row.stems) {
        const CsvTable table = ReadCsv(sources / (std::string(stem) + ".csv"));
        const std::size_t name = table.column("designation");
        const std::size_t mass = table.column(massColumn);
        for (const auto& fields : table.rows) {
            lists.names.push_back(CommaNumber(fields[name], false));
            lists.masses.push_back(CommaNumber(fields[mass], IsComputedBeyondPrint(stem)));
        }
    }
    return lists;
}

template <std::size_t N> LineList HeadTexts(const std::array<HeadRow, N>& rows) {
    LineList texts;
    for (const auto& row : rows) {
        texts.push_back(*Utf8ToText(row.text));
    }
    return texts;
}

void WriteLineList(const fs::path& programDir, std::string_view relative, const LineList& lines) {
    std::string bytes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Text& entry = lines[k];
        const std::string where = std::string(relative) + " line " + std::to_string(k + 1);
        if (entry.empty() || entry.front() == u' ' || entry.back() == u' ') {
            throw std::runtime_error(where + ": empty, or blanks around \"" + TextToUtf8(entry) +
                                     "\"");
        }
        if (entry.find_first_of(u"\r\n") != Text::npos) {
            throw std::runtime_error(where + ": a line break inside the entry");
        }
        const auto encoded = EncodeWindows1251(entry);
        if (!encoded) {
            throw std::runtime_error(where + ": not in Windows-1251: " + TextToUtf8(entry));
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

template <std::size_t N>
void WriteFamily(const fs::path& sources, const fs::path& programDir, std::string_view headFile,
                 const std::array<HeadRow, N>& rows, const std::array<SizeFiles, N>& files,
                 std::string_view massColumn) {
    WriteLineList(programDir, headFile, HeadTexts(rows));
    for (std::size_t p = 0; p < N; ++p) {
        const PairLists lists = ReadPair(sources, rows[p], massColumn);
        WriteLineList(programDir, files[p].NamesPath, lists.names);
        WriteLineList(programDir, files[p].MassPath, lists.masses);
    }
}

LineList SheetThicknesses(const fs::path& sources) {
    const CsvTable table = ReadCsv(sources / "sheet_thickness_19903.csv");
    const std::size_t t = table.column("t_mm");
    LineList thicknesses;
    for (const auto& fields : table.rows) {
        thicknesses.push_back(CommaNumber(fields[t], false));
    }
    return thicknesses;
}

void WriteTree(const fs::path& sources, const fs::path& programDir) {
    fs::remove_all(programDir / "DATA");
    WriteFamily(sources, programDir, HeadFiles[FamilyIndex(Family::Section)], FasonRows, FasonFiles,
                "mass_kg_m");
    WriteFamily(sources, programDir, HeadFiles[FamilyIndex(Family::Bar)], ArmRows, ArmFiles,
                "mass_kg_m");
    WriteFamily(sources, programDir, HeadFiles[FamilyIndex(Family::CheckeredSheet)], RifRows,
                RifFiles, "mass_kg_m2");
    WriteLineList(programDir, HeadFiles[FamilyIndex(Family::FlatSheet)], SheetThicknesses(sources));
    const PairLists prof = ReadPair(sources, ProfRow, "mass_kg_m2");
    WriteLineList(programDir, ProfListFiles.NamesPath, prof.names);
    WriteLineList(programDir, ProfListFiles.MassPath, prof.masses);
}

} // namespace
} // namespace tarven::data

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarven_make_data_tree <sources dir> <program dir>\n";
        return 2;
    }
    try {
        tarven::data::WriteTree(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "tarven_make_data_tree: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
