// The mass of one element and of all elements, for the five product families.
#pragma once

#include "tarven/calc/failure.h"
#include "tarven/family.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarven {

// Flat sheet is weighed by its volume.
inline constexpr double SteelDensityKgPerM3 = 7850.0;

// One text per input; the inputs a family does not read are ignored.
struct InputTexts {
    std::array<std::u16string, InputCount> texts;
    std::u16string& operator[](Input input) { return texts[static_cast<std::size_t>(input)]; }
    const std::u16string& operator[](Input input) const {
        return texts[static_cast<std::size_t>(input)];
    }
};

// The numbers a calculation used: its family's operands and the count; the
// inputs it does not read stay 0.
struct InputValues {
    std::array<double, InputCount> values{};
    double& operator[](Input input) { return values[static_cast<std::size_t>(input)]; }
    double operator[](Input input) const { return values[static_cast<std::size_t>(input)]; }
};

// A calculation that gave its masses, in kilograms.
struct MassResults {
    InputValues values;
    double element = 0; // the element mass, rounded to three decimals
    double total = 0;   // count × element
    std::u16string elementText;
    std::u16string totalText;
};

// The outcomes without masses, each the payload of its CalculationFailure.

// A required input is empty; `text` is the message for the user: the family's
// message, and on a second line what to pick or type («Введите длину»).
struct MissingInput {
    static constexpr CalculationFailure failure = CalculationFailure::MissingInput;
    Input input;
    std::u16string text;
};

struct NotANumber {
    static constexpr CalculationFailure failure = CalculationFailure::NotANumber;
    Input input;
};

// Zero is a number like any other.
struct NegativeInput {
    static constexpr CalculationFailure failure = CalculationFailure::Negative;
    Input input;
};

// The unit mass or the flat-sheet thickness: no mass can come of it.
struct InvalidCatalogueValue {
    static constexpr CalculationFailure failure = CalculationFailure::InvalidCatalogueValue;
    Input input;
};

// The product or the total.
struct OutOfRange {
    static constexpr CalculationFailure failure = CalculationFailure::OutOfRange;
};

using MassOutcome = std::variant<MassResults, MissingInput, NotANumber, NegativeInput,
                                 InvalidCatalogueValue, OutOfRange>;

// The failure of an outcome without masses and the input it names, if any.
struct FailedInput {
    CalculationFailure failure;
    std::optional<Input> input;
};

// Nothing for an outcome with masses.
std::optional<FailedInput> FailureOf(const MassOutcome& outcome);

// One calculation: what it was given, after its input preparation, and what came of it.
struct Calculation {
    Family family;
    InputTexts inputs; // as used: an area typed with a point has its comma
    MassOutcome outcome;
};

// The 15-significant-digit value of a finite product rounded to three
// decimals, half away from zero on those digits; nothing for a value that is
// not finite or rounds beyond the range of a double. Zero carries no sign.
std::optional<double> RoundMass(double product);

// The 15-significant-digit value of a finite value, the form every quotient
// and rate of the program is taken to; nothing for a value that is not finite
// or rounds beyond the range of a double. Zero carries no sign.
std::optional<double> RoundToFifteenDigits(double value);

// The element mass from the numbers of the family's operands (its unit mass or
// thickness and its dimensions; the other values are not read): RoundMass of
// the family's product, nothing where that lies beyond the range of a double.
std::optional<double> ElementMass(Family family, const InputValues& values);

// The mass of one square metre of flat sheet of the given thickness: the
// flat-sheet product of a 1000 × 1000 mm sheet taken to 15 significant
// digits, not to three decimals (0,55 mm gives 4,3175 kg/m²), so that RoundMass
// of it is the element mass of that sheet. Nothing where it is not finite.
std::optional<double> FlatSheetMassPerSquareMetre(double thicknessMm);

// The mass of a metre (sections, bars) or of a square metre (sheets) that a
// calculation of the family uses: the picked size's unit mass, or for flat sheet
// the mass of a square metre of the picked thickness. Nothing while nothing is
// picked or while the catalogue's value is no positive finite number.
std::optional<double> UnitMassInUse(Family family, const InputTexts& inputs,
                                    char16_t decimalSeparator);

// The message for a catalogue entry that is no usable unit mass or thickness:
// the failure's own text for a blank one, else the entry quoted (QuotedEntry).
std::u16string WrongCatalogueMassText(std::u16string_view entry);

// The message where the picked size's mass file could not be read, so that
// there is no unit mass at all; the window knows this, the texts do not.
inline constexpr std::u16string_view UnreadCatalogueMassText =
    u"Не удалось прочитать массу из справочника";

// The message for a result that would need more than 15 significant digits.
inline constexpr std::u16string_view TooManyDigitsText = u"Слишком большое значение для расчёта";

// Computes the masses of one family from the input texts: the required inputs
// first (the first empty one is reported), then the operands in formula order
// (the first that cannot be used is reported) and the count as numbers. The
// required inputs are those the user gives, the picked size among them; the
// unit mass comes from the catalogue with the size, and one that is empty is
// an InvalidCatalogueValue like any other that is no positive number. The
// element mass is RoundMass of the product; the total is count times element
// mass, not rounded again.
Calculation CalculateMass(Family family, InputTexts inputs, char16_t decimalSeparator);

// CalculateMass on inputs the caller keeps, prepared in place: what a
// caller that holds its own texts calculates without copying them.
MassOutcome CalculateMassOf(Family family, InputTexts& inputs, char16_t decimalSeparator);

} // namespace tarven
