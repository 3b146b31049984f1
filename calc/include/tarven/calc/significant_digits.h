// A double rounded to 15 significant digits, for the number texts and the mass
// rounding, and its shortest digits that read back, for the few doubles whose
// 15-digit value lies beyond the range.
#pragma once

#include <array>

namespace tarven {

inline constexpr int SignificantDigitCount = 15;

// value = (negative ? -1 : 1) × d0.d1…d14 × 10^exponent, digits as ASCII.
// Zero has the digits "000000000000000" and the exponent 0.
struct SignificantDigits {
    bool negative = false;
    std::array<char, SignificantDigitCount> digits{};
    int exponent = 0;
};

// The exact decimal expansion of a finite value, rounded to 15 significant
// digits (ties to even on the exact expansion, as std::to_chars does).
SignificantDigits ToSignificantDigits(double finiteValue);

// The most digits a double's shortest decimal form that reads back can need.
inline constexpr int ShortestDigitLimit = 17;

// value = (negative ? -1 : 1) × d0.d1…d(count-1) × 10^exponent: the fewest
// digits whose nearest double is the value, no trailing zeros after d0.
struct ShortestDigits {
    bool negative = false;
    std::array<char, ShortestDigitLimit> digits{};
    int count = 0;
    int exponent = 0;
};

// The shortest digits of a finite, non-zero value.
ShortestDigits ToShortestDigits(double finiteValue);

} // namespace tarven
