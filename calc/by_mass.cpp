// The calculation by mass: the checks of its inputs, the quotients and the whole pieces.
#include "tarven/calc/by_mass.h"

#include "tarven/calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tarven {

namespace {

using enum Input;

constexpr std::u16string_view EnterMass = u"Введите массу";
constexpr std::u16string_view MassNotANumber = u"Масса должна быть числом";
constexpr std::u16string_view MassNotPositive = u"Масса должна быть больше нуля";
constexpr std::u16string_view EnterSheetSize = u"Введите размеры листа";
constexpr std::u16string_view PieceWeighsNothing = u"Масса одного элемента меньше 0,0005 кг";

struct PieceMessages {
    std::u16string_view notANumber;
    std::u16string_view notPositive;
};

PieceMessages MessagesFor(Input input) {
    switch (input) {
    case SheetWidth:
        return {u"Ширина листа должна быть числом", u"Ширина листа должна быть больше нуля"};
    case SheetLength:
        return {u"Длина листа должна быть числом", u"Длина листа должна быть больше нуля"};
    case Area:
        return {u"Площадь листа должна быть числом", u"Площадь листа должна быть больше нуля"};
    default: // the length of a section or bar
        return {u"Длина должна быть числом", u"Длина должна быть больше нуля"};
    }
}

bool IsBlank(std::u16string_view text) {
    return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

ByMassError Error(ByMassField field, std::u16string_view text) {
    return ByMassError{field, Length, std::u16string(text)};
}

ByMassError PieceError(Input input, std::u16string_view text) {
    return ByMassError{ByMassField::Piece, input, std::u16string(text)};
}

ByMassError TooLarge() {
    return Error(ByMassField::Result, TooLargeResultText);
}

// The kilograms per metre or square metre, and the value that stands for it
// among the element mass's operands: the thickness for flat sheet.
struct PerUnitMass {
    double perUnit;
    Input operand;
    double operandValue;
};

std::optional<PerUnitMass> ReadUnitMass(Family family, std::u16string_view text,
                                        char16_t separator) {
    const std::optional<double> value = TextToNumber(text, separator);
    if (!value || !(*value > 0.0))
        return std::nullopt;
    if (family != Family::FlatSheet)
        return PerUnitMass{*value, Input::UnitMass, *value};
    // A thickness whose square metre weighs more than a double holds is no
    // usable entry either.
    const std::optional<double> perSquareMetre = FlatSheetMassPerSquareMetre(*value);
    if (!perSquareMetre)
        return std::nullopt;
    return PerUnitMass{*perSquareMetre, SheetThickness, *value};
}

// The pieces of the mass: counted on the 15-digit quotient, so that a double
// landing just below a whole number (220,545 / 44,109 is 4,999…) still counts
// the piece it stands for.
std::optional<PieceResults> CountPieces(double massKg, double element, char16_t separator) {
    const std::optional<double> quotient = RoundToFifteenDigits(massKg / element);
    const std::optional<double> perTonne = RoundMass(KgPerTonne / element);
    if (!quotient || !perTonne)
        return std::nullopt;
    PieceResults pieces;
    pieces.count = std::floor(*quotient);
    const std::optional<double> mass = RoundMass(pieces.count * element);
    if (!mass)
        return std::nullopt;
    // A quotient that rounds up to a whole number leaves a remainder a little
    // below zero: that is the nothing left over of N pieces.
    const std::optional<double> remainder = RoundMass(std::max(massKg - *mass, 0.0));
    if (!remainder)
        return std::nullopt;
    pieces.mass = *mass;
    pieces.remainder = *remainder;
    pieces.perTonne = *perTonne;
    pieces.countText = NumberToText(pieces.count, separator);
    pieces.massText = NumberToText(pieces.mass, separator);
    pieces.remainderText = NumberToText(pieces.remainder, separator);
    pieces.perTonneText = NumberToText(pieces.perTonne, separator);
    return pieces;
}

} // namespace

ByMassOutcome CalculateByMass(Family family, const ByMassInputs& inputs, char16_t separator) {
    const std::optional<PerUnitMass> unit = ReadUnitMass(family, inputs.unitMass, separator);
    if (!unit)
        return Error(ByMassField::UnitMass, WrongCatalogueMassText(inputs.unitMass));

    if (IsBlank(inputs.mass))
        return Error(ByMassField::Mass, EnterMass);
    const std::optional<double> typedMass = TextToNumber(inputs.mass, separator);
    if (!typedMass)
        return Error(ByMassField::Mass, MassNotANumber);
    if (!(*typedMass > 0.0))
        return Error(ByMassField::Mass, MassNotPositive);
    const double perTypedUnit = inputs.massUnit == MassUnit::Tonne ? KgPerTonne : 1.0;
    const std::optional<double> massKg = RoundToFifteenDigits(*typedMass * perTypedUnit);
    if (!massKg)
        return TooLarge();

    const std::span<const Input> pieceInputs = PieceInputs(family);
    const bool pieceGiven = std::any_of(pieceInputs.begin(), pieceInputs.end(),
                                        [&](Input input) { return !IsBlank(inputs.piece[input]); });
    InputValues pieceValues;
    pieceValues[unit->operand] = unit->operandValue;
    if (pieceGiven) {
        for (const Input input : pieceInputs) {
            const std::u16string& text = inputs.piece[input];
            if (IsBlank(text))
                return PieceError(input, EnterSheetSize); // only sheets have two inputs
            const std::optional<double> value = TextToNumber(text, separator);
            if (!value)
                return PieceError(input, MessagesFor(input).notANumber);
            if (!(*value > 0.0))
                return PieceError(input, MessagesFor(input).notPositive);
            pieceValues[input] = *value;
        }
    }

    ByMassResults results;
    const std::optional<double> extent = RoundMass(*massKg / unit->perUnit);
    const std::optional<double> extentPerTonne = RoundMass(KgPerTonne / unit->perUnit);
    if (!extent || !extentPerTonne)
        return TooLarge();
    results.extent = *extent;
    results.extentPerTonne = *extentPerTonne;
    results.extentText = NumberToText(results.extent, separator);
    results.extentPerTonneText = NumberToText(results.extentPerTonne, separator);
    if (!pieceGiven)
        return results;

    const std::optional<double> element = ElementMass(family, pieceValues);
    if (!element)
        return TooLarge();
    if (*element == 0.0)
        return PieceError(pieceInputs.front(), PieceWeighsNothing);
    results.pieces = CountPieces(*massKg, *element, separator);
    if (!results.pieces)
        return TooLarge();
    return results;
}

} // namespace tarven
