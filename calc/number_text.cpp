// Number texts: reading and writing doubles with a given decimal separator, and
// the normalisation of a typed number.
#include "tarven/calc/number_text.h"

#include "tarven/calc/significant_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace tarven {

namespace {

bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::u16string_view TrimSpaces(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

// A number text checked against the accepted form and copied to ASCII with a
// point, the form std::from_chars reads. The decimal order of magnitude of the
// mantissa's first non-zero digit (plus the exponent) tells an overflow from
// an underflow when std::from_chars reports the value out of range.
struct AsciiNumber {
    std::string text;
    bool negative = false;
    long long magnitude = 0; // meaningful only when the mantissa is not zero
};

// Exponents beyond this cannot change the outcome: every non-zero mantissa of
// a text is then out of range in the same direction.
constexpr long long ExponentClamp = 1'000'000'000;

std::optional<AsciiNumber> ToAsciiNumber(std::u16string_view text, char16_t decimalSeparator) {
    AsciiNumber number;
    number.text.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        if (number.negative) {
            number.text.push_back('-'); // std::from_chars takes no '+'
        }
        ++i;
    }
    std::size_t digitCount = 0;
    bool seenNonZero = false;
    long long integerDigitsAfterFirstNonZero = 0;
    for (; i < n && IsAsciiDigit(text[i]); ++i, ++digitCount) {
        if (seenNonZero || text[i] != u'0') {
            seenNonZero = true;
            ++integerDigitsAfterFirstNonZero;
        }
        number.text.push_back(static_cast<char>(text[i]));
    }
    if (seenNonZero) {
        number.magnitude = integerDigitsAfterFirstNonZero - 1;
    }
    if (i < n && text[i] == decimalSeparator) {
        number.text.push_back('.');
        ++i;
        long long position = 0;
        for (; i < n && IsAsciiDigit(text[i]); ++i, ++digitCount) {
            ++position;
            if (!seenNonZero && text[i] != u'0') {
                seenNonZero = true;
                number.magnitude = -position;
            }
            number.text.push_back(static_cast<char>(text[i]));
        }
    }
    if (digitCount == 0) {
        return std::nullopt;
    }
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        number.text.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            number.text.push_back(static_cast<char>(text[i]));
            ++i;
        }
        long long exponent = 0;
        std::size_t exponentDigits = 0;
        for (; i < n && IsAsciiDigit(text[i]); ++i, ++exponentDigits) {
            exponent = std::min(exponent * 10 + (text[i] - u'0'), ExponentClamp);
            number.text.push_back(static_cast<char>(text[i]));
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        number.magnitude += negativeExponent ? -exponent : exponent;
    }
    if (i != n) {
        return std::nullopt;
    }
    return number;
}

void AppendDigits(std::u16string& out, std::string_view digits) {
    for (const char digit : digits) {
        out.push_back(static_cast<char16_t>(digit));
    }
}

// A decimal mantissa d0.d1d2… × 10^exponent.
struct Mantissa {
    std::string_view digits;
    int exponent = 0;
};

// The digits without trailing zeros, keeping the first digit.
std::string_view SignificantPart(std::string_view digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.remove_suffix(1);
    }
    return digits;
}

// The 15-digit value of the largest doubles, from 1,797693134862315E+308 on,
// is 1,79769313486232E+308: beyond the range, a text no reading accepts.
bool RoundsBeyondRange(const SignificantDigits& d) {
    constexpr std::string_view LargestInRange = "179769313486231";
    return d.exponent == std::numeric_limits<double>::max_exponent10 &&
           std::string_view(d.digits.data(), d.digits.size()) > LargestInRange;
}

// Exponent form: mantissa without trailing zeros, "E", sign, two or more digits.
void AppendExponentForm(std::u16string& out, Mantissa m, char16_t separator) {
    const std::string_view digits = SignificantPart(m.digits);
    out.push_back(static_cast<char16_t>(digits.front()));
    if (digits.size() > 1) {
        out.push_back(separator);
        AppendDigits(out, digits.substr(1));
    }
    out.push_back(u'E');
    out.push_back(m.exponent < 0 ? u'-' : u'+');
    const int magnitude = std::abs(m.exponent);
    if (magnitude < 10) {
        out.push_back(u'0');
    }
    std::array<char, 8> exponentDigits{};
    const auto end = std::to_chars(exponentDigits.data(),
                                   exponentDigits.data() + exponentDigits.size(), magnitude)
                         .ptr;
    AppendDigits(out, std::string_view(exponentDigits.data(), end));
}

// Plain form, for decimal exponents from -4 to 14: the 15 digits placed
// around the separator, trailing zeros after it dropped.
void AppendPlainForm(std::u16string& out, Mantissa m, char16_t separator) {
    const std::string_view digits = SignificantPart(m.digits);
    if (m.exponent >= 0) {
        const auto pointAt = static_cast<std::size_t>(m.exponent) + 1;
        AppendDigits(out, m.digits.substr(0, pointAt));
        if (digits.size() > pointAt) {
            out.push_back(separator);
            AppendDigits(out, digits.substr(pointAt));
        }
        return;
    }
    out.push_back(u'0');
    out.push_back(separator);
    out.append(static_cast<std::size_t>(-m.exponent - 1), u'0');
    AppendDigits(out, digits);
}

} // namespace

std::optional<double> TextToNumber(std::u16string_view text, char16_t decimalSeparator) {
    const auto number = ToAsciiNumber(TrimSpaces(text), decimalSeparator);
    if (!number) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* first = number->text.data();
    const char* last = first + number->text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // libstdc++ reports both directions and leaves the value alone; a
        // value too small for a subnormal has the nearest double zero.
        if (number->magnitude > 0) {
            return std::nullopt;
        }
        return number->negative ? -0.0 : 0.0;
    }
    if (ec != std::errc{} || ptr != last) {
        return std::nullopt;
    }
    return value;
}

std::u16string NumberToText(double value, char16_t decimalSeparator) {
    if (std::isnan(value)) {
        return u"NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-Inf" : u"Inf";
    }
    if (value == 0.0) {
        return u"0";
    }
    const SignificantDigits digits = ToSignificantDigits(value);
    std::u16string text;
    text.reserve(28);
    if (digits.negative) {
        text.push_back(u'-');
    }
    if (RoundsBeyondRange(digits)) {
        const ShortestDigits shortest = ToShortestDigits(value);
        AppendExponentForm(
            text,
            {std::string_view(shortest.digits.data(), static_cast<std::size_t>(shortest.count)),
             shortest.exponent},
            decimalSeparator);
    } else {
        const Mantissa fifteen{std::string_view(digits.digits.data(), digits.digits.size()),
                               digits.exponent};
        if (digits.exponent >= 15 || digits.exponent < -4) {
            AppendExponentForm(text, fifteen, decimalSeparator);
        } else {
            AppendPlainForm(text, fifteen, decimalSeparator);
        }
    }
    return text;
}

bool IsNumberText(std::u16string_view text, char16_t decimalSeparator) {
    return TextToNumber(text, decimalSeparator).has_value();
}

std::u16string NormalisedNumberText(std::u16string_view typed) {
    if (TrimSpaces(typed).empty())
        return u"0";
    std::u16string text(typed);
    // A point that opens the number, after its spaces and sign and before
    // its first digit (".5", "-.5"), is the decimal point too.
    std::size_t opening = text.find_first_not_of(u' ');
    if (text[opening] == u'+' || text[opening] == u'-') {
        ++opening;
    }
    if (opening + 1 < text.size() && text[opening] == u'.' && IsAsciiDigit(text[opening + 1])) {
        text[opening] = u',';
    }
    // Left to right on the text as rewritten so far: in "1..2" the second
    // point follows the new comma, not a digit, and stays.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (IsAsciiDigit(text[i - 1]) && text[i] == u'.') {
            text[i] = u',';
        }
    }
    return text;
}

} // namespace tarven
