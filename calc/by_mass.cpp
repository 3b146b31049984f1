// The calculation by mass: the checks of its inputs, the quotients and the whole pieces.
#include "tarven/calc/by_mass.h"

#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/number_text.h"
#include "tarven/calc/significant_digits.h"
#include "tarven/calc/size_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    return Error(ByMassField::Result, FailureText(CalculationFailure::OutOfRange));
}

ByMassError TooManyDigits() {
    return Error(ByMassField::Result, TooManyDigitsText);
}

// The largest results whose text keeps every digit within 15 significant
// digits: three decimals below 10^12, whole pieces below 10^15.
constexpr double ThreeDecimalLimit = 1e12;
constexpr double WholeLimit = 1e15;

// A value's 15 significant digits as a whole number of units of 10^exponent.
struct ScaledUnits {
    std::int64_t units = 0;
    int exponent = 0;
};

ScaledUnits FifteenDigitUnits(double value) {
    const SignificantDigits d = ToSignificantDigits(value);
    ScaledUnits scaled{0, d.exponent - (SignificantDigitCount - 1)};
    for (const char digit : d.digits)
        scaled.units = scaled.units * 10 + (digit - '0');
    return scaled;
}

std::int64_t PowerOfTen(int power) {
    std::int64_t p = 1;
    for (int i = 0; i < power; ++i)
        p *= 10;
    return p;
}

// The mass less the pieces' mass, both as their 15-digit decimals, to three
// decimals half away from zero: the difference of the doubles would put
// 44,1095 − 44,109 just below the half thousandth. A quotient that 15 digits
// round up to a whole number leaves less than half a thousandth below zero,
// the nothing left over of N pieces; more than that, and the count is one
// piece too many: nothing then.
std::optional<double> DecimalRemainder(double massKg, double piecesMass) {
    if (piecesMass == 0.0)
        return *RoundMass(massKg);
    const ScaledUnits mass = FifteenDigitUnits(massKg);
    const ScaledUnits pieces = FifteenDigitUnits(piecesMass);
    // The pieces weigh at least half the mass (one piece at least, and the
    // mass holds fewer than two more), so the exponents are at most one apart
    // and both fit 64 bits at the smaller one.
    const int exponent = std::min(mass.exponent, pieces.exponent);
    const std::int64_t difference = mass.units * PowerOfTen(mass.exponent - exponent) -
                                    pieces.units * PowerOfTen(pieces.exponent - exponent);
    constexpr int Thousandths = -3;
    if (difference < 0) {
        const int dropped = std::min(Thousandths - exponent, 18);
        if (dropped <= 0 || -2 * difference >= PowerOfTen(dropped))
            return std::nullopt;
        return 0.0;
    }
    if (exponent >= Thousandths)
        return static_cast<double>(difference * PowerOfTen(exponent - Thousandths)) / 1000.0;
    // Beyond 18 places the difference of two 15-digit values is below half a thousandth.
    const int dropped = Thousandths - exponent;
    if (dropped > 18)
        return 0.0;
    const std::int64_t divisor = PowerOfTen(dropped);
    std::int64_t thousandths = difference / divisor;
    if (2 * (difference % divisor) >= divisor)
        ++thousandths;
    return static_cast<double>(thousandths) / 1000.0;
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
std::variant<PieceResults, ByMassError> CountPieces(double massKg, double element,
                                                    char16_t separator) {
    const std::optional<double> quotient = RoundToFifteenDigits(massKg / element);
    const std::optional<double> perTonne = RoundMass(KgPerTonne / element);
    if (!quotient || !perTonne)
        return TooLarge();
    PieceResults pieces;
    pieces.count = std::floor(*quotient);
    const std::optional<double> mass = RoundMass(pieces.count * element);
    if (!mass)
        return TooLarge();
    if (pieces.count >= WholeLimit || *mass >= ThreeDecimalLimit || *perTonne >= ThreeDecimalLimit)
        return TooManyDigits();
    const std::optional<double> remainder = DecimalRemainder(massKg, *mass);
    if (!remainder)
        return TooManyDigits();
    pieces.mass = *mass;
    pieces.remainder = *remainder;
    pieces.perTonne = *perTonne;
    pieces.countText = NumberToText(pieces.count, separator);
    pieces.massText = NumberToText(pieces.mass, separator);
    pieces.remainderText = NumberToText(pieces.remainder, separator);
    pieces.perTonneText = NumberToText(pieces.perTonne, separator);
    return pieces;
}

// A sheet by its dimensions: its thickness, its width and length as
// designated, and its density.
std::optional<DesignatedSize> SheetByDimensions(Family family, std::u16string_view size) {
    if (family != Family::ByDimensions)
        return std::nullopt;
    std::optional<DesignatedSize> designated = ParseSizeDesignation(size);
    if (!designated || designated->size.shape != Shape::Sheet || !designated->densityKgPerM3)
        return std::nullopt;
    return designated;
}

// The sheet of the designation with the width and length of a piece.
ShapeSize SheetOfPiece(const DesignatedSize& sheet, double widthMm, double lengthMm) {
    ShapeSize size = sheet.size;
    size.mm[1] = widthMm;
    size.mm[2] = lengthMm;
    return size;
}

} // namespace

std::span<const Input> PieceInputsOfSize(Family family, std::u16string_view size) {
    return SheetByDimensions(family, size) ? PieceInputs(Family::FlatSheet) : PieceInputs(family);
}

bool SizeWeighedByMetre(Family family, std::u16string_view size) {
    return WeighedByMetre(family) && !SheetByDimensions(family, size);
}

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

    const std::span<const Input> pieceInputs = PieceInputsOfSize(family, inputs.size);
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
    if (*extent >= ThreeDecimalLimit || *extentPerTonne >= ThreeDecimalLimit)
        return TooManyDigits();
    results.extent = *extent;
    results.extentPerTonne = *extentPerTonne;
    results.extentText = NumberToText(results.extent, separator);
    results.extentPerTonneText = NumberToText(results.extentPerTonne, separator);
    if (!pieceGiven)
        return results;

    const std::optional<DesignatedSize> sheet = SheetByDimensions(family, inputs.size);
    const std::optional<double> element =
        sheet ? SheetMass(SheetOfPiece(*sheet, pieceValues[SheetWidth], pieceValues[SheetLength]),
                          *sheet->densityKgPerM3)
              : ElementMass(family, pieceValues);
    if (!element)
        return TooLarge();
    if (*element == 0.0)
        return PieceError(pieceInputs.front(), PieceWeighsNothing);
    auto pieces = CountPieces(*massKg, *element, separator);
    if (const auto* error = std::get_if<ByMassError>(&pieces))
        return *error;
    results.pieces = std::get<PieceResults>(std::move(pieces));
    return results;
}

InputTexts WholePiecesInputs(Family family, const ByMassInputs& inputs, std::u16string count,
                             char16_t decimalSeparator) {
    InputTexts texts;
    for (const Input input : FamilyInputs(family)) {
        switch (input) {
        case SizePicked:
        case SheetThickness:
            texts[input] = inputs.size;
            break;
        case UnitMass:
            texts[input] = inputs.unitMass;
            break;
        case Count:
            texts[input] = count;
            break;
        case Length:
        case SheetWidth:
        case SheetLength:
        case Area:
            texts[input] = inputs.piece[input];
            break;
        }
    }
    if (const std::optional<DesignatedSize> sheet = SheetByDimensions(family, inputs.size)) {
        const std::optional<double> width =
            TextToNumber(inputs.piece[SheetWidth], decimalSeparator);
        const std::optional<double> length =
            TextToNumber(inputs.piece[SheetLength], decimalSeparator);
        if (width && length)
            texts[SizePicked] =
                SizeDesignation(SheetOfPiece(*sheet, *width, *length), sheet->densityKgPerM3);
    }
    return texts;
}

} // namespace tarven
