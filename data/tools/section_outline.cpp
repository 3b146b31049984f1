// The outer surface of one metre of a section from its dimensions.
#include "section_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarven::data {

namespace {

// The length a right angle loses when rounded with radius 1: 2 − π/2.
constexpr double RightAngleLoss = 2 - std::numbers::pi / 2;

// One metre of a section with an outline of L mm has L/1000 m² of surface: 200 mm gives 0.2 m².
constexpr double PerMetre(double outlineMm) {
    return outlineMm / 1000;
}

} // namespace

// Walks a closed polygon, adding the edge that leads into each corner, so every edge counts once.
// Corners must be listed in order around the outline, in either direction. A rounded corner needs
// edges of nonzero length on both sides, because their lengths divide below.
double RoundedOutlineLength(std::span<const Corner> corners) {
    double length = 0;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0, where the
        // corner before is the last one.
        const Corner& before = corners[(i + n - 1) % n];
        const Corner& at = corners[i];
        const Corner& after = corners[(i + 1) % n];
        const double inX = at.x - before.x;
        const double inY = at.y - before.y;
        const double outX = after.x - at.x;
        const double outY = after.y - at.y;
        const double inLength = std::hypot(inX, inY);
        length += inLength;
        if (at.radius > 0) {
            // Floating-point error can push the cosine slightly past ±1, where acos returns NaN.
            const double cosTurn = std::clamp(
                (inX * outX + inY * outY) / (inLength * std::hypot(outX, outY)), -1.0, 1.0);
            const double turn = std::acos(cosTurn);
            // Rounding removes two tangents of r · tan(turn/2) and adds an arc of r · turn. At a
            // right angle this is r · (2 − π/2), the RightAngleLoss of the closed formulas. The
            // turn has no sign, so inner and outer corners shorten the outline alike.
            length -= at.radius * (2 * std::tan(turn / 2) - turn);
        }
    }
    return length;
}

// The inner corner does not change the perimeter, which equals that of the enclosing rectangle.
// One root and two toes are rounded: 50 × 50 with radii 5.5 and 1.8 gives 200 − 0.4292 · 9.1 ≈
// 196.1 mm.
double AngleSurface(double longLeg, double shortLeg, double rootRadius, double toeRadius) {
    return PerMetre(2 * (longLeg + shortLeg) - RightAngleLoss * (rootRadius + 2 * toeRadius));
}

// Flange thickness is no parameter because it cancels out: the tips add 2t and the inner web face
// loses 2t.
double ParallelChannelSurface(double h, double b, double s, double rootRadius, double toeRadius) {
    return PerMetre(2 * h + 4 * b - 2 * s - 2 * RightAngleLoss * (rootRadius + toeRadius));
}

double SlopedChannelSurface(double h, double b, double s, double t, double rootRadius,
                            double toeRadius, double slope) {
    // t applies at the middle of the outstand b − s, so the flange thins by this much to the tip
    // and thickens by as much to the web. With b = 46, s = 4.5, t = 7.6 and slope 0.1, the change
    // is 2.075, the tip 5.525 and the root 9.675.
    const double change = slope * (b - s) / 2;
    const double tip = t - change;
    const double root = t + change;
    const std::array<Corner, 8> outline{{
        {0, -h / 2},
        {b, -h / 2},
        {b, -h / 2 + tip, toeRadius},
        {s, -h / 2 + root, rootRadius},
        {s, h / 2 - root, rootRadius},
        {b, h / 2 - tip, toeRadius},
        {b, h / 2},
        {0, h / 2},
    }};
    return PerMetre(RoundedOutlineLength(outline));
}

double ParallelIBeamSurface(double h, double b, double s, double rootRadius) {
    return PerMetre(2 * h + 4 * b - 2 * s - 4 * RightAngleLoss * rootRadius);
}

double SlopedIBeamSurface(double h, double b, double s, double t, double rootRadius,
                          double toeRadius, double slope) {
    // t is measured at the middle of each outstand of (b − s)/2.
    const double change = slope * (b - s) / 4;
    const double tip = t - change;
    const double root = t + change;
    const double x = b / 2;
    const double w = s / 2;
    const double y = h / 2;
    // Twelve corners in order around the beam. Toes and roots carry radii; the four outer flange
    // corners stay sharp.
    const std::array<Corner, 12> outline{{
        {-x, -y},
        {x, -y},
        {x, -y + tip, toeRadius},
        {w, -y + root, rootRadius},
        {w, y - root, rootRadius},
        {x, y - tip, toeRadius},
        {x, y},
        {-x, y},
        {-x, y - tip, toeRadius},
        {-w, y - root, rootRadius},
        {-w, -y + root, rootRadius},
        {-x, -y + tip, toeRadius},
    }};
    return PerMetre(RoundedOutlineLength(outline));
}

double HollowSurface(double h, double b, double outerRadius) {
    return PerMetre(2 * (h + b) - 4 * RightAngleLoss * outerRadius);
}

// The limits belong to the lower step: t = 6 gives 12, t = 10 gives 25, and t = 12 gives 36.
double CurrentHollowRadius(double t) {
    if (t <= 6) {
        return 2 * t;
    }
    return t <= 10 ? 2.5 * t : 3 * t;
}

double OlderHollowRadius(double t) {
    return 1.5 * t;
}

// Treats the section as a flat strip of thickness s: its width is area / s, and the two cut edges
// add 2s. For 6.28 kg/m at s = 4, the area is 800 mm² and the outline 400 + 8 = 408 mm. s must not
// be zero.
double BentSurface(double massKgPerM, double s) {
    // kg per metre of a section of one square millimetre of steel.
    constexpr double SteelPerMm2 = 0.00785;
    const double area = massKgPerM / SteelPerMm2;
    return PerMetre(2 * area / s + 2 * s);
}

double RoundSurface(double d) {
    return PerMetre(std::numbers::pi * d);
}

double SquareSurface(double a) {
    return PerMetre(4 * a);
}

// Each side is acrossFlats / √3, and six of them make 2√3 · acrossFlats.
double HexagonSurface(double acrossFlats) {
    return PerMetre(2 * std::numbers::sqrt3 * acrossFlats);
}

double StripSurface(double b, double t) {
    return PerMetre(2 * (b + t));
}

// The sharp variants equal the rounded formulas with all radii at zero, so they give the larger
// surface.
double SharpAngleSurface(double longLeg, double shortLeg) {
    return PerMetre(2 * (longLeg + shortLeg));
}

double SharpChannelOrBeamSurface(double h, double b, double s) {
    return PerMetre(2 * h + 4 * b - 2 * s);
}

double SharpHollowSurface(double h, double b) {
    return PerMetre(2 * (h + b));
}

} // namespace tarven::data
