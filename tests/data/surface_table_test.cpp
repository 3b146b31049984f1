// Surfaces worked by hand from each standard's drawing, against the outlines
// the tree's surfaces are computed with. k = 2 − π/2 = 0,42920 is what a right
// angle rounded with radius 1 gives up of its length.
#include "section_outline.h"
#include "tarven/calc/surface.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tarven::data {
namespace {

// Checks computed painted surfaces of steel sections, a tube, a bar and a sheet against values
// worked by hand. Each row pairs a deferred call with its expected figure and the arithmetic
// behind it; the parameterised test runs the call and prints that arithmetic on a mismatch. A
// separate test ties the sloped outlines to the parallel ones at zero slope.
struct WorkedSurface {
    const char* name;
    // Runs in the test body, not while the table of rows is built.
    std::function<double()> computed;
    // An outline in mm divided by 1000 gives m²/m: 247,02 mm is 0,24702.
    double byHand; // m²/m, or m² for the sheet
    std::string working;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace.
void PrintTo(const WorkedSurface& row, std::ostream* os) {
    *os << row.name;
}

class SurfaceByHand : public testing::TestWithParam<WorkedSurface> {};

// The tolerance is half a millimetre of outline, so forgetting the angle's toes (1,974 mm) would
// fail.
TEST_P(SurfaceByHand, AgreesToAThousandth) {
    EXPECT_NEAR(GetParam().computed(), GetParam().byHand, 0.0005) << GetParam().working;
}

// Row names become test names: keep them unique, with letters, digits and underscores only, hence
// 57x3_5.
INSTANTIATE_TEST_SUITE_P(
    Sections, SurfaceByHand,
    testing::Values(
        WorkedSurface{"EqualAngle63x63x5", [] { return AngleSurface(63, 63, 7, 2.3); }, 0.24702,
                      "4·63 = 252; root R 7: −7k = −3,004; two toes r 2,3: −4,6k = −1,974; "
                      "247,02 mm"},
        WorkedSurface{"IBeam30B1", [] { return ParallelIBeamSurface(298, 149, 5.5, 13); }, 1.15868,
                      "h 298, b 149, s 5,5: 2·298 + 4·149 − 2·5,5 = 1181; four root fillets "
                      "r 13: −52k = −22,318; 1158,68 mm"},
        WorkedSurface{"Channel16P", [] { return ParallelChannelSurface(160, 64, 5, 8.5, 5); },
                      0.55441,
                      "h 160, b 64, s 5: 2·160 + 4·64 − 2·5 = 566; two roots R 8,5 and two "
                      "toes r 5: −2·13,5k = −11,588; 554,41 mm"},
        WorkedSurface{"IBeam20WithSlope",
                      [] { return SlopedIBeamSurface(200, 100, 5.2, 8.4, 9.5, 4, 0.12); }, 0.75077,
                      "outstand (100 − 5,2)/2 = 47,4; t 8,4 at its middle, 12 % slope: tip "
                      "8,4 − 0,12·23,7 = 5,556, root 11,244; straight: flange faces 2·100, "
                      "tips 4·5,556, slopes 4·47,4·√1,0144 = 190,960, web 2·(200 − 2·11,244) "
                      "= 355,024: 768,208; the slope is atan 0,12 = 6,843° off square, so "
                      "roots and toes alike turn 83,157° = 1,45137 rad and each gives up "
                      "ρ·(2 tg 41,578° − 1,45137) = 0,32298ρ: roots R 9,5 3,0683, toes r 4 "
                      "1,2919; 768,208 − 4·3,0683 − 4·1,2919 = 750,77 mm"},
        WorkedSurface{"SquareTube80x80x4",
                      [] { return HollowSurface(80, 80, CurrentHollowRadius(4)); }, 0.30627,
                      "R = 2t = 8: 4·80 − 4·8k = 320 − 13,734 = 306,27 mm"},
        WorkedSurface{"Tube57x3_5", [] { return RoundSurface(57); }, 0.17907,
                      "outside only: π·57 = 179,07 mm"},
        WorkedSurface{"Rebar12", [] { return RoundSurface(12); }, 0.03770,
                      "nominal diameter: π·12 = 37,70 mm"},
        WorkedSurface{"Sheet10x1500x3000", [] { return SheetSurfaceM2(10, 1500, 3000); }, 9.090,
                      "faces 2·1,5·3 = 9 m²; edges 2·(1,5 + 3)·0,010 = 0,09 m²; per sheet"}),
    [](const auto& row) { return std::string(row.param.name); });

// With no slope the sloped outlines are the parallel ones, corner for corner.
TEST(SlopedOutlines, WithoutSlopeAreTheParallelOnes) {
    // The flange thickness 8,4 cancels at zero slope: tips 2·8,4 plus inner web 160 − 2·8,4 make
    // 160.
    EXPECT_NEAR(SlopedChannelSurface(160, 64, 5, 8.4, 8.5, 5, 0),
                ParallelChannelSurface(160, 64, 5, 8.5, 5), 1e-9);
    // Toe radius 0 means square toes, as the parallel I-beam takes no toe radius.
    EXPECT_NEAR(SlopedIBeamSurface(298, 149, 5.5, 8, 13, 0, 0),
                ParallelIBeamSurface(298, 149, 5.5, 13), 1e-9);
}

} // namespace
} // namespace tarven::data
