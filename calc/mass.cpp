// The five family formulas, the required inputs, the rounding of the element mass
// and the mass of a square metre of flat sheet.
#include "tarven/calc/mass.h"

#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/entry_text.h"
#include "tarven/calc/number_text.h"
#include "tarven/calc/significant_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarven {

namespace {

constexpr double MmPerMetre = 1000.0;
constexpr double MmPerCubicMetre = 1e9;
constexpr double DensityKgPerMm3 = SteelDensityKgPerM3 / MmPerCubicMetre;

using Operands = std::array<double, 3>;

struct FamilyRule {
    // Checked in this order; the first empty one is reported.
    std::array<Input, 3> required;
    std::size_t requiredCount;
    std::u16string_view missingMessage;
    // The second line of the message when the pick is missing.
    std::u16string_view pickHint;
    // In the order of the formula: the unit mass or thickness first, then the
    // dimensions; the first that is not a number is the one reported.
    std::array<Input, 3> operands;
    std::size_t operandCount;
    double (*product)(const Operands&);
};

constexpr std::u16string_view NotAllEntered = FailureText(CalculationFailure::MissingInput);
constexpr std::u16string_view EnterSheetSize = u"Введите размеры листа";
constexpr std::u16string_view PickSheetThickness = u"Выберите толщину листа";

// The second line of the message for a missing typed input.
std::u16string_view TypedInputHint(Input input) {
    switch (input) {
    case Input::Length:
        return u"Введите длину";
    case Input::SheetWidth:
        return u"Введите ширину листа";
    case Input::SheetLength:
        return u"Введите длину листа";
    case Input::Area:
        return u"Введите площадь";
    case Input::Count:
        return u"Введите количество";
    case Input::SizePicked:
    case Input::UnitMass:
    case Input::SheetThickness:
        break; // picks: the family's own hint
    }
    return {};
}

double MassTimesExtent(const Operands& v) {
    return v[0] * v[1];
}
double FlatSheet(const Operands& v) {
    return ((v[0] * v[1]) * v[2]) * DensityKgPerMm3;
}
double CheckeredSheet(const Operands& v) {
    return (v[0] * (v[1] / MmPerMetre)) * (v[2] / MmPerMetre);
}

using enum Input;

// Indexed by FamilyIndex.
constexpr std::array<FamilyRule, Families.size()> Rules{{
    {{SizePicked, Length},
     2,
     NotAllEntered,
     u"Выберите размер профиля",
     {UnitMass, Length},
     2,
     MassTimesExtent},
    {{SheetThickness, SheetWidth, SheetLength},
     3,
     EnterSheetSize,
     PickSheetThickness,
     {SheetThickness, SheetWidth, SheetLength},
     3,
     FlatSheet},
    {{SizePicked, SheetWidth, SheetLength},
     3,
     EnterSheetSize,
     PickSheetThickness,
     {UnitMass, SheetWidth, SheetLength},
     3,
     CheckeredSheet},
    {{SizePicked, Length},
     2,
     NotAllEntered,
     u"Выберите диаметр стержня",
     {UnitMass, Length},
     2,
     MassTimesExtent},
    {{SizePicked, Area},
     2,
     NotAllEntered,
     u"Выберите марку листа",
     {UnitMass, Area},
     2,
     MassTimesExtent},
    // Weighed by CalculateDesignatedMass; the element mass of a unit mass and
    // a length is that of a section.
    {{SizePicked, Length},
     2,
     NotAllEntered,
     u"Введите размеры",
     {UnitMass, Length},
     2,
     MassTimesExtent},
}};

std::u16string MissingInputText(const FamilyRule& rule, Input input) {
    const bool picked = input == SizePicked || input == SheetThickness;
    std::u16string text(rule.missingMessage);
    text += u'\n';
    text += picked ? rule.pickHint : TypedInputHint(input);
    return text;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

std::uint64_t DigitsValue(const SignificantDigits& d, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value =
            value * 10 + static_cast<std::uint64_t>(d.digits[static_cast<std::size_t>(i)] - '0');
    return value;
}

// The nearest double of digits × 10^exponent, for a digit string of at most 15
// digits (exact in a double). One correctly rounded operation where the power
// is exact, the library's decimal conversion beyond.
std::optional<double> ScaledDigits(std::uint64_t digits, int exponent) {
    const auto value = static_cast<double>(digits);
    if (exponent >= 0 && exponent < static_cast<int>(ExactPowersOfTen.size()))
        return value * ExactPowersOfTen[static_cast<std::size_t>(exponent)];
    if (exponent < 0 && -exponent < static_cast<int>(ExactPowersOfTen.size()))
        return value / ExactPowersOfTen[static_cast<std::size_t>(-exponent)];
    const std::string text = std::to_string(digits) + 'e' + std::to_string(exponent);
    double result = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), result).ec != std::errc{})
        return std::nullopt; // rounds beyond the largest double
    return result;
}

// The magnitude of a value from all its 15 digits.
std::optional<double> FifteenDigitMagnitude(const SignificantDigits& d) {
    return ScaledDigits(DigitsValue(d, SignificantDigitCount),
                        d.exponent - (SignificantDigitCount - 1));
}

// A rounded magnitude given the value's sign; zero carries none.
std::optional<double> Signed(const SignificantDigits& d, std::optional<double> magnitude) {
    if (!magnitude || !std::isfinite(*magnitude))
        return std::nullopt;
    return d.negative && *magnitude != 0.0 ? -*magnitude : *magnitude;
}

// Below this an element mass is written from its thousandths, which a double
// then holds exactly as an integer; at and above, NumberToText's 15 digits
// (and from 1E+15 its exponent form) decide.
constexpr double WrittenFromThousandths = 1e11;
constexpr std::uint64_t ThousandthsWritten = 100'000'000'000'000; // 1e11 kg in thousandths

// The text of a mass of `thousandths` thousandths, below ThousandthsWritten:
// the same as NumberToText gives for it, without a decimal conversion.
std::u16string ThousandthsText(std::uint64_t thousandths, char16_t decimalSeparator) {
    // Written from the last digit back, into the end of the buffer.
    std::array<char16_t, 24> buffer{};
    auto* const end = buffer.data() + buffer.size();
    char16_t* first = end;
    int decimals = 3;
    while (decimals > 0 && thousandths % 10 == 0) {
        thousandths /= 10;
        --decimals;
    }
    for (int written = 0; thousandths != 0 || written <= decimals; ++written) {
        if (written == decimals && decimals > 0)
            *--first = decimalSeparator;
        *--first = static_cast<char16_t>(u'0' + thousandths % 10);
        thousandths /= 10;
    }
    return std::u16string(first, end);
}

std::uint64_t ElementThousandths(double element) {
    return static_cast<std::uint64_t>(std::llround(element * 1000.0));
}

// The texts of an element mass, never negative, and of its total, the same
// as NumberToText gives for them. A whole count times the element is
// written from the product of the thousandths where that stays below
// ThousandthsWritten: the total's double, within two roundings of that
// product, has it as its 15 digits.
std::u16string ElementText(double element, char16_t decimalSeparator) {
    if (!(element < WrittenFromThousandths))
        return NumberToText(element, decimalSeparator);
    return ThousandthsText(ElementThousandths(element), decimalSeparator);
}

std::u16string TotalText(double count, double element, double total, char16_t decimalSeparator) {
    if (element < WrittenFromThousandths && count < WrittenFromThousandths &&
        count == std::floor(count)) {
        const std::uint64_t thousandths = ElementThousandths(element);
        const auto pieces = static_cast<std::uint64_t>(count);
        if (thousandths == 0 || pieces <= (ThousandthsWritten - 1) / thousandths)
            return ThousandthsText(pieces * thousandths, decimalSeparator);
    }
    return NumberToText(total, decimalSeparator);
}

// Below this magnitude a product's 15 digits lie within 5E-10 of it, half a
// millionth of a thousandth.
constexpr double RoundedFromTheDouble = 1e6;

// The thousandths of a magnitude as RoundMass takes them from its 15 digits,
// decided from the double itself where that is sure to agree: nothing at and
// above RoundedFromTheDouble, or where the exact value lies within a millionth
// of a thousandth of a half, where the 15 digits may fall on the other side.
std::optional<std::uint64_t> ThousandthsOfTheDouble(double magnitude) {
    if (!(magnitude < RoundedFromTheDouble))
        return std::nullopt;
    const double scaled = magnitude * 1000.0;
    // magnitude × 1000 is exactly scaled + error.
    const double error = std::fma(magnitude, 1000.0, -scaled);
    const double whole = std::floor(scaled);
    const double fraction = (scaled - whole) + error;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// The masses of a catalogue family into `results`, or the failure.
std::optional<MassOutcome> Weigh(Family family, InputTexts& inputs, char16_t decimalSeparator,
                                 MassResults& results) {
    const FamilyRule& rule = Rules[FamilyIndex(family)];
    for (std::size_t i = 0; i < rule.requiredCount; ++i) {
        const Input input = rule.required[i];
        if (inputs[input].empty())
            return MissingInput{input, MissingInputText(rule, input)};
    }

    for (std::size_t i = 0; i < rule.operandCount; ++i) {
        const Input input = rule.operands[i];
        std::optional<double> value = TextToNumber(inputs[input], decimalSeparator);
        // The area has no leave check of its own: one typed with a point is
        // normalised here, where it first has to be a number.
        if (!value && input == Area) {
            inputs[input] = NormalisedNumberText(inputs[input]);
            value = TextToNumber(inputs[input], decimalSeparator);
        }
        if (input == UnitMass || input == SheetThickness) {
            if (!value || !(*value > 0.0))
                return InvalidCatalogueValue{input};
        } else if (!value) {
            return NotANumber{input};
        } else if (*value < 0.0) {
            return NegativeInput{input};
        }
        results.values[input] = *value;
    }
    // A count that is not a number is reported after the product's own range.
    const std::optional<double> count = TextToNumber(inputs[Count], decimalSeparator);

    const std::optional<double> element = ElementMass(family, results.values);
    if (!element)
        return OutOfRange{};
    if (!count)
        return NotANumber{Count};
    if (*count < 0.0)
        return NegativeInput{Count};
    results.values[Count] = *count;
    results.element = *element;
    results.total = *count * *element;
    if (!std::isfinite(results.total))
        return OutOfRange{};
    results.elementText = ElementText(results.element, decimalSeparator);
    results.totalText = TotalText(*count, results.element, results.total, decimalSeparator);
    return std::nullopt;
}

} // namespace

std::optional<double> RoundToFifteenDigits(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0.0)
        return 0.0;
    const SignificantDigits d = ToSignificantDigits(value);
    return Signed(d, FifteenDigitMagnitude(d));
}

std::optional<double> RoundMass(double product) {
    if (!std::isfinite(product))
        return std::nullopt;
    if (product == 0.0)
        return 0.0;
    if (const auto thousandths = ThousandthsOfTheDouble(std::fabs(product))) {
        const double magnitude = static_cast<double>(*thousandths) / 1000.0;
        return product < 0.0 && magnitude != 0.0 ? -magnitude : magnitude;
    }
    // Thousandths of the 15-digit value: its digits down to the third decimal,
    // then the first digit dropped decides the rounding.
    const SignificantDigits d = ToSignificantDigits(product);
    const int kept = d.exponent + 4;
    if (kept >= SignificantDigitCount) // every digit lies at or above the third decimal
        return Signed(d, FifteenDigitMagnitude(d));
    if (kept < 0)
        return 0.0;
    std::uint64_t thousandths = DigitsValue(d, kept);
    if (d.digits[static_cast<std::size_t>(kept)] >= '5')
        ++thousandths;
    return Signed(d, ScaledDigits(thousandths, -3));
}

std::optional<double> ElementMass(Family family, const InputValues& values) {
    const FamilyRule& rule = Rules[FamilyIndex(family)];
    Operands operands{};
    for (std::size_t i = 0; i < rule.operandCount; ++i)
        operands[i] = values[rule.operands[i]];
    return RoundMass(rule.product(operands));
}

std::optional<double> FlatSheetMassPerSquareMetre(double thicknessMm) {
    return RoundToFifteenDigits(FlatSheet({thicknessMm, MmPerMetre, MmPerMetre}));
}

std::optional<double> UnitMassInUse(Family family, const InputTexts& inputs,
                                    char16_t decimalSeparator) {
    const bool flat = family == Family::FlatSheet;
    if (!flat && inputs[SizePicked].empty())
        return std::nullopt;
    const std::optional<double> value =
        TextToNumber(inputs[flat ? SheetThickness : UnitMass], decimalSeparator);
    if (!value || !(*value > 0.0))
        return std::nullopt;
    return flat ? FlatSheetMassPerSquareMetre(*value) : value;
}

std::u16string WrongCatalogueMassText(std::u16string_view entry) {
    if (entry.find_first_not_of(u' ') == std::u16string_view::npos)
        return std::u16string(FailureText(CalculationFailure::InvalidCatalogueValue));
    return u"В справочнике указана неверная масса: «" + QuotedEntry(entry) + u"»";
}

std::optional<FailedInput> FailureOf(const MassOutcome& outcome) {
    return std::visit(
        [](const auto& reached) -> std::optional<FailedInput> {
            using Reached = std::decay_t<decltype(reached)>;
            if constexpr (std::is_same_v<Reached, MassResults>)
                return std::nullopt;
            else if constexpr (std::is_same_v<Reached, OutOfRange>)
                return FailedInput{Reached::failure, std::nullopt};
            else
                return FailedInput{Reached::failure, reached.input};
        },
        outcome);
}

MassOutcome CalculateMassOf(Family family, InputTexts& inputs, char16_t decimalSeparator) {
    // Made where it is returned: every calculation of a list's load comes here.
    MassOutcome outcome{std::in_place_type<MassResults>};
    if (family == Family::ByDimensions) {
        Calculation designated = CalculateDesignatedMass(std::move(inputs), decimalSeparator);
        inputs = std::move(designated.inputs);
        outcome = std::move(designated.outcome);
    } else if (std::optional<MassOutcome> failure =
                   Weigh(family, inputs, decimalSeparator, std::get<MassResults>(outcome))) {
        outcome = std::move(*failure);
    }
    return outcome;
}

Calculation CalculateMass(Family family, InputTexts inputs, char16_t decimalSeparator) {
    MassOutcome outcome = CalculateMassOf(family, inputs, decimalSeparator);
    return Calculation{family, std::move(inputs), std::move(outcome)};
}

} // namespace tarven
