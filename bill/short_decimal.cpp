// Exact arithmetic of short numbers in one integer, with overflow told.
#include "short_decimal.h"

#include "tarven/calc/number_text.h"

#include <array>
#include <limits>
#include <utility>

namespace tarven {

namespace {

// Keeps a number as integer digits and a scale, so that sums, products and roundings are exact
// until 64 bits run out. Every operation that could overflow is tested beforehand by Multiply,
// Raise or a subtraction, and a failure returns the default value, which does not fit. Each later
// operation looks at that mark first and passes it on, so a chain of calculations needs one check
// of fits() at its end. Written turns digits and scale into text for both text forms. The table
// ends at 10^19, the largest power of ten that 64 bits hold.
constexpr std::array<std::uint64_t, 20> PowersOfTen{1,
                                                    10,
                                                    100,
                                                    1'000,
                                                    10'000,
                                                    100'000,
                                                    1'000'000,
                                                    10'000'000,
                                                    100'000'000,
                                                    1'000'000'000,
                                                    10'000'000'000,
                                                    100'000'000'000,
                                                    1'000'000'000'000,
                                                    10'000'000'000'000,
                                                    100'000'000'000'000,
                                                    1'000'000'000'000'000,
                                                    10'000'000'000'000'000,
                                                    100'000'000'000'000'000,
                                                    1'000'000'000'000'000'000,
                                                    10'000'000'000'000'000'000u};

// Any 19 digits fit, since 10^19 - 1 is below 2^64; some numbers of 20 digits would not.
constexpr std::size_t DigitLimit = 19;

constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();

// a × b into `product`, where it fits.
bool Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
    // Dividing the limit tests the product without forming it, as an unsigned product would wrap
    // silently. The test for zero keeps the division valid.
    if (a != 0 && b > Largest / a) {
        return false;
    }
    product = a * b;
    return true;
}

// The digits times 10^power, where that fits.
bool Raise(std::uint64_t& digits, int power) {
    // The power must not be negative, as it becomes an index; both callers pass the larger scale
    // less the smaller. The bound is tested first, so the table is not read past its end, and on
    // failure the digits stay unchanged.
    return power < static_cast<int>(PowersOfTen.size()) &&
           Multiply(digits, PowersOfTen[static_cast<std::size_t>(power)], digits);
}

// The digits with the separator before the last `decimals` of them, and a
// zero before it where there are no more.
std::u16string Written(std::uint64_t digits, int decimals, char16_t decimalSeparator) {
    const auto fraction = static_cast<std::size_t>(decimals);
    // Starts at one so that zero still counts as one digit.
    std::size_t count = 1;
    for (std::uint64_t rest = digits / 10; rest != 0; rest /= 10) {
        ++count;
    }
    // For 3 with 3 decimals, count is 1 and whole is 1: five places, of which only the last is
    // overwritten, giving "0,003".
    const std::size_t whole = count > fraction ? count - fraction : 1;
    std::u16string text(whole + (fraction > 0 ? fraction + 1 : 0), u'0');
    // From the last digit back; the places not reached are the zeros.
    std::size_t at = text.size();
    for (std::size_t written = 0; written < count; ++written) {
        if (written == fraction && fraction > 0) {
            --at; // the separator's place
        }
        text[--at] = static_cast<char16_t>(u'0' + digits % 10);
        digits /= 10;
    }
    if (fraction > 0) {
        text[whole] = decimalSeparator;
    }
    return text;
}

} // namespace

ShortDecimal ShortDecimal::Of(std::u16string_view text, char16_t decimalSeparator) {
    const auto plain = ReadPlainDigits(text, decimalSeparator, DigitLimit);
    if (!plain) {
        return {};
    }
    // The separator only sets the scale: "12,50" becomes digits 1250 and scale 2, with the
    // trailing zero kept.
    return {plain->digits, static_cast<int>(plain->fractionDigits)};
}

ShortDecimal operator+(ShortDecimal a, ShortDecimal b) {
    if (!a.fits_ || !b.fits_) {
        return {};
    }
    // After the swap a has the larger scale, so only b must be raised. For 1,5 + 0,25, 15 becomes
    // 150 and the sum is 175 at scale 2.
    if (a.scale_ < b.scale_) {
        std::swap(a, b);
    }
    std::uint64_t sum = b.digits_;
    if (!Raise(sum, a.scale_ - b.scale_) || sum > Largest - a.digits_) {
        return {};
    }
    return {sum + a.digits_, a.scale_};
}

ShortDecimal operator*(ShortDecimal a, ShortDecimal b) {
    std::uint64_t product = 0;
    if (!a.fits_ || !b.fits_ || !Multiply(a.digits_, b.digits_, product)) {
        return {};
    }
    // Scales add as exponents do: 1,5 × 0,25 is 15 × 25 = 375 at scale 3, that is 0,375.
    return {product, a.scale_ + b.scale_};
}

ShortDecimal ShortDecimal::Scaled(int powerOfTen) const {
    if (!fits_ || powerOfTen > 0) {
        return {};
    }
    // Only the scale moves, so no digit is lost and nothing can overflow: 1234 scaled by -3 is
    // 1,234.
    return {digits_, scale_ - powerOfTen};
}

ShortDecimal ShortDecimal::Rounded(int decimals) const {
    if (!fits_) {
        return {};
    }
    std::uint64_t digits = digits_;
    // Widening appends zeros, which may overflow; narrowing below cannot.
    if (scale_ <= decimals) {
        return Raise(digits, decimals - scale_) ? ShortDecimal(digits, decimals) : ShortDecimal();
    }
    const int dropped = scale_ - decimals;
    // Beyond 19 dropped digits the value is below half a unit of the last kept.
    if (dropped >= static_cast<int>(PowersOfTen.size())) {
        return {0, decimals};
    }
    const std::uint64_t unit = PowersOfTen[static_cast<std::size_t>(dropped)];
    // The unit is at least 10 and even, so its half is exact. 2,345 to two decimals leaves 5 of 10
    // and goes up to 2,35.
    const bool up = digits % unit >= unit / 2;
    return {digits / unit + (up ? 1 : 0), decimals};
}

std::u16string ShortDecimal::Text(char16_t decimalSeparator) const {
    std::uint64_t digits = digits_;
    int scale = scale_;
    // Only zeros after the separator are dropped: 1500 at scale 3 becomes "1,5", while 100 at
    // scale 0 stays "100".
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    return Written(digits, scale, decimalSeparator);
}

std::u16string ShortDecimal::FixedText(char16_t decimalSeparator) const {
    // A value that does not fit holds zero digits and would be written as "0", so fits() must be
    // asked first.
    return Written(digits_, scale_, decimalSeparator);
}

} // namespace tarven
