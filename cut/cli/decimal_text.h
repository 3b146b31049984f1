// TARVEN: mass calculator of rolled steel products.
// Lengths as typed: digits with a decimal comma or point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarven::cut::cli {

// The most decimals a length may have: a thousandth of a millimetre.
inline constexpr int MostDecimals = 3;

struct Decimal {
    std::int64_t digits = 0; // the number × 10^decimals
    int decimals = 0;
};

// "12000", "36,6", "0.5"; no sign, no exponent, at most MostDecimals decimals
// and a value below a thousand kilometres. Empty otherwise.
std::optional<Decimal> ParseDecimal(std::string_view text);

// The value in units of 10^−decimals; decimals ≥ value.decimals.
std::int64_t InUnits(const Decimal& value, int decimals);

} // namespace tarven::cut::cli
