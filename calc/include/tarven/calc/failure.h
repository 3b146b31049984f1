// The ways a calculation gives no masses, and the words the user is told of each.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarven {

// Why a calculation gave no masses. Each outcome of CalculateMass other than
// its results is one of these; the list's items and its file report the same.
enum class CalculationFailure : std::uint8_t {
    MissingInput,          // a required input is empty
    NotANumber,            // a text that passed the required-input test is no number
    Negative,              // a typed dimension or the count below zero
    InvalidCatalogueValue, // the unit mass or the sheet thickness is no positive finite number
    OutOfRange,            // the masses lie beyond the range of a double
};

// What every window says of the failure where it has nothing more particular
// to say (the main window names the family's missing input, a message on a
// catalogue value quotes the entry).
constexpr std::u16string_view FailureText(CalculationFailure failure) {
    switch (failure) {
    case CalculationFailure::MissingInput:
        return u"Введены не все данные!";
    case CalculationFailure::NotANumber:
        return u"Введите число";
    case CalculationFailure::Negative:
        return u"Значение не может быть отрицательным";
    case CalculationFailure::InvalidCatalogueValue:
        return u"В справочнике не указана масса";
    case CalculationFailure::OutOfRange:
        break;
    }
    return u"Слишком большой результат";
}

} // namespace tarven
