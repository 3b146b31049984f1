// The calculation by mass: the length or area, and the whole pieces, that a given mass makes.
#pragma once

#include "tarven/calc/mass.h"
#include "tarven/family.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tarven {

enum class MassUnit : std::uint8_t { Kilogram, Tonne };

inline constexpr double KgPerTonne = 1000.0;

namespace detail {
inline constexpr std::array<Input, 1> LengthPiece{Input::Length};
inline constexpr std::array<Input, 2> SheetPiece{Input::SheetWidth, Input::SheetLength};
inline constexpr std::array<Input, 1> AreaPiece{Input::Area};
} // namespace detail

// The inputs that give the size of one piece, as the main calculation reads
// them: the length in m for sections and bars, the width and length in mm for
// flat and checkered sheet, the area in m² for profiled sheet.
constexpr std::span<const Input> PieceInputs(Family family) {
    switch (family) {
    case Family::FlatSheet:
    case Family::CheckeredSheet:
        return detail::SheetPiece;
    case Family::ProfiledSheet:
        return detail::AreaPiece;
    case Family::Section:
    case Family::Bar:
    case Family::ByDimensions:
        break;
    }
    return detail::LengthPiece;
}

// The inputs that give the size of one piece of the picked size (`size`, the
// pick's entry): those of its family, but a sheet by its dimensions, weighed
// by the square metre as flat sheet is, by its width and length in mm.
std::span<const Input> PieceInputsOfSize(Family family, std::u16string_view size);

// Whether a mass of the picked size makes a length (m) rather than an area
// (m²): as its family is weighed, but a sheet by its dimensions by its area.
bool SizeWeighedByMetre(Family family, std::u16string_view size);

// What a calculation by mass reads; texts as typed or as picked.
struct ByMassInputs {
    // The picked size's entry: for flat sheet the thickness, by dimensions the
    // designation with its density, which tells a sheet and what it weighs.
    std::u16string size;
    // The picked size's mass per metre or per square metre as the catalogue
    // gives it; for flat sheet the picked thickness, mm.
    std::u16string unitMass;
    std::u16string mass; // the mass M, in massUnit
    MassUnit massUnit = MassUnit::Kilogram;
    // The piece size in the PieceInputsOfSize, all of them blank when no
    // piece size is given; the other inputs are not read.
    InputTexts piece;
};

// The whole pieces that the mass holds. Masses in kg, three decimals.
struct PieceResults {
    double count = 0;     // whole pieces, rounded down
    double mass = 0;      // count × the element mass CalculateMass gives for one piece
    double remainder = 0; // the mass M less the mass of those pieces, in decimal
    // Pieces in a tonne, three decimals: a rate like the length per tonne, so
    // that twice the mass holds twice as many.
    double perTonne = 0;
    std::u16string countText;
    std::u16string massText;
    std::u16string remainderText;
    std::u16string perTonneText;
};

// A calculation by mass that gave its results. The extent is a length in m for
// the families weighed by the metre and an area in m² for sheets, three decimals.
struct ByMassResults {
    double extent = 0;         // the length or area that the mass makes
    double extentPerTonne = 0; // the length or area that a tonne makes
    std::u16string extentText;
    std::u16string extentPerTonneText;
    std::optional<PieceResults> pieces; // when a piece size is given
};

// What the message of a failed calculation by mass is about.
enum class ByMassField : std::uint8_t {
    Mass,     // the mass M
    Piece,    // the piece-size input named by ByMassError::pieceInput
    UnitMass, // the catalogue's entry for the picked size or thickness
    Result,   // a result beyond the range of a double
};

// A calculation by mass that gave no result; `text` is the message for the user.
struct ByMassError {
    ByMassField field;
    Input pieceInput = Input::Length; // read only for ByMassField::Piece
    std::u16string text;
};

using ByMassOutcome = std::variant<ByMassResults, ByMassError>;

// The length or area, and with a piece size the whole pieces, that the mass
// makes for one family. Checked in this order: the unit mass, the mass, the
// piece size. Every quotient is taken to 15 significant digits; lengths, areas
// and masses are then rounded to three decimals as RoundMass does, and the
// whole pieces are counted on the 15-digit quotient, so that a mass of
// exactly N pieces holds N pieces with nothing left over. The remainder is the
// mass less the pieces' mass in decimal, on their 15-digit texts. A result
// whose text would need more than 15 significant digits (three decimals from
// 10^12, whole pieces from 10^15) is refused with TooManyDigitsText.
ByMassOutcome CalculateByMass(Family family, const ByMassInputs& inputs, char16_t decimalSeparator);

// The inputs CalculateMass reads for `count` pieces of the picked size with
// the piece size of the calculation by mass, as the main window would give
// them: a sheet by its dimensions has that width and length in its designation.
InputTexts WholePiecesInputs(Family family, const ByMassInputs& inputs, std::u16string count,
                             char16_t decimalSeparator);

} // namespace tarven
