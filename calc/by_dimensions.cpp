// Reading the dimensions, the density, the length and the count, and the masses they give.
#include "tarven/calc/by_dimensions.h"

#include "tarven/calc/number_text.h"
#include "tarven/calc/size_text.h"

#include <cmath>

namespace tarven {

namespace {

using Kind = DimensionError::Kind;

// Turns typed dimensions, density, length and count into the mass of one element and of all of
// them. UnitMassByDimensions reads and checks the size and density, and CalculateByDimensions adds
// the length and count to its result. CalculateDesignatedMass takes the size and density from a
// designation instead, writes them back as texts and sends them through the same path, then
// translates the errors to its own inputs. The first failure ends the calculation, so the order of
// the reads decides which error is reported. Dimensions are in millimetres and density in
// kilograms per cubic metre.
constexpr double Mm2PerM2 = 1e6;
constexpr double Mm3PerM3 = 1e9;
constexpr double MmPerMetre = 1000.0;

// The failure's text, and on a second line what to type: «Введены не все
// данные!» / «Введите плотность».
std::u16string WithRequest(CalculationFailure failure, std::u16string_view request) {
    std::u16string text(FailureText(failure));
    text += u'\n';
    text += request;
    return text;
}

// The caption inside a sentence: «Стенка t» -> «стенка t». Every caption
// starts with a capital of the basic Cyrillic block.
std::u16string InSentence(std::u16string_view caption) {
    std::u16string text(caption);
    if (!text.empty() && text[0] >= u'А' && text[0] <= u'Я') {
        // In Unicode а to я follow А to Я in the same order, so one offset lowers them all. Ё lies
        // outside that range and would stay a capital.
        text[0] = static_cast<char16_t>(text[0] + (u'а' - u'А'));
    }
    return text;
}

// The failure's text naming the field: «Введите число: стенка t».
std::u16string ForField(CalculationFailure failure, std::u16string_view caption) {
    std::u16string text(FailureText(failure));
    text += u": ";
    text += InSentence(caption);
    return text;
}

DimensionError Error(Kind kind, DimensionInput input, std::u16string text) {
    return {kind, input, std::move(text)};
}

// The cast relies on the enumerators of the dimensions standing first, in the order of the shape's
// fields.
DimensionInput DimensionAt(std::size_t field) {
    return static_cast<DimensionInput>(field);
}

// A number read from a typed text: empty, not a number and negative are
// reported with the request and the caption given.
std::variant<double, DimensionError> Read(const std::u16string& text, DimensionInput input,
                                          std::u16string_view request, std::u16string_view caption,
                                          char16_t separator) {
    // Emptiness is tested before parsing so that a missing entry gets the request to type it, not
    // the complaint about a number. Zero passes here: callers that cannot use it must refuse it
    // themselves, while a length or count of zero is accepted.
    if (text.empty()) {
        return Error(Kind::Missing, input, WithRequest(CalculationFailure::MissingInput, request));
    }
    const std::optional<double> value = TextToNumber(text, separator);
    if (!value) {
        return Error(Kind::NotANumber, input, ForField(CalculationFailure::NotANumber, caption));
    }
    if (*value < 0.0) {
        return Error(Kind::Invalid, input, ForField(CalculationFailure::Negative, caption));
    }
    return *value;
}

// The size must be the one that SectionArea refused, as error.field indexes the fields of its
// shape.
std::u16string SizeErrorText(const ShapeSize& size, const SizeError& error) {
    const auto& fields = Describe(size.shape).fields;
    switch (error.kind) {
    case SizeError::Kind::Zero:
        return u"Размер должен быть больше нуля: " + InSentence(fields[error.field].caption);
    case SizeError::Kind::WallTooThick:
        return size.shape == Shape::RoundTube
                   ? u"Стенка t должна быть меньше половины наружного диаметра D"
                   : u"Стенка t должна быть меньше половины меньшей стороны";
    case SizeError::Kind::CornerTooLarge:
        // The radius is derived from the wall, mm[2], and was never typed, so the message gives
        // its value and names the two ways to change the outcome.
        return u"Наружный радиус углов R = " +
               NumberToText(HollowCornerRadius(size.mm[2]), DecimalComma) +
               u" мм больше половины меньшей стороны: уменьшите стенку t или отметьте «острые "
               u"углы»";
    // Leaves the switch for the last return, which also gives the function a result on every path.
    case SizeError::Kind::LegTooThin:
        break;
    }
    return u"Толщина t должна быть меньше каждой полки";
}

} // namespace

std::variant<UnitMassOfSize, DimensionError> UnitMassByDimensions(const DimensionInputs& inputs,
                                                                  char16_t decimalSeparator) {
    UnitMassOfSize unit;
    unit.size.shape = inputs.shape;
    unit.size.sharpCorners = inputs.sharpCorners;
    const auto& fields = Describe(inputs.shape).fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DimensionField& field = fields[i];
        // The copy needs mm[0] to be read already, so the fields must be taken in order and the
        // first one may not be left empty.
        if (field.mayBeEmpty && inputs.dimensions[i].empty()) {
            unit.size.mm[i] = unit.size.mm[0]; // an equal angle
            continue;
        }
        const auto value = Read(inputs.dimensions[i], DimensionAt(i), field.request, field.caption,
                                decimalSeparator);
        if (const auto* error = std::get_if<DimensionError>(&value)) {
            return *error;
        }
        unit.size.mm[i] = std::get<double>(value);
    }
    // The size is checked as a whole only once every dimension is read, and before the density, so
    // a wrong size is reported first.
    const auto area = SectionArea(unit.size);
    if (const auto* error = std::get_if<SizeError>(&area)) {
        return Error(Kind::Invalid, DimensionAt(error->field), SizeErrorText(unit.size, *error));
    }
    unit.area = std::get<double>(area);

    const auto density = Read(inputs.density, DimensionInput::Density, u"Введите плотность",
                              u"Плотность", decimalSeparator);
    if (const auto* error = std::get_if<DimensionError>(&density)) {
        return *error;
    }
    unit.density = std::get<double>(density);
    // Read lets zero through, but a density of zero would make every mass zero.
    if (unit.density == 0.0) {
        return Error(Kind::Invalid, DimensionInput::Density, u"Плотность должна быть больше нуля");
    }
    // For a sheet this is the mass of a square metre, thickness times density: 5 mm at 7850 gives
    // 39,25 kg. For other shapes it is the mass of a metre: 100 mm² at 7850 gives 0,785 kg.
    const double perMetre = inputs.shape == Shape::Sheet
                                ? unit.size.mm[0] * unit.density / MmPerMetre
                                : unit.area * unit.density / Mm2PerM2;
    const std::optional<double> unitMass = RoundToFifteenDigits(perMetre);
    if (!unitMass) {
        // The failure belongs to the product and to no single entry, so the first dimension is
        // named.
        return Error(Kind::OutOfRange, DimensionInput::First,
                     std::u16string(FailureText(CalculationFailure::OutOfRange)));
    }
    unit.unitMass = *unitMass;
    return unit;
}

DimensionOutcome CalculateByDimensions(const DimensionInputs& inputs, char16_t decimalSeparator) {
    auto unit = UnitMassByDimensions(inputs, decimalSeparator);
    if (const auto* error = std::get_if<DimensionError>(&unit)) {
        return *error;
    }
    DimensionResults results;
    results.unit = std::get<UnitMassOfSize>(std::move(unit));
    const bool sheet = inputs.shape == Shape::Sheet;
    // A sheet's length is already its third dimension, so inputs.length is not read and
    // results.length keeps its initial value.
    if (!sheet) {
        const auto length = Read(inputs.length, DimensionInput::Length, u"Введите длину", u"Длина",
                                 decimalSeparator);
        if (const auto* error = std::get_if<DimensionError>(&length)) {
            return *error;
        }
        results.length = std::get<double>(length);
    }
    const auto count = Read(inputs.count, DimensionInput::Count, u"Введите количество",
                            u"Количество", decimalSeparator);
    if (const auto* error = std::get_if<DimensionError>(&count)) {
        return *error;
    }
    results.count = std::get<double>(count);

    const UnitMassOfSize& u = results.unit;
    // A sheet is weighed from its dimensions directly; other shapes use the unit mass already
    // rounded to fifteen digits.
    const std::optional<double> element =
        sheet ? SheetMass(u.size, u.density) : RoundMass(u.unitMass * results.length);
    if (!element) {
        // Names the last factor entered: for a sheet that is the third dimension, as it has no
        // separate length.
        return Error(Kind::OutOfRange, sheet ? DimensionInput::Third : DimensionInput::Length,
                     std::u16string(FailureText(CalculationFailure::OutOfRange)));
    }
    results.element = *element;
    // Multiplies the rounded element, so the total agrees with the element mass shown: 1,2346 is
    // rounded to 1,235, and ten of them give 12,35, not 12,346.
    results.total = results.count * results.element;
    // A huge count can take the product of two finite numbers to infinity.
    if (!std::isfinite(results.total)) {
        return Error(Kind::OutOfRange, DimensionInput::Count,
                     std::u16string(FailureText(CalculationFailure::OutOfRange)));
    }
    results.elementText = NumberToText(results.element, decimalSeparator);
    results.totalText = NumberToText(results.total, decimalSeparator);
    return results;
}

std::optional<double> SheetMass(const ShapeSize& sheet, double densityKgPerM3) {
    // The volume in mm³ meets the density in kg per mm³: 5 × 1000 × 2000 mm at 7850 gives 78,5 kg.
    // The calculation by mass weighs its sheets here too, so both get the same element mass from
    // the same size.
    return RoundMass(((sheet.mm[0] * sheet.mm[1]) * sheet.mm[2]) * (densityKgPerM3 / Mm3PerM3));
}

Calculation CalculateDesignatedMass(InputTexts inputs, char16_t decimalSeparator) {
    // Moves the inputs out, so it may be called only once, as the last step of a path; changes to
    // the inputs must come before it.
    const auto done = [&](MassOutcome outcome) {
        return Calculation{Family::ByDimensions, std::move(inputs), std::move(outcome)};
    };
    if (inputs[Input::SizePicked].empty()) {
        return done(MissingInput{
            Input::SizePicked, WithRequest(CalculationFailure::MissingInput, u"Введите размеры")});
    }
    const auto designated = ParseSizeDesignation(inputs[Input::SizePicked]);
    // A designation without a density cannot be weighed, so it is refused like one that does not
    // parse.
    if (!designated || !designated->densityKgPerM3) {
        return done(NotANumber{Input::SizePicked});
    }
    // The values are given by position: shape, dimensions (filled below), corners, density, length
    // and count. The numbers are written with the same separator that the calculation then reads
    // them with.
    DimensionInputs typed{
        designated->size.shape,        {},
        designated->size.sharpCorners, NumberToText(*designated->densityKgPerM3, decimalSeparator),
        inputs[Input::Length],         inputs[Input::Count]};
    for (std::size_t i = 0; i < Describe(typed.shape).fields.size(); ++i) {
        typed.dimensions[i] = NumberToText(designated->size.mm[i], decimalSeparator);
    }
    const DimensionOutcome outcome = CalculateByDimensions(typed, decimalSeparator);
    if (const auto* error = std::get_if<DimensionError>(&outcome)) {
        // Dimensions and density both come from the designation, so an error in either is reported
        // at the picked size.
        const bool ofTheSize =
            error->input != DimensionInput::Length && error->input != DimensionInput::Count;
        const Input input = error->input == DimensionInput::Length  ? Input::Length
                            : error->input == DimensionInput::Count ? Input::Count
                                                                    : Input::SizePicked;
        switch (error->kind) {
        case Kind::Missing:
            return done(MissingInput{input, error->text});
        case Kind::OutOfRange:
            return done(OutOfRange{});
        case Kind::Invalid:
            // For the length and count, Invalid can only mean negative, as Read is the one place
            // that gives it to them. An invalid size or density falls through and is reported as
            // not a number.
            if (!ofTheSize) {
                return done(NegativeInput{input});
            }
            [[fallthrough]];
        case Kind::NotANumber:
            break;
        }
        return done(NotANumber{input});
    }
    const auto& results = std::get<DimensionResults>(outcome);
    MassResults mass;
    mass.values[Input::UnitMass] = results.unit.unitMass;
    mass.values[Input::Length] = results.length;
    mass.values[Input::Count] = results.count;
    mass.element = results.element;
    mass.total = results.total;
    mass.elementText = results.elementText;
    mass.totalText = results.totalText;
    // Only the text is shortened; mass.values keeps the unit mass that the element was calculated
    // from.
    inputs[Input::UnitMass] = UnitMassText(results.unit.unitMass, decimalSeparator);
    return done(std::move(mass));
}

std::u16string UnitMassText(double unitMass, char16_t decimalSeparator) {
    // RoundMass keeps three decimals; the value is scaled by a power of ten,
    // an exact factor, so that they fall on the digits shown.
    int decimals = 2;
    // Below 1 the decimals grow to keep three significant digits: 0,039274 has a logarithm of
    // about -1,4, its floor is -2, and 4 decimals result. Zero must stay out, as its logarithm is
    // infinite and has no integer value.
    if (unitMass > 0.0 && unitMass < 1.0) {
        decimals = 2 - static_cast<int>(std::floor(std::log10(unitMass)));
    }
    const double factor = std::pow(10.0, std::abs(decimals - 3));
    const bool finer = decimals > 3;
    // With 4 decimals the factor is 10: 0,039274 becomes 0,39274, is rounded to 0,393 and returns
    // as 0,0393. With 2 decimals it goes the other way: 12,3456 becomes 1,23456, then 1,235, then
    // 12,35.
    const std::optional<double> rounded = RoundMass(finer ? unitMass * factor : unitMass / factor);
    // Where rounding gives no value, the unit mass is written unrounded rather than left out.
    if (!rounded) {
        return NumberToText(unitMass, decimalSeparator);
    }
    return NumberToText(finer ? *rounded / factor : *rounded * factor, decimalSeparator);
}

} // namespace tarven
