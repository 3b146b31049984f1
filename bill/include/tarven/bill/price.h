// Prices as suppliers quote them: per tonne, metre, square metre or piece;
// money as users type and read it; the VAT held in a total.
#pragma once

#include "tarven/bill/decimal.h"
#include "tarven/family.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarven {

enum class PriceUnit : std::uint8_t {
    Tonne,       // the total mass in t
    Metre,       // the total length in m
    SquareMetre, // the total area in m²
    Piece,       // the count
};

// «т», «м», «м²», «шт»: the list's column «Цена за» and its file.
std::u16string_view PriceUnitName(PriceUnit unit);
std::optional<PriceUnit> PriceUnitFromName(std::u16string_view name);

// The units that make sense for the family, the tonne first: lengths for
// sections and bars, areas for the sheets.
std::span<const PriceUnit> PriceUnits(Family family);

// What the user is told of a unit that is not among them.
inline constexpr std::u16string_view NotAPriceUnitText =
    u"Цена может быть только за т, м, м² или шт, как продаётся этот прокат";
bool IsPriceUnitOf(Family family, PriceUnit unit);

// A typed amount of money as the file keeps it, plain digits with the decimal
// comma: «85 000», «85 000,50» and «85000.5» give «85000», «85000,50» and
// «85000,5». Spaces, no-break and thin spaces may separate thousands (groups
// of three digits); a point or a comma separates the kopecks. Nothing for
// another text or a negative amount.
std::optional<std::u16string> PlainMoneyText(std::u16string_view typed);

// The amount with two decimals and its thousands separated by no-break
// spaces, so that it never breaks across lines: «130 560,00».
std::u16string GroupedMoneyText(const Decimal& amount);

// The general VAT rate, %, since 1 January 2026.
inline constexpr int DefaultVatRate = 22;

// The VAT held in a total that includes it at the rate (%):
// total × rate / (100 + rate), to kopecks, half away from zero.
Decimal VatIncluded(const Decimal& total, int ratePercent);

// «в том числе НДС 22 %: 23 400,00 руб.»
std::u16string VatLine(const Decimal& total, int ratePercent);

} // namespace tarven
