// Tests of prices in every unit, money as typed and shown, and the VAT line,
// against values worked out by hand to the kopeck.
#include "tarven/bill/bill_item.h"
#include "tarven/bill/price.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/items.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tarven {
namespace {

// Throws if the text is not a number, which ends the test that passed it instead of letting it go
// on with a wrong value.
Decimal D(std::u16string_view text) {
    return Decimal::FromText(text, DecimalComma).value();
}

// One item priced one way. The expected mass and cost are texts, so the number of decimals shown
// is checked along with the value.
struct CostRow {
    const char* name;
    Family family;
    InputTexts inputs;
    std::u16string_view price; // as typed
    PriceUnit unit;
    std::u16string_view totalMass;
    std::u16string_view cost; // worked by hand: price × quantity, to kopecks
};

// Builds the typed fields from a short list of pairs. Fields left out are not touched, and if one
// is named twice the later text wins.
InputTexts Inputs(std::initializer_list<std::pair<Input, std::u16string_view>> texts) {
    InputTexts inputs;
    for (const auto& [input, text] : texts) {
        inputs[input] = text;
    }
    return inputs;
}

// 24 angles 63x5 (4,81 kg/m) of 1,2 m: 5,772 kg each, 138,528 kg, 28,8 m.
const InputTexts Angles = Inputs({{Input::SizePicked, u"63x5"},
                                  {Input::UnitMass, u"4,81"},
                                  {Input::Length, u"1,2"},
                                  {Input::Count, u"24"}});
// 2 sheets 10 mm of 1500 × 3000: 353,25 kg each, 706,5 kg, 9 m².
const InputTexts Sheets = Inputs({{Input::SheetThickness, u"10"},
                                  {Input::SheetWidth, u"1500"},
                                  {Input::SheetLength, u"3000"},
                                  {Input::Count, u"2"}});
// 2 checkered sheets 5 mm (45,8 kg/m²) of 1250 × 2500: 143,125 kg each, 6,25 m².
const InputTexts Checkered = Inputs({{Input::SizePicked, u"5"},
                                     {Input::UnitMass, u"45,8"},
                                     {Input::SheetWidth, u"1250"},
                                     {Input::SheetLength, u"2500"},
                                     {Input::Count, u"2"}});
// 40 bars Ø12 (0,888 kg/m) of 11,7 m: 10,39 kg each, 415,6 kg, 468 m.
const InputTexts Bars = Inputs({{Input::SizePicked, u"12"},
                                {Input::UnitMass, u"0,888"},
                                {Input::Length, u"11,7"},
                                {Input::Count, u"40"}});
// 3 profiled sheets of 2,75 m² (4,72 kg/m²): 12,98 kg each, 8,25 m².
const InputTexts Profiled = Inputs({{Input::SizePicked, u"С8-1150-0,5"},
                                    {Input::UnitMass, u"4,72"},
                                    {Input::Area, u"2,75"},
                                    {Input::Count, u"3"}});

class ItemCost : public testing::TestWithParam<CostRow> {};

// The product name is a placeholder and the grade is blank, as the cost must follow from inputs,
// price and unit alone. Cost is compared as plain text with two decimals and no spaces between
// thousands; grouping belongs to GroupedMoneyText.
TEST_P(ItemCost, IsThePriceTimesItsUnitsToTheKopeck) {
    const CostRow& row = GetParam();
    const BillItem item = Made(
        BillItem::Make(row.family, u"П", u"", row.inputs, std::u16string(row.price), row.unit));
    // The mass must stay the same whatever unit the price is per, as the rows sharing the same
    // inputs show.
    EXPECT_EQ(item.totalMass(), row.totalMass);
    EXPECT_EQ(item.Text(BillColumn::Cost), row.cost);
    EXPECT_EQ(item.Text(BillColumn::PriceUnit), PriceUnitName(row.unit));
}

// Price per tonne uses the mass as printed. A bar weighs 0,888 × 11,7 = 10,3896 kg, taken as
// 10,39, so 40 bars are 415,6 kg and cost 30 131,21; the unrounded 415,584 kg would cost 30
// 130,05. The other units go by length, area or count, so that rounding does not reach them. The
// prices also vary in form: point or comma, plain or no-break space.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemCost,
    testing::Values(
        // 0,138528 t × 85 000 = 11 774,88
        CostRow{"AnglesPerTonne", Family::Section, Angles, u"85 000", PriceUnit::Tonne, u"138,528",
                u"11774,88"},
        // 28,8 m × 512,35 = 14 755,68
        CostRow{"AnglesPerMetre", Family::Section, Angles, u"512.35", PriceUnit::Metre, u"138,528",
                u"14755,68"},
        // 24 × 99,995 = 2 399,88
        CostRow{"AnglesPerPiece", Family::Section, Angles, u"99,995", PriceUnit::Piece, u"138,528",
                u"2399,88"},
        // 24 × 0,0625 = 1,5; 24 × 0,000 625 = 0,015 → 0,02 (half away from zero)
        CostRow{"PieceTie", Family::Section, Angles, u"0,000625", PriceUnit::Piece, u"138,528",
                u"0,02"},
        // 0,7065 t × 72 500,50 = 51 221,603 25
        CostRow{"SheetsPerTonne", Family::FlatSheet, Sheets, u"72 500,50", PriceUnit::Tonne,
                u"706,5", u"51221,60"},
        // 1,5 × 3 × 2 = 9 m² × 1 234,5 = 11 110,50
        CostRow{"SheetsPerSquareMetre", Family::FlatSheet, Sheets, u"1\u00A0234,5",
                PriceUnit::SquareMetre, u"706,5", u"11110,50"},
        // 1,25 × 2,5 × 2 = 6,25 m² × 1 000,01 = 6 250,0625
        CostRow{"CheckeredPerSquareMetre", Family::CheckeredSheet, Checkered, u"1 000,01",
                PriceUnit::SquareMetre, u"286,25", u"6250,06"},
        // 0,4156 t × 72 500,50 = 30 131,207 78
        CostRow{"BarsPerTonne", Family::Bar, Bars, u"72500,50", PriceUnit::Tonne, u"415,6",
                u"30131,21"},
        // 468 m × 45,55 = 21 317,40
        CostRow{"BarsPerMetre", Family::Bar, Bars, u"45,55", PriceUnit::Metre, u"415,6",
                u"21317,40"},
        // 8,25 m² × 350,3 = 2 889,975 → 2 889,98
        CostRow{"ProfiledPerSquareMetre", Family::ProfiledSheet, Profiled, u"350,3",
                PriceUnit::SquareMetre, u"38,94", u"2889,98"},
        // 3 × 1 499,99 = 4 499,97
        CostRow{"ProfiledPerPiece", Family::ProfiledSheet, Profiled, u"1499,99", PriceUnit::Piece,
                u"38,94", u"4499,97"}),
    RowName{});

// A unit is checked against the family both when an item is made and when its unit cell is edited.
TEST(ItemCost, OffersOnlyTheUnitsTheFamilyIsSoldBy) {
    EXPECT_TRUE(std::holds_alternative<ItemError>(
        BillItem::Make(Family::Section, u"П", u"", Angles, u"100", PriceUnit::SquareMetre)));
    EXPECT_TRUE(std::holds_alternative<ItemError>(
        BillItem::Make(Family::FlatSheet, u"П", u"", Sheets, u"100", PriceUnit::Metre)));
    // No unit is passed, so the item starts with the default one. Edited gives a new result and
    // leaves this item as it was, which lets the checks below branch from the same starting point.
    const BillItem angles = Made(BillItem::Make(Family::Section, u"П", u"", Angles, u"100"));
    // An edit that is refused reports the reason and the column at fault, so both are compared.
    EXPECT_EQ(std::get<ItemError>(angles.Edited(BillColumn::PriceUnit, u"м²")),
              (ItemError{ItemError::Kind::NotAPriceUnit, BillColumn::PriceUnit}));
    const BillItem perMetre = Made(angles.Edited(BillColumn::PriceUnit, u"м"));
    // 24 pieces of 1,2 m are 28,8 m, at 100 each.
    EXPECT_EQ(perMetre.Text(BillColumn::Cost), u"2880,00");
    // The unit stays with the item when its price or count changes.
    EXPECT_EQ(Made(perMetre.Edited(BillColumn::Count, u"1")).Text(BillColumn::Cost), u"120,00");
    // The price is kept in its plain form, so the space typed between thousands is gone when it is
    // read back.
    EXPECT_EQ(Made(perMetre.Edited(BillColumn::Price, u"1 000")).Text(BillColumn::Price), u"1000");
    // Without a price there is nothing to be per.
    EXPECT_EQ(Made(perMetre.Edited(BillColumn::Price, u"")).Text(BillColumn::PriceUnit), u"");
}

// An empty optional in the last field means that the text must be refused.
struct MoneyRow {
    const char* name;
    std::u16string_view typed;
    std::optional<std::u16string_view> plain;
};

class PlainMoney : public testing::TestWithParam<MoneyRow> {};

TEST_P(PlainMoney, TakesMoneyAsPeopleTypeIt) {
    const auto plain = PlainMoneyText(GetParam().typed);
    // The result is wrapped as an optional view so that both sides of the comparison have the same
    // type. The view points into plain, which lives until the test ends.
    EXPECT_EQ(plain ? std::optional<std::u16string_view>(*plain) : std::nullopt, GetParam().plain);
}

// Spaces may separate groups of exactly three digits before the comma, and ordinary, no-break,
// narrow and thin ones all count. Thus "85 000" passes, but "85 00", "8500 000" and a doubled
// space do not. Spaces at the ends are dropped, a point turns into a comma, a leading plus goes,
// and ",5" gains its zero. A minus is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainMoney,
    testing::Values(
        MoneyRow{"Plain", u"85000", u"85000"}, MoneyRow{"ThousandsBySpace", u"85 000", u"85000"},
        MoneyRow{"WithKopecks", u"85 000,50", u"85000,50"},
        MoneyRow{"DecimalPoint", u"85000.5", u"85000,5"},
        MoneyRow{"NoBreakSpace", u"85\u00A0000", u"85000"},
        MoneyRow{"ThinSpaces", u"1\u202F234\u2009567,89", u"1234567,89"},
        MoneyRow{"SpacesAround", u"  72 500,50 ", u"72500,50"},
        MoneyRow{"OnlyKopecks", u",5", u"0,5"}, MoneyRow{"Plus", u"+100", u"100"},
        MoneyRow{"GroupOfTwo", u"85 00", std::nullopt},
        MoneyRow{"FirstGroupOfFour", u"8500 000", std::nullopt},
        MoneyRow{"TwoSpaces", u"85  000", std::nullopt},
        MoneyRow{"SpaceInKopecks", u"85,5 0", std::nullopt},
        MoneyRow{"Negative", u"-5", std::nullopt}, MoneyRow{"Letters", u"дёшево", std::nullopt},
        MoneyRow{"Empty", u"", std::nullopt}, MoneyRow{"TwoSeparators", u"1,2,3", std::nullopt},
        MoneyRow{"OnlySeparator", u",", std::nullopt}),
    RowName{});

// Two decimals are always written, even for zero, and grouping begins at the fourth digit.
// Rounding comes before the text is cut into groups, so 1234567,895 ends in 567,90.
TEST(GroupedMoney, SeparatesThousandsWithSpacesThatDoNotBreak) {
    EXPECT_EQ(GroupedMoneyText(Decimal{}), u"0,00");
    EXPECT_EQ(GroupedMoneyText(D(u"999,5")), u"999,50");
    EXPECT_EQ(GroupedMoneyText(D(u"1000")), u"1\u00A0000,00");
    EXPECT_EQ(GroupedMoneyText(D(u"130560")), u"130\u00A0560,00");
    EXPECT_EQ(GroupedMoneyText(D(u"1234567,895")), u"1\u00A0234\u00A0567,90");
}

// The rate is in whole per cent, and the total already has the tax inside it.
struct VatRow {
    const char* name;
    std::u16string_view total;
    int rate;
    std::u16string_view vat; // total × rate / (100 + rate), worked by hand
};

class Vat : public testing::TestWithParam<VatRow> {};

// The tax is taken out of the total and not put on top: 122 at 22 % holds 22,00, where 22 % of 122
// would be 26,84.
TEST_P(Vat, IsHeldInTheTotalToTheKopeck) {
    EXPECT_EQ(VatIncluded(D(GetParam().total), GetParam().rate).FixedText(2, DecimalComma),
              GetParam().vat);
}

// Two rows guard against binary floating point. In TieAtTwenty the nearest double to 1,005 lies
// just below it and would round to 1,00. In FifteenDigits the total times 22 is 219 999 999 999
// 999,78, which is seventeen digits, more than a double is sure to keep. A rate of 0 must give
// 0,00.
INSTANTIATE_TEST_SUITE_P(Table, Vat,
                         testing::Values(
                             // 2 872 320 / 122 = 23 543,606…
                             VatRow{"General", u"130560", 22, u"23543,61"},
                             // 6,03 / 6 = 1,005: the tie goes up
                             VatRow{"TieAtTwenty", u"6,03", 20, u"1,01"},
                             // 0,01 × 22 / 122 = 0,0018…
                             VatRow{"OneKopeck", u"0,01", 22, u"0,00"},
                             // 122 × 22 / 122
                             VatRow{"Whole", u"122", 22, u"22,00"},
                             // 9 999 999 999 999,99 × 22 / 122 = 1 803 278 688 524,5883…
                             VatRow{"FifteenDigits", u"9999999999999,99", 22, u"1803278688524,59"},
                             // 11 000 × 10 / 110
                             VatRow{"Ten", u"11000", 10, u"1000,00"},
                             VatRow{"NoVat", u"130560", 0, u"0,00"}),
                         RowName{});

// The line is given the whole total and works out the tax itself. The amount is grouped with a
// no-break space, so it cannot be split at the end of a printed line.
TEST(Vat, LineNamesTheRateAndTheAmount) {
    EXPECT_EQ(VatLine(D(u"130560"), 22), u"в том числе НДС 22 %: 23\u00A0543,61 руб.");
}

} // namespace
} // namespace tarven
