// The 15-significant-digit and the shortest decimal forms of a double, from std::to_chars.
#include "tarven/calc/significant_digits.h"

#include <charconv>
#include <cmath>

namespace tarven {

namespace {

// "-d.ddddddddddddddddde-308" is 25 characters.
using ScientificBuffer = std::array<char, 32>;

// The exponent after the 'e' of std::to_chars's scientific form.
int ReadExponent(const char* p, const char* end) {
    const bool negative = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, end, exponent);
    return negative ? -exponent : exponent;
}

} // namespace

SignificantDigits ToSignificantDigits(double finiteValue) {
    SignificantDigits result;
    result.negative = std::signbit(finiteValue);
    ScientificBuffer buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(finiteValue),
                      std::chars_format::scientific, SignificantDigitCount - 1);
    (void)ec; // the buffer is large enough for every finite double
    const char* p = buffer.data();
    result.digits[0] = *p++;
    ++p; // the point
    for (int i = 1; i < SignificantDigitCount; ++i) {
        result.digits[i] = *p++;
    }
    ++p; // 'e'
    result.exponent = ReadExponent(p, end);
    return result;
}

ShortestDigits ToShortestDigits(double finiteValue) {
    ShortestDigits result;
    result.negative = std::signbit(finiteValue);
    ScientificBuffer buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                         std::fabs(finiteValue), std::chars_format::scientific);
    (void)ec; // the buffer is large enough for every finite double
    const char* p = buffer.data();
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits[static_cast<std::size_t>(result.count++)] = *p;
        }
    }
    result.exponent = ReadExponent(p + 1, end);
    return result;
}

} // namespace tarven
