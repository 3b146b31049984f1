// The weighing by dimensions agrees with the shipped tables whose standards
// work their masses out from the nominal dimensions at 7850 kg/m³: every row
// within the table's own rounding.
#include "row_sources.h"
#include "shipped_tree.h"
#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <vector>

namespace tarven::test {
namespace {

// π × 7850 kg/m³ in kg/m per mm², the coefficient of t·(D − t) a tube's mass is.
constexpr double TubeCoefficient = std::numbers::pi * SteelDensityKgPerM3 * 1e-6;

struct Table {
    std::string_view stem; // the reference table behind one list of the tree
    Shape shape;
    // The coefficient of t·(D − t) the table's masses were worked out with,
    // where it is not the exact one: ГОСТ 10704 and 8732 print their masses
    // by 0,02466·t·(D − t), the cold-drawn list is computed by 0,0246615.
    double tubeCoefficient = TubeCoefficient;
    // ГОСТ 30245 prints its masses to hundredths but to four significant
    // digits at most: 103,7 kg/m, which the table writes 103,70.
    bool fourSignificantDigits = false;
};

const std::vector<Table> Tables{
    {"round_2590", Shape::Round},
    {"square_2591", Shape::Square},
    {"hexagon_2879", Shape::Hexagon},
    {"strip_103", Shape::Strip},
    {"tube_welded_10704", Shape::RoundTube, 0.02466},
    {"tube_seamless_hot_8732", Shape::RoundTube, 0.02466},
    {"tube_seamless_cold_8734", Shape::RoundTube, 0.0246615},
    {"tube_square_30245", Shape::HollowSection, TubeCoefficient, true},
    {"tube_rect_30245", Shape::HollowSection, TubeCoefficient, true},
};

void PrintTo(const Table& table, std::ostream* os) {
    *os << table.stem;
}

// The dimensions of a designation as typed into the fields: "57x3,5" -> "57", "3,5".
std::array<std::u16string, 3> Dimensions(const Text& designation) {
    std::array<std::u16string, 3> dimensions;
    std::size_t field = 0;
    for (const char16_t c : designation) {
        if (c == u'x') {
            ++field;
        } else if (field < dimensions.size()) {
            dimensions[field].push_back(c);
        }
    }
    return dimensions;
}

// Half a unit of the last digit the mass is printed with.
double PrintRounding(const Text& printed, double mass, bool fourSignificantDigits) {
    const auto comma = printed.find(DecimalComma);
    const auto decimals = comma == Text::npos ? 0 : printed.size() - comma - 1;
    double half = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    if (fourSignificantDigits) {
        half = std::max(half, 0.5 * std::pow(10.0, std::floor(std::log10(mass)) - 3));
    }
    return half;
}

const SizeFiles* ListOf(std::string_view stem) {
    static const std::vector<SizeFiles> pairs = AllPairs();
    for (const SizeFiles& files : pairs) {
        const data::RowSource* source = data::FindSource(files.NamesPath);
        if (source != nullptr && source->tables.size() == 1 && source->tables.front() == stem) {
            return &files;
        }
    }
    return nullptr;
}

class Agreement : public testing::TestWithParam<Table> {};

TEST_P(Agreement, EveryRowWithinThePrintedRounding) {
    const Table& table = GetParam();
    const SizeFiles* files = ListOf(table.stem);
    ASSERT_NE(files, nullptr) << table.stem << ": no list of the tree";
    const auto names = ReadEntries(files->NamesPath);
    const auto masses = ReadEntries(files->MassPath);
    ASSERT_EQ(names.size(), masses.size());
    ASSERT_FALSE(names.empty());
    double worstShare = 0; // of the allowed difference
    std::string worst;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string row = std::string(files->NamesPath) + " line " + std::to_string(k + 1) +
                                " \"" + EncodeUtf8(names[k]) + "\"";
        const DimensionInputs inputs{table.shape, Dimensions(names[k]),
                                     false,       NumberToText(SteelDensityKgPerM3, DecimalComma),
                                     {},          {}};
        const auto unit = UnitMassByDimensions(inputs, DecimalComma);
        const auto printed = TextToNumber(masses[k], DecimalComma);
        if (!std::holds_alternative<UnitMassOfSize>(unit) || !printed) {
            ADD_FAILURE() << row << ": no unit mass of its dimensions, or no printed mass";
            continue;
        }
        const double formula = std::get<UnitMassOfSize>(unit).unitMass;
        const double coefficientShare = std::abs(1.0 - table.tubeCoefficient / TubeCoefficient);
        // A mass that falls on half its last digit is printed either way; a
        // billionth of it allows for the binary form of that half.
        const double allowed = (PrintRounding(masses[k], *printed, table.fourSignificantDigits) +
                                formula * coefficientShare) *
                               (1 + 1e-9);
        const double difference = std::abs(formula - *printed);
        EXPECT_LE(difference, allowed) << row << ": printed " << EncodeUtf8(masses[k])
                                       << " kg/m, the dimensions give " << formula;
        if (difference / allowed > worstShare) {
            worstShare = difference / allowed;
            std::ostringstream out;
            out << EncodeUtf8(names[k]) << ": printed " << EncodeUtf8(masses[k]) << ", formula "
                << formula;
            worst = out.str();
        }
    }
    RecordProperty("worst", worst);
}

INSTANTIATE_TEST_SUITE_P(Data, Agreement, testing::ValuesIn(Tables),
                         [](const auto& row) { return std::string(row.param.stem); });

} // namespace
} // namespace tarven::test
