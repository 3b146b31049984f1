// Tests of CalculateMass and RoundMass: results, missing inputs, failures and what a calculation
// keeps.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarven {
namespace {

using Inputs = std::vector<std::pair<Input, std::u16string_view>>;

InputTexts Texts(const Inputs& inputs) {
    InputTexts texts;
    for (const auto& [input, text] : inputs) {
        texts[input] = text;
    }
    return texts;
}

// Complete inputs of each family, for the tests that spoil one of them.
const Inputs Fason{{Input::SizePicked, u"10"},
                   {Input::Length, u"6"},
                   {Input::UnitMass, u"12,3"},
                   {Input::Count, u"2"}};
const Inputs Sheet{{Input::SheetThickness, u"4"},
                   {Input::SheetWidth, u"1000"},
                   {Input::SheetLength, u"1003"},
                   {Input::Count, u"5"}};
const Inputs Rif{{Input::SizePicked, u"4"},
                 {Input::UnitMass, u"33,4"},
                 {Input::SheetWidth, u"1400"},
                 {Input::SheetLength, u"3333"},
                 {Input::Count, u"2"}};
const Inputs Arm{{Input::SizePicked, u"12"},
                 {Input::Length, u"11,7"},
                 {Input::UnitMass, u"0,888"},
                 {Input::Count, u"10"}};
const Inputs ProfList{{Input::SizePicked, u"H57-750"},
                      {Input::UnitMass, u"8,3"},
                      {Input::Area, u"2,75"},
                      {Input::Count, u"2"}};

// The inputs with the text of one input replaced (the last text of an input wins).
Inputs With(Inputs inputs, Input input, std::u16string_view text) {
    inputs.emplace_back(input, text);
    return inputs;
}

MassOutcome Calculate(Family family, const Inputs& inputs) {
    return CalculateMass(family, Texts(inputs), DecimalComma).outcome;
}

struct ResultRow {
    const char* name;
    Family family;
    Inputs inputs;
    std::u16string_view element;
    std::u16string_view total;
};

class CalculateMassResults : public testing::TestWithParam<ResultRow> {};

TEST_P(CalculateMassResults, ElementAndTotalTexts) {
    const ResultRow& row = GetParam();
    const MassOutcome outcome = Calculate(row.family, row.inputs);
    const auto* results = std::get_if<MassResults>(&outcome);
    ASSERT_NE(results, nullptr) << "outcome index " << outcome.index();
    EXPECT_EQ(results->elementText, row.element);
    EXPECT_EQ(results->totalText, row.total);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateMassResults,
    testing::Values(
        ResultRow{"Fason_6m_at_12_3", Family::Section, Fason, u"73,8", u"147,6"},
        ResultRow{"Fason_2_5m_at_4_61",
                  Family::Section,
                  {{Input::SizePicked, u"8"},
                   {Input::Length, u"2,5"},
                   {Input::UnitMass, u"4,61"},
                   {Input::Count, u"3"}},
                  u"11,525",
                  u"34,575"},
        ResultRow{"Fason_TieRoundsUp_1m_at_2_0005",
                  Family::Section,
                  {{Input::SizePicked, u"8"},
                   {Input::Length, u"1"},
                   {Input::UnitMass, u"2,0005"},
                   {Input::Count, u"1"}},
                  u"2,001",
                  u"2,001"},
        ResultRow{"Sheet_10x1500x6000",
                  Family::FlatSheet,
                  {{Input::SheetThickness, u"10"},
                   {Input::SheetWidth, u"1500"},
                   {Input::SheetLength, u"6000"},
                   {Input::Count, u"1"}},
                  u"706,5",
                  u"706,5"},
        ResultRow{"Sheet_4x1000x1003", Family::FlatSheet, Sheet, u"31,494", u"157,47"},
        ResultRow{"Rif_45_8_at_1500x6000",
                  Family::CheckeredSheet,
                  {{Input::SizePicked, u"5"},
                   {Input::UnitMass, u"45,8"},
                   {Input::SheetWidth, u"1500"},
                   {Input::SheetLength, u"6000"},
                   {Input::Count, u"2"}},
                  u"412,2",
                  u"824,4"},
        ResultRow{"Rif_33_4_at_1400x3333", Family::CheckeredSheet, Rif, u"155,851", u"311,702"},
        ResultRow{"Arm_11_7m_at_0_888", Family::Bar, Arm, u"10,39", u"103,9"},
        ResultRow{"ProfList_8_3_at_2_75", Family::ProfiledSheet, ProfList, u"22,825", u"45,65"},
        ResultRow{"ProfList_5_at_2",
                  Family::ProfiledSheet,
                  {{Input::SizePicked, u"C8"},
                   {Input::UnitMass, u"5"},
                   {Input::Area, u"2"},
                   {Input::Count, u"3"}},
                  u"10",
                  u"30"}),
    RowName{});

INSTANTIATE_TEST_SUITE_P(
    Edges, CalculateMassResults,
    testing::Values(
        ResultRow{"TinyProductShowsZero", Family::Section,
                  With(With(Fason, Input::Length, u"0,0001"), Input::UnitMass, u"1"), u"0", u"0"},
        ResultRow{"RoundingCarriesIntoTheUnits", Family::Section,
                  With(With(Fason, Input::Length, u"1"), Input::UnitMass, u"9,9995"), u"10", u"20"},
        ResultRow{"ElementBelowOneKeepsItsLeadingZero", Family::Section,
                  With(With(Fason, Input::Length, u"1"), Input::UnitMass, u"0,005"), u"0,005",
                  u"0,01"},
        ResultRow{"ZeroProduct", Family::Section, With(Fason, Input::Length, u"0"), u"0", u"0"},
        ResultRow{"MinusZeroLengthIsZero", Family::Section, With(Fason, Input::Length, u"-0"), u"0",
                  u"0"},
        ResultRow{"CountZero", Family::Section, With(Fason, Input::Count, u"0"), u"73,8", u"0"},
        ResultRow{"CountTwoAndAHalf", Family::Section, With(Fason, Input::Count, u"2,5"), u"73,8",
                  u"184,5"},
        ResultRow{"TinyCountGivesExponentTotal", Family::Section,
                  With(Fason, Input::Count, u"0,000001"), u"73,8", u"7,38E-05"},
        ResultRow{"WholeElementHasNoDecimals", Family::Section,
                  With(With(Fason, Input::Length, u"2"), Input::UnitMass, u"5"), u"10", u"20"},
        ResultRow{"SpacesAroundOperandAndCount", Family::ProfiledSheet,
                  With(With(ProfList, Input::Area, u" 2,75 "), Input::Count, u" 2"), u"22,825",
                  u"45,65"},
        ResultRow{"SelectionOfSpacesIsNotEmpty", Family::Section,
                  With(Fason, Input::SizePicked, u" "), u"73,8", u"147,6"}),
    RowName{});

struct MissingRow {
    const char* name;
    Family family;
    Inputs inputs;
    std::u16string_view message;
    Input missing;
};

class CalculateMassMissingInput : public testing::TestWithParam<MissingRow> {};

TEST_P(CalculateMassMissingInput, NamesTheInputWithTheFamilyMessage) {
    const MissingRow& row = GetParam();
    const MassOutcome outcome = Calculate(row.family, row.inputs);
    const auto* missing = std::get_if<MissingInput>(&outcome);
    ASSERT_NE(missing, nullptr) << "outcome index " << outcome.index();
    EXPECT_EQ(missing->text, row.message);
    EXPECT_EQ(missing->input, row.missing);
}

constexpr std::u16string_view NoSize = u"Введены не все данные!\nВыберите размер профиля";
constexpr std::u16string_view NoLength = u"Введены не все данные!\nВведите длину";
constexpr std::u16string_view NoSheetThickness = u"Введите размеры листа\nВыберите толщину листа";
constexpr std::u16string_view NoSheetWidth = u"Введите размеры листа\nВведите ширину листа";
constexpr std::u16string_view NoSheetLength = u"Введите размеры листа\nВведите длину листа";
constexpr std::u16string_view NoDiameter = u"Введены не все данные!\nВыберите диаметр стержня";
constexpr std::u16string_view NoProfiledSheet = u"Введены не все данные!\nВыберите марку листа";
constexpr std::u16string_view NoArea = u"Введены не все данные!\nВведите площадь";

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateMassMissingInput,
    testing::Values(
        MissingRow{"Fason_NoSize", Family::Section, With(Fason, Input::SizePicked, u""), NoSize,
                   Input::SizePicked},
        MissingRow{"Fason_NoLength", Family::Section, With(Fason, Input::Length, u""), NoLength,
                   Input::Length},
        MissingRow{"Sheet_NoThickness", Family::FlatSheet, With(Sheet, Input::SheetThickness, u""),
                   NoSheetThickness, Input::SheetThickness},
        MissingRow{"Sheet_NoWidth", Family::FlatSheet, With(Sheet, Input::SheetWidth, u""),
                   NoSheetWidth, Input::SheetWidth},
        MissingRow{"Sheet_NoLength", Family::FlatSheet, With(Sheet, Input::SheetLength, u""),
                   NoSheetLength, Input::SheetLength},
        MissingRow{"Rif_NoThicknessThoughSizesTyped", Family::CheckeredSheet,
                   With(Rif, Input::SizePicked, u""), NoSheetThickness, Input::SizePicked},
        MissingRow{"Rif_NoWidth", Family::CheckeredSheet, With(Rif, Input::SheetWidth, u""),
                   NoSheetWidth, Input::SheetWidth},
        MissingRow{"Rif_NoLength", Family::CheckeredSheet, With(Rif, Input::SheetLength, u""),
                   NoSheetLength, Input::SheetLength},
        MissingRow{"Arm_NoSize", Family::Bar, With(Arm, Input::SizePicked, u""), NoDiameter,
                   Input::SizePicked},
        MissingRow{"Arm_NoLength", Family::Bar, With(Arm, Input::Length, u""), NoLength,
                   Input::Length},
        MissingRow{"ProfList_NoSheet", Family::ProfiledSheet,
                   With(ProfList, Input::SizePicked, u""), NoProfiledSheet, Input::SizePicked},
        MissingRow{"ProfList_NoArea", Family::ProfiledSheet, With(ProfList, Input::Area, u""),
                   NoArea, Input::Area},
        MissingRow{"EmptyCountDoesNotHideIt", Family::Section,
                   With(With(Fason, Input::Count, u""), Input::Length, u""), NoLength,
                   Input::Length},
        MissingRow{"LengthBeforeAnEmptyUnitMass", Family::Bar,
                   With(With(Arm, Input::UnitMass, u""), Input::Length, u""), NoLength,
                   Input::Length}),
    RowName{});

struct UnitMassRow {
    const char* name;
    Family family;
    Inputs inputs;
    std::optional<double> expected;
};

class UnitMassInUseOf : public testing::TestWithParam<UnitMassRow> {};

TEST_P(UnitMassInUseOf, ThePickedSizesMassOrNone) {
    const UnitMassRow& row = GetParam();
    EXPECT_EQ(UnitMassInUse(row.family, Texts(row.inputs), DecimalComma), row.expected);
}

// Only the pick and the catalogue's value count; the typed sizes and the count do not.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitMassInUseOf,
    testing::Values(UnitMassRow{"Section", Family::Section, With(Fason, Input::Length, u""), 12.3},
                    UnitMassRow{"NothingPicked", Family::Section,
                                With(Fason, Input::SizePicked, u""), std::nullopt},
                    UnitMassRow{"NoUnitMassRead", Family::Section,
                                With(Fason, Input::UnitMass, u""), std::nullopt},
                    UnitMassRow{"UnitMassNotANumber", Family::Bar,
                                With(Arm, Input::UnitMass, u"0,888 кг"), std::nullopt},
                    UnitMassRow{"UnitMassZero", Family::ProfiledSheet,
                                With(ProfList, Input::UnitMass, u"0"), std::nullopt},
                    UnitMassRow{"Checkered", Family::CheckeredSheet, With(Rif, Input::Count, u"x"),
                                33.4},
                    UnitMassRow{"FlatSheetFromItsThickness", Family::FlatSheet, Sheet, 31.4},
                    UnitMassRow{"FlatSheetOfFifteenDigits", Family::FlatSheet,
                                With(Sheet, Input::SheetThickness, u"0,55"), 4.3175},
                    UnitMassRow{"FlatSheetThicknessWithAPoint", Family::FlatSheet,
                                With(Sheet, Input::SheetThickness, u"0.5"), std::nullopt},
                    UnitMassRow{"FlatSheetNothingPicked", Family::FlatSheet,
                                With(Sheet, Input::SheetThickness, u""), std::nullopt}),
    RowName{});

// How a calculation refuses an input that is there but cannot be used.
enum class Refusal { NotANumber, Negative, InvalidCatalogueValue };

struct RefusedRow {
    const char* name;
    Family family;
    Inputs inputs;
    Refusal refusal;
    Input input;
};

class CalculateMassRefuses : public testing::TestWithParam<RefusedRow> {};

TEST_P(CalculateMassRefuses, NamesTheFirstFailingInput) {
    const RefusedRow& row = GetParam();
    const MassOutcome outcome = Calculate(row.family, row.inputs);
    std::optional<Input> input;
    switch (row.refusal) {
    case Refusal::NotANumber:
        if (const auto* failed = std::get_if<NotANumber>(&outcome))
            input = failed->input;
        break;
    case Refusal::Negative:
        if (const auto* failed = std::get_if<NegativeInput>(&outcome))
            input = failed->input;
        break;
    case Refusal::InvalidCatalogueValue:
        if (const auto* failed = std::get_if<InvalidCatalogueValue>(&outcome))
            input = failed->input;
        break;
    }
    ASSERT_TRUE(input.has_value()) << "outcome index " << outcome.index();
    EXPECT_EQ(static_cast<int>(*input), static_cast<int>(row.input));
}

using enum Refusal;

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateMassRefuses,
    testing::Values(
        RefusedRow{"Fason_LengthWithPoint", Family::Section, With(Fason, Input::Length, u"6.5"),
                   NotANumber, Input::Length},
        RefusedRow{"Sheet_Width", Family::FlatSheet, With(Sheet, Input::SheetWidth, u"1 000"),
                   NotANumber, Input::SheetWidth},
        RefusedRow{"Sheet_Length", Family::FlatSheet, With(Sheet, Input::SheetLength, u"-"),
                   NotANumber, Input::SheetLength},
        RefusedRow{"Rif_Length", Family::CheckeredSheet, With(Rif, Input::SheetLength, u"3,3,3"),
                   NotANumber, Input::SheetLength},
        RefusedRow{"Fason_EmptyCount", Family::Section, With(Fason, Input::Count, u""), NotANumber,
                   Input::Count},
        RefusedRow{"Sheet_EmptyCount", Family::FlatSheet, With(Sheet, Input::Count, u""),
                   NotANumber, Input::Count},
        RefusedRow{"Rif_CountOfLetters", Family::CheckeredSheet, With(Rif, Input::Count, u"два"),
                   NotANumber, Input::Count},
        RefusedRow{"OperandReportedBeforeCount", Family::Bar,
                   With(With(Arm, Input::Count, u""), Input::Length, u"?"), NotANumber,
                   Input::Length},
        RefusedRow{"Fason_NegativeLength", Family::Section, With(Fason, Input::Length, u"-6"),
                   Negative, Input::Length},
        RefusedRow{"Sheet_NegativeWidth", Family::FlatSheet,
                   With(Sheet, Input::SheetWidth, u"-1000"), Negative, Input::SheetWidth},
        RefusedRow{"Rif_NegativeLength", Family::CheckeredSheet,
                   With(Rif, Input::SheetLength, u"-1"), Negative, Input::SheetLength},
        RefusedRow{"ProfList_NegativeArea", Family::ProfiledSheet,
                   With(ProfList, Input::Area, u"-2.75"), Negative, Input::Area},
        RefusedRow{"NegativeCount", Family::Bar, With(Arm, Input::Count, u"-1"), Negative,
                   Input::Count},
        RefusedRow{"NegativeOperandBeforeBadCount", Family::Section,
                   With(With(Fason, Input::Count, u"x"), Input::Length, u"-1"), Negative,
                   Input::Length},
        RefusedRow{"Fason_UnitMassLine", Family::Section, With(Fason, Input::UnitMass, u"12.3"),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"Fason_UnitMassReportedBeforeLength", Family::Section,
                   With(With(Fason, Input::Length, u"x"), Input::UnitMass, u"y"),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"Sheet_ThicknessOfText", Family::FlatSheet,
                   With(Sheet, Input::SheetThickness, u"4 мм"), InvalidCatalogueValue,
                   Input::SheetThickness},
        RefusedRow{"Sheet_ZeroThickness", Family::FlatSheet,
                   With(Sheet, Input::SheetThickness, u"0"), InvalidCatalogueValue,
                   Input::SheetThickness},
        RefusedRow{"Rif_UnitMassEmpty", Family::CheckeredSheet, With(Rif, Input::UnitMass, u""),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"Fason_UnitMassEmpty", Family::Section, With(Fason, Input::UnitMass, u""),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"Arm_UnitMassEmpty", Family::Bar, With(Arm, Input::UnitMass, u""),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"ProfList_UnitMassEmpty", Family::ProfiledSheet,
                   With(ProfList, Input::UnitMass, u""), InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"EmptyUnitMassBeforeBadCount", Family::Section,
                   With(With(Fason, Input::Count, u""), Input::UnitMass, u""),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"Arm_UnitMassOfText", Family::Bar, With(Arm, Input::UnitMass, u"n/a"),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"NegativeUnitMass", Family::Section, With(Fason, Input::UnitMass, u"-5"),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"ZeroUnitMass", Family::ProfiledSheet, With(ProfList, Input::UnitMass, u"0"),
                   InvalidCatalogueValue, Input::UnitMass},
        RefusedRow{"UnitMassThatUnderflowsToZero", Family::Bar,
                   With(Arm, Input::UnitMass, u"1E-400"), InvalidCatalogueValue, Input::UnitMass}),
    RowName{});

struct OutOfRangeRow {
    const char* name;
    Family family;
    Inputs inputs;
};

class CalculateMassOutOfRange : public testing::TestWithParam<OutOfRangeRow> {};

TEST_P(CalculateMassOutOfRange, ReportsOutOfRange) {
    const OutOfRangeRow& row = GetParam();
    const MassOutcome outcome = Calculate(row.family, row.inputs);
    EXPECT_TRUE(std::holds_alternative<OutOfRange>(outcome)) << "outcome index " << outcome.index();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateMassOutOfRange,
    testing::Values(
        OutOfRangeRow{"ProductOverflows", Family::Section,
                      With(With(Fason, Input::Length, u"1E+200"), Input::UnitMass, u"1E+200")},
        OutOfRangeRow{
            "IntermediateProductOverflows", Family::FlatSheet,
            With(With(Sheet, Input::SheetThickness, u"1E+300"), Input::SheetWidth, u"1E+300")},
        OutOfRangeRow{
            "InfinityTimesZeroIsNoNumber", Family::FlatSheet,
            With(With(With(Sheet, Input::SheetThickness, u"1E+300"), Input::SheetWidth, u"1E+300"),
                 Input::SheetLength, u"0")},
        OutOfRangeRow{"TotalOverflows", Family::Section,
                      With(With(Fason, Input::Length, u"1E+300"), Input::Count, u"1E+300")}),
    RowName{});

TEST(CalculateMass, KeepsTheOperandsItUsed) {
    const Calculation section = CalculateMass(Family::Section, Texts(Fason), DecimalComma);
    const auto& results = std::get<MassResults>(section.outcome);
    EXPECT_EQ(results.values[Input::UnitMass], 12.3);
    EXPECT_EQ(results.values[Input::Length], 6.0);
    EXPECT_EQ(results.values[Input::Count], 2.0);
    EXPECT_EQ(results.element, 73.8);
    EXPECT_EQ(results.total, 147.6);
    EXPECT_EQ(section.inputs[Input::Length], u"6");

    const Calculation sheet = CalculateMass(Family::FlatSheet, Texts(Sheet), DecimalComma);
    const auto& sheetResults = std::get<MassResults>(sheet.outcome);
    EXPECT_EQ(sheetResults.values[Input::SheetThickness], 4.0);
    EXPECT_EQ(sheetResults.values[Input::SheetWidth], 1000.0);
    EXPECT_EQ(sheetResults.values[Input::SheetLength], 1003.0);
    EXPECT_EQ(sheetResults.values[Input::UnitMass], 0.0);
    EXPECT_EQ(sheetResults.element, 31.494);
}

struct AreaRow {
    const char* name;
    Inputs inputs;
    std::u16string_view areaAfter;
    bool calculated;
};

class CalculateMassArea : public testing::TestWithParam<AreaRow> {};

// The area has no leave check: the calculation's own preparation turns a
// point after a digit into a comma and reports the text it used.
TEST_P(CalculateMassArea, TypedWithAPointIsNormalised) {
    const AreaRow& row = GetParam();
    const Calculation calculation =
        CalculateMass(Family::ProfiledSheet, Texts(row.inputs), DecimalComma);
    EXPECT_EQ(calculation.inputs[Input::Area], row.areaAfter);
    EXPECT_EQ(std::holds_alternative<MassResults>(calculation.outcome), row.calculated);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateMassArea,
    testing::Values(
        AreaRow{"Point", With(ProfList, Input::Area, u"2.75"), u"2,75", true},
        AreaRow{"Comma", ProfList, u"2,75", true},
        AreaRow{"SpacesBecomeZero", With(ProfList, Input::Area, u"   "), u"0", true},
        AreaRow{"StillNotANumber", With(ProfList, Input::Area, u"2.7.5"), u"2,7,5", false},
        AreaRow{"UntouchedWhileTheUnitMassFails",
                With(With(ProfList, Input::Area, u"2.75"), Input::UnitMass, u"?"), u"2.75", false},
        AreaRow{"EmptyIsMissing", With(ProfList, Input::Area, u""), u"", false}),
    RowName{});

struct RoundRow {
    const char* name;
    double product;
    double element;
};

class RoundMassTable : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundMassTable, FifteenDigitsThenThreeDecimals) {
    const RoundRow& row = GetParam();
    const std::optional<double> element = RoundMass(row.product);
    ASSERT_TRUE(element.has_value());
    EXPECT_EQ(*element, row.element);
    EXPECT_FALSE(std::signbit(*element) && *element == 0.0) << "element mass is -0";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundMassTable,
    testing::Values(RoundRow{"LastBitAboveRoundsDown", 73.80000000000001, 73.8},
                    RoundRow{"JustBelowRoundsUp", 412.19999999999993, 412.2},
                    RoundRow{"TieOnFifteenDigits", 2.0005, 2.001},
                    RoundRow{"NegativeTie", -12.3456, -12.346}, RoundRow{"Zero", 0.0, 0.0},
                    RoundRow{"MinusZero", -0.0, 0.0},
                    RoundRow{"NegativeRoundsToUnsignedZero", -0.0001, 0.0},
                    RoundRow{"FourthDecimalTieAtTheSmallEnd", 0.0005, 0.001},
                    RoundRow{"BelowTheFourthDecimal", 0.00004999, 0.0},
                    RoundRow{"CarryIntoNewDigit", 999.9995, 1000.0},
                    RoundRow{"ThirdDecimalIsTheLastDigit", 123456789012.3454, 123456789012.345},
                    RoundRow{"FifteenDigitsOnly", 123456789012345.67, 123456789012346.0},
                    RoundRow{"LargeWholeNumber", 1e20, 1e20},
                    RoundRow{"BeyondTheExactPowersOfTen", 1.234567890123456e40,
                             1.23456789012346e40}),
    RowName{});

// The element mass by the rule itself: the 15 significant digits of the
// product as text, rounded half away from zero at the third decimal.
double ReferenceRoundMass(double product) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(product),
                                   std::chars_format::scientific, 14)
                         .ptr;
    const std::string text(buffer.data(), end); // d.dddddddddddddde±x
    const std::uint64_t digits = std::stoull(text.substr(0, 1) + text.substr(2, 14));
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    // The digits are units of 10^(exponent - 14); thousandths drop 11 - exponent of them.
    const int dropped = 11 - exponent;
    std::uint64_t thousandths = 0;
    if (dropped <= 0) {
        thousandths = digits;
        for (int i = 0; i < -dropped; ++i)
            thousandths *= 10;
    } else if (dropped <= 15) {
        std::uint64_t power = 1;
        for (int i = 1; i < dropped; ++i)
            power *= 10;
        thousandths = digits / power / 10 + ((digits / power) % 10 >= 5 ? 1 : 0);
    }
    const double magnitude = static_cast<double>(thousandths) / 1000.0;
    return product < 0 && magnitude != 0 ? -magnitude : magnitude;
}

// Products of catalogue masses and lengths near every half thousandth, and
// the doubles either side of them: the rounding taken from the double must
// agree with the one taken from the 15 digits, and so must the total's text.
TEST(RoundMass, AgreesWithItsDigitsNearEveryHalf) {
    std::mt19937_64 random(23);
    std::uniform_int_distribution<std::int64_t> thousandths(0, 999'999'999);
    for (int i = 0; i < 20'000; ++i) {
        const double half = (static_cast<double>(thousandths(random)) + 0.5) / 1000.0;
        for (double product : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9),
                               half * 1.0000000001, half * 0.9999999999, -half}) {
            const std::optional<double> element = RoundMass(product);
            ASSERT_TRUE(element.has_value());
            ASSERT_EQ(*element, ReferenceRoundMass(product)) << std::setprecision(17) << product;
        }
    }
}

TEST(CalculateMass, TotalTextIsTheTotalsFifteenDigits) {
    std::mt19937_64 random(23);
    std::uniform_int_distribution<int> tenths(1, 99'999);
    std::uniform_int_distribution<int> counts(0, 100'000);
    for (int i = 0; i < 5'000; ++i) {
        InputTexts inputs;
        inputs[Input::SizePicked] = u"20П";
        inputs[Input::UnitMass] = NumberToText(tenths(random) / 100.0, DecimalComma);
        inputs[Input::Length] = NumberToText(tenths(random) / 1000.0, DecimalComma);
        inputs[Input::Count] = NumberToText(counts(random), DecimalComma);
        const Calculation c = CalculateMass(Family::Section, inputs, DecimalComma);
        const auto& results = std::get<MassResults>(c.outcome);
        ASSERT_EQ(results.totalText, NumberToText(results.total, DecimalComma))
            << results.elementText.size() << " " << results.total;
        ASSERT_EQ(results.elementText, NumberToText(results.element, DecimalComma));
    }
}

TEST(RoundMass, NothingBeyondTheRangeOfADouble) {
    for (const double product :
         {std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(RoundMass(product).has_value()) << product;
    }
}

} // namespace
} // namespace tarven
