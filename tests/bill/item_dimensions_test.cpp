// The one column of a list's length, sheet dimensions or area: its text and its edits.
#include "tarven/bill/item_dimensions.h"
#include "tests/bill/items.h"
#include "tests/support/row_name.h"

namespace tarven {
namespace {

// Checks the one text that stands for an item's length, sheet width and length, or area: as shown
// with its unit, as offered for editing, and after an edit. Small builders make an item of each
// kind through BillItem::Make, and a refused one throws in Made. Edits go through
// EditedDimensions, which returns either a remade item or an ItemError with the column at fault.
// The edit table holds pointers to the builders, so an item is made when its case runs and not
// while the tests are being registered.
BillItem ItemOf(Family family, std::initializer_list<std::pair<Input, std::u16string_view>> given) {
    InputTexts inputs;
    for (const auto& [input, text] : given)
        inputs[input] = text;
    return Made(BillItem::Make(family, u"Изделие", u"", std::move(inputs), u""));
}

BillItem Section() {
    return ItemOf(Family::Section, {{Input::SizePicked, u"63x6"},
                                    {Input::UnitMass, u"12,3"},
                                    {Input::Length, u"6"},
                                    {Input::Count, u"2"}});
}
BillItem FlatSheet() {
    return ItemOf(Family::FlatSheet, {{Input::SheetThickness, u"10"},
                                      {Input::SheetWidth, u"1500"},
                                      {Input::SheetLength, u"3000"},
                                      {Input::Count, u"1"}});
}
BillItem Checkered() {
    return ItemOf(Family::CheckeredSheet, {{Input::SizePicked, u"4"},
                                           {Input::UnitMass, u"33,4"},
                                           {Input::SheetWidth, u"1250"},
                                           {Input::SheetLength, u"2500,5"},
                                           {Input::Count, u"1"}});
}
BillItem Profiled() {
    return ItemOf(Family::ProfiledSheet, {{Input::SizePicked, u"НС35-1000-0,7"},
                                          {Input::UnitMass, u"7,4"},
                                          {Input::Area, u"120"},
                                          {Input::Count, u"1"}});
}

// The size text itself carries the kind of piece, its dimensions and its density, so no unit mass
// is given. The length may be empty, as for a sheet, whose size already has all three dimensions.
BillItem ByDimensions(std::u16string_view size, std::u16string_view length) {
    return ItemOf(Family::ByDimensions,
                  {{Input::SizePicked, size}, {Input::Length, length}, {Input::Count, u"2"}});
}
BillItem Tube() {
    return ByDimensions(u"труба 159x8, ρ 7900", u"6");
}
BillItem SheetBySize() {
    return ByDimensions(u"лист 12x1250x2500, ρ 7850", u"");
}

TEST(ItemDimensions, EachFamilyShowsWhatItIsMeasuredByWithItsUnit) {
    // The edited text is the shown one without its unit, so that it can be typed over and read
    // back as numbers.
    struct Case {
        BillItem item;
        std::u16string_view shown;
        std::u16string_view edited;
    };
    const Case cases[] = {
        {Section(), u"6 м", u"6"},
        {FlatSheet(), u"1500 × 3000 мм", u"1500 × 3000"},
        {Checkered(), u"1250 × 2500,5 мм", u"1250 × 2500,5"},
        {Profiled(), u"120 м²", u"120"},
        {Tube(), u"6 м", u"6"},
        // Its dimensions are in its size: nothing of its own.
        {SheetBySize(), u"", u""},
    };
    for (const Case& c : cases) {
        // An empty edit text doubles as the expectation that the item has no dimensions of its
        // own, which is so for the sheet given by its size.
        EXPECT_EQ(HasDimensions(c.item), !c.edited.empty()) << FamilyIndex(c.item.family());
        EXPECT_EQ(DimensionsText(c.item), c.shown) << FamilyIndex(c.item.family());
        EXPECT_EQ(DimensionsEditText(c.item), c.edited) << FamilyIndex(c.item.family());
    }
}

// A case expects either shown or refusal; where refusal is set, shown is left empty and is not
// compared.
struct EditCase {
    const char* name;
    BillItem (*item)();
    std::u16string_view typed;
    std::u16string_view shown; // afterwards, or empty where refused
    std::optional<ItemError> refusal;
};

class ItemDimensionsEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(ItemDimensionsEdit, TheItemIsRemadeOrTheFaultNamesItsColumn) {
    const EditCase& c = GetParam();
    const auto edited = EditedDimensions(c.item(), c.typed);
    if (c.refusal) {
        ASSERT_TRUE(std::holds_alternative<ItemError>(edited));
        // Compares the whole error, so the right fault under the wrong column fails as well.
        EXPECT_EQ(std::get<ItemError>(edited), *c.refusal);
        return;
    }
    // An unexpected refusal stops here, before std::get could throw on it.
    ASSERT_TRUE(std::holds_alternative<BillItem>(edited));
    EXPECT_EQ(DimensionsText(std::get<BillItem>(edited)), c.shown);
}

// Width and length may be parted by ×, a Latin x, a Russian х or a star, with or without spaces,
// and a typed point comes back as a comma: 2500.5 as 2500,5. Where there are not exactly two
// numbers, the fault is TwoNumbers at SheetWidth, as for 10x1250x2500. Once there are two parts,
// the fault names the column of the bad one: 1250 × abc is NotANumber at SheetLength, and -1 ×
// 3000 is Negative at SheetWidth. A sheet given by its size refuses even a good number, as there
// is nothing to edit.
INSTANTIATE_TEST_SUITE_P(
    , ItemDimensionsEdit,
    ::testing::Values(
        EditCase{"Length", Section, u"7.5", u"7,5 м", std::nullopt},
        EditCase{"Area", Profiled, u"80,5", u"80,5 м²", std::nullopt},
        EditCase{"SheetByTimes", FlatSheet, u"1250 × 2500", u"1250 × 2500 мм", std::nullopt},
        EditCase{"SheetByLatinX", FlatSheet, u"1250x2500", u"1250 × 2500 мм", std::nullopt},
        EditCase{"SheetByRussianX", Checkered, u" 1250 х 2500 ", u"1250 × 2500 мм", std::nullopt},
        EditCase{"SheetByStar", FlatSheet, u"1250*2500.5", u"1250 × 2500,5 мм", std::nullopt},
        EditCase{"PieceByItsDimensions", Tube, u"3", u"3 м", std::nullopt},
        EditCase{"SheetByItsDimensions", SheetBySize, u"6", u"",
                 ItemError{ItemError::Kind::NotEditable, BillColumn::Length}},
        EditCase{"LengthNotANumber", Section, u"abc", u"",
                 ItemError{CalculationFailure::NotANumber, BillColumn::Length}},
        EditCase{"SheetOfOneNumber", FlatSheet, u"1250", u"",
                 ItemError{ItemError::Kind::TwoNumbers, BillColumn::SheetWidth}},
        EditCase{"SheetOfThreeNumbers", FlatSheet, u"10x1250x2500", u"",
                 ItemError{ItemError::Kind::TwoNumbers, BillColumn::SheetWidth}},
        EditCase{"SheetWithoutItsLength", FlatSheet, u"1250 × ", u"",
                 ItemError{ItemError::Kind::TwoNumbers, BillColumn::SheetWidth}},
        EditCase{"SheetLengthNotANumber", FlatSheet, u"1250 × abc", u"",
                 ItemError{CalculationFailure::NotANumber, BillColumn::SheetLength}},
        EditCase{"SheetWidthNegative", FlatSheet, u"-1 × 3000", u"",
                 ItemError{CalculationFailure::Negative, BillColumn::SheetWidth}}),
    RowName{});

} // namespace
} // namespace tarven
