// The surfaces, dimensions and printed properties beside each size list: in
// step with its names, positive numbers, surfaces a little under the
// sharp-cornered outline, and properties that agree with each other and with
// the unit mass.
#include "row_sources.h"
#include "section_outline.h"
#include "shipped_tree.h"
#include "tarven/calc/number_text.h"
#include "tarven/catalogue/size_data.h"
#include "tarven/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace tarven::test {
namespace {

namespace fs = std::filesystem;

using data::Product;

std::string Utf8(const Text& text) {
    return EncodeUtf8(text);
}

std::string Where(std::string_view path, std::size_t k) {
    return std::string(path) + " line " + std::to_string(k + 1);
}

// A number as the tree writes it.
std::string Shown(double value, int decimals) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    std::string text = out.str();
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

bool Present(std::string_view path) {
    return !path.empty() && fs::is_regular_file(SpelledDataPath(ProgramDir(), path));
}

// The entries of each line of a dimensions or properties file; a line that is
// not "name=value;..." fails the test and gives nothing.
std::vector<std::optional<std::vector<NamedValue>>> ParsedLines(std::string_view path) {
    std::vector<std::optional<std::vector<NamedValue>>> lines;
    if (!Present(path)) {
        return lines;
    }
    const LineList entries = ReadEntries(path);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        lines.push_back(ParseNamedValues(entries[k]));
        if (!lines.back()) {
            ADD_FAILURE() << Where(path, k) << ": \"" << Utf8(entries[k])
                          << "\" is not name=value;... with decimal commas";
        }
    }
    return lines;
}

const data::RowSource& SourceOf(const SizeDataRow& row) {
    return *data::FindSource(row.files.NamesPath);
}

class SizeDataOf : public testing::TestWithParam<SizeDataRow> {};

// A line more or less in any of them and every later size would show the
// surface or the properties of another.
TEST_P(SizeDataOf, EveryFileIsInStepWithTheNames) {
    const SizeDataRow& row = GetParam();
    const std::size_t names = ReadEntries(row.files.NamesPath).size();
    for (const std::string_view path :
         {row.data.SurfacePath, row.data.DimensionsPath, row.data.PropertiesPath}) {
        if (!Present(path)) {
            continue; // a missing surface or dimensions file is reported by ExistsAsSpelled
        }
        EXPECT_EQ(ReadEntries(path).size(), names)
            << path << " has " << ReadEntries(path).size() << " entries, " << row.files.NamesPath
            << " has " << names;
    }
}

TEST_P(SizeDataOf, ValuesArePositiveNumbers) {
    const SizeDataRow& row = GetParam();
    if (Present(row.data.SurfacePath)) {
        const LineList surfaces = ReadEntries(row.data.SurfacePath);
        for (std::size_t k = 0; k < surfaces.size(); ++k) {
            const auto value = TextToNumber(surfaces[k], DecimalComma);
            EXPECT_TRUE(value && *value > 0) << Where(row.data.SurfacePath, k) << ": \""
                                             << Utf8(surfaces[k]) << "\" is not a positive number";
        }
    }
    for (const std::string_view path : {row.data.DimensionsPath, row.data.PropertiesPath}) {
        const auto lines = ParsedLines(path);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            for (const NamedValue& v : lines[k].value_or(std::vector<NamedValue>{})) {
                // A corner may be sharp: the light channels' toes have r = 0.
                const bool radius = v.name == "R" || v.name == "r";
                EXPECT_TRUE(v.value > 0 || (radius && v.value == 0))
                    << Where(path, k) << ": " << v.name << " = " << Utf8(v.text)
                    << " is not a positive number";
            }
        }
    }
}

// The sharp-cornered outline of a size, m²/m: no rounding can make it longer.
std::optional<double> SharpSurface(Product product, const std::vector<NamedValue>& d) {
    using enum Product;
    const auto of = [&d](std::string_view name) {
        const NamedValue* v = FindValue(d, name);
        return v ? std::optional(v->value) : std::nullopt;
    };
    const auto h = of("h");
    const auto b = of("b");
    const auto s = of("s");
    switch (product) {
    case EqualAngle:
    case BentAngle:
        return b ? std::optional(data::SharpAngleSurface(*b, *b)) : std::nullopt;
    case UnequalAngle:
        return of("B") && b ? std::optional(data::SharpAngleSurface(*of("B"), *b)) : std::nullopt;
    case BentChannel:
    case RolledSection:
        return h && b && s ? std::optional(data::SharpChannelOrBeamSurface(*h, *b, *s))
                           : std::nullopt;
    case RoundBar:
    case Rebar:
    case IndentedWire:
        return of("d") ? std::optional(data::RoundSurface(*of("d"))) : std::nullopt;
    case Tube:
    case WaterGasPipe:
        return of("D") ? std::optional(data::RoundSurface(*of("D"))) : std::nullopt;
    case SquareBar:
        return of("a") ? std::optional(data::SquareSurface(*of("a"))) : std::nullopt;
    case HexagonBar:
        return s ? std::optional(data::HexagonSurface(*s)) : std::nullopt;
    case Strip:
        return b && of("t") ? std::optional(data::StripSurface(*b, *of("t"))) : std::nullopt;
    case SquareHollow:
        return of("a") ? std::optional(data::SharpHollowSurface(*of("a"), *of("a"))) : std::nullopt;
    case RectangularHollow:
        return h && b ? std::optional(data::SharpHollowSurface(*h, *b)) : std::nullopt;
    case CheckeredSheet:
    case ExpandedSheet:
    case ProfiledSheet:
        break;
    }
    return std::nullopt;
}

// The share of the sharp-cornered outline a surface may take: rounded roots
// and toes cost rolled shapes up to 7 %, the corners of thick small tubes up
// to 12 %, the bends of thick cold-formed sections up to 15 %.
double LowestShare(Product product) {
    using enum Product;
    switch (product) {
    case EqualAngle:
    case UnequalAngle:
    case RolledSection:
        return 0.93;
    case SquareHollow:
    case RectangularHollow:
        return 0.88;
    default:
        return 0.85;
    }
}

double HalfLastDigit(const Text& written) {
    const auto comma = written.find(DecimalComma);
    const auto decimals = comma == Text::npos ? 0 : written.size() - comma - 1;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

TEST_P(SizeDataOf, SurfaceLiesBelowTheSharpCorneredOutline) {
    const SizeDataRow& row = GetParam();
    if (!Present(row.data.SurfacePath)) {
        return;
    }
    const LineList names = ReadEntries(row.files.NamesPath);
    const LineList surfaces = ReadEntries(row.data.SurfacePath);
    const auto dimensions = ParsedLines(row.data.DimensionsPath);
    const Product product = SourceOf(row).product;
    for (std::size_t k = 0; k < surfaces.size() && k < dimensions.size() && k < names.size(); ++k) {
        const auto surface = TextToNumber(surfaces[k], DecimalComma);
        if (!surface || !dimensions[k]) {
            continue; // reported by the number checks
        }
        const auto sharp = SharpSurface(product, *dimensions[k]);
        if (!sharp) {
            ADD_FAILURE() << Where(row.data.DimensionsPath, k)
                          << ": not the dimensions of this product";
            continue;
        }
        const double low = LowestShare(product) * *sharp;
        const double high = *sharp + HalfLastDigit(surfaces[k]);
        EXPECT_TRUE(*surface >= low && *surface <= high)
            << Where(row.data.SurfacePath, k) << ": surface " << Utf8(surfaces[k])
            << " m²/m, expected " << Shown(low, 4) << " to " << Shown(*sharp, 4) << " for size \""
            << Utf8(names[k]) << "\"";
    }
}

// The properties of line k, or nothing where the file has none.
std::vector<std::vector<NamedValue>> PropertiesOf(const SizeDataRow& row) {
    std::vector<std::vector<NamedValue>> properties;
    for (auto& line : ParsedLines(row.data.PropertiesPath)) {
        properties.push_back(line.value_or(std::vector<NamedValue>{}));
    }
    return properties;
}

bool Within(double value, double expected, double tolerance) {
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

TEST_P(SizeDataOf, RadiiOfGyrationFollowFromIAndA) {
    const SizeDataRow& row = GetParam();
    const auto properties = PropertiesOf(row);
    for (std::size_t k = 0; k < properties.size(); ++k) {
        const NamedValue* area = FindValue(properties[k], "A");
        if (area == nullptr) {
            continue;
        }
        for (const auto& [inertia, radius] :
             {std::pair{"Ix", "ix"}, {"Iy", "iy"}, {"Ix0", "ix0"}, {"Iy0", "iy0"}, {"Iu", "iu"}}) {
            const NamedValue* i = FindValue(properties[k], inertia);
            const NamedValue* r = FindValue(properties[k], radius);
            if (i == nullptr || r == nullptr) {
                continue;
            }
            // Small angles print I, A and i to two decimals (Iy0 0,22 cm⁴ may be
            // 0,215 or 0,225): 1 % beyond what the printed figures may stand for.
            const double low = std::sqrt((i->value - HalfLastDigit(i->text)) /
                                         (area->value + HalfLastDigit(area->text)));
            const double high = std::sqrt((i->value + HalfLastDigit(i->text)) /
                                          (area->value - HalfLastDigit(area->text)));
            const double expected = std::sqrt(i->value / area->value);
            const double halfDigit = HalfLastDigit(r->text);
            EXPECT_TRUE(r->value >= 0.99 * low - halfDigit && r->value <= 1.01 * high + halfDigit)
                << Where(row.data.PropertiesPath, k) << ": " << radius << " = " << Utf8(r->text)
                << " cm, √(" << inertia << "/A) = " << Shown(expected, 3) << " cm";
        }
    }
}

// About the two principal axes an equal angle's moments add up to twice the
// moment about either leg's axis.
TEST_P(SizeDataOf, EqualAngleAxesSumToTwiceIx) {
    const SizeDataRow& row = GetParam();
    if (SourceOf(row).product != Product::EqualAngle) {
        return;
    }
    const auto properties = PropertiesOf(row);
    for (std::size_t k = 0; k < properties.size(); ++k) {
        const NamedValue* ix = FindValue(properties[k], "Ix");
        const NamedValue* ix0 = FindValue(properties[k], "Ix0");
        const NamedValue* iy0 = FindValue(properties[k], "Iy0");
        if (ix == nullptr || ix0 == nullptr || iy0 == nullptr) {
            continue;
        }
        EXPECT_TRUE(Within(ix0->value + iy0->value, 2 * ix->value, 0.01))
            << Where(row.data.PropertiesPath, k) << ": Ix0 + Iy0 = " << Utf8(ix0->text) << " + "
            << Utf8(iy0->text) << ", 2Ix = " << Shown(2 * ix->value, 2);
    }
}

// Steel of 7850 kg/m³: one metre weighs 0,785 kg per cm² of section.
TEST_P(SizeDataOf, AreaAgreesWithTheUnitMass) {
    const SizeDataRow& row = GetParam();
    const auto properties = PropertiesOf(row);
    const LineList masses = ReadEntries(row.files.MassPath);
    for (std::size_t k = 0; k < properties.size() && k < masses.size(); ++k) {
        const NamedValue* area = FindValue(properties[k], "A");
        const auto mass = TextToNumber(masses[k], DecimalComma);
        if (area == nullptr || !mass) {
            continue;
        }
        const double expected = *mass / 0.785;
        EXPECT_TRUE(Within(area->value, expected, 0.015))
            << Where(row.data.PropertiesPath, k) << ": A = " << Utf8(area->text) << " cm², mass "
            << Utf8(masses[k]) << " kg/m / 0,785 = " << Shown(expected, 2) << " cm²";
    }
}

INSTANTIATE_TEST_SUITE_P(Data, SizeDataOf, testing::ValuesIn(AllSizeDataRows()),
                         [](const auto& row) { return TestName(row.param.files.NamesPath); });

} // namespace
} // namespace tarven::test
