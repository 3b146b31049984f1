// Conversions between texts and numbers, and the normalisation of typed numbers.
#pragma once

#include "tarven/calc/significant_digits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// The decimal separator the window uses, whatever the regional format says:
// the data files are written with it.
inline constexpr char16_t DecimalComma = u',';

// Exponents beyond this cannot change a number: every non-zero mantissa of a
// text is then beyond the range of a double, or below its least subnormal.
inline constexpr long long NumberExponentClamp = 1'000'000'000;

// A number text as read, its digits in place in the text:
// ±integerDigits.fractionDigits × 10^exponent.
struct NumberParts {
    bool negative = false;
    std::u16string_view integerDigits;  // before the separator
    std::u16string_view fractionDigits; // after it; the two hold one digit at least
    long long exponent = 0;             // clamped to ±NumberExponentClamp
};

// The parts of a decimal number text: optional spaces (U+0020) around it, an
// optional sign, digits with at most one decimal separator and at least one
// digit, an optional exponent (E or e, optional sign, digits). Nothing for
// any other text. Every reading of a number text starts here.
std::optional<NumberParts> ParseNumberText(std::u16string_view text, char16_t decimalSeparator);

// The nearest double of the parts; nothing beyond the range of a double.
std::optional<double> NumberOfParts(const NumberParts& parts);

// A number written plainly, digits with at most one separator and nothing
// else: the value of its digits and how many of them follow the separator.
struct PlainDigits {
    std::uint64_t digits;
    std::size_t fractionDigits;
};

// The plain digits of the text, of at least one and at most `digitLimit`
// (at most 19) digits; nothing for any other text. Nearly every number of a
// list is such a text, read in one pass.
inline std::optional<PlainDigits>
ReadPlainDigits(std::u16string_view text, char16_t decimalSeparator, std::size_t digitLimit) {
    if (text.empty() || text.size() > digitLimit + 1) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    std::size_t separatorAt = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - u'0');
        } else if (c == decimalSeparator && separatorAt == text.size()) {
            separatorAt = i;
        } else {
            return std::nullopt;
        }
    }
    const bool separated = separatorAt != text.size();
    const std::size_t digitCount = text.size() - (separated ? 1 : 0);
    if (digitCount == 0 || digitCount > digitLimit) {
        return std::nullopt;
    }
    return PlainDigits{digits, separated ? text.size() - separatorAt - 1 : 0};
}

// NumberOfParts of ParseNumberText: nothing for a text that is no number.
std::optional<double> TextToNumber(std::u16string_view text, char16_t decimalSeparator);

// value = (negative ? -1 : 1) × d0.d1…d(count-1) × 10^exponent.
struct NumberDigits {
    bool negative = false;
    std::array<char, ShortestDigitLimit> digits{}; // ASCII
    int count = 0;
    int exponent = 0;
};

// The digits NumberToText writes of a finite value other than zero: its 15
// significant digits, or the shortest digits that read back of the largest
// doubles, whose 15-digit value lies beyond the range.
NumberDigits WrittenDigits(double finiteValue);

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
