// TARVEN: mass calculator of rolled steel products.
// Tests of RasMassa and RoundMass: results, missing inputs, failures and the record.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace tarven {
namespace {

using Inputs = std::vector<std::pair<Field, std::u16string_view>>;

FieldTexts Texts(const Inputs& inputs) {
    FieldTexts fields;
    for (const auto& [field, text] : inputs) {
        fields[field] = text;
    }
    return fields;
}

// Complete inputs of each family, for the tests that spoil one of them.
const Inputs Fason{{Field::cmbFprofile, u"10"},
                   {Field::TxtDlinaFas, u"6"},
                   {Field::TxtMassaPM, u"12,3"},
                   {Field::TxtKolvo, u"2"}};
const Inputs Sheet{{Field::CmbList, u"4"},
                   {Field::TxtShir, u"1000"},
                   {Field::TxtDlina, u"1003"},
                   {Field::TxtKolvo, u"5"}};
const Inputs Rif{{Field::CmbRifProfile, u"4"},
                 {Field::TxtMassaRif, u"33,4"},
                 {Field::Text1, u"1400"},
                 {Field::Text2, u"3333"},
                 {Field::TxtKolvo, u"2"}};
const Inputs Arm{{Field::CmbArmProfile, u"12"},
                 {Field::TxtDlinaFas, u"11,7"},
                 {Field::TxtMassaArm, u"0,888"},
                 {Field::TxtKolvo, u"10"}};
const Inputs ProfList{{Field::cmbProfList, u"H57-750"},
                      {Field::txtMassaProf, u"8,3"},
                      {Field::txtDlinaProf, u"2,75"},
                      {Field::TxtKolvo, u"2"}};

// The inputs with the text of one field replaced (the last text of a field wins).
Inputs With(Inputs inputs, Field field, std::u16string_view text) {
    inputs.emplace_back(field, text);
    return inputs;
}

CalcOutcome Calculate(std::int16_t tipProf, const Inputs& inputs, CalcRecord& record) {
    return RasMassa(tipProf, Texts(inputs), record, DecimalComma);
}

struct ResultRow {
    const char* name;
    std::int16_t tipProf;
    Inputs inputs;
    std::u16string_view element;
    std::u16string_view total;
};

class RasMassaResults : public testing::TestWithParam<ResultRow> {};

TEST_P(RasMassaResults, ElementAndTotalTexts) {
    const ResultRow& row = GetParam();
    CalcRecord record;
    const CalcOutcome outcome = Calculate(row.tipProf, row.inputs, record);
    const auto* results = std::get_if<MassResults>(&outcome);
    ASSERT_NE(results, nullptr) << "outcome index " << outcome.index();
    EXPECT_EQ(results->element, row.element);
    EXPECT_EQ(results->total, row.total);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RasMassaResults,
    testing::Values(ResultRow{"Fason_6m_at_12_3", 1, Fason, u"73,8", u"147,6"},
                    ResultRow{"Fason_2_5m_at_4_61",
                              1,
                              {{Field::cmbFprofile, u"8"},
                               {Field::TxtDlinaFas, u"2,5"},
                               {Field::TxtMassaPM, u"4,61"},
                               {Field::TxtKolvo, u"3"}},
                              u"11,525",
                              u"34,575"},
                    ResultRow{"Fason_TieRoundsUp_1m_at_2_0005",
                              1,
                              {{Field::cmbFprofile, u"8"},
                               {Field::TxtDlinaFas, u"1"},
                               {Field::TxtMassaPM, u"2,0005"},
                               {Field::TxtKolvo, u"1"}},
                              u"2,001",
                              u"2,001"},
                    ResultRow{"Sheet_10x1500x6000",
                              2,
                              {{Field::CmbList, u"10"},
                               {Field::TxtShir, u"1500"},
                               {Field::TxtDlina, u"6000"},
                               {Field::TxtKolvo, u"1"}},
                              u"706,5",
                              u"706,5"},
                    ResultRow{"Sheet_4x1000x1003", 2, Sheet, u"31,494", u"157,47"},
                    ResultRow{"Rif_45_8_at_1500x6000",
                              3,
                              {{Field::CmbRifProfile, u"5"},
                               {Field::TxtMassaRif, u"45,8"},
                               {Field::Text1, u"1500"},
                               {Field::Text2, u"6000"},
                               {Field::TxtKolvo, u"2"}},
                              u"412,2",
                              u"824,4"},
                    ResultRow{"Rif_33_4_at_1400x3333", 3, Rif, u"155,851", u"311,702"},
                    ResultRow{"Arm_11_7m_at_0_888", 4, Arm, u"10,39", u"103,9"},
                    ResultRow{"ProfList_8_3_at_2_75", 5, ProfList, u"22,825", u"45,65"},
                    ResultRow{"ProfList_5_at_2",
                              5,
                              {{Field::cmbProfList, u"C8"},
                               {Field::txtMassaProf, u"5"},
                               {Field::txtDlinaProf, u"2"},
                               {Field::TxtKolvo, u"3"}},
                              u"10",
                              u"30"}),
    RowName{});

INSTANTIATE_TEST_SUITE_P(
    Edges, RasMassaResults,
    testing::Values(
        ResultRow{"TinyProductShowsZero", 1,
                  With(With(Fason, Field::TxtDlinaFas, u"0,0001"), Field::TxtMassaPM, u"1"), u"0",
                  u"0"},
        ResultRow{"NegativeLength",
                  1,
                  {{Field::cmbFprofile, u"10"},
                   {Field::TxtDlinaFas, u"-1"},
                   {Field::TxtMassaPM, u"12,3456"},
                   {Field::TxtKolvo, u"1"}},
                  u"-12,346",
                  u"-12,346"},
        ResultRow{"NegativeTieRoundsAwayFromZero", 1,
                  With(With(Fason, Field::TxtDlinaFas, u"-1"), Field::TxtMassaPM, u"2,0005"),
                  u"-2,001", u"-4,002"},
        ResultRow{"RoundingCarriesIntoTheUnits", 1,
                  With(With(Fason, Field::TxtDlinaFas, u"1"), Field::TxtMassaPM, u"9,9995"), u"10",
                  u"20"},
        ResultRow{"ZeroProduct", 1, With(Fason, Field::TxtDlinaFas, u"0"), u"0", u"0"},
        ResultRow{"CountZero", 1, With(Fason, Field::TxtKolvo, u"0"), u"73,8", u"0"},
        ResultRow{"CountTwoAndAHalf", 1, With(Fason, Field::TxtKolvo, u"2,5"), u"73,8", u"184,5"},
        ResultRow{"TinyCountGivesExponentTotal", 1, With(Fason, Field::TxtKolvo, u"0,000001"),
                  u"73,8", u"7,38E-05"},
        ResultRow{"WholeElementHasNoDecimals", 1,
                  With(With(Fason, Field::TxtDlinaFas, u"2"), Field::TxtMassaPM, u"5"), u"10",
                  u"20"},
        ResultRow{"SpacesAroundOperandAndCount", 5,
                  With(With(ProfList, Field::txtDlinaProf, u" 2,75 "), Field::TxtKolvo, u" 2"),
                  u"22,825", u"45,65"},
        ResultRow{"SelectionOfSpacesIsNotEmpty", 1, With(Fason, Field::cmbFprofile, u" "), u"73,8",
                  u"147,6"}),
    RowName{});

struct MissingRow {
    const char* name;
    std::int16_t tipProf;
    Inputs inputs;
    std::u16string_view message;
};

class RasMassaMissingInput : public testing::TestWithParam<MissingRow> {};

TEST_P(RasMassaMissingInput, FamilyMessageAndRecordUntouched) {
    const MissingRow& row = GetParam();
    CalcRecord record;
    const CalcOutcome outcome = Calculate(row.tipProf, row.inputs, record);
    const auto* missing = std::get_if<MissingInput>(&outcome);
    ASSERT_NE(missing, nullptr) << "outcome index " << outcome.index();
    EXPECT_EQ(missing->text, row.message);
    EXPECT_EQ(missing->title, u"Ошибка!");
    EXPECT_EQ(missing->style, 32);
    EXPECT_EQ(record.Kolvo.index(), 0u);
    EXPECT_EQ(record.MassaEl.index(), 0u);
}

constexpr std::u16string_view NotAll = u"Введены не все данные!";
constexpr std::u16string_view SheetSize = u"Введите размеры листа";

INSTANTIATE_TEST_SUITE_P(
    Table, RasMassaMissingInput,
    testing::Values(
        MissingRow{"Fason_NoSize", 1, With(Fason, Field::cmbFprofile, u""), NotAll},
        MissingRow{"Fason_NoLength", 1, With(Fason, Field::TxtDlinaFas, u""), NotAll},
        MissingRow{"Fason_NoUnitMass", 1, With(Fason, Field::TxtMassaPM, u""), NotAll},
        MissingRow{"Sheet_NoThickness", 2, With(Sheet, Field::CmbList, u""), SheetSize},
        MissingRow{"Sheet_NoWidth", 2, With(Sheet, Field::TxtShir, u""), SheetSize},
        MissingRow{"Sheet_NoLength", 2, With(Sheet, Field::TxtDlina, u""), SheetSize},
        MissingRow{"Rif_NoThicknessThoughSizesTyped", 3, With(Rif, Field::CmbRifProfile, u""),
                   SheetSize},
        MissingRow{"Rif_NoWidth", 3, With(Rif, Field::Text1, u""), SheetSize},
        MissingRow{"Rif_NoLength", 3, With(Rif, Field::Text2, u""), SheetSize},
        MissingRow{"Arm_NoSize", 4, With(Arm, Field::CmbArmProfile, u""), NotAll},
        MissingRow{"Arm_NoUnitMass", 4, With(Arm, Field::TxtMassaArm, u""), NotAll},
        MissingRow{"ProfList_NoSheet", 5, With(ProfList, Field::cmbProfList, u""), NotAll},
        MissingRow{"ProfList_NoArea", 5, With(ProfList, Field::txtDlinaProf, u""), NotAll},
        MissingRow{"ProfList_NoUnitMass", 5, With(ProfList, Field::txtMassaProf, u""), NotAll},
        MissingRow{"EmptyCountDoesNotHideIt", 1,
                   With(With(Fason, Field::TxtKolvo, u""), Field::TxtMassaPM, u""), NotAll}),
    RowName{});

struct NotANumberRow {
    const char* name;
    std::int16_t tipProf;
    Inputs inputs;
    Field field;
};

class RasMassaNotANumber : public testing::TestWithParam<NotANumberRow> {};

TEST_P(RasMassaNotANumber, NamesTheFailingOperand) {
    const NotANumberRow& row = GetParam();
    CalcRecord record;
    const CalcOutcome outcome = Calculate(row.tipProf, row.inputs, record);
    const auto* failed = std::get_if<NotANumber>(&outcome);
    ASSERT_NE(failed, nullptr) << "outcome index " << outcome.index();
    EXPECT_EQ(FieldNames[static_cast<std::size_t>(failed->field)],
              FieldNames[static_cast<std::size_t>(row.field)]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RasMassaNotANumber,
    testing::Values(
        NotANumberRow{"Fason_UnitMassLine", 1, With(Fason, Field::TxtMassaPM, u"12.3"),
                      Field::TxtMassaPM},
        NotANumberRow{"Fason_LengthWithPoint", 1, With(Fason, Field::TxtDlinaFas, u"6.5"),
                      Field::TxtDlinaFas},
        NotANumberRow{"Fason_UnitMassReportedBeforeLength", 1,
                      With(With(Fason, Field::TxtDlinaFas, u"x"), Field::TxtMassaPM, u"y"),
                      Field::TxtMassaPM},
        NotANumberRow{"Sheet_Thickness", 2, With(Sheet, Field::CmbList, u"4 мм"), Field::CmbList},
        NotANumberRow{"Sheet_Width", 2, With(Sheet, Field::TxtShir, u"1 000"), Field::TxtShir},
        NotANumberRow{"Sheet_Length", 2, With(Sheet, Field::TxtDlina, u"-"), Field::TxtDlina},
        NotANumberRow{"Rif_UntestedUnitMassEmpty", 3, With(Rif, Field::TxtMassaRif, u""),
                      Field::TxtMassaRif},
        NotANumberRow{"Rif_Length", 3, With(Rif, Field::Text2, u"3,3,3"), Field::Text2},
        NotANumberRow{"Arm_UnitMass", 4, With(Arm, Field::TxtMassaArm, u"n/a"), Field::TxtMassaArm},
        NotANumberRow{"ProfList_AreaOfSpaces", 5, With(ProfList, Field::txtDlinaProf, u"   "),
                      Field::txtDlinaProf},
        NotANumberRow{"ProfList_AreaWithPoint", 5, With(ProfList, Field::txtDlinaProf, u"2.75"),
                      Field::txtDlinaProf},
        NotANumberRow{"Fason_EmptyCount", 1, With(Fason, Field::TxtKolvo, u""), Field::TxtKolvo},
        NotANumberRow{"Sheet_EmptyCount", 2, With(Sheet, Field::TxtKolvo, u""), Field::TxtKolvo},
        NotANumberRow{"Rif_CountOfLetters", 3, With(Rif, Field::TxtKolvo, u"два"), Field::TxtKolvo},
        NotANumberRow{"OperandReportedBeforeCount", 4,
                      With(With(Arm, Field::TxtKolvo, u""), Field::TxtDlinaFas, u"?"),
                      Field::TxtDlinaFas}),
    RowName{});

struct OutOfRangeRow {
    const char* name;
    std::int16_t tipProf;
    Inputs inputs;
};

class RasMassaOutOfRange : public testing::TestWithParam<OutOfRangeRow> {};

TEST_P(RasMassaOutOfRange, ReportsOutOfRange) {
    const OutOfRangeRow& row = GetParam();
    CalcRecord record;
    const CalcOutcome outcome = Calculate(row.tipProf, row.inputs, record);
    EXPECT_TRUE(std::holds_alternative<OutOfRange>(outcome)) << "outcome index " << outcome.index();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RasMassaOutOfRange,
    testing::Values(
        OutOfRangeRow{
            "ProductOverflows", 1,
            With(With(Fason, Field::TxtDlinaFas, u"1E+200"), Field::TxtMassaPM, u"1E+200")},
        OutOfRangeRow{"IntermediateProductOverflows", 2,
                      With(With(Sheet, Field::CmbList, u"1E+300"), Field::TxtShir, u"1E+300")},
        OutOfRangeRow{"InfinityTimesZeroIsNoNumber", 2,
                      With(With(With(Sheet, Field::CmbList, u"1E+300"), Field::TxtShir, u"1E+300"),
                           Field::TxtDlina, u"0")},
        OutOfRangeRow{
            "TotalOverflows", 1,
            With(With(Fason, Field::TxtDlinaFas, u"1E+300"), Field::TxtKolvo, u"1E+300")}),
    RowName{});

TEST(RasMassa, FamilyOutsideOneToFiveDoesNothing) {
    Inputs everything;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        everything.emplace_back(static_cast<Field>(i), u"1");
    }
    for (const std::int16_t tipProf : {0, 6, -1, 32767}) {
        CalcRecord record;
        const CalcOutcome outcome = Calculate(tipProf, everything, record);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(outcome)) << tipProf;
        EXPECT_EQ(record.Kolvo.index(), 0u) << tipProf;
        EXPECT_EQ(record.MassaFmt.index(), 0u) << tipProf;
    }
}

TEST(RasMassa, RecordOfAShapedSection) {
    CalcRecord record;
    ASSERT_TRUE(std::holds_alternative<MassResults>(Calculate(1, Fason, record)));
    EXPECT_EQ(std::get<std::u16string>(record.Dlina), u"6");
    EXPECT_EQ(std::get<std::u16string>(record.MassaPM), u"12,3");
    EXPECT_EQ(std::get<std::u16string>(record.Kolvo), u"2");
    EXPECT_EQ(std::get<std::u16string>(record.MassaFmt), u"73,8000");
    EXPECT_EQ(std::get<double>(record.MassaEl), 73.8);
}

TEST(RasMassa, RecordOfASheetKeepsNoDimensions) {
    CalcRecord record;
    record.Dlina = u"earlier";
    ASSERT_TRUE(std::holds_alternative<MassResults>(Calculate(2, Sheet, record)));
    EXPECT_EQ(std::get<std::u16string>(record.Dlina), u"earlier");
    EXPECT_EQ(record.MassaPM.index(), 0u);
    EXPECT_EQ(std::get<std::u16string>(record.Kolvo), u"5");
    EXPECT_EQ(std::get<std::u16string>(record.MassaFmt), u"31,4940");
    EXPECT_EQ(std::get<double>(record.MassaEl), 31.494);
}

TEST(RasMassa, RecordWhenAConversionFails) {
    CalcRecord operandFails;
    Calculate(5, With(ProfList, Field::txtDlinaProf, u"2.75"), operandFails);
    EXPECT_EQ(std::get<std::u16string>(operandFails.Dlina), u"2.75");
    EXPECT_EQ(std::get<std::u16string>(operandFails.Kolvo), u"2");
    EXPECT_EQ(operandFails.MassaFmt.index(), 0u);
    EXPECT_EQ(operandFails.MassaEl.index(), 0u);

    CalcRecord countFails;
    Calculate(5, With(ProfList, Field::TxtKolvo, u""), countFails);
    EXPECT_EQ(std::get<std::u16string>(countFails.Kolvo), u"");
    EXPECT_EQ(std::get<std::u16string>(countFails.MassaFmt), u"22,8250");
    EXPECT_EQ(std::get<double>(countFails.MassaEl), 22.825);
}

struct RoundRow {
    const char* name;
    double product;
    std::u16string_view massaFmt;
    double massaEl;
};

class RoundMassRecords : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundMassRecords, ThreeDecimalTextAndElementMass) {
    const RoundRow& row = GetParam();
    CalcRecord record;
    const auto outcome = RoundMass(row.product, u"1", record, DecimalComma);
    ASSERT_TRUE(std::holds_alternative<MassResults>(outcome));
    EXPECT_EQ(std::get<std::u16string>(record.MassaFmt), row.massaFmt);
    const double element = std::get<double>(record.MassaEl);
    EXPECT_EQ(element, row.massaEl);
    EXPECT_FALSE(std::signbit(element) && element == 0.0) << "element mass is -0";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundMassRecords,
    testing::Values(RoundRow{"LastBitAboveRoundsDown", 73.80000000000001, u"73,8000", 73.8},
                    RoundRow{"JustBelowRoundsUp", 412.19999999999993, u"412,2000", 412.2},
                    RoundRow{"TieOnFifteenDigits", 2.0005, u"2,0010", 2.001},
                    RoundRow{"NegativeTie", -12.3456, u"-12,3460", -12.346},
                    RoundRow{"Zero", 0.0, u"0,0000", 0.0},
                    RoundRow{"MinusZero", -0.0, u"0,0000", 0.0},
                    RoundRow{"NegativeRoundsToUnsignedZero", -0.0001, u"0,0000", 0.0},
                    RoundRow{"FourthDecimalTieAtTheSmallEnd", 0.0005, u"0,0010", 0.001},
                    RoundRow{"CarryIntoNewDigit", 999.9995, u"1000,0000", 1000.0},
                    RoundRow{"FifteenDigitsOnly", 123456789012345.67, u"123456789012346,0000",
                             123456789012346.0},
                    RoundRow{"LargeWholeNumber", 1e20, u"100000000000000000000,0000", 1e20}),
    RowName{});

TEST(RoundMass, BeyondTheLargestDoubleAfterRounding) {
    CalcRecord record;
    const auto outcome = RoundMass(std::numeric_limits<double>::max(), u"1", record, DecimalComma);
    EXPECT_TRUE(std::holds_alternative<OutOfRange>(outcome));
}

TEST(RoundMass, NonFiniteProduct) {
    CalcRecord record;
    for (const double product :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::holds_alternative<OutOfRange>(RoundMass(product, u"1", record, u',')));
    }
    EXPECT_EQ(record.MassaFmt.index(), 0u);
}

} // namespace
} // namespace tarven
