// Tests of the calculation by dimensions: every shape in every class of
// material, worked by hand; the messages of sizes no piece has; the unit mass as shown.
#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

// One density of each class the material list offers.
constexpr std::array<std::u16string_view, 7> ClassDensities{
    u"7850",  // carbon steel
    u"7900",  // stainless steel 12Х18Н10Т
    u"2710",  // aluminium АД31
    u"8940",  // copper М1
    u"8500",  // brass Л63
    u"7130",  // zinc
    u"11370", // lead
};

// One shape with the figures worked out for it. The test takes the same row through all seven
// densities, so a new row needs seven masses as well as its area.
struct ShapeRow {
    std::string name;
    Shape shape;
    std::array<std::u16string, 3> dimensions;
    // Set only in the sharp hollow section, where the area is 2·4·(60 + 40 − 8) = 736 mm². When
    // false, the same section loses the metal cut away at its rounded corners and has 694,796 mm².
    bool sharpCorners;
    // The value does not depend on the density. It needs at least eight decimals where it is not
    // exact, because the test allows a difference of only 1e-8.
    double areaMm2; // worked by hand
    // Element masses of 6 m (the sheet: of one sheet), in the order of ClassDensities.
    std::array<std::u16string_view, 7> elements;
};

// Areas: π/4·47²; 20²; √3/2·24²; 40·5; 12·1250 across the sheet; π·8·(159 − 8);
// 2·4·(60 + 40 − 8) − (4 − π)(8² − 4²) with R = 2t = 8, r = 4, and the same
// with sharp corners; 5·(50 + 50 − 5) for an equal angle left with b empty
// and 5·(63 + 40 − 5). Each mass is area × density × 6 m / 10⁶, three
// decimals, half away from zero (22,3725 kg of the equal angle gives 22,373);
// the sheet's is 12·1250·2500 mm³ × density / 10⁹.
const std::vector<ShapeRow> ShapeRows{
    {"Round47",
     Shape::Round,
     {u"47"},
     false,
     1734.94454294,
     {u"81,716", u"82,236", u"28,21", u"93,062", u"88,482", u"74,221", u"118,358"}},
    {"Square20",
     Shape::Square,
     {u"20"},
     false,
     400,
     {u"18,84", u"18,96", u"6,504", u"21,456", u"20,4", u"17,112", u"27,288"}},
    {"Hexagon24",
     Shape::Hexagon,
     {u"24"},
     false,
     498.830632580,
     {u"23,495", u"23,645", u"8,111", u"26,757", u"25,44", u"21,34", u"34,03"}},
    {"Strip40x5",
     Shape::Strip,
     {u"40", u"5"},
     false,
     200,
     {u"9,42", u"9,48", u"3,252", u"10,728", u"10,2", u"8,556", u"13,644"}},
    {"Sheet12x1250x2500",
     Shape::Sheet,
     {u"12", u"1250", u"2500"},
     false,
     15000,
     {u"294,375", u"296,25", u"101,625", u"335,25", u"318,75", u"267,375", u"426,375"}},
    {"RoundTube159x8",
     Shape::RoundTube,
     {u"159", u"8"},
     false,
     3795.04392554,
     {u"178,747", u"179,885", u"61,707", u"203,566", u"193,547", u"162,352", u"258,898"}},
    {"HollowSection60x40x4",
     Shape::HollowSection,
     {u"60", u"40", u"4"},
     false,
     694.796447372,
     {u"32,725", u"32,933", u"11,297", u"37,269", u"35,435", u"29,723", u"47,399"}},
    {"HollowSection60x40x4Sharp",
     Shape::HollowSection,
     {u"60", u"40", u"4"},
     true,
     736,
     {u"34,666", u"34,886", u"11,967", u"39,479", u"37,536", u"31,486", u"50,21"}},
    {"EqualAngle50x5",
     Shape::Angle,
     {u"50", u"", u"5"},
     false,
     475,
     {u"22,373", u"22,515", u"7,724", u"25,479", u"24,225", u"20,321", u"32,405"}},
    {"Angle63x40x5",
     Shape::Angle,
     {u"63", u"40", u"5"},
     false,
     490,
     {u"23,079", u"23,226", u"7,967", u"26,284", u"24,99", u"20,962", u"33,428"}},
};

// The length of 6 m and the count of 10 are fixed here because the masses in the table are for 6 m
// and the test compares the total with ten elements. Square20 in 7850 is 400 × 7850 × 6 / 10⁶ =
// 18,84 kg. The sheet gets the length too, but its mass does not depend on it.
DimensionInputs Inputs(const ShapeRow& row, std::u16string_view density) {
    return {row.shape, row.dimensions, row.sharpCorners, std::u16string(density), u"6", u"10"};
}

// One test per shape, with the densities looped inside it: a failure tells the shape by the test
// and the density by the trace.
class EveryShape : public testing::TestWithParam<ShapeRow> {};

TEST_P(EveryShape, WeighsAsWorkedByHandInEveryMaterial) {
    const ShapeRow& row = GetParam();
    for (std::size_t m = 0; m < ClassDensities.size(); ++m) {
        // The number is the index in ClassDensities, counted from 0, so a failure at #2 belongs to
        // the density 2710.
        SCOPED_TRACE(std::string("density #") + std::to_string(m));
        const auto outcome = CalculateByDimensions(Inputs(row, ClassDensities[m]), DecimalComma);
        // Without this check std::get below would throw on an error outcome, and the test would
        // end with an exception in place of a plain failure.
        ASSERT_TRUE(std::holds_alternative<DimensionResults>(outcome));
        const auto& results = std::get<DimensionResults>(outcome);
        // The area comes from products with π and √3, so it is compared within a tolerance. The
        // masses below are rounded to three decimals and can be compared exactly as texts.
        EXPECT_NEAR(results.unit.area, row.areaMm2, 1e-8);
        EXPECT_EQ(results.elementText, row.elements[m]);
        // The total is ten elements, not rounded again.
        EXPECT_EQ(results.total, 10 * results.element);
    }
}

// Ten rows by seven densities make 70 masses checked in ten tests.
INSTANTIATE_TEST_SUITE_P(ByDimensions, EveryShape, testing::ValuesIn(ShapeRows), RowName{});

// The window's example: a tube 159 × 8 weighs what ГОСТ 8732 prints for it in
// carbon steel, and its own in the stainless steel 12Х18Н10Т.
TEST(ByDimensions, TubeUnitMassAsShown) {
    // The area of 3795,0439 mm² at 7850 gives 29,7911 kg/m, shown as 29,79. The total is ten
    // elements of 178,747 kg, or 1787,47 kg; 60 m at the shown 29,79 would give 1787,4, so the
    // shown value must not feed the mass.
    DimensionInputs inputs{Shape::RoundTube, {u"159", u"8"}, false, u"7850", u"6", u"10"};
    auto outcome = CalculateByDimensions(inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<DimensionResults>(outcome));
    EXPECT_EQ(UnitMassText(std::get<DimensionResults>(outcome).unit.unitMass, DecimalComma),
              u"29,79");
    EXPECT_EQ(std::get<DimensionResults>(outcome).totalText, u"1787,47");
    // Only the density changes between the two calculations. The unit mass becomes 29,9808 kg/m
    // and an element 179,885 kg, ten of which are 1798,85 kg.
    inputs.density = u"7900";
    outcome = CalculateByDimensions(inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<DimensionResults>(outcome));
    EXPECT_EQ(UnitMassText(std::get<DimensionResults>(outcome).unit.unitMass, DecimalComma),
              u"29,98");
    EXPECT_EQ(std::get<DimensionResults>(outcome).totalText, u"1798,85");
}

// The sheet is weighed whole: its length field is not read, and its unit
// mass is that of a square metre.
TEST(ByDimensions, SheetReadsNoLength) {
    // The length is left empty on purpose: a square with an empty length is refused as Missing,
    // while the sheet is weighed from its three dimensions alone.
    const DimensionInputs inputs{Shape::Sheet, {u"12", u"1250", u"2500"}, false, u"2660", u"",
                                 u"1"};
    const auto outcome = CalculateByDimensions(inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<DimensionResults>(outcome));
    // 12 mm × 2660 / 1000 = 31,92 kg/m², and 1,25 × 2,5 m of it weigh 99,75 kg. The comparison is
    // exact, so a result that differs in the last bit fails.
    EXPECT_EQ(std::get<DimensionResults>(outcome).unit.unitMass, 31.92);
    EXPECT_EQ(std::get<DimensionResults>(outcome).elementText, u"99,75");
}

// The radius is 2t at 6 mm, 2,5t at 6,5 and 10 mm and 3t at 12 mm, so walls of exactly 6 and 10 mm
// still belong to the lower step. These radii have exact doubles, which is why they are compared
// without a tolerance.
TEST(ByDimensions, CornerRadiusStepsWithTheWall) {
    EXPECT_EQ(HollowCornerRadius(6), 12);
    EXPECT_EQ(HollowCornerRadius(6.5), 16.25);
    EXPECT_EQ(HollowCornerRadius(10), 25);
    EXPECT_EQ(HollowCornerRadius(12), 36);
}

// Inputs that must give no mass, with the error expected for them. Each row has a single fault, so
// the table says nothing of which of two faults is reported first.
struct ErrorRow {
    std::string name;
    DimensionInputs inputs;
    DimensionError::Kind kind;
    // The field the error points at. Where a wall or thickness clashes with another size, it is
    // the wall or thickness, which is the second dimension of a round tube and the third of a
    // hollow section or an angle.
    DimensionInput input;
    std::u16string_view text;
};

using enum DimensionError::Kind;

// The limits themselves are refused: 79,5 is exactly half of 159, 20 half of 40, and 5 equals the
// leg of 5. The hollow section with the wall of 20 has sharp corners, which keeps the radius out
// of the case, while 20 × 20 × 6 passes the wall check (6 < 10) and fails only by its radius. The
// diameter 1E+200 is a valid double, but its square is not.
const std::vector<ErrorRow> ErrorRows{
    {"EmptyDiameter",
     {Shape::Round, {u""}, false, u"7850", u"6", u"1"},
     Missing,
     DimensionInput::First,
     u"Введены не все данные!\nВведите диаметр d"},
    {"EmptyWall",
     {Shape::RoundTube, {u"159", u""}, false, u"7850", u"6", u"1"},
     Missing,
     DimensionInput::Second,
     u"Введены не все данные!\nВведите стенку t"},
    {"WallNotANumber",
     {Shape::RoundTube, {u"159", u"8.5.1"}, false, u"7850", u"6", u"1"},
     NotANumber,
     DimensionInput::Second,
     u"Введите число: стенка t"},
    {"NegativeSide",
     {Shape::HollowSection, {u"60", u"-40", u"4"}, false, u"7850", u"6", u"1"},
     Invalid,
     DimensionInput::Second,
     u"Значение не может быть отрицательным: сторона B"},
    {"ZeroThickness",
     {Shape::Strip, {u"40", u"0"}, false, u"7850", u"6", u"1"},
     Invalid,
     DimensionInput::Second,
     u"Размер должен быть больше нуля: толщина t"},
    {"ZeroSheetLength",
     {Shape::Sheet, {u"12", u"1250", u"0"}, false, u"7850", u"", u"1"},
     Invalid,
     DimensionInput::Third,
     u"Размер должен быть больше нуля: длина"},
    {"WallOfHalfTheDiameter",
     {Shape::RoundTube, {u"159", u"79,5"}, false, u"7850", u"6", u"1"},
     Invalid,
     DimensionInput::Second,
     u"Стенка t должна быть меньше половины наружного диаметра D"},
    {"HollowWallOfHalfTheSide",
     {Shape::HollowSection, {u"60", u"40", u"20"}, true, u"7850", u"6", u"1"},
     Invalid,
     DimensionInput::Third,
     u"Стенка t должна быть меньше половины меньшей стороны"},
    // 20 × 20 × 6: R = 12 mm, beyond half the side.
    {"CornerBeyondHalfTheSide",
     {Shape::HollowSection, {u"20", u"20", u"6"}, false, u"7850", u"6", u"1"},
     Invalid,
     DimensionInput::Third,
     u"Наружный радиус углов R = 12 мм больше половины меньшей стороны: уменьшите стенку t или "
     u"отметьте «острые углы»"},
    {"AngleAsThickAsItsLeg",
     {Shape::Angle, {u"50", u"5", u"5"}, false, u"7850", u"6", u"1"},
     Invalid,
     DimensionInput::Third,
     u"Толщина t должна быть меньше каждой полки"},
    {"EmptyDensity",
     {Shape::Square, {u"20"}, false, u"", u"6", u"1"},
     Missing,
     DimensionInput::Density,
     u"Введены не все данные!\nВведите плотность"},
    {"ZeroDensity",
     {Shape::Square, {u"20"}, false, u"0", u"6", u"1"},
     Invalid,
     DimensionInput::Density,
     u"Плотность должна быть больше нуля"},
    {"EmptyLength",
     {Shape::Square, {u"20"}, false, u"7850", u"", u"1"},
     Missing,
     DimensionInput::Length,
     u"Введены не все данные!\nВведите длину"},
    {"NegativeCount",
     {Shape::Square, {u"20"}, false, u"7850", u"6", u"-1"},
     Invalid,
     DimensionInput::Count,
     u"Значение не может быть отрицательным: количество"},
    {"HugeDiameter",
     {Shape::Round, {u"1E+200"}, false, u"7850", u"6", u"1"},
     OutOfRange,
     DimensionInput::First,
     u"Слишком большой результат"},
};

class SizeMessage : public testing::TestWithParam<ErrorRow> {};

// The outcome is a variant, so an error leaves no results beside it that could be shown by
// mistake.
TEST_P(SizeMessage, NamesTheFieldAndGivesNoMass) {
    const ErrorRow& row = GetParam();
    const auto outcome = CalculateByDimensions(row.inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<DimensionError>(outcome));
    const auto& error = std::get<DimensionError>(outcome);
    EXPECT_EQ(error.kind, row.kind);
    EXPECT_EQ(error.input, row.input);
    EXPECT_EQ(error.text, row.text);
}

INSTANTIATE_TEST_SUITE_P(ByDimensions, SizeMessage, testing::ValuesIn(ErrorRows), RowName{});

// Zero length and count are numbers like any other, as in every family.
TEST(ByDimensions, ZeroLengthWeighsNothing) {
    // A length of 0 is accepted where a dimension of 0 is refused as Invalid. The total is shown
    // as a bare 0, without decimals.
    const DimensionInputs inputs{Shape::Square, {u"20"}, false, u"7850", u"0", u"3"};
    const auto outcome = CalculateByDimensions(inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<DimensionResults>(outcome));
    EXPECT_EQ(std::get<DimensionResults>(outcome).totalText, u"0");
}

// In these cases values from 1 up keep two decimals, and smaller ones three significant digits, so
// that 0,0123456 does not shrink to 0,01. Trailing zeros are dropped, and the tie 2,345 goes up.
TEST(ByDimensions, UnitMassText) {
    const std::vector<std::pair<double, std::u16string_view>> cases{
        {29.7911, u"29,79"},     {0.15413, u"0,154"}, {0.0123456, u"0,0123"}, {94.2, u"94,2"},
        {1234.5678, u"1234,57"}, {2.345, u"2,35"},    {0.0005, u"0,0005"},    {100, u"100"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UnitMassText(value, DecimalComma), text) << value;
    }
}

// The list of calculations weighs its items again from the size's designation
// with its density: the same masses as the fields gave.
TEST(DesignatedMass, WeighsAsTheFieldsDid) {
    // One text carries the shape, its dimensions and the density, and CalculateMass takes them
    // apart again. The expected masses are those of the same tube in TubeUnitMassAsShown.
    InputTexts inputs;
    inputs[Input::SizePicked] = u"труба 159x8, ρ 7900";
    inputs[Input::Length] = u"6";
    inputs[Input::Count] = u"10";
    const Calculation calculation = CalculateMass(Family::ByDimensions, inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<MassResults>(calculation.outcome));
    const auto& results = std::get<MassResults>(calculation.outcome);
    EXPECT_EQ(results.elementText, u"179,885");
    EXPECT_EQ(results.totalText, u"1798,85");
    // The test never set this input: CalculateMass fills it in with the unit mass as shown. The
    // element is not weighed from it, since 29,98 × 6 would be 179,88 and not 179,885.
    EXPECT_EQ(calculation.inputs[Input::UnitMass], u"29,98");

    inputs[Input::SizePicked] = u"лист 12x1250x2500, ρ 2660";
    // The same inputs are used again, so the tube's length has to be cleared to show that a sheet
    // is weighed without one.
    inputs[Input::Length] = u"";
    inputs[Input::Count] = u"1";
    const Calculation sheet = CalculateMass(Family::ByDimensions, inputs, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<MassResults>(sheet.outcome));
    EXPECT_EQ(std::get<MassResults>(sheet.outcome).elementText, u"99,75");
}

struct DesignatedRow {
    std::string name;
    std::u16string_view size;
    std::u16string_view length;
    MassOutcome outcome; // only the kind and the input are compared
};

// An unreadable size and an impossible one get the same error on SizePicked, because one input
// holds all the dimensions: a wall of 80 exceeds 79,5, half of 159. NotANumber needs its namespace
// here, since the bare name is the enumerator brought in by the using enum above.
const std::vector<DesignatedRow> DesignatedRows{
    {"NoSize", u"", u"6", MissingInput{Input::SizePicked, {}}},
    {"NoDensity", u"труба 159x8", u"6", tarven::NotANumber{Input::SizePicked}},
    {"NoSuchShape", u"швеллер 20, ρ 7850", u"6", tarven::NotANumber{Input::SizePicked}},
    {"WallTooThick", u"труба 159x80, ρ 7850", u"6", tarven::NotANumber{Input::SizePicked}},
    {"NoLength", u"круг 47, ρ 7850", u"", MissingInput{Input::Length, {}}},
    {"NegativeLength", u"круг 47, ρ 7850", u"-6", NegativeInput{Input::Length}},
};

class DesignatedMassError : public testing::TestWithParam<DesignatedRow> {};

TEST_P(DesignatedMassError, NamesTheInput) {
    const DesignatedRow& row = GetParam();
    InputTexts inputs;
    inputs[Input::SizePicked] = row.size;
    inputs[Input::Length] = row.length;
    inputs[Input::Count] = u"1";
    const MassOutcome outcome = CalculateMass(Family::ByDimensions, inputs, DecimalComma).outcome;
    // The index tells the kind of outcome. It has to match before the visit, where std::get of the
    // same type would otherwise throw.
    ASSERT_EQ(outcome.index(), row.outcome.index());
    std::visit(
        [&](const auto& got) {
            using T = std::decay_t<decltype(got)>;
            // Alternatives without an input member are compared by kind alone; the requires
            // expression lets the same lambda compile for them.
            if constexpr (requires { got.input; }) {
                EXPECT_EQ(got.input, std::get<T>(row.outcome).input);
            }
        },
        outcome);
}

INSTANTIATE_TEST_SUITE_P(ByDimensions, DesignatedMassError, testing::ValuesIn(DesignatedRows),
                         RowName{});

} // namespace
} // namespace tarven
