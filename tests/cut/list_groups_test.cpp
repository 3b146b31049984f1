// The list's sections and bars as cutting problems, and the bars to buy back as list items.
#include "tarven/cut/list_groups.h"
#include "tests/support/cutting_check.h"
#include "tests/support/cutting_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarven::cut {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixed to three decimals with a comma, so trailing zeros stay and the expected texts read 415,600
// and not 415,6.
std::u16string Kilograms(const Decimal& value) {
    return value.FixedText(3, u',');
}

// A flat item, which has no place in a plan for bars; the grouping test expects its row under
// `notLinear`. If Make refuses the inputs, std::get throws and the test fails at once.
BillItem Sheet() {
    InputTexts inputs;
    inputs[Input::SheetThickness] = u"4";
    inputs[Input::SheetWidth] = u"1500";
    inputs[Input::SheetLength] = u"6000";
    inputs[Input::Count] = u"1";
    return std::get<BillItem>(BillItem::Make(Family::FlatSheet, std::u16string(FlatSheetProduct),
                                             u"", std::move(inputs), {}));
}

// Gives a changed copy and leaves `item` as it was, so a row of the bill can serve as the model
// for another.
BillItem WithCount(const BillItem& item, std::u16string_view count) {
    return std::get<BillItem>(item.Edited(BillColumn::Count, count));
}

TEST(ListGroups, OnePerProductSizeAndGradeInTheOrderOfTheirFirstRow) {
    Bill bill = test::CuttingExample();
    bill.Append(Sheet());
    // Same product, size and grade as row 0, but one and a half pieces cannot be cut. It becomes
    // row 6 and must be reported under `notWhole`, without joining the angle group.
    bill.Append(WithCount(bill[0], u"1,5"));
    const ListGrouping grouping = GroupForCutting(bill, {});
    ASSERT_EQ(grouping.groups.size(), 3U);
    const ListGroup& angle = grouping.groups[0];
    EXPECT_EQ(angle.size, u"63x63x5");
    EXPECT_EQ(angle.steelGrade, u"С255");
    EXPECT_EQ(angle.rows, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(angle.pieces.size(), 2U);
    EXPECT_EQ(angle.pieces[0].length, 1200);
    EXPECT_EQ(angle.pieces[0].count, 24);
    EXPECT_EQ(angle.pieces[1].length, 2700);
    // `rows` holds indices from 0, while a piece's name counts from 1 as the reader of the list
    // does: index 1 is "строка 2".
    EXPECT_EQ(angle.pieces[1].name, "строка 2");
    // 24 × 1,2 × 4,81 + 8 × 2,7 × 4,81
    EXPECT_EQ(Kilograms(angle.netKilograms), u"242,424");
    EXPECT_EQ(grouping.groups[1].family, Family::Bar);
    EXPECT_EQ(grouping.groups[1].pieces[0].length, 11700);
    EXPECT_EQ(grouping.groups[2].rows, (std::vector<std::size_t>{3, 4}));
    EXPECT_THAT(grouping.notLinear, ElementsAre(5));
    EXPECT_THAT(grouping.notWhole, ElementsAre(6));
}

TEST(ListGroups, OfTheChosenRowsOnly) {
    // An empty selection, as in the other tests, takes the whole list; here only two rows are
    // taken. Their indices remain those of the full bill, and row 4 comes without row 3, with
    // which it otherwise shares a group.
    const ListGrouping grouping = GroupForCutting(test::CuttingExample(), {2, 4});
    ASSERT_EQ(grouping.groups.size(), 2U);
    EXPECT_EQ(grouping.groups[0].rows, (std::vector<std::size_t>{2}));
    EXPECT_EQ(grouping.groups[1].rows, (std::vector<std::size_t>{4}));
}

TEST(Purchase, IsOneItemOfElementPurchasePerStockLengthUsed) {
    struct Case {
        // Index into the groups in the order of their first row: 0 is the angles, 1 the rebar.
        std::size_t group;
        std::vector<Stock> stocks;
        // Stocks are given in millimetres but items carry metres as text, so 11700 comes back as
        // 11,7.
        std::vector<std::u16string> lengths; // of the items, m
        std::vector<std::u16string> counts;
        std::u16string kilograms;
    };
    const Case cases[] = {
        // Five bars of 12 m: 5 × 12 × 4,81.
        {0, {{12000, {}, {}}}, {u"12"}, {u"5"}, u"288,600"},
        // Rebar pieces as long as the bar: one bar each; the list weighs a bar to
        // three decimals, 11,7 × 0,888 = 10,390, so 40 of them are 415,600.
        {1, {{11700, {}, {}}}, {u"11,7"}, {u"40"}, u"415,600"},
    };
    const ListGrouping grouping = GroupForCutting(test::CuttingExample(), {});
    for (const Case& c : cases) {
        const ListGroup& group = grouping.groups[c.group];
        const Problem problem{group.pieces, c.stocks, 3, 500};
        const auto outcome = Solve(problem);
        // The text after << is evaluated only when the assertion fails, so std::get<CutError> is
        // not reached while the outcome holds a plan.
        ASSERT_TRUE(std::holds_alternative<Plan>(outcome)) << std::get<CutError>(outcome).text;
        const Plan& plan = std::get<Plan>(outcome);
        EXPECT_THAT(test::PlanFaults(problem, plan), IsEmpty());
        const std::vector<BillItem> items = PurchaseItems(group, c.stocks, plan);
        std::vector<std::u16string> lengths;
        std::vector<std::u16string> counts;
        for (const BillItem& item : items) {
            EXPECT_EQ(item.element(), PurchaseElement);
            EXPECT_EQ(item.product(), group.product);
            EXPECT_EQ(item.steelGrade(), group.steelGrade);
            EXPECT_EQ(item.inputs()[Input::SizePicked], group.size);
            lengths.push_back(item.inputs()[Input::Length]);
            counts.push_back(item.inputs()[Input::Count]);
        }
        // Comparing whole vectors also fixes the number of items and their order, which the checks
        // inside the loop do not.
        EXPECT_EQ(lengths, c.lengths) << c.group;
        EXPECT_EQ(counts, c.counts) << c.group;
        EXPECT_EQ(Kilograms(TotalKilograms(items)), c.kilograms) << c.group;
    }
}

TEST(Purchase, OfTwoStockLengthsWeighsWhatIsBought) {
    // The angles need 50400 mm: 54000 of bars of 6 and 12 m is the least that
    // holds them with kerfs of 3 (four of 12 m and one of 6 m do), however the
    // plan splits it; 54 × 4,81 = 259,74 kg.
    const ListGroup group = GroupForCutting(test::CuttingExample(), {}).groups[0];
    const std::vector<Stock> stocks{{6000, {}, {}}, {12000, {}, {}}};
    const Problem problem{group.pieces, stocks, 3, 500};
    const Plan plan = std::get<Plan>(Solve(problem));
    EXPECT_THAT(test::PlanFaults(problem, plan), IsEmpty());
    // 48000 is too short for 50400, and 54000 is the next multiple of 6000. A plan that reaches
    // it: two 12 m bars with 3 × 2700 + 3 × 1200, one with 2 × 2700 + 5 × 1200, one with 9 × 1200,
    // and the 6 m bar with the last 4 × 1200.
    EXPECT_EQ(plan.bought, 54000);
    EXPECT_TRUE(plan.optimal());
    const std::vector<BillItem> items = PurchaseItems(group, stocks, plan);
    ASSERT_FALSE(items.empty());
    // One item per stock length used, so two at most. The exact number is left open because plans
    // of equal length may split the bars differently.
    EXPECT_LE(items.size(), 2U);
    EXPECT_EQ(Kilograms(TotalKilograms(items)), u"259,740");
}

// This item's size is free text and its unit mass is typed in, so the bars bought must come back
// in the same family and not as a catalogue profile.
TEST(ListGroups, TakeAPieceByItsDimensionsAndBuyItsBarsAlike) {
    InputTexts inputs;
    inputs[Input::SizePicked] = u"труба 159x8, ρ 7900";
    inputs[Input::UnitMass] = u"29,98";
    inputs[Input::Length] = u"6";
    inputs[Input::Count] = u"3";
    Bill bill;
    bill.Append(std::get<BillItem>(BillItem::Make(Family::ByDimensions,
                                                  u"Труба 159 × 8, 12Х18Н10Т, ρ 7900 кг/м³", u"",
                                                  std::move(inputs), {})));
    const ListGrouping grouping = GroupForCutting(bill, {});
    ASSERT_EQ(grouping.groups.size(), 1U);
    const ListGroup& group = grouping.groups[0];
    const std::vector<Stock> stocks{{12000, {}, {}}};
    const Plan plan = std::get<Plan>(Solve({group.pieces, stocks, 3, 500}));
    EXPECT_EQ(plan.value, 3); // two 6 m and a kerf do not fit 12 m
    const std::vector<BillItem> items = PurchaseItems(group, stocks, plan);
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].family(), Family::ByDimensions);
    EXPECT_EQ(items[0].inputs()[Input::Count], u"3");
}

TEST(Patterns, AreTheBarsAlikeCountedOnce) {
    const ListGroup group = GroupForCutting(test::CuttingExample(), {}).groups[0];
    const Problem problem{group.pieces, {{12000, {}, {}}}, 3, 500};
    const Plan plan = std::get<Plan>(Solve(problem));
    std::int64_t bars = 0;
    // Which patterns come out depends on the plan, so only the sum is checked: a bar lost or
    // counted twice in the merging would make it differ from the plan's number of bars.
    for (const PatternRow& row : DistinctPatterns(group.pieces, plan)) {
        bars += row.bars;
        EXPECT_FALSE(row.pieces.empty());
    }
    EXPECT_EQ(bars, static_cast<std::int64_t>(plan.bars.size()));
}

} // namespace
} // namespace tarven::cut
