// Painting the list's surface: the paint its coats take, worked out as an
// estimator does by hand, each step shown with its numbers.
#pragma once

#include "tarven/bill/decimal.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tarven {

// The paint and how it is put on, as typed, numbers with the decimal comma.
struct PaintSystem {
    std::u16string coats;   // a whole number from 1 to 99
    std::u16string film;    // dry film of one coat, µm, above 0
    std::u16string solids;  // volume solids, %, above 0 and at most 100
    std::u16string losses;  // %, 0 or more; blank is 0
    std::u16string density; // kg/l, above 0; blank: the paint is not weighed
    friend bool operator==(const PaintSystem&, const PaintSystem&) = default;
};

// The first field of a PaintSystem that is no such number.
enum class PaintField : std::uint8_t { Coats, Film, Solids, Losses, Density };

// What the coats of `area` take. The spread and the litres are quotients,
// taken to 15 significant digits as every quotient of the program, and then
// to two decimals; the litres are worked out from the exact inputs.
struct Painting {
    std::u16string area;      // m², two decimals
    std::u16string spread;    // m²/l: 10 × solids / film
    std::u16string litres;    // area × coats / spread × (1 + losses / 100)
    std::u16string kilograms; // litres × density; empty without a density
    // The steps as the window, the print and the workbook show them:
    // «Теоретический расход: 10 × 50 / 60 = 8,33 м²/л» and so on.
    std::vector<std::u16string> lines;
};

std::variant<Painting, PaintField> PaintFor(const Decimal& area, const PaintSystem& system);

} // namespace tarven
