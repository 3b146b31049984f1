// Every unit mass agrees with what its size designation gives at 7850 kg/m³,
// and every size list ascends as the standards order it.
#include "row_sources.h"
#include "shipped_tree.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
#include "tests/support/row_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace tarven::test {
namespace {

// kg per metre of a section of one square millimetre.
constexpr double SteelPerMm2 = SteelDensityKgPerM3 * 1e-6;
// kg per square metre of a sheet one millimetre thick.
constexpr double SheetPerMm = SteelDensityKgPerM3 * 1e-3;

// The numbers of a designation in order: "57x3,5" -> 57, 3.5; "ПВЛ 406" -> 406.
std::vector<double> SizeNumbers(const Text& name) {
    std::vector<double> numbers;
    std::size_t i = 0;
    const auto digit = [&](std::size_t k) {
        return k < name.size() && name[k] >= u'0' && name[k] <= u'9';
    };
    while (i < name.size()) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (digit(end)) {
            ++end;
        }
        if (end < name.size() && name[end] == DecimalComma && digit(end + 1)) {
            for (++end; digit(end); ++end) {
            }
        }
        numbers.push_back(*TextToNumber(name.substr(i, end - i), DecimalComma));
        i = end;
    }
    return numbers;
}

struct Band {
    double low;
    double high;
};

Band Within(double estimate, double tolerance) {
    return {estimate * (1 - tolerance), estimate * (1 + tolerance)};
}

double Ring(double outside, double wall) {
    return std::numbers::pi * wall * (outside - wall) * SteelPerMm2;
}

double Circle(double d) {
    return std::numbers::pi / 4 * d * d * SteelPerMm2;
}

// Outside diameters of the water-and-gas pipe by nominal bore, ГОСТ 3262-75.
std::optional<double> WaterGasOutside(double bore) {
    static const std::map<double, double> outside{
        {6, 10.2},  {8, 13.5},   {10, 17},   {15, 21.3}, {20, 26.8},
        {25, 33.5}, {32, 42.3},  {40, 48},   {50, 60},   {65, 75.5},
        {80, 88.5}, {90, 101.3}, {100, 114}, {125, 140}, {150, 165},
    };
    const auto it = outside.find(bore);
    return it == outside.end() ? std::nullopt : std::optional(it->second);
}

// What a designation's numbers allow its unit mass to be; nothing when the
// designation does not describe a size of the product.
using BandOf = std::optional<Band> (*)(const std::vector<double>&);

struct BandRule {
    std::size_t numbers; // how many numbers a designation holds
    BandOf band;
    // Printed to two decimals only: allow half a unit of the last digit.
    bool printRounding = false;
};

std::optional<Band> AngleBand(const std::vector<double>& d) {
    return Within(d[2] * (d[0] + d[1] - d[2]) * SteelPerMm2, 0.05);
}

// Sharp corners overstate small thick-walled bent and hollow sections by up to
// 8 %; with the corner radii they agree within 1 %.
std::optional<Band> HollowBand(const std::vector<double>& d) {
    return Within(2 * d[2] * (d[0] + d[1] - 2 * d[2]) * SteelPerMm2, 0.12);
}

std::optional<Band> BarBand(const std::vector<double>& d) {
    return Within(Circle(d[0]), 0.03);
}

std::optional<Band> TubeBand(const std::vector<double>& d) {
    return Within(Ring(d[0], d[1]), 0.01);
}

// The band of a product; nothing for the products whose designation carries
// no dimensions (their masses get the positive-number check only).
std::optional<BandRule> RuleOf(data::Product product) {
    using enum data::Product;
    switch (product) {
    case EqualAngle:
    case UnequalAngle:
    case BentAngle:
        return BandRule{3, AngleBand};
    case BentChannel:
        return BandRule{3, [](const auto& d) {
                            return std::optional(
                                Within(d[2] * (d[0] + 2 * d[1] - 2 * d[2]) * SteelPerMm2, 0.12));
                        }};
    case RoundBar:
        return BandRule{1, [](const auto& d) {
                            return std::optional(Within(Circle(d[0]), 0.01));
                        }};
    case SquareBar:
        return BandRule{1, [](const auto& d) {
                            return std::optional(Within(d[0] * d[0] * SteelPerMm2, 0.01));
                        }};
    case HexagonBar:
        return BandRule{1, [](const auto& d) {
                            return std::optional(Within(0.866 * d[0] * d[0] * SteelPerMm2, 0.01));
                        }};
    case Strip:
        return BandRule{2, [](const auto& d) {
                            return std::optional(Within(d[0] * d[1] * SteelPerMm2, 0.01));
                        }};
    case Tube:
        return BandRule{2, TubeBand};
    case WaterGasPipe:
        return BandRule{2,
                        [](const auto& d) {
                            const auto outside = WaterGasOutside(d[0]);
                            return outside ? std::optional(Within(Ring(*outside, d[1]), 0.01))
                                           : std::nullopt;
                        },
                        true};
    case SquareHollow:
    case RectangularHollow:
        return BandRule{3, HollowBand};
    case Rebar:
        return BandRule{1, BarBand};
    // Indented wire: the indentations take up to 8 % of a smooth round.
    case IndentedWire:
        return BandRule{1, [](const auto& d) {
                            return std::optional(Within(Circle(d[0]), 0.08));
                        }};
    case CheckeredSheet:
        return BandRule{1, [](const auto& d) {
                            return std::optional(Band{d[0] * SheetPerMm, d[0] * SheetPerMm + 6});
                        }};
    // Per square metre of covered area: more than a flat sheet of the same
    // thickness, as the profile's developed width exceeds its covered width.
    case ProfiledSheet:
        return BandRule{3, [](const auto& d) {
                            return std::optional(Band{d[2] * SheetPerMm, 2.5 * d[2] * SheetPerMm});
                        }};
    case RolledSection:
    case ExpandedSheet:
        break;
    }
    return std::nullopt;
}

// A list of the tree with the band its product gives.
struct Rule {
    std::string name; // the first reference table behind the list
    SizeFiles files;
    BandRule band;
};

std::vector<Rule> Rules() {
    std::vector<Rule> rules;
    for (const SizeFiles& files : AllPairs()) {
        const data::RowSource* source = data::FindSource(files.NamesPath);
        if (source == nullptr) {
            continue; // reported by the source check
        }
        if (const auto band = RuleOf(source->product)) {
            rules.push_back({std::string(source->tables.front()), files, *band});
        }
    }
    return rules;
}

void PrintTo(const Rule& rule, std::ostream* os) {
    *os << rule.name;
}

// A bound as the data writes numbers: four decimals, decimal comma.
std::string Shown(double value) {
    return EncodeUtf8(NumberToText(std::round(value * 1e4) / 1e4, DecimalComma));
}

double HalfLastDigit(const Text& printed) {
    const auto comma = printed.find(DecimalComma);
    const auto decimals = comma == Text::npos ? 0 : printed.size() - comma - 1;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

class Plausible : public testing::TestWithParam<Rule> {};

TEST_P(Plausible, MassFollowsFromTheSize) {
    const Rule& rule = GetParam();
    const auto names = ReadEntries(rule.files.NamesPath);
    const auto masses = ReadEntries(rule.files.MassPath);
    for (std::size_t k = 0; k < names.size() && k < masses.size(); ++k) {
        const std::string size = "size \"" + EncodeUtf8(names[k]) + "\" (" +
                                 std::string(rule.files.NamesPath) + " line " +
                                 std::to_string(k + 1) + ")";
        const auto numbers = SizeNumbers(names[k]);
        const auto band =
            numbers.size() == rule.band.numbers ? rule.band.band(numbers) : std::nullopt;
        if (!band) {
            ADD_FAILURE() << rule.files.NamesPath << " line " << k + 1 << ": \""
                          << EncodeUtf8(names[k]) << "\" is not a size of this product";
            continue;
        }
        const auto mass = TextToNumber(masses[k], DecimalComma);
        if (!mass) {
            continue; // reported by the number check
        }
        const double slack = rule.band.printRounding ? HalfLastDigit(masses[k]) : 0;
        EXPECT_TRUE(*mass >= band->low - slack && *mass <= band->high + slack)
            << rule.files.MassPath << " line " << k + 1 << ": mass " << EncodeUtf8(masses[k])
            << ", expected " << Shown(band->low - slack) << " to " << Shown(band->high + slack)
            << " for " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Data, Plausible, testing::ValuesIn(Rules()), RowName{});

// Each list of the catalogue is filled from exactly one source row, and no
// source row names a list the catalogue does not have.
TEST(RowSources, MatchTheCatalogueRowForRow) {
    std::set<std::string_view> lists;
    for (const SizeFiles& files : AllPairs()) {
        lists.insert(files.NamesPath);
        EXPECT_NE(data::FindSource(files.NamesPath), nullptr) << files.NamesPath << ": no source";
    }
    std::set<std::string_view> named;
    for (const data::RowSource& source : data::RowSources()) {
        EXPECT_TRUE(lists.contains(source.namesPath))
            << source.namesPath << ": not a list of the catalogue";
        EXPECT_TRUE(named.insert(source.namesPath).second) << source.namesPath << ": twice";
    }
}

// Every list of the tree is ordered by size in its standard.
std::vector<std::string_view> SizeLists() {
    std::vector<std::string_view> lists{HeadFiles[FamilyIndex(Family::FlatSheet)]};
    for (const SizeFiles& pair : AllPairs()) {
        lists.push_back(pair.NamesPath);
    }
    return lists;
}

class SizeList : public testing::TestWithParam<std::string_view> {};

TEST_P(SizeList, AscendsBySize) {
    const auto names = ReadEntries(GetParam());
    for (std::size_t k = 1; k < names.size(); ++k) {
        EXPECT_FALSE(SizeNumbers(names[k]) < SizeNumbers(names[k - 1]))
            << GetParam() << " line " << k + 1 << ": \"" << EncodeUtf8(names[k]) << "\" after \""
            << EncodeUtf8(names[k - 1]) << "\" (line " << k << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Data, SizeList, testing::ValuesIn(SizeLists()),
                         [](const auto& row) { return TestName(row.param); });

} // namespace
} // namespace tarven::test
