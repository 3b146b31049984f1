// TARVEN: mass calculator of rolled steel products.
// The 15-significant-digit decimal form of a double, from std::to_chars.
#include "tarven/calc/significant_digits.h"

#include <charconv>
#include <cmath>

namespace tarven {

SignificantDigits ToSignificantDigits(double finiteValue) {
    SignificantDigits result;
    result.negative = std::signbit(finiteValue);
    // "-d.dddddddddddddde-308" is 22 characters.
    std::array<char, 32> buffer{};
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
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, end, exponent);
    result.exponent = negativeExponent ? -exponent : exponent;
    return result;
}

} // namespace tarven
