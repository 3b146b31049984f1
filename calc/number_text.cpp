// Number texts: reading and writing doubles with a given decimal separator, and
// the normalisation of a typed number.
#include "tarven/calc/number_text.h"

#include "tarven/calc/significant_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// The decimal order of magnitude of the parts' first non-zero digit, which
// tells an overflow from an underflow; the mantissa is not zero.
long long Magnitude(const NumberParts& parts) {
    const auto integer = parts.integerDigits.find_first_not_of(u'0');
    if (integer != std::u16string_view::npos) {
        return static_cast<long long>(parts.integerDigits.size() - integer - 1) + parts.exponent;
    }
    const auto fraction = parts.fractionDigits.find_first_not_of(u'0');
    return -static_cast<long long>(fraction + 1) + parts.exponent;
}

bool IsZeroMantissa(const NumberParts& parts) {
    return parts.integerDigits.find_first_not_of(u'0') == std::u16string_view::npos &&
           parts.fractionDigits.find_first_not_of(u'0') == std::u16string_view::npos;
}

// The digits from `at` on; `at` moves past them.
std::u16string_view DigitsAt(std::u16string_view text, std::size_t& at) {
    const std::size_t first = at;
    while (at < text.size() && IsAsciiDigit(text[at])) {
        ++at;
    }
    return text.substr(first, at - first);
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

std::optional<NumberParts> ParseNumberText(std::u16string_view text, char16_t decimalSeparator) {
    text = TrimSpaces(text);
    NumberParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        parts.negative = text[i] == u'-';
        ++i;
    }
    parts.integerDigits = DigitsAt(text, i);
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        parts.fractionDigits = DigitsAt(text, i);
    }
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        const std::u16string_view exponent = DigitsAt(text, i);
        if (exponent.empty()) {
            return std::nullopt;
        }
        for (const char16_t digit : exponent) {
            parts.exponent = std::min(parts.exponent * 10 + (digit - u'0'), NumberExponentClamp);
        }
        parts.exponent = negativeExponent ? -parts.exponent : parts.exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return parts;
}

// The parts in ASCII with a point, the form std::from_chars reads (it takes
// no '+'), at `out`, which has room for AsciiLength of them; returns the end.
char* PutAscii(char* out, const NumberParts& parts) {
    if (parts.negative) {
        *out++ = '-';
    }
    for (const char16_t digit : parts.integerDigits) {
        *out++ = static_cast<char>(digit);
    }
    if (!parts.fractionDigits.empty()) {
        *out++ = '.';
        for (const char16_t digit : parts.fractionDigits) {
            *out++ = static_cast<char>(digit);
        }
    }
    if (parts.exponent != 0) {
        *out++ = 'e';
        out = std::to_chars(out, out + 20, parts.exponent).ptr;
    }
    return out;
}

// A sign, a point, an 'e' and the 20 characters of any exponent, beside the digits.
std::size_t AsciiLength(const NumberParts& parts) {
    return parts.integerDigits.size() + parts.fractionDigits.size() + 23;
}

std::optional<double> NumberOfParts(const NumberParts& parts) {
    // Up to 15 digits without an exponent, nearly every number typed or
    // written: their integer and the power of ten are exact doubles, so one
    // division, correctly rounded, gives the nearest double of the text.
    constexpr std::array<double, 16> ExactPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (parts.exponent == 0 &&
        parts.integerDigits.size() + parts.fractionDigits.size() <= ExactPowersOfTen.size() - 1) {
        std::uint64_t digits = 0;
        for (const std::u16string_view part : {parts.integerDigits, parts.fractionDigits}) {
            for (const char16_t digit : part) {
                digits = digits * 10 + static_cast<std::uint64_t>(digit - u'0');
            }
        }
        const double value =
            static_cast<double>(digits) / ExactPowersOfTen[parts.fractionDigits.size()];
        return parts.negative ? -value : value;
    }
    // The numbers people type and the catalogue holds fit on the stack.
    std::array<char, 64> small;
    std::string large;
    char* first = small.data();
    if (AsciiLength(parts) > small.size()) {
        large.resize(AsciiLength(parts));
        first = large.data();
    }
    const char* last = PutAscii(first, parts);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // libstdc++ reports both directions and leaves the value alone; a
        // value too small for a subnormal has the nearest double zero.
        if (!IsZeroMantissa(parts) && Magnitude(parts) > 0) {
            return std::nullopt;
        }
        return parts.negative ? -0.0 : 0.0;
    }
    if (ec != std::errc{} || ptr != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> TextToNumber(std::u16string_view text, char16_t decimalSeparator) {
    // Up to 15 digits, nearly every number of the fields and of a list's
    // file: read in one pass, to the value NumberOfParts gives them.
    constexpr std::size_t PlainDigitLimit = 15;
    if (const auto plain = ReadPlainDigits(text, decimalSeparator, PlainDigitLimit)) {
        constexpr std::array<double, PlainDigitLimit + 1> ExactPowersOfTen{
            1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        return static_cast<double>(plain->digits) / ExactPowersOfTen[plain->fractionDigits];
    }
    const std::optional<NumberParts> parts = ParseNumberText(text, decimalSeparator);
    if (!parts) {
        return std::nullopt;
    }
    return NumberOfParts(*parts);
}

NumberDigits WrittenDigits(double finiteValue) {
    const SignificantDigits fifteen = ToSignificantDigits(finiteValue);
    NumberDigits written;
    written.negative = fifteen.negative;
    if (RoundsBeyondRange(fifteen)) {
        const ShortestDigits shortest = ToShortestDigits(finiteValue);
        std::copy(shortest.digits.begin(), shortest.digits.end(), written.digits.begin());
        written.count = shortest.count;
        written.exponent = shortest.exponent;
    } else {
        std::copy(fifteen.digits.begin(), fifteen.digits.end(), written.digits.begin());
        written.count = SignificantDigitCount;
        written.exponent = fifteen.exponent;
    }
    return written;
}

// The digits of WrittenDigits, the 15 of the common case written from where
// they are: their fixed length keeps this, the program's most frequent
// conversion, short.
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
