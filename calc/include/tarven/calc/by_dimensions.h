// The mass of a piece weighed by its dimensions and its material's density.
#pragma once

#include "tarven/calc/mass.h"
#include "tarven/calc/shape.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tarven {

// What a calculation by dimensions reads; texts as typed.
struct DimensionInputs {
    Shape shape = Shape::Round;
    std::array<std::u16string, 3> dimensions; // mm, in the order of the shape's fields
    bool sharpCorners = false;                // read for hollow sections only
    std::u16string density;                   // kg/m³
    std::u16string length;                    // m; not read for the sheet
    std::u16string count;
};

// The text of DimensionInputs a message is about.
enum class DimensionInput : std::uint8_t {
    First,  // dimensions[0]
    Second, // dimensions[1]
    Third,  // dimensions[2]
    Density,
    Length,
    Count,
};

// A calculation that gave no mass; `text` names the field for the user.
struct DimensionError {
    enum class Kind : std::uint8_t {
        Missing,    // an empty text: the families' «Введены не все данные!»
        NotANumber, // a text that is no number
        Invalid,    // a number no piece can have: negative, zero, a wall too thick…
        OutOfRange, // a mass beyond the range of a double
    };
    Kind kind;
    DimensionInput input;
    std::u16string text;
};

// The mass of one metre of the shape, kg/m, and for the sheet of one square
// metre, kg/m², from its dimensions and density, 15 significant digits.
struct UnitMassOfSize {
    ShapeSize size;
    double density = 0; // kg/m³
    double area = 0;    // the cross-section, mm² (for the sheet, thickness × width)
    double unitMass = 0;
};

// A calculation by dimensions that gave its masses, in kilograms.
struct DimensionResults {
    UnitMassOfSize unit;
    double length = 0; // m; 0 for the sheet
    double count = 0;
    double element = 0; // rounded to three decimals, as every family's element mass
    double total = 0;   // count × element
    std::u16string elementText;
    std::u16string totalText;
};

using DimensionOutcome = std::variant<DimensionResults, DimensionError>;

// The unit mass of the dimensions and density: checked in the order of the
// shape's fields (empty, not a number, negative), then the size as a whole
// (a zero dimension, a wall too thick, a corner radius too large), then the
// density. Length and count are not read.
std::variant<UnitMassOfSize, DimensionError> UnitMassByDimensions(const DimensionInputs& inputs,
                                                                  char16_t decimalSeparator);

// The masses of one piece and of all: the unit mass as UnitMassByDimensions
// gives it, then the length and the count (0 is a number like any other).
// The element mass is RoundMass of the unit mass times the length, for the
// sheet of thickness × width × length × density; the total is count times
// element mass, not rounded again.
DimensionOutcome CalculateByDimensions(const DimensionInputs& inputs, char16_t decimalSeparator);

// The mass of one sheet of the size (thickness × width × length, mm) in the
// density, kg: its volume times the density, as the flat-sheet family weighs
// its sheets, rounded as every element mass. Nothing beyond the range of a double.
std::optional<double> SheetMass(const ShapeSize& sheet, double densityKgPerM3);

// CalculateMass of Family::ByDimensions, as the list of calculations weighs
// its items again: the size and the density from the designation in
// SizePicked (SizeDesignation with the density), the length and the count.
// A designation that is not one, or a size no piece has, is NotANumber of
// SizePicked. The inputs as used carry the unit mass as UnitMassText writes it.
Calculation CalculateDesignatedMass(InputTexts inputs, char16_t decimalSeparator);

// A unit mass as the window shows it: to hundredths, and to three
// significant digits below 1 (0,154), half away from zero.
std::u16string UnitMassText(double unitMass, char16_t decimalSeparator);

} // namespace tarven
