// The shapes' fields and their cross-sections.
#include "tarven/calc/shape.h"

#include <algorithm>
#include <numbers>

namespace tarven {

namespace {

// In each field array the position is the index of that dimension in ShapeSize::mm, and
// SectionArea reports errors by the same index, so reordering fields means changing the formulas
// too.
constexpr std::array<DimensionField, 1> RoundFields{{{u"Диаметр d", u"Введите диаметр d"}}};
constexpr std::array<DimensionField, 1> SquareFields{{{u"Сторона a", u"Введите сторону a"}}};
constexpr std::array<DimensionField, 1> HexagonFields{
    {{u"Размер под ключ s", u"Введите размер под ключ s"}}};
constexpr std::array<DimensionField, 2> StripFields{
    {{u"Ширина b", u"Введите ширину b"}, {u"Толщина t", u"Введите толщину t"}}};
constexpr std::array<DimensionField, 3> SheetFields{{{u"Толщина t", u"Введите толщину t"},
                                                     {u"Ширина", u"Введите ширину листа"},
                                                     {u"Длина", u"Введите длину листа"}}};
constexpr std::array<DimensionField, 2> RoundTubeFields{
    {{u"Наружный диаметр D", u"Введите наружный диаметр D"}, {u"Стенка t", u"Введите стенку t"}}};
constexpr std::array<DimensionField, 3> HollowFields{{{u"Сторона A", u"Введите сторону A"},
                                                      {u"Сторона B", u"Введите сторону B"},
                                                      {u"Стенка t", u"Введите стенку t"}}};
constexpr std::array<DimensionField, 3> AngleFields{{{u"Полка B", u"Введите полку B"},
                                                     {u"Полка b", u"Введите полку b", true},
                                                     {u"Толщина t", u"Введите толщину t"}}};

// Indexed by ShapeIndex.
constexpr std::array<ShapeInfo, Shapes.size()> Infos{{
    {u"Круг", RoundFields},
    {u"Квадрат", SquareFields},
    {u"Шестигранник", HexagonFields},
    {u"Полоса", StripFields},
    {u"Лист (плита)", SheetFields, false},
    {u"Труба круглая", RoundTubeFields},
    {u"Труба профильная", HollowFields},
    {u"Уголок", AngleFields},
}};

// The cold-formed standard's steps of the corner radius by the wall.
constexpr double ThinWallLimitMm = 6.0;
constexpr double MediumWallLimitMm = 10.0;

using Area = std::variant<double, SizeError>;

// The mean circumference times the wall: 100 by 5 gives π × 5 × 95, about 1492.3. A wall of
// exactly half the diameter is refused, as it leaves no bore; index 1 is the wall field.
Area RoundTubeArea(double outside, double wall) {
    if (!(2.0 * wall < outside)) {
        return SizeError{SizeError::Kind::WallTooThick, 1};
    }
    return std::numbers::pi * wall * (outside - wall);
}

Area HollowArea(double a, double b, double wall, bool sharpCorners) {
    const double smallerSide = std::min(a, b);
    if (!(2.0 * wall < smallerSide)) {
        return SizeError{SizeError::Kind::WallTooThick, 2};
    }
    // Outer rectangle less the cavity, both with square corners: 100 × 60 × 4 gives 8 × 152 =
    // 1216.
    const double sharp = 2.0 * wall * (a + b - 2.0 * wall);
    if (sharpCorners) {
        return sharp;
    }
    const double outer = HollowCornerRadius(wall);
    // Two corner radii have to fit on the smaller side. A wall of 12 on a side of 60 passes the
    // wall check, but its radius of 36 needs 72 and is refused.
    if (2.0 * outer > smallerSide) {
        return SizeError{SizeError::Kind::CornerTooLarge, 2};
    }
    const double inner = outer - wall;
    // Rounding four corners of radius r removes (4 − π)r². The outer corners lose that much metal
    // and the cavity's corners give some back: for 100 × 60 × 4 the radii are 8 and 4, so 1216
    // drops by about 41.2.
    return sharp - (4.0 - std::numbers::pi) * (outer * outer - inner * inner);
}

Area AngleArea(double legB, double legb, double thickness) {
    if (!(thickness < std::min(legB, legb))) {
        return SizeError{SizeError::Kind::LegTooThin, 2};
    }
    // The legs share a t × t square, counted once: 100 × 63 × 8 gives 8 × 155 = 1240.
    return thickness * (legB + legb - thickness);
}

} // namespace

const ShapeInfo& Describe(Shape shape) {
    return Infos[ShapeIndex(shape)];
}

// Both limits are inclusive: a wall of 6 gives 12, a wall of 10 gives 25.
double HollowCornerRadius(double wallMm) {
    if (wallMm <= ThinWallLimitMm) {
        return 2.0 * wallMm;
    }
    if (wallMm <= MediumWallLimitMm) {
        return 2.5 * wallMm;
    }
    return 3.0 * wallMm;
}

std::variant<double, SizeError> SectionArea(const ShapeSize& size) {
    const auto& d = size.mm;
    const std::size_t fields = Describe(size.shape).fields.size();
    // Only the shape's own fields are checked, and the first zero is reported before any wall or
    // leg check.
    for (std::size_t i = 0; i < fields; ++i) {
        if (d[i] == 0.0) {
            return SizeError{SizeError::Kind::Zero, i};
        }
    }
    switch (size.shape) {
    case Shape::Round:
        return std::numbers::pi / 4.0 * d[0] * d[0];
    case Shape::Square:
        return d[0] * d[0];
    case Shape::Hexagon:
        return std::numbers::sqrt3 / 2.0 * d[0] * d[0];
    case Shape::Strip:
    case Shape::Sheet:
        // A sheet's length plays no part in its section, though a zero length is still refused
        // above.
        return d[0] * d[1];
    case Shape::RoundTube:
        return RoundTubeArea(d[0], d[1]);
    case Shape::HollowSection:
        return HollowArea(d[0], d[1], d[2], size.sharpCorners);
    case Shape::Angle:
        // Leaves the switch for the final return, where a shape added without its own case would
        // also be computed as an angle.
        break;
    }
    return AngleArea(d[0], d[1], d[2]);
}

} // namespace tarven
