/*
 * Keeps typed numbers as integers with a decimal scale, so no binary rounding enters the lengths.
 */
#include "decimal_text.h"

namespace tarven::cut::cli {

std::optional<Decimal> ParseDecimal(std::string_view text) {
    constexpr std::int64_t Largest = 1'000'000'000'000; // 10^12 units of 10^−3 mm
    Decimal value;
    bool digits = false;
    bool fraction = false;
    for (const char c : text) {
        if (c == ',' || c == '.') {
            if (fraction) {
                return std::nullopt;
            }
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            // Trailing zeros count as decimals too: "1,50" is stored as 150 with 2 decimals.
            if (fraction && ++value.decimals > MostDecimals) {
                return std::nullopt;
            }
            value.digits = value.digits * 10 + (c - '0');
            // Testing after each digit keeps the next multiplication by ten far from overflow.
            if (value.digits >= Largest) {
                return std::nullopt;
            }
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches empty text and a lone separator.
    if (!digits) {
        return std::nullopt;
    }
    return value;
}

std::int64_t InUnits(const Decimal& value, int decimals) {
    std::int64_t units = value.digits;
    for (int i = value.decimals; i < decimals; ++i) {
        units *= 10;
    }
    return units;
}

} // namespace tarven::cut::cli
