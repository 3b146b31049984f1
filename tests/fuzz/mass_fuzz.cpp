// Fuzz target: CalculateMass for every family on arbitrary input texts.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tests/fuzz/require.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tarven::fuzz {
namespace {

using enum Input;

// What each family needs filled in, in the order a missing one is reported. The
// unit mass is not among them: an empty one is an invalid catalogue value.
std::span<const Input> RequiredInputs(Family family) {
    static constexpr std::array<Input, 2> ByLength{SizePicked, Length};
    static constexpr std::array<Input, 3> FlatSheet{SheetThickness, SheetWidth, SheetLength};
    static constexpr std::array<Input, 3> Checkered{SizePicked, SheetWidth, SheetLength};
    static constexpr std::array<Input, 2> Profiled{SizePicked, Area};
    switch (family) {
    case Family::FlatSheet:
        return FlatSheet;
    case Family::CheckeredSheet:
        return Checkered;
    case Family::ProfiledSheet:
        return Profiled;
    case Family::Section:
    case Family::Bar:
    case Family::ByDimensions: // not fuzzed here: its inputs are a size text
        break;
    }
    return ByLength;
}

// The element's product from the numbers the calculation used, each family's
// formula in its own order of operations.
double Product(Family family, const InputValues& v) {
    switch (family) {
    case Family::FlatSheet:
        return ((v[SheetThickness] * v[SheetWidth]) * v[SheetLength]) * (SteelDensityKgPerM3 / 1e9);
    case Family::CheckeredSheet:
        return (v[UnitMass] * (v[SheetWidth] / 1000.0)) * (v[SheetLength] / 1000.0);
    case Family::ProfiledSheet:
        return v[UnitMass] * v[Area];
    case Family::Section:
    case Family::Bar:
    case Family::ByDimensions:
        break;
    }
    return v[UnitMass] * v[Length];
}

// The double nearest to the product's 15 significant digits, from the C
// library's conversions.
double FifteenDigitValue(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", value);
    return std::strtod(text, nullptr);
}

double Ulp(double value) {
    const double magnitude = std::fabs(value);
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

void CheckResults(const Calculation& calc, const MassResults& results, char16_t separator) {
    for (const Input input : FamilyInputs(calc.family)) {
        if (input == SizePicked)
            continue;
        const auto value = TextToNumber(calc.inputs[input], separator);
        Require(value.has_value() && *value == results.values[input],
                "each number used is its input's text read");
    }
    for (const Input input : FamilyInputs(calc.family)) {
        if (input == UnitMass || input == SheetThickness)
            Require(results.values[input] > 0, "a catalogue value used is positive");
        else
            Require(!(results.values[input] < 0), "a dimension or count used is not negative");
    }
    const double fifteen = FifteenDigitValue(Product(calc.family, results.values));
    const double tolerance = 0.0005 + Ulp(std::max(std::fabs(fifteen), std::fabs(results.element)));
    Require(std::fabs(results.element - fifteen) <= tolerance,
            "the element mass is within 0,0005 of the 15-digit product");
    Require(results.total == results.values[Count] * results.element,
            "the total is count times element mass");
    Require(results.elementText == NumberToText(results.element, separator),
            "the element text is the element mass written");
    Require(results.totalText == NumberToText(results.total, separator),
            "the total text is the total written");
}

// Input: the catalogue family ('1' to '5', other bytes by the same rest of 5), the
// decimal separator (a point for '.', else a comma), then the texts of the
// inputs in the order of Input, each ended by a line feed (the last may be
// left unended); one character per byte (Latin-1).
struct Case {
    Family family = Family::Section;
    char16_t separator = DecimalComma;
    InputTexts inputs;
};

std::optional<Case> Parse(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return std::nullopt;
    Case c;
    c.family =
        CatalogueFamilies[static_cast<std::uint8_t>(data[0] - '1') % CatalogueFamilies.size()];
    c.separator = data[1] == '.' ? u'.' : DecimalComma;
    std::size_t input = 0;
    for (std::size_t i = 2; i < size && input < InputCount; ++i) {
        if (data[i] == '\n')
            ++input;
        else
            c.inputs.texts[input].push_back(data[i]);
    }
    return c;
}

} // namespace
} // namespace tarven::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarven;
    using namespace tarven::fuzz;
    const auto c = Parse(data, size);
    if (!c)
        return 0;
    const Calculation calc = CalculateMass(c->family, c->inputs, c->separator);
    Require(calc.family == c->family, "the calculation is of the family asked for");

    for (std::size_t i = 0; i < InputCount; ++i) {
        const auto input = static_cast<Input>(i);
        const std::u16string normalised = NormalisedNumberText(c->inputs[input]);
        Require(calc.inputs[input] == c->inputs[input] ||
                    (input == Area && calc.inputs[input] == normalised),
                "the inputs come back as given, the area perhaps normalised");
    }

    const auto required = RequiredInputs(c->family);
    const auto firstEmpty = std::find_if(required.begin(), required.end(),
                                         [&](Input input) { return c->inputs[input].empty(); });
    const auto* missing = std::get_if<MissingInput>(&calc.outcome);
    Require((missing != nullptr) == (firstEmpty != required.end()),
            "a missing input exactly when a required input is empty");
    if (missing)
        Require(missing->input == *firstEmpty, "the first empty required input is reported");

    const auto number = [&](Input input) {
        return TextToNumber(calc.inputs[input], c->separator);
    };
    if (const auto* notANumber = std::get_if<NotANumber>(&calc.outcome))
        Require(!number(notANumber->input), "the input reported as not a number is not one");
    if (const auto* negative = std::get_if<NegativeInput>(&calc.outcome)) {
        const auto value = number(negative->input);
        Require(value && *value < 0, "the input reported as negative is");
    }
    if (const auto* invalid = std::get_if<InvalidCatalogueValue>(&calc.outcome)) {
        const auto value = number(invalid->input);
        Require((invalid->input == UnitMass || invalid->input == SheetThickness) &&
                    !(value && *value > 0),
                "the catalogue value reported is not a positive number");
    }
    if (const auto* results = std::get_if<MassResults>(&calc.outcome))
        CheckResults(calc, *results, c->separator);
    return 0;
}
