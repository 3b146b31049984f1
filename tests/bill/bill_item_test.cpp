// Tests of BillItem: made from a calculation, recalculated on edit, refused edits, cost.
#include "tarven/bill/bill_item.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/items.h"
#include "tests/support/row_name.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tarven {
namespace {

using Texts = std::vector<std::pair<Input, std::u16string_view>>;

// Inputs that are not listed keep the empty text they start with. If an input is listed twice the
// later text wins, and the tests of refused calculations rely on that.
InputTexts Inputs(const Texts& texts) {
    InputTexts inputs;
    for (const auto& [input, text] : texts) {
        inputs[input] = text;
    }
    return inputs;
}

// Six metres of an angle of 3,77 kg/m, two pieces: 22,62 kg each, 45,24 in all.
const Texts AngleInputs{{Input::SizePicked, u"50x50x5"},
                        {Input::UnitMass, u"3,77"},
                        {Input::Length, u"6"},
                        {Input::Count, u"2"}};

// Without an argument the item has no price. At 80000 a tonne it costs 0,04524 × 80000 = 3619,20,
// the figure that the tests of edits start from.
BillItem AngleItem(std::u16string_view price = u"") {
    return Made(BillItem::Make(Family::Section, std::u16string(Angle), u"Ст3сп",
                               Inputs(AngleInputs), std::u16string(price)));
}

TEST(BillItemFromCalculation, TakesExactlyTheCalculationsResultsAndOnlyItsFamilysInputs) {
    // The window's inputs of other families stay behind in its fields.
    InputTexts inputs = Inputs({{Input::SheetThickness, u"4"},
                                {Input::SheetWidth, u"1000"},
                                {Input::SheetLength, u"1003"},
                                {Input::Count, u"5"},
                                {Input::Length, u"6"},
                                {Input::UnitMass, u"3,77"}});
    // The family chooses which inputs count, although the length and the unit mass are filled in
    // as well. If they leaked into the calculation or the item, the checks for empty texts below
    // would fail.
    const Calculation calculation = CalculateMass(Family::FlatSheet, inputs, DecimalComma);
    // A reference into the calculation, which therefore has to outlive it. If the calculation had
    // failed, std::get would throw and end the test here.
    const auto& results = std::get<MassResults>(calculation.outcome);
    const BillItem item =
        Made(BillItem::FromCalculation(calculation, std::u16string(FlatSheetProduct)));

    // The item takes over the texts of the calculation as they are. The sheet weighs 31,494 kg
    // after rounding, and five of them weigh 157,47.
    EXPECT_EQ(item.elementMass(), results.elementText);
    EXPECT_EQ(item.totalMass(), results.totalText);
    EXPECT_EQ(item.Text(BillColumn::TotalMass), u"157,47");
    EXPECT_EQ(item.Text(BillColumn::Family), u"Плоский лист");
    EXPECT_EQ(item.Text(BillColumn::Product), FlatSheetProduct);
    // For a flat sheet the size column shows the thickness.
    EXPECT_EQ(item.Text(BillColumn::Size), u"4");
    EXPECT_EQ(item.Text(BillColumn::SheetWidth), u"1000");
    EXPECT_EQ(item.Text(BillColumn::Length), u"");
    EXPECT_EQ(item.Text(BillColumn::UnitMass), u"");
    // The stored input is checked besides the column shown: a text kept there unseen could come
    // back in a later calculation or in a file.
    EXPECT_EQ(item.inputs()[Input::Length], u"");
    EXPECT_FALSE(item.hasPrice());
    EXPECT_EQ(item.Text(BillColumn::Cost), u"");
}

// A change to the valid angle that spoils it, and the error expected, which pairs a fault with the
// column it belongs to.
struct RefusedRow {
    const char* name;
    Texts inputs;
    ItemError error;
};

class BillItemFromCalculationRefuses : public testing::TestWithParam<RefusedRow> {};

TEST_P(BillItemFromCalculationRefuses, ACalculationWithoutResultsOrWithANegativeInput) {
    const RefusedRow& row = GetParam();
    Texts texts = AngleInputs;
    // The changed inputs go after the valid ones, and Inputs lets the later text win. A table row
    // thus names just the input it spoils, and the rest of the angle stays valid.
    texts.insert(texts.end(), row.inputs.begin(), row.inputs.end());
    const auto made = BillItem::FromCalculation(
        CalculateMass(Family::Section, Inputs(texts), DecimalComma), std::u16string(Angle));
    ASSERT_TRUE(std::holds_alternative<ItemError>(made));
    EXPECT_EQ(std::get<ItemError>(made), row.error);
}

using K = ItemError::Kind;
using F = CalculationFailure;
using C = BillColumn;

// The fault is told at the column where it arises. A count of 1E+307 is itself a valid number, but
// 22,62 × 1E+307 is beyond the range of a double, so the total mass is named and not the count.
INSTANTIATE_TEST_SUITE_P(
    Table, BillItemFromCalculationRefuses,
    testing::Values(
        RefusedRow{"NoSize", {{Input::SizePicked, u""}}, {F::MissingInput, C::Size}},
        RefusedRow{"LengthNotANumber", {{Input::Length, u"abc"}}, {F::NotANumber, C::Length}},
        RefusedRow{"NegativeLength", {{Input::Length, u"-6"}}, {F::Negative, C::Length}},
        RefusedRow{"NegativeCount", {{Input::Count, u"-1"}}, {F::Negative, C::Count}},
        RefusedRow{
            "UnitMassZero", {{Input::UnitMass, u"0"}}, {F::InvalidCatalogueValue, C::UnitMass}},
        RefusedRow{
            "TotalBeyondDoubles", {{Input::Count, u"1E+307"}}, {F::OutOfRange, C::TotalMass}}),
    RowName{});

// The column edited and the column looked at are separate, because an edit has to reach the values
// that depend on it.
struct EditRow {
    const char* name;
    BillColumn column;
    std::u16string_view text;
    BillColumn shown; // a column the edit changes
    std::u16string_view expected;
};

class BillItemEdited : public testing::TestWithParam<EditRow> {};

TEST_P(BillItemEdited, RecalculatesThroughTheCalculation) {
    const EditRow& row = GetParam();
    const BillItem before = AngleItem(u"80000");
    // Edited returns a new item and leaves the one it is called on alone, so the result has to be
    // taken from what it returns.
    const BillItem after = Made(before.Edited(row.column, row.text));
    EXPECT_EQ(after.Text(row.shown), row.expected);
    // The edited item agrees with a calculation of its own inputs.
    const Calculation again = CalculateMass(Family::Section, after.inputs(), DecimalComma);
    // The expected texts of the table look at one column. This check holds the total to the stored
    // inputs after every edit, so an item cannot keep an old mass beside a new length.
    EXPECT_EQ(std::get<MassResults>(again.outcome).totalText, after.totalMass());
}

// Twice the length gives 3,77 × 12 × 2 = 90,48 kg, and three pieces cost 0,06786 × 80000 =
// 5428,80. Typed text is read more freely than a file: a point is taken and shown as a comma, and
// a blank count means zero, while a file with 6.5 or without a count has that line left out. A
// blank price takes the price away, and the cost becomes empty and not zero.
INSTANTIATE_TEST_SUITE_P(
    Table, BillItemEdited,
    testing::Values(
        EditRow{"Length", C::Length, u"12", C::TotalMass, u"90,48"},
        EditRow{"LengthWithAPoint", C::Length, u"2.5", C::Length, u"2,5"},
        EditRow{"LengthWithAPointRecalculates", C::Length, u"2.5", C::ElementMass, u"9,425"},
        EditRow{"Count", C::Count, u"3", C::TotalMass, u"67,86"},
        EditRow{"BlankCountIsZero", C::Count, u" ", C::TotalMass, u"0"},
        EditRow{"CountRecalculatesTheCost", C::Count, u"3", C::Cost, u"5428,80"},
        EditRow{"Price", C::Price, u"100000", C::Cost, u"4524,00"},
        EditRow{"PriceWithAPoint", C::Price, u"100000.5", C::Price, u"100000,5"},
        EditRow{"BlankPriceRemovesIt", C::Price, u"  ", C::Cost, u""},
        EditRow{"SteelGradeTrimmed", C::SteelGrade, u" 09Г2С ", C::SteelGrade, u"09Г2С"},
        // 45,24 kg at 2E+14 roubles a tonne: 13 digits of roubles, the most a cost has.
        EditRow{"PriceAtTheLimit", C::Price, u"2E+14", C::Cost, u"9048000000000,00"}),
    RowName{});

// One character over the limit. The tables hold views of this text and of HundredBolts, so both
// have to live at namespace scope, as long as the tests run.
const std::u16string Characters101(101, u'Ж');
// A hundred characters of two UTF-16 units each.
const std::u16string HundredBolts = [] {
    // The result has 200 units, so it passes a limit counted in characters and would fail one
    // counted in units.
    std::u16string text;
    for (int i = 0; i < 100; ++i) {
        text += u"\U0001F529";
    }
    return text;
}();

struct EditRefusedRow {
    const char* name;
    BillColumn column;
    std::u16string_view text;
    ItemError error;
};

class BillItemEditRefused : public testing::TestWithParam<EditRefusedRow> {};

// An edit is taken whole or not at all: on a fault the caller gets the error in place of an item.
// The old item must still show its mass and its cost afterwards.
TEST_P(BillItemEditRefused, NamesTheFaultAndLeavesTheItem) {
    const EditRefusedRow& row = GetParam();
    const BillItem before = AngleItem(u"80000");
    const auto edited = before.Edited(row.column, row.text);
    ASSERT_TRUE(std::holds_alternative<ItemError>(edited));
    EXPECT_EQ(std::get<ItemError>(edited), row.error);
    EXPECT_EQ(before.Text(C::TotalMass), u"45,24");
    EXPECT_EQ(before.Text(C::Cost), u"3619,20");
}

// A cost may have 13 digits of roubles, which makes 15 with the kopecks: 0,04524 × 3E+14 =
// 1,3572E+13 has 14 and is refused, and the error names the price, the value that was typed. What
// the user may not type at all is told as NotEditable: the size, the unit mass that comes with it,
// calculated masses, and dimensions that the family does not have.
INSTANTIATE_TEST_SUITE_P(
    Table, BillItemEditRefused,
    testing::Values(
        EditRefusedRow{"LengthNotANumber", C::Length, u"abc", {F::NotANumber, C::Length}},
        EditRefusedRow{"LengthTwoSeparators", C::Length, u"1,2,3", {F::NotANumber, C::Length}},
        EditRefusedRow{"LengthNegative", C::Length, u"-6", {F::Negative, C::Length}},
        EditRefusedRow{"CountNegative", C::Count, u"-2", {F::Negative, C::Count}},
        EditRefusedRow{"CountBeyondDoubles", C::Count, u"1E+307", {F::OutOfRange, C::TotalMass}},
        EditRefusedRow{"PriceNotANumber", C::Price, u"дорого", {F::NotANumber, C::Price}},
        EditRefusedRow{"PriceNegative", C::Price, u"-1", {F::Negative, C::Price}},
        EditRefusedRow{"PriceOf1e308", C::Price, u"1e308", {K::TooLarge, C::Price}},
        EditRefusedRow{"CostOf14RoubleDigits", C::Price, u"3E+14", {K::TooLarge, C::Price}},
        EditRefusedRow{"GradeWithATab", C::SteelGrade, u"С\t255", {K::BadText, C::SteelGrade}},
        EditRefusedRow{"GradeWithALineFeed", C::SteelGrade, u"С\n255", {K::BadText, C::SteelGrade}},
        EditRefusedRow{
            "GradeOf101Characters", C::SteelGrade, Characters101, {K::BadText, C::SteelGrade}},
        EditRefusedRow{
            "UnitMassComesWithTheSize", C::UnitMass, u"4", {K::NotEditable, C::UnitMass}},
        EditRefusedRow{"Size", C::Size, u"63x63x5", {K::NotEditable, C::Size}},
        EditRefusedRow{
            "SheetWidthOfASection", C::SheetWidth, u"1000", {K::NotEditable, C::SheetWidth}},
        EditRefusedRow{"Mass", C::TotalMass, u"1", {K::NotEditable, C::TotalMass}}),
    RowName{});

// A piece by its dimensions takes a new length, weighed again from its size;
// a sheet by its dimensions has no length of a piece to edit, only its count.
TEST(BillItemEdited, APieceByItsDimensionsByLengthOnlyWhereItHasOne) {
    const auto item = [](std::u16string_view size, std::u16string_view length) {
        return Made(BillItem::Make(
            Family::ByDimensions, u"изделие", u"",
            Inputs({{Input::SizePicked, size}, {Input::Length, length}, {Input::Count, u"2"}}),
            u""));
    };
    // The unit mass is about 29,98085 kg, so 3 m weigh 89,94254 kg, kept as 89,943, and two pieces
    // weigh 179,886. Rounding after the multiplication would give 179,885, so the expected text
    // also fixes the order of the steps.
    const BillItem tube = item(u"труба 159x8, ρ 7900", u"6");
    EXPECT_TRUE(tube.IsEditable(C::Length));
    EXPECT_EQ(Made(tube.Edited(C::Length, u"3")).totalMass(), u"179,886");

    const BillItem sheet = item(u"лист 12x1250x2500, ρ 7850", u"");
    // The length is blank and is no fault here, since the size holds all three dimensions: one
    // sheet weighs 294,375 kg and two weigh 588,75.
    EXPECT_EQ(sheet.totalMass(), u"588,75");
    EXPECT_FALSE(sheet.IsEditable(C::Length));
    // IsEditable and Edited have to agree: a column reported as closed must also refuse the edit,
    // so that a caller that does not ask first cannot change it.
    const auto edited = sheet.Edited(C::Length, u"6");
    ASSERT_TRUE(std::holds_alternative<ItemError>(edited));
    EXPECT_EQ(std::get<ItemError>(edited), (ItemError{K::NotEditable, C::Length}));
    EXPECT_TRUE(sheet.IsEditable(C::Count));
    EXPECT_EQ(Made(sheet.Edited(C::Count, u"4")).totalMass(), u"1177,5");
}

// The flag lineFeeds tells whether the text may have several lines, as an entry may and a grade
// may not.
struct TextRow {
    const char* name;
    std::u16string_view text;
    bool lineFeeds;
    bool taken;
};

class ItemText : public testing::TestWithParam<TextRow> {};

TEST_P(ItemText, TakesWhatEveryTableAndFileKeepsWhole) {
    EXPECT_EQ(IsItemText(GetParam().text, GetParam().lineFeeds), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ItemText,
    testing::Values(TextRow{"Empty", u"", false, true}, TextRow{"Cyrillic", u"09Г2С", false, true},
                    TextRow{"OutsideTheBmp", u"\U0001F529", false, true},
                    TextRow{"Nul", std::u16string_view(u"С\0X", 3), false, false},
                    TextRow{"Delete", u"С\x7F", false, false},
                    TextRow{"C1Control", u"С\x85", false, false},
                    TextRow{"LineFeedOfAnEntry", u"две\nстроки", true, true},
                    TextRow{"LineFeedOfAGrade", u"две\nстроки", false, false},
                    TextRow{"CarriageReturn", u"две\rстроки", true, false},
                    TextRow{"ByteOrderMarkSwapped", u"\uFFFE\uFFFFX", false, false},
                    TextRow{"NoncharacterOfArabicForms", u"\uFDD0", false, false},
                    TextRow{"NoncharacterOutsideTheBmp", u"\U0010FFFF", false, false},
                    TextRow{"LoneHighSurrogate", std::u16string_view(u"\xD800X", 2), false, false},
                    TextRow{"LoneLowSurrogate", std::u16string_view(u"\xDC00", 1), false, false},
                    TextRow{"HundredCharacters", std::u16string_view(Characters101).substr(1),
                            false, true},
                    TextRow{"HundredAndOneCharacters", Characters101, false, false},
                    TextRow{"HundredCharactersOutsideTheBmp", HundredBolts, false, true}),
    RowName{});

// The rule of an item's text, character by character.
bool IsItemTextByItsRule(std::u16string_view text, bool lineFeeds) {
    // A second, plain statement of the rule to compare IsItemText with. It goes one character at a
    // time and has no shortcuts, so it should stay this simple when the tested function changes.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++characters) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        // A high surrogate is joined with the low one after it, and the size is checked first so
        // that one at the end reads nothing past the text. Advancing i here and again in the loop
        // makes the pair one character. For example 0xD83D and 0xDD29 give 0x10000 + 0xF400 +
        // 0x129 = 0x1F529.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Reached by a low surrogate without a high one before it and by a high one without a
            // low one after it.
            return false;
        }
        // The mask finds the last two code points of each plane, so 0x10FFFF is caught as well as
        // 0xFFFE. It works on the joined character, which is why pairs are put together first.
        const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (noncharacter || (control && !(lineFeeds && c == u'\n'))) {
            return false;
        }
    }
    // Pairs have been counted once, so the limit is one of characters.
    return characters <= ItemTextLimit;
}

// Most texts are told four units at a time: at every place among the four
// and at every length about the limit, a unit at the bounds of what is
// printable decides as the rule does.
TEST(ItemTextRule, IsTakenByItsRuleWhereverItsUnitsLie) {
    // Most of the values stand in pairs on the two sides of a bound, such as 0x7E and 0x7F or
    // 0xD7FF and 0xD800, so a comparison that is off by one gives a wrong answer for one of the
    // two. Surrogates may also fall next to each other and form valid pairs.
    constexpr std::array<char16_t, 21> Bounds{
        0x1F,   0x20,   0x7E,   0x7F,   0x9F,   0xA0,   0x41F,  0x7FFF, 0x8000, 0xD7FF, 0xD800,
        0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFDD0, 0xFDEF, 0xFFFE, 0xFFFF, u'\n',  u'\r'};
    constexpr std::u16string_view Printable = u"09Г2С Ст3сп ГОСТ x,";
    // The seed is fixed and the numbers are reduced with the remainder, not with a library
    // distribution, whose results differ between implementations. The same texts are therefore
    // tried on each run, and a failing trial can be repeated by its number.
    std::mt19937_64 random(23);
    for (int trial = 0; trial < 40'000; ++trial) {
        // About a third of the texts have 95 to 106 units, around the limit of 100, and the others
        // 0 to 11. The short ones include texts with fewer than four units and those with a
        // remainder after a group of four.
        const std::size_t length = random() % 3 == 0 ? 95 + random() % 12 : random() % 12;
        std::u16string text;
        for (std::size_t u = 0; u < length; ++u) {
            // One unit in eight or so comes from the bounds, so in a short text it often stands
            // alone among printable ones and decides the answer by itself.
            text.push_back(random() % 8 == 0 ? Bounds[random() % Bounds.size()]
                                             : Printable[random() % Printable.size()]);
        }
        const bool lineFeeds = random() % 2 == 0;
        // ASSERT stops at the first difference, so one mistake does not print thousands of
        // failures.
        ASSERT_EQ(IsItemText(text, lineFeeds), IsItemTextByItsRule(text, lineFeeds))
            << "trial " << trial << ", length " << length;
    }
}

// The mass is the total of the row in kilograms and the price is per tonne, so the exact cost is
// their product divided by 1000.
struct CostRow {
    const char* name;
    std::u16string_view kilograms;
    std::u16string_view price;
    std::u16string_view cost;
};

class BillItemCost : public testing::TestWithParam<CostRow> {};

TEST_P(BillItemCost, IsTheExactTonnesTimesThePriceToKopecksHalfAwayFromZero) {
    const CostRow& row = GetParam();
    const BillItem item = SectionOf(row.kilograms, Angle, u"", row.price);
    EXPECT_EQ(item.Text(C::Cost), row.cost);
}

// 1 kg at 15 a tonne costs exactly 0,015 and is rounded up to 0,02; the double nearest to 0,015
// lies just below it and would give 0,01. 1,234567 t × 85000 = 104938,195 is such a tie with a
// large amount. 0,0004 t × 12,5 = 0,005 gives 0,01, which would be lost if the tonnes were first
// rounded to three decimals. A price of zero is still a price, so its cost is 0,00 and not empty.
INSTANTIATE_TEST_SUITE_P(
    Table, BillItemCost,
    testing::Values(CostRow{"HalfKopeckUp", u"1", u"5", u"0,01"},
                    CostRow{"HalfKopeckUpWhereADoubleIsBelow", u"1", u"15", u"0,02"},
                    CostRow{"TieOfAWholeTotal", u"1234,567", u"85000", u"104938,20"},
                    CostRow{"BelowHalfDown", u"2,5", u"1", u"0,00"},
                    CostRow{"TonnesNotRoundedFirst", u"0,4", u"12,5", u"0,01"},
                    CostRow{"PriceWithKopecks", u"1500", u"72999,99", u"109499,99"},
                    CostRow{"ZeroPrice", u"100", u"0", u"0,00"}),
    RowName{});

} // namespace
} // namespace tarven
