// Tests of the calculation by mass: worked examples, whole pieces of exact masses, agreement
// with CalculateMass, the messages, and the mass of a square metre of flat sheet.
#include "tarven/calc/by_mass.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
#include "tests/support/row_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarven {
namespace {

using Piece = std::vector<std::pair<Input, std::u16string_view>>;

// Turns a table row into the inputs of CalculateByMass. The size is not set here, as only sizes by
// dimensions need it; DesignatedInputs adds it.
ByMassInputs MakeInputs(std::u16string_view unitMass, std::u16string_view mass, MassUnit unit,
                        const Piece& piece) {
    ByMassInputs inputs;
    inputs.unitMass = unitMass;
    inputs.mass = mass;
    inputs.massUnit = unit;
    // Inputs the piece does not name keep their initial state, so an empty piece means that no
    // piece size was given.
    for (const auto& [input, text] : piece) {
        inputs.piece[input] = text;
    }
    return inputs;
}

// The expected figures for whole pieces. For 2000 kg in bars of 44,109 kg they are 45 pieces, 45 ×
// 44,109 = 1984,905 kg, 15,095 kg left over, and 1000 / 44,109 = 22,671 pieces a tonne.
struct PieceTexts {
    std::u16string_view count;
    std::u16string_view mass;
    // What is left of the given mass after the whole pieces, and so less than the mass of one
    // piece. With no whole piece it is the entire mass, as for 40 kg of bars of 44,109 kg.
    std::u16string_view remainder;
    // Keeps its decimals, unlike the count: it is a ratio that depends on the piece alone and not
    // on the mass entered.
    std::u16string_view perTonne;
};

// One calculation by mass with its expected texts. Two suites share these rows: one checks the
// texts, the other weighs the pieces again with CalculateMass.
struct ResultRow {
    const char* name;
    Family family;
    std::u16string_view unitMass; // flat sheet: the thickness
    std::u16string_view mass;
    MassUnit unit;
    Piece piece;
    // Metres for a section or a bar, square metres for the three kinds of sheet.
    std::u16string_view extent;
    std::u16string_view extentPerTonne;
    // Empty when the row gives no piece size, in which case the results must hold no pieces
    // either.
    std::optional<PieceTexts> pieces;
};

// Both suites calculate through this function, so the count weighed again in the second comes from
// the same inputs as the texts checked in the first.
ByMassOutcome Calculate(const ResultRow& row) {
    return CalculateByMass(row.family, MakeInputs(row.unitMass, row.mass, row.unit, row.piece),
                           DecimalComma);
}

class ByMassResultsTable : public testing::TestWithParam<ResultRow> {};

TEST_P(ByMassResultsTable, ExtentPerTonneAndPieces) {
    const ResultRow& row = GetParam();
    const ByMassOutcome outcome = Calculate(row);
    const auto* results = std::get_if<ByMassResults>(&outcome);
    // The streamed part is evaluated only when the assertion fails. The outcome then holds a
    // ByMassError, so the std::get in it finds one.
    ASSERT_NE(results, nullptr) << "error in field "
                                << static_cast<int>(std::get<ByMassError>(outcome).field);
    EXPECT_EQ(results->extentText, row.extent);
    EXPECT_EQ(results->extentPerTonneText, row.extentPerTonne);
    // Both must be present or both absent. This is an assertion because the lines below
    // dereference the two optionals.
    ASSERT_EQ(results->pieces.has_value(), row.pieces.has_value());
    if (!row.pieces) {
        return;
    }
    EXPECT_EQ(results->pieces->countText, row.pieces->count);
    EXPECT_EQ(results->pieces->massText, row.pieces->mass);
    EXPECT_EQ(results->pieces->remainderText, row.pieces->remainder);
    EXPECT_EQ(results->pieces->perTonneText, row.pieces->perTonne);
}

// The list of items weighs the pieces with CalculateMass: the count it is given
// and the piece size must weigh what the calculation by mass said.
class PiecesAgreeWithCalculateMass : public testing::TestWithParam<ResultRow> {};

// Takes the count from the calculation by mass and weighs that many pieces in the ordinary way.
// For the bar of 12 both must use the rounded 10,39 kg: 96 × 10,39 = 997,44, while the unrounded
// 10,3896 would give 997,402.
TEST_P(PiecesAgreeWithCalculateMass, WeighingTheCountOfPieces) {
    const ResultRow& row = GetParam();
    const ByMassOutcome outcome = Calculate(row);
    const auto& pieces = std::get<ByMassResults>(outcome).pieces;
    ASSERT_TRUE(pieces.has_value());
    InputTexts texts;
    // Any text does for the size, as these families are weighed from the unit mass or the
    // thickness and not from the name of the size.
    texts[Input::SizePicked] = u"размер";
    // A flat sheet row keeps its thickness in unitMass, so the text has to go into a different
    // input for that family.
    texts[row.family == Family::FlatSheet ? Input::SheetThickness : Input::UnitMass] = row.unitMass;
    for (const auto& [input, text] : row.piece) {
        texts[input] = text;
    }
    // The count is passed on as the text shown, which must therefore read back as the same number
    // under the decimal comma.
    texts[Input::Count] = pieces->countText;
    const Calculation calculation = CalculateMass(row.family, texts, DecimalComma);
    const auto& mass = std::get<MassResults>(calculation.outcome);
    // The texts are compared, so a difference that shows in the third decimal between the two ways
    // of weighing is caught.
    EXPECT_EQ(mass.totalText, pieces->massText);
}

using enum Family;
constexpr MassUnit Kg = MassUnit::Kilogram;
constexpr MassUnit T = MassUnit::Tonne;
// With no piece size the calculation still gives the extent and the extent per tonne, and leaves
// the pieces out.
const Piece WithoutPiece{};
const Piece Bar11_7{{Input::Length, u"11,7"}};
const Piece Sheet1500x6000{{Input::SheetWidth, u"1500"}, {Input::SheetLength, u"6000"}};

// Worked by hand: the quotient to three decimals half away from zero; the
// pieces M ÷ element mass rounded down, the element mass CalculateMass's
// (3,77 × 11,7 = 44,109 kg; 10 × 1500 × 6000 × 7850 / 10⁹ = 706,5 kg).
const std::vector<ResultRow> WorkedExamples{
    ResultRow{"Angle50x5_2t_InBarsOf11_7m", Section, u"3,77", u"2", T, Bar11_7, u"530,504",
              u"265,252", PieceTexts{u"45", u"1984,905", u"15,095", u"22,671"}},
    ResultRow{"Angle50x5_2000kg_AsTwoTonnes", Section, u"3,77", u"2000", Kg, Bar11_7, u"530,504",
              u"265,252", PieceTexts{u"45", u"1984,905", u"15,095", u"22,671"}},
    ResultRow{"Angle50x5_NoPieceSize", Section, u"3,77", u"2", T, WithoutPiece, u"530,504",
              u"265,252", std::nullopt},
    ResultRow{"Angle50x5_LessThanOnePiece", Section, u"3,77", u"40", Kg, Bar11_7, u"10,61",
              u"265,252", PieceTexts{u"0", u"0", u"40", u"22,671"}},
    // 10 mm is 78,5 kg/m²: 5000 / 78,5 = 63,694 m².
    ResultRow{"FlatSheet10mm_5t_1500x6000", FlatSheet, u"10", u"5", T, Sheet1500x6000, u"63,694",
              u"12,739", PieceTexts{u"7", u"4945,5", u"54,5", u"1,415"}},
    // 0,55 mm is 4,3175 kg/m², not 4,318; the sheet 0,55 × 1250 × 2500 is 13,492 kg.
    ResultRow{"FlatSheet0_55mm_1t_1250x2500",
              FlatSheet,
              u"0,55",
              u"1",
              T,
              {{Input::SheetWidth, u"1250"}, {Input::SheetLength, u"2500"}},
              u"231,616",
              u"231,616",
              PieceTexts{u"74", u"998,408", u"1,592", u"74,118"}},
    // 45,8 × 1,5 × 6 = 412,2 kg a sheet.
    ResultRow{"Checkered45_8_1000kg_1500x6000", CheckeredSheet, u"45,8", u"1000", Kg,
              Sheet1500x6000, u"21,834", u"21,834", PieceTexts{u"2", u"824,4", u"175,6", u"2,426"}},
    // 0,888 × 11,7 = 10,3896, weighed as 10,39 kg a bar.
    ResultRow{"Bar12_1t_InBarsOf11_7m", Bar, u"0,888", u"1", T, Bar11_7, u"1126,126", u"1126,126",
              PieceTexts{u"96", u"997,44", u"2,56", u"96,246"}},
    // 8,3 × 2,75 = 22,825 kg a sheet.
    ResultRow{"Profiled8_3_500kg_2_75m2", ProfiledSheet, u"8,3", u"500", Kg,
              Piece{{Input::Area, u"2,75"}}, u"60,241", u"120,482",
              PieceTexts{u"21", u"479,325", u"20,675", u"43,812"}},
    ResultRow{"MassWithSpacesAround", Section, u"3,77", u" 2 ", T, Bar11_7, u"530,504", u"265,252",
              PieceTexts{u"45", u"1984,905", u"15,095", u"22,671"}}};

// A mass of exactly N pieces: M ÷ element mass in doubles lands just below N
// for each of these (220,545 / 44,109 is 4,999999999999999), and 15 digits
// make it N again.
const std::vector<ResultRow> ExactMultiples{
    ResultRow{"FiveAngleBarsInKg", Section, u"3,77", u"220,545", Kg, Bar11_7, u"58,5", u"265,252",
              PieceTexts{u"5", u"220,545", u"0", u"22,671"}},
    ResultRow{"TenAngleBarsInTonnes", Section, u"3,77", u"0,44109", T, Bar11_7, u"117", u"265,252",
              PieceTexts{u"10", u"441,09", u"0", u"22,671"}},
    ResultRow{"TwentyAngleBarsInTonnes", Section, u"3,77", u"0,88218", T, Bar11_7, u"234",
              u"265,252", PieceTexts{u"20", u"882,18", u"0", u"22,671"}},
    ResultRow{"ThirteenReinforcingBars", Bar, u"0,888", u"135,07", Kg, Bar11_7, u"152,106",
              u"1126,126", PieceTexts{u"13", u"135,07", u"0", u"96,246"}},
    // 8 × 1500 × 6000 × 7850 / 10⁹ = 565,2 kg a sheet; 62,8 kg/m².
    ResultRow{"ThreeFlatSheetsInTonnes", FlatSheet, u"8", u"1,6956", T, Sheet1500x6000, u"27",
              u"15,924", PieceTexts{u"3", u"1695,6", u"0", u"1,769"}},
    // 3,77 × 11,7 = 44,109 kg; 44,1095 kg leaves 0,0005 kg, half a thousandth,
    // which the doubles' difference puts at 0,000499999999995282.
    ResultRow{"RemainderAtATie", Section, u"3,77", u"44,1095", Kg, Bar11_7, u"11,7", u"265,252",
              PieceTexts{u"1", u"44,109", u"0,001", u"22,671"}},
    ResultRow{"RemainderAtATieInTonnes", Section, u"3,77", u"0,0441095", T, Bar11_7, u"11,7",
              u"265,252", PieceTexts{u"1", u"44,109", u"0,001", u"22,671"}}};

// Keeps the rows that have a piece size, in their order. A row without one has no count to weigh,
// and PiecesAgreeWithCalculateMass would fail on it at its first assertion.
std::vector<ResultRow> WithPieces(const std::vector<ResultRow>& rows) {
    std::vector<ResultRow> withPieces;
    for (const ResultRow& row : rows) {
        if (row.pieces) {
            withPieces.push_back(row);
        }
    }
    return withPieces;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ByMassResultsTable, testing::ValuesIn(WorkedExamples),
                         RowName{});
INSTANTIATE_TEST_SUITE_P(ExactMultiples, ByMassResultsTable, testing::ValuesIn(ExactMultiples),
                         RowName{});
// Angle50x5_LessThanOnePiece stays among these rows: its count is 0, and CalculateMass must accept
// that and give a total of 0.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, PiecesAgreeWithCalculateMass,
                         testing::ValuesIn(WithPieces(WorkedExamples)), RowName{});
// Every row of this table has pieces today; the filter keeps a later row without them from failing
// here.
INSTANTIATE_TEST_SUITE_P(ExactMultiples, PiecesAgreeWithCalculateMass,
                         testing::ValuesIn(WithPieces(ExactMultiples)), RowName{});

// A size by its dimensions: picked as its designation with its density and
// its unit mass to 15 digits; a sheet is weighed by the square metre, its
// pieces by the width and length given, each as the main window weighs one.
struct DesignatedRow {
    // The unit mass has to come with its 15 digits. The tube's 29,9808470117381 kg/m gives 179,885
    // kg for 6 m, while the shown 29,98 would give 179,88 and the masses would no longer agree
    // with those of the list.
    ResultRow row;               // unitMass: as the pick gives it
    std::u16string_view size;    // the pick's designation
    // For a sheet it carries the width and length of the piece, not those of the pick. It is empty
    // in the row without a piece size, where the test returns before comparing it.
    std::u16string_view weighed; // the designation the list is given for the pieces
};

// Adds the designation to the ordinary inputs. The family alone does not tell a sheet from a tube
// here, so the size has to.
ByMassInputs DesignatedInputs(const DesignatedRow& d) {
    ByMassInputs inputs = MakeInputs(d.row.unitMass, d.row.mass, d.row.unit, d.row.piece);
    inputs.size = d.size;
    return inputs;
}

class ByMassOfDesignatedSizes : public testing::TestWithParam<DesignatedRow> {};

// Goes the whole way from the mass to the pieces and back: the results are checked first, then the
// inputs made for the list, and last the mass that CalculateMass finds from those inputs.
TEST_P(ByMassOfDesignatedSizes, ResultsAndPiecesAsTheListWeighsThem) {
    const DesignatedRow& d = GetParam();
    const ByMassInputs inputs = DesignatedInputs(d);
    const ByMassOutcome outcome = CalculateByMass(Family::ByDimensions, inputs, DecimalComma);
    const auto* results = std::get_if<ByMassResults>(&outcome);
    // On failure the message of the error is printed, converted to UTF-8 because the texts are
    // UTF-16.
    ASSERT_NE(results, nullptr) << EncodeUtf8(std::get<ByMassError>(outcome).text);
    EXPECT_EQ(results->extentText, d.row.extent);
    EXPECT_EQ(results->extentPerTonneText, d.row.extentPerTonne);
    ASSERT_EQ(results->pieces.has_value(), d.row.pieces.has_value());
    if (!d.row.pieces) {
        return;
    }
    EXPECT_EQ(results->pieces->countText, d.row.pieces->count);
    EXPECT_EQ(results->pieces->massText, d.row.pieces->mass);
    EXPECT_EQ(results->pieces->remainderText, d.row.pieces->remainder);
    EXPECT_EQ(results->pieces->perTonneText, d.row.pieces->perTonne);

    // Makes the inputs CalculateMass needs for the counted pieces. The pick 12x1250x2500 cut into
    // sheets of 1000 × 2000 has to become 12x1000x2000: five such sheets weigh 5 × 188,4 = 942 kg,
    // while five of the picked size would weigh 1471,875 kg.
    const InputTexts texts =
        WholePiecesInputs(Family::ByDimensions, inputs, results->pieces->countText, DecimalComma);
    EXPECT_EQ(texts[Input::SizePicked], d.weighed);
    const Calculation calculation = CalculateMass(Family::ByDimensions, texts, DecimalComma);
    const auto* mass = std::get_if<MassResults>(&calculation.outcome);
    ASSERT_NE(mass, nullptr);
    // The test relies on both calculations rounding the mass of one piece before multiplying it by
    // the count.
    EXPECT_EQ(mass->totalText, results->pieces->massText);
}

const Piece Sheet1250x2500{{Input::SheetWidth, u"1250"}, {Input::SheetLength, u"2500"}};

// 12 mm of steel is 94,2 kg/m², the sheet 1250 × 2500 294,375 kg, one of
// 1000 × 2000 188,4 kg; АМг3 2 mm is 5,32 kg/m², 1500 × 3000 of it 23,94 kg;
// the tube 159 × 8 in 12Х18Н10Т is 29,9808470117381 kg/m, 6 m of it 179,885 kg.
const std::vector<DesignatedRow> DesignatedExamples{
    {{"Sheet12x1250x2500_1t", ByDimensions, u"94,2", u"1", T, Sheet1250x2500, u"10,616", u"10,616",
      PieceTexts{u"3", u"883,125", u"116,875", u"3,397"}},
     u"лист 12x1250x2500, ρ 7850",
     u"лист 12x1250x2500, ρ 7850"},
    {{"Sheet12_InSheetsOf1000x2000",
      ByDimensions,
      u"94,2",
      u"1000",
      Kg,
      {{Input::SheetWidth, u"1000"}, {Input::SheetLength, u"2000"}},
      u"10,616",
      u"10,616",
      PieceTexts{u"5", u"942", u"58", u"5,308"}},
     u"лист 12x1250x2500, ρ 7850",
     u"лист 12x1000x2000, ρ 7850"},
    {{"AluminiumSheet2x1500x3000_500kg", ByDimensions, u"5,32", u"500", Kg,
      Piece{{Input::SheetWidth, u"1500"}, {Input::SheetLength, u"3000"}}, u"93,985", u"187,97",
      PieceTexts{u"20", u"478,8", u"21,2", u"41,771"}},
     u"лист 2x1500x3000, ρ 2660",
     u"лист 2x1500x3000, ρ 2660"},
    {{"SheetWithoutPieceSize", ByDimensions, u"94,2", u"1", T, WithoutPiece, u"10,616", u"10,616",
      std::nullopt},
     u"лист 12x1250x2500, ρ 7850",
     u""},
    {{"StainlessTube159x8_1t_6m", ByDimensions, u"29,9808470117381", u"1", T,
      Piece{{Input::Length, u"6"}}, u"33,355", u"33,355",
      PieceTexts{u"5", u"899,425", u"100,575", u"5,559"}},
     u"труба 159x8, ρ 7900",
     u"труба 159x8, ρ 7900"},
};

// The name sits one level down, in the nested ResultRow, so this lambda takes it from there.
INSTANTIATE_TEST_SUITE_P(Examples, ByMassOfDesignatedSizes, testing::ValuesIn(DesignatedExamples),
                         [](const testing::TestParamInfo<DesignatedRow>& example) {
                             return std::string(example.param.row.name);
                         });

// What a mass of a picked size makes: a length of bars, tubes and sections,
// an area of any sheet.
TEST(ByMassPieceInputs, ASheetByItsDimensionsIsWeighedAsFlatSheet) {
    // Covers the two questions that must agree for a size: which fields describe a piece, and
    // whether its mass is given by the metre or by the square metre.
    struct Row {
        Family family;
        std::u16string_view size;
        std::vector<Input> piece;
        // True goes with a piece described by its length, false with one described by width and
        // length or by area.
        bool byMetre;
    };
    // The size is read only under ByDimensions: the same sheet designation under Section still
    // asks for a length. An empty size under ByDimensions also counts as one weighed by the metre,
    // so the length is asked for before anything is picked.
    const Row rows[] = {
        {ByDimensions,
         u"лист 12x1250x2500, ρ 7850",
         {Input::SheetWidth, Input::SheetLength},
         false},
        {ByDimensions, u"труба 159x8, ρ 7850", {Input::Length}, true},
        {ByDimensions, u"круг 47, ρ 2700", {Input::Length}, true},
        {ByDimensions, u"", {Input::Length}, true},
        {FlatSheet, u"12,0", {Input::SheetWidth, Input::SheetLength}, false},
        {ProfiledSheet, u"С8-1150-0,6", {Input::Area}, false},
        {Section, u"лист 12x1250x2500, ρ 7850", {Input::Length}, true},
    };
    for (const Row& row : rows) {
        const std::span<const Input> piece = PieceInputsOfSize(row.family, row.size);
        // std::span has no equality operator, so its elements are copied into a vector to be
        // compared, order included.
        EXPECT_EQ(std::vector<Input>(piece.begin(), piece.end()), row.piece)
            << EncodeUtf8(row.size);
        EXPECT_EQ(SizeWeighedByMetre(row.family, row.size), row.byMetre) << EncodeUtf8(row.size);
    }
}

TEST(ByMassExactMultiples, TheDoubleQuotientsFallShortOfTheWholeNumber) {
    // Keeps the rows above honest: with a plain floor they would count one
    // less. The tonnes are 441,09, 882,18 and 1695,6 kg to 15 digits.
    EXPECT_LT(220.545 / 44.109, 5.0);
    // The divisors are element masses already rounded to three decimals, as the calculation uses
    // them. Ten bars of 44,109 kg are exactly 441,09 kg on paper.
    EXPECT_LT(441.09 / 44.109, 10.0);
    EXPECT_LT(882.18 / 44.109, 20.0);
    // A bar of 3-decimal mass 10,39 kg stands for 0,888 × 11,7 = 10,3896 kg, and 13 × 10,39 =
    // 135,07.
    EXPECT_LT(135.07 / 10.39, 13.0);
    // 3 × 565,2 = 1695,6 kg, the 1,6956 t of ThreeFlatSheetsInTonnes.
    EXPECT_LT(1695.6 / 565.2, 3.0);
}

// An input that must be refused, with the field and the message expected. A few rows hold two
// faults on purpose, to fix which of them is reported.
struct ErrorRow {
    const char* name;
    Family family;
    std::u16string_view unitMass;
    std::u16string_view mass;
    MassUnit unit;
    Piece piece;
    // Tells which part of the input is at fault; Result stands for inputs that are valid one by
    // one but lead to a number too large to give.
    ByMassField field;
    Input pieceInput; // compared for ByMassField::Piece only
    std::u16string_view text;
};

class ByMassErrors : public testing::TestWithParam<ErrorRow> {};

// The message and the field are both compared, since one message can serve two fields: a missing
// sheet width and a missing sheet length read alike.
TEST_P(ByMassErrors, MessageAndField) {
    const ErrorRow& row = GetParam();
    const ByMassOutcome outcome = CalculateByMass(
        row.family, MakeInputs(row.unitMass, row.mass, row.unit, row.piece), DecimalComma);
    const auto* error = std::get_if<ByMassError>(&outcome);
    // The word is printed when results came back where an error was expected.
    ASSERT_NE(error, nullptr) << "calculated";
    EXPECT_EQ(error->text, row.text);
    EXPECT_EQ(error->field, row.field);
    // For errors elsewhere the piece input has no meaning, and the row holds only a filler for it.
    if (row.field == ByMassField::Piece) {
        EXPECT_EQ(error->pieceInput, row.pieceInput);
    }
}

constexpr ByMassField MassField = ByMassField::Mass;
constexpr ByMassField PieceField = ByMassField::Piece;
// Used for the flat sheet's thickness as well, which travels in the same field as the unit mass.
constexpr ByMassField CatalogueField = ByMassField::UnitMass;
constexpr ByMassField ResultField = ByMassField::Result;
// Fills the pieceInput of rows whose field is not Piece. The test does not compare it there, so
// its value does not matter.
constexpr Input NotRead = Input::Length;

// Spaces alone count as empty, and a point is not a decimal separator here. 1E-400 is below the
// smallest double and reads as 0, so it gets the message for zero and not the one for text that is
// no number. The last row has a bad length too, which shows that the mass is checked before the
// piece.
INSTANTIATE_TEST_SUITE_P(
    Mass, ByMassErrors,
    testing::Values(ErrorRow{"Empty", Section, u"3,77", u"", T, Bar11_7, MassField, NotRead,
                             u"Введите массу"},
                    ErrorRow{"Spaces", Section, u"3,77", u"  ", Kg, WithoutPiece, MassField,
                             NotRead, u"Введите массу"},
                    ErrorRow{"Letters", Section, u"3,77", u"две", T, WithoutPiece, MassField,
                             NotRead, u"Масса должна быть числом"},
                    ErrorRow{"WithAPoint", Bar, u"0,888", u"2.5", T, WithoutPiece, MassField,
                             NotRead, u"Масса должна быть числом"},
                    ErrorRow{"Zero", Section, u"3,77", u"0", T, WithoutPiece, MassField, NotRead,
                             u"Масса должна быть больше нуля"},
                    ErrorRow{"MinusZero", Section, u"3,77", u"-0", Kg, WithoutPiece, MassField,
                             NotRead, u"Масса должна быть больше нуля"},
                    ErrorRow{"Negative", FlatSheet, u"10", u"-2", T, WithoutPiece, MassField,
                             NotRead, u"Масса должна быть больше нуля"},
                    ErrorRow{"TooSmallForADoubleIsZero", Section, u"3,77", u"1E-400", Kg,
                             WithoutPiece, MassField, NotRead, u"Масса должна быть больше нуля"},
                    ErrorRow{"ReportedBeforeThePiece", Section, u"3,77", u"", Kg,
                             Piece{{Input::Length, u"x"}}, MassField, NotRead, u"Введите массу"}),
    RowName{});

// An empty unit mass has a message of its own; otherwise the message quotes the text as it was
// given. The thickness 1E+306 can be read, but FlatSheetMassPerSquareMetre has no value for it, so
// it is refused as well. The last row also leaves the mass empty: with the table above, this fixes
// the order as unit mass, then mass, then piece.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ByMassErrors,
    testing::Values(
        ErrorRow{"UnitMassZero", Section, u"0", u"2", T, WithoutPiece, CatalogueField, NotRead,
                 u"В справочнике указана неверная масса: «0»"},
        ErrorRow{"UnitMassNegative", Bar, u"-0,888", u"2", T, WithoutPiece, CatalogueField, NotRead,
                 u"В справочнике указана неверная масса: «-0,888»"},
        ErrorRow{"UnitMassWithAPoint", CheckeredSheet, u"45.8", u"2", T, WithoutPiece,
                 CatalogueField, NotRead, u"В справочнике указана неверная масса: «45.8»"},
        ErrorRow{"UnitMassEmpty", ProfiledSheet, u"", u"2", T, WithoutPiece, CatalogueField,
                 NotRead, u"В справочнике не указана масса"},
        ErrorRow{"UnitMassBeyondADouble", Section, u"1E+400", u"2", T, WithoutPiece, CatalogueField,
                 NotRead, u"В справочнике указана неверная масса: «1E+400»"},
        ErrorRow{"ThicknessZero", FlatSheet, u"0", u"2", T, WithoutPiece, CatalogueField, NotRead,
                 u"В справочнике указана неверная масса: «0»"},
        ErrorRow{"ThicknessWhoseSquareMetreWeighsBeyondADouble", FlatSheet, u"1E+306", u"2", T,
                 WithoutPiece, CatalogueField, NotRead,
                 u"В справочнике указана неверная масса: «1E+306»"},
        ErrorRow{"ReportedBeforeTheMass", Section, u"?", u"", T, WithoutPiece, CatalogueField,
                 NotRead, u"В справочнике указана неверная масса: «?»"}),
    RowName{});

// A width that is not given at all and a length of one space are both treated as missing, and the
// error names the one that is. A space inside a number, as in 1 500, makes it no number. A piece
// whose mass rounds to 0 must be refused because that mass is the divisor for the count.
INSTANTIATE_TEST_SUITE_P(
    PieceSize, ByMassErrors,
    testing::Values(
        ErrorRow{"LengthZero", Section, u"3,77", u"2", T, Piece{{Input::Length, u"0"}}, PieceField,
                 Input::Length, u"Длина должна быть больше нуля"},
        ErrorRow{"LengthNegative", Bar, u"0,888", u"2", T, Piece{{Input::Length, u"-11,7"}},
                 PieceField, Input::Length, u"Длина должна быть больше нуля"},
        ErrorRow{"LengthWithAPoint", Section, u"3,77", u"2", T, Piece{{Input::Length, u"11.7"}},
                 PieceField, Input::Length, u"Длина должна быть числом"},
        ErrorRow{"SheetLengthMissing",
                 FlatSheet,
                 u"10",
                 u"5",
                 T,
                 {{Input::SheetWidth, u"1500"}, {Input::SheetLength, u" "}},
                 PieceField,
                 Input::SheetLength,
                 u"Введите размеры листа"},
        ErrorRow{"SheetWidthMissing", CheckeredSheet, u"45,8", u"5", T,
                 Piece{{Input::SheetLength, u"6000"}}, PieceField, Input::SheetWidth,
                 u"Введите размеры листа"},
        ErrorRow{"SheetWidthNotANumber",
                 FlatSheet,
                 u"10",
                 u"5",
                 T,
                 {{Input::SheetWidth, u"1 500"}, {Input::SheetLength, u"6000"}},
                 PieceField,
                 Input::SheetWidth,
                 u"Ширина листа должна быть числом"},
        ErrorRow{"SheetLengthZero",
                 CheckeredSheet,
                 u"45,8",
                 u"5",
                 T,
                 {{Input::SheetWidth, u"1500"}, {Input::SheetLength, u"0"}},
                 PieceField,
                 Input::SheetLength,
                 u"Длина листа должна быть больше нуля"},
        ErrorRow{"AreaNegative", ProfiledSheet, u"8,3", u"500", Kg, Piece{{Input::Area, u"-2"}},
                 PieceField, Input::Area, u"Площадь листа должна быть больше нуля"},
        ErrorRow{"AreaNotANumber", ProfiledSheet, u"8,3", u"500", Kg,
                 Piece{{Input::Area, u"2,7,5"}}, PieceField, Input::Area,
                 u"Площадь листа должна быть числом"},
        // 3,77 × 0,0001 = 0,000377 kg, which the element mass rounds to 0.
        ErrorRow{"PieceWeighsNothing", Section, u"3,77", u"2", T, Piece{{Input::Length, u"0,0001"}},
                 PieceField, Input::Length, u"Масса одного элемента меньше 0,0005 кг"}),
    RowName{});

// The largest double is about 1,8E+308. 1E+306 t is 1E+309 kg, 1E+300 / 1E-10 is 1E+310 m, and a
// bar of 1E+308 m would weigh 3,77E+308 kg. In ExtentPerTonne the extent of 1 kg is 1E+306 m and
// fits, but that of 1000 kg does not.
INSTANTIATE_TEST_SUITE_P(
    BeyondADouble, ByMassErrors,
    testing::Values(ErrorRow{"MassInTonnes", Section, u"3,77", u"1E+306", T, WithoutPiece,
                             ResultField, NotRead, u"Слишком большой результат"},
                    ErrorRow{"Extent", Section, u"1E-10", u"1E+300", Kg, WithoutPiece, ResultField,
                             NotRead, u"Слишком большой результат"},
                    ErrorRow{"AreaOfANearlyZeroThickness", FlatSheet, u"1E-320", u"2", T,
                             WithoutPiece, ResultField, NotRead, u"Слишком большой результат"},
                    ErrorRow{"ExtentPerTonne", Section, u"1E-306", u"1", Kg, WithoutPiece,
                             ResultField, NotRead, u"Слишком большой результат"},
                    ErrorRow{"PieceMass", Section, u"3,77", u"2", T,
                             Piece{{Input::Length, u"1E+308"}}, ResultField, NotRead,
                             u"Слишком большой результат"},
                    // 1E+306 kg of 4 g pieces are 2,5E+308 pieces; the length
                    // of 2,7E+305 m is refused first, for its digits.
                    ErrorRow{"Pieces", Section, u"3,77", u"1E+306", Kg,
                             Piece{{Input::Length, u"0,001"}}, ResultField, NotRead,
                             u"Слишком большое значение для расчёта"}),
    RowName{});

// Within a double but beyond 15 digits: these would show a remainder above
// one piece, a count rounded up or masses without their thousandths.
INSTANTIATE_TEST_SUITE_P(
    BeyondFifteenDigits, ByMassErrors,
    testing::Values(
        // 1E+16 t of 0,89 kg/m bars of 1 m: 1,1E+19 pieces.
        ErrorRow{"PiecesOfAHugeMass", Bar, u"0,89", u"1E+16", T, Piece{{Input::Length, u"1"}},
                 ResultField, NotRead, u"Слишком большое значение для расчёта"},
        // 20000000000006,98 pieces, which 15 digits would count as ...07.
        ErrorRow{"CountRoundedUp", Section, u"3,77", u"882180000000308", Kg, Bar11_7, ResultField,
                 NotRead, u"Слишком большое значение для расчёта"},
        ErrorRow{"PiecesMassOfTrillionKg", Section, u"3,77", u"1,4E+9", T, Bar11_7, ResultField,
                 NotRead, u"Слишком большое значение для расчёта"},
        ErrorRow{"ExtentOfTrillionMetres", Bar, u"0,001", u"1E+6", T, WithoutPiece, ResultField,
                 NotRead, u"Слишком большое значение для расчёта"},
        ErrorRow{"ExtentPerTonneOfTrillionMetres", Bar, u"1E-9", u"1", Kg, WithoutPiece,
                 ResultField, NotRead, u"Слишком большое значение для расчёта"}),
    RowName{});

// The same mass is entered in both units, and the numbers are compared as doubles and not as
// texts. The tonnes therefore have to be brought to kilograms and rounded before anything else is
// worked from them.
TEST(ByMass, KilogramsAndTonnesGiveTheSameNumbers) {
    const Piece bar{{Input::Length, u"12"}};
    const ByMassOutcome inTonnes =
        CalculateByMass(Section, MakeInputs(u"3,77", u"1,1", T, bar), DecimalComma);
    const ByMassOutcome inKg =
        CalculateByMass(Section, MakeInputs(u"3,77", u"1100", Kg, bar), DecimalComma);
    const auto& t = std::get<ByMassResults>(inTonnes);
    const auto& kg = std::get<ByMassResults>(inKg);
    // 1,1 × 1000 is 1100,0000000000002 in doubles: the 15 digits make it 1100.
    EXPECT_EQ(t.extent, kg.extent);
    // A bar of 12 m weighs 3,77 × 12 = 45,24 kg, so 1100 kg make 24 whole bars of 1085,76 kg
    // together.
    EXPECT_EQ(t.pieces->count, kg.pieces->count);
    EXPECT_EQ(t.pieces->mass, kg.pieces->mass);
    EXPECT_EQ(t.pieces->remainder, kg.pieces->remainder);
    EXPECT_EQ(t.pieces->remainderText, u"14,24"); // 1100 − 24 × 45,24
}

// A thickness in millimetres with the kilograms a square metre of it weighs, both as a double and
// as the text shown.
struct SquareMetreRow {
    const char* name;
    double thickness;
    double massPerSquareMetre;
    std::u16string_view text;
};

class FlatSheetSquareMetre : public testing::TestWithParam<SquareMetreRow> {};

// The comparison is exact on purpose. A product such as 0,55 × 7,85 may miss the double nearest to
// 4,3175 by a bit, and the rounding to 15 digits has to bring it back.
TEST_P(FlatSheetSquareMetre, ThicknessTimes7_85ToFifteenDigits) {
    const SquareMetreRow& row = GetParam();
    const std::optional<double> value = FlatSheetMassPerSquareMetre(row.thickness);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, row.massPerSquareMetre);
    // The text keeps the fourth decimal: 4,3175 must not be cut to three decimals as a mass would
    // be, because the extent is divided by it.
    EXPECT_EQ(NumberToText(*value, DecimalComma), row.text);
}

// A thickness of 0 gives 0 here and not an empty result. Refusing it is left to CalculateByMass,
// as the row ThicknessZero shows.
INSTANTIATE_TEST_SUITE_P(Table, FlatSheetSquareMetre,
                         testing::Values(SquareMetreRow{"Ten", 10.0, 78.5, u"78,5"},
                                         SquareMetreRow{"FourDecimals", 0.55, 4.3175, u"4,3175"},
                                         SquareMetreRow{"OneAndAHalf", 1.5, 11.775, u"11,775"},
                                         SquareMetreRow{"Thickest", 160.0, 1256.0, u"1256"},
                                         SquareMetreRow{"Zero", 0.0, 0.0, u"0"}),
                         RowName{});

// The window shows this beside the thickness list: RoundMass of it must be
// what «Вычислить» gives for a sheet of 1000 × 1000 mm.
TEST(FlatSheetSquareMetre, AgreesWithCalculateMassForEveryShippedThickness) {
    // The texts keep their trailing zeros, so 0,40 and 36,0 are read here in that form.
    for (const std::u16string_view thickness :
         {u"0,40", u"0,45", u"0,50", u"0,55", u"0,60", u"0,63", u"0,65", u"0,70", u"0,75",
          u"0,80", u"0,90", u"1,00", u"1,20", u"1,30", u"1,40", u"1,5",  u"1,6",  u"1,8",
          u"2,2",  u"2,5",  u"2,8",  u"3,2",  u"3,5",  u"3,8",  u"3,9",  u"4,5",  u"5,5",
          u"6,5",  u"10,5", u"12,5", u"17,5", u"22,5", u"25,5", u"36,0", u"87,0", u"155,0"}) {
        InputTexts texts;
        // One sheet of 1000 × 1000 mm is exactly one square metre, so its element mass is the mass
        // of a square metre rounded to three decimals.
        texts[Input::SheetThickness] = thickness;
        texts[Input::SheetWidth] = u"1000";
        texts[Input::SheetLength] = u"1000";
        texts[Input::Count] = u"1";
        const Calculation sheet = CalculateMass(Family::FlatSheet, texts, DecimalComma);
        const double element = std::get<MassResults>(sheet.outcome).element;
        // The result of TextToNumber is dereferenced unchecked, which holds because each text in
        // the list is a plain number with a decimal comma.
        const std::optional<double> perSquareMetre =
            FlatSheetMassPerSquareMetre(*TextToNumber(thickness, DecimalComma));
        ASSERT_TRUE(perSquareMetre.has_value());
        // Thickness 0,55 is a tie: 4,3175 must become 4,318 on both sides. The text is copied
        // character by character for the message, which works because it has only digits and a
        // comma.
        EXPECT_EQ(RoundMass(*perSquareMetre), element)
            << std::string(thickness.begin(), thickness.end());
    }
}

// A value that cannot be given comes back as an empty optional and not as infinity, which lets
// CalculateByMass turn it into the message on the unit mass.
TEST(FlatSheetSquareMetre, NothingBeyondTheRangeOfADouble) {
    EXPECT_FALSE(FlatSheetMassPerSquareMetre(1e306).has_value());
    EXPECT_FALSE(FlatSheetMassPerSquareMetre(std::numeric_limits<double>::infinity()).has_value());
}

// The value as double arithmetic leaves it, and the double expected after rounding it to 15
// significant digits.
struct FifteenDigitRow {
    const char* name;
    double value;
    double rounded;
};

class RoundToFifteenDigitsTable : public testing::TestWithParam<FifteenDigitRow> {};

// Checks for equality with the double that the shorter decimal number itself has, which a result
// merely close to it would not meet.
TEST_P(RoundToFifteenDigitsTable, NearestDoubleOfTheFifteenDigits) {
    const FifteenDigitRow& row = GetParam();
    const std::optional<double> rounded = RoundToFifteenDigits(row.value);
    ASSERT_TRUE(rounded.has_value());
    EXPECT_EQ(*rounded, row.rounded);
    // EXPECT_EQ takes −0 and 0 as equal, so the sign bit needs a check of its own. A negative zero
    // could otherwise reach a text as -0.
    EXPECT_FALSE(std::signbit(*rounded) && *rounded == 0.0) << "-0";
}

// The first three rows are the slips this rounding removes: 0.1 + 0.2 is slightly above 0.3, 1.1 ×
// 1000 slightly above 1100, and the quotient slightly below 5. In 1.0000000000000049 the digits
// after the fifteenth are 49, less than half, so it goes down to 1. The smallest subnormal has to
// survive, although it has far less than 15 digits of precision.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundToFifteenDigitsTable,
    testing::Values(FifteenDigitRow{"SumOfTenths", 0.1 + 0.2, 0.3},
                    FifteenDigitRow{"TonnesToKilograms", 1.1 * 1000.0, 1100.0},
                    FifteenDigitRow{"JustBelowAWholeNumber", 220.545 / 44.109, 5.0},
                    FifteenDigitRow{"NegativeKeepsItsSign", -0.1 - 0.2, -0.3},
                    FifteenDigitRow{"MinusZero", -0.0, 0.0},
                    FifteenDigitRow{"SixteenthDigitRounds", 1.0000000000000049, 1.0},
                    FifteenDigitRow{"FifteenDigitsKept", 123456789012345.0, 123456789012345.0},
                    FifteenDigitRow{"Large", 1.234567890123456e40, 1.23456789012346e40},
                    FifteenDigitRow{"SmallestSubnormal", 5e-324, 5e-324}),
    RowName{});

// The largest double is finite, but 1,7976931348623157E+308 goes up to 1,79769313486232E+308 at 15
// digits, which no double can hold. Infinities and NaN have no digits to round.
TEST(RoundToFifteenDigits, NothingBeyondTheRangeOfADouble) {
    for (const double value :
         {std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // The value is printed so that a failure tells which of the four was accepted.
        EXPECT_FALSE(RoundToFifteenDigits(value).has_value()) << value;
    }
}

} // namespace
} // namespace tarven
