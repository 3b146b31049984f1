// The shapes weighed by their dimensions: what each is given by, and its
// cross-section from those dimensions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace tarven {

// In the order the shape list offers them.
enum class Shape : std::uint8_t {
    Round,         // d
    Square,        // a
    Hexagon,       // s across flats
    Strip,         // b × t
    Sheet,         // t × width × length, weighed whole
    RoundTube,     // D × t
    HollowSection, // A × B × t, square or rectangular
    Angle,         // B × b × t, sharp-cornered; b empty for an equal angle
};

inline constexpr std::array<Shape, 8> Shapes{Shape::Round,         Shape::Square, Shape::Hexagon,
                                             Shape::Strip,         Shape::Sheet,  Shape::RoundTube,
                                             Shape::HollowSection, Shape::Angle};

constexpr std::size_t ShapeIndex(Shape shape) {
    return static_cast<std::size_t>(shape);
}

// One dimension of a shape, in mm.
struct DimensionField {
    std::u16string_view caption; // «Наружный диаметр D», as the window labels it
    std::u16string_view request; // «Введите наружный диаметр D»
    // Only the second leg of an angle: left empty, it equals the first.
    bool mayBeEmpty = false;
};

struct ShapeInfo {
    std::u16string_view name; // «Труба круглая», as the shape list shows it
    std::span<const DimensionField> fields; // in the order the window shows them
    bool weighedByLength = true;            // false for the sheet, whose size is all in mm
};

const ShapeInfo& Describe(Shape shape);

// A shape's dimensions as numbers, mm, in the order of its fields; the
// dimensions it has no field for are not read.
struct ShapeSize {
    Shape shape = Shape::Round;
    std::array<double, 3> mm{};
    // Hollow sections only: corners without the outer radius of the
    // cold-formed standard.
    bool sharpCorners = false;
};

// Why a size has no cross-section; `field` is the index of the field at fault:
// the zero one, else the wall or thickness, as the other dimensions are the
// ones a drawing fixes.
struct SizeError {
    enum class Kind : std::uint8_t {
        Zero,           // a dimension of 0 mm
        WallTooThick,   // a tube's wall of at least half its diameter or smaller side
        CornerTooLarge, // a hollow section's outer corner radius beyond half its smaller side
        LegTooThin,     // an angle's leg not thicker than the angle
    };
    Kind kind;
    std::size_t field;
};

// The outer corner radius of a cold-formed hollow section with wall t, mm:
// 2t up to 6 mm, 2,5t up to 10 mm, 3t above.
double HollowCornerRadius(double wallMm);

// The area of the cross-section, mm², of a size whose every dimension is a
// finite number above or at zero; for the sheet, of its section across the
// length (thickness × width). Each formula is exact for the shape as drawn:
// the rounded hollow section as cold-formed, A = 2t(A + B − 2t) − (4 − π)(R² − r²)
// with r = R − t.
std::variant<double, SizeError> SectionArea(const ShapeSize& size);

} // namespace tarven
