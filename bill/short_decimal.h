// Exact arithmetic of the short numbers of an item in one integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

// A non-negative number of at most 19 digits, digits × 10^-scale: the
// numbers of nearly every item, whose surface and cost it gives exactly as
// Decimal does, without Decimal's groups. What does not fit (a text that is
// not plain digits, a result beyond 64 bits) is marked so, and every result
// made of it too: the caller then takes Decimal.
class ShortDecimal {
public:
    // Digits with at most one separator and nothing else, at least one digit.
    static ShortDecimal Of(std::u16string_view text, char16_t decimalSeparator);
    static ShortDecimal Whole(std::uint64_t value) { return ShortDecimal(value, 0); }

    bool fits() const { return fits_; }

    friend ShortDecimal operator+(ShortDecimal a, ShortDecimal b);
    friend ShortDecimal operator*(ShortDecimal a, ShortDecimal b);
    // The value times 10^powerOfTen, for powerOfTen at most 0.
    ShortDecimal Scaled(int powerOfTen) const;
    // The value to `decimals` decimals, half away from zero, with exactly that scale.
    ShortDecimal Rounded(int decimals) const;

    // As Decimal::Text writes the value, of one that fits: "1234,5", "0,003", "0".
    std::u16string Text(char16_t decimalSeparator) const;
    // Every decimal of the scale written: "1234,50" of Rounded(2).
    std::u16string FixedText(char16_t decimalSeparator) const;

private:
    ShortDecimal() = default; // does not fit
    ShortDecimal(std::uint64_t digits, int scale) : digits_(digits), scale_(scale), fits_(true) {}

    std::uint64_t digits_ = 0;
    int scale_ = 0;
    bool fits_ = false;
};

} // namespace tarven
