// Conversions between texts and numbers, and the normalisation of typed numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// The decimal separator the window uses, whatever the regional format says:
// the data files are written with it.
inline constexpr char16_t DecimalComma = u',';

// The nearest double of a decimal number text: optional spaces (U+0020) around
// it, an optional sign, digits with at most one decimal separator and at least
// one digit, an optional exponent (E or e, optional sign, digits). Anything
// else, and a value beyond the range of a double, has no value.
std::optional<double> TextToNumber(std::u16string_view text, char16_t decimalSeparator);

// The value rounded to 15 significant digits without trailing zeros; the
// exponent form (1,5E+16, 1E-05) for magnitudes from 1E+15 and for non-zero
// magnitudes below 1E-04; zero is "0", never "-0". The largest doubles, whose
// 15-digit value lies beyond the range, get their shortest digits that read
// back (1,7976931348623157E+308), so that TextToNumber reads every finite
// value's text. Infinities and NaN, which no calculation passes on, are
// written "Inf", "-Inf" and "NaN".
std::u16string NumberToText(double value, char16_t decimalSeparator);

// True exactly when TextToNumber gives a value.
bool IsNumberText(std::u16string_view text, char16_t decimalSeparator);

// A typed number as the fields keep it: a blank text (spaces only) becomes "0";
// every point directly after an ASCII digit becomes a comma, and so does a
// point before the first digit, after the leading spaces and sign (".5",
// "-.5", "+.5").
std::u16string NormalisedNumberText(std::u16string_view typed);

} // namespace tarven
