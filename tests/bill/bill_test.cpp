// Tests of Bill: the order of its items, and the totals by product, by steel grade and in all.
#include "tarven/bill/bill.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/items.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

using Rows = std::vector<std::size_t>;

// Decimals are compared as text with a decimal comma, so a failure prints the digits themselves,
// such as 21,5, and a stray digit at the end of a sum fails the test.
std::u16string T(const Decimal& value) {
    return value.Text(DecimalComma);
}

// The totals of the items appended one by one to a new bill.
BillTotals AppendedTotals(const Bill& bill) {
    // This bill is built by appends alone, whatever moves, removals or replacements the given bill
    // went through. Comparing the two totals therefore shows whether such a change left a group, a
    // row number or a sum behind.
    Bill fresh;
    for (const BillItem& item : bill.items()) {
        fresh.Append(item);
    }
    return fresh.totals();
}

// The masses serve as the items' names when their order is checked, which works because the items
// of one test differ in mass. They are copied into strings, so a list taken before a change can be
// compared after it.
std::vector<std::u16string> TotalMasses(const Bill& bill) {
    std::vector<std::u16string> masses;
    for (const BillItem& item : bill.items()) {
        masses.emplace_back(item.totalMass());
    }
    return masses;
}

// Products alternate over rows 0 to 3 while the grades cut across them, so no group is a run of
// neighbouring rows. GoogleTest makes a new fixture for each test, so one test's changes do not
// reach the next.
class BillOfFour : public testing::Test {
protected:
    void SetUp() override {
        bill.Append(SectionOf(u"10", Angle, u"Ст3сп"));
        bill.Append(SectionOf(u"20", Channel, u"09Г2С"));
        // No grade is given here, so this item must come under NoSteelGrade as a third grade group
        // of its own.
        bill.Append(SectionOf(u"5", Angle));
        bill.Append(SectionOf(u"1,5", Channel, u"Ст3сп"));
    }
    Bill bill;
};

TEST_F(BillOfFour, GroupsByProductAndByGradeInTheOrderOfTheirFirstItems) {
    const BillTotals& totals = bill.totals();
    // ASSERT rather than EXPECT: the lines below index the vector, and with fewer groups they
    // would read past its end.
    ASSERT_EQ(totals.byProduct.size(), 2u);
    EXPECT_EQ(totals.byProduct[0].name, Angle);
    EXPECT_EQ(totals.byProduct[0].rows, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(T(totals.byProduct[0].sum.kilograms), u"15");
    EXPECT_EQ(totals.byProduct[1].name, Channel);
    EXPECT_EQ(totals.byProduct[1].rows, (std::vector<std::size_t>{1, 3}));
    // 20 + 1,5 from rows 1 and 3.
    EXPECT_EQ(T(totals.byProduct[1].sum.kilograms), u"21,5");

    ASSERT_EQ(totals.bySteelGrade.size(), 3u);
    EXPECT_EQ(totals.bySteelGrade[0].name, u"Ст3сп");
    EXPECT_EQ(totals.bySteelGrade[0].rows, (std::vector<std::size_t>{0, 3}));
    // Rows 0 and 3 are an angle and a channel of the same grade: 10 + 1,5.
    EXPECT_EQ(T(totals.bySteelGrade[0].sum.kilograms), u"11,5");
    EXPECT_EQ(totals.bySteelGrade[1].name, u"09Г2С");
    EXPECT_EQ(totals.bySteelGrade[2].name, NoSteelGrade);
    EXPECT_EQ(totals.bySteelGrade[2].rows, (std::vector<std::size_t>{2}));

    EXPECT_EQ(totals.all.itemCount, 4u);
    EXPECT_EQ(T(totals.all.kilograms), u"36,5");
    EXPECT_EQ(T(totals.all.Tonnes()), u"0,037"); // 0,0365 t, a tie rounded up
}

TEST_F(BillOfFour, KeepsTheUsersOrderThroughEveryChange) {
    // The second number is the item's row once it has moved, not the gap it is dropped into
    // beforehand: 10 leaves row 0 and ends in row 2, after 20 and 5.
    bill.Move(0, 2);
    EXPECT_EQ(TotalMasses(bill), (std::vector<std::u16string>{u"20", u"5", u"10", u"1,5"}));
    bill.Move(3, 0);
    EXPECT_EQ(TotalMasses(bill), (std::vector<std::u16string>{u"1,5", u"20", u"5", u"10"}));
    // Removal hands back the items taken out. What stays is 1,5, 5, 10.
    EXPECT_EQ(bill.RemoveRows(Rows{1})[0].totalMass(), u"20");
    std::vector<BillItem> seven{SectionOf(u"7")};
    // Row 3 is one past the last of the three items left, so 7 goes to the end.
    bill.InsertRows(Rows{3}, seven);
    // Replace returns the item that stood in the row before.
    EXPECT_EQ(bill.Replace(0, SectionOf(u"2")).totalMass(), u"1,5");
    EXPECT_EQ(TotalMasses(bill), (std::vector<std::u16string>{u"2", u"5", u"10", u"7"}));
    // The number shown counts from 1, so row 3 reads 4.
    EXPECT_EQ(CellText(bill, 3, BillColumn::Number), u"4");
    EXPECT_EQ(CellText(bill, 3, BillColumn::TotalMass), u"7");
}

TEST_F(BillOfFour, TotalsAfterEachChangeAreThoseOfItsItemsAnew) {
    const auto expectFresh = [this](const char* change) {
        EXPECT_EQ(bill.totals(), AppendedTotals(bill)) << "after " << change;
    };
    (void)bill.totals();
    // The totals have just been read once, so each change below meets a bill that has already
    // worked them out. This is the one item with a price, which the check after its removal relies
    // on.
    bill.Append(SectionOf(u"3", Channel, u"С255", u"90000"));
    expectFresh("append");
    bill.Move(4, 0);
    expectFresh("move");
    // The moved channel is now the first item, so its product group must come first too, though
    // the angles led before.
    EXPECT_EQ(bill.totals().byProduct[0].name, Channel);
    // Row 1 is now the angle of mass 10. With С255 in row 0, its new grade is the second one met,
    // hence index 1 below.
    bill.Replace(1, Made(bill[1].Edited(BillColumn::SteelGrade, u"С345")));
    expectFresh("replace");
    EXPECT_EQ(bill.totals().bySteelGrade[1].name, u"С345");
    bill.RemoveRows(Rows{0});
    expectFresh("remove");
    EXPECT_EQ(bill.totals().all.pricedCount, 0u);
    std::vector<BillItem> halfAngle{SectionOf(u"0,5", Angle)};
    bill.InsertRows(Rows{0}, halfAngle);
    expectFresh("insert");
    // The four first items give 36,5 and the inserted one adds 0,5.
    EXPECT_EQ(T(bill.totals().all.kilograms), u"37");
}

// Many rows out and back in one pass each: the rest keep their order, the
// items come back to their own rows, and the totals are those of the items.
TEST(BillRows, RemovedAndInsertedAgainInOnePass) {
    struct Case {
        const char* name;
        std::vector<std::size_t> rows;
    };
    // Rows are listed in ascending order, and the backward walk below depends on it.
    const std::vector<Case> cases{
        {"the first", {0}},   {"the last", {5}},       {"all", {0, 1, 2, 3, 4, 5}},
        {"apart", {0, 2, 5}}, {"the tail", {3, 4, 5}}, {"none", {}},
    };
    for (const Case& c : cases) {
        Bill bill;
        for (const char16_t* mass : {u"1", u"2", u"3", u"4", u"5", u"6"})
            bill.Append(SectionOf(mass, Angle));
        (void)bill.totals();
        std::vector<std::u16string> kept = TotalMasses(bill);
        std::vector<std::u16string> removedMasses;
        // Going from the last row to the first keeps the smaller row numbers valid after each
        // erase, and inserting at the front restores ascending order. For rows 0, 2, 5 it takes 6,
        // 3, 1, leaving 2, 4, 5 kept and 1, 3, 6 removed.
        for (auto row = c.rows.rbegin(); row != c.rows.rend(); ++row) {
            removedMasses.insert(removedMasses.begin(), kept[*row]);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(*row));
        }
        const std::vector<std::u16string> all = TotalMasses(bill);

        std::vector<BillItem> removed = bill.RemoveRows(c.rows);
        EXPECT_EQ(TotalMasses(bill), kept) << c.name;
        std::vector<std::u16string> taken;
        for (const BillItem& item : removed)
            taken.emplace_back(item.totalMass());
        EXPECT_EQ(taken, removedMasses) << c.name;
        // When every row is removed, this compares an emptied bill with one that never had an
        // item.
        EXPECT_EQ(bill.totals(), AppendedTotals(bill)) << c.name;

        // The row numbers are those of the finished list: 1, 3, 6 put into 2, 4, 5 at rows 0, 2, 5
        // give 1 to 6 again.
        bill.InsertRows(c.rows, removed);
        EXPECT_EQ(TotalMasses(bill), all) << c.name;
        EXPECT_EQ(bill.totals(), AppendedTotals(bill)) << c.name;
    }
}

TEST(BillTotals, AreExactAtDecimalTies) {
    Bill bill;
    bill.Append(SectionOf(u"0,1"));
    bill.Append(SectionOf(u"0,2"));
    // In doubles this sum is 0,30000000000000004.
    EXPECT_EQ(T(bill.totals().all.kilograms), u"0,3");
    bill.Append(SectionOf(u"1000,2"));
    bill.Append(SectionOf(u"234"));
    // 1234,5 kg is 1,2345 t: half away from zero gives 1,235, a sum of
    // doubles (1234,4999…) would give 1,234.
    EXPECT_EQ(T(bill.totals().all.kilograms), u"1234,5");
    EXPECT_EQ(T(bill.totals().all.Tonnes()), u"1,235");
    // As the totals and the printed list show them; without a price, no cost.
    EXPECT_EQ(bill.totals().all.KilogramsText(), u"1234,5");
    EXPECT_EQ(bill.totals().all.TonnesText(), u"1,235");
    EXPECT_EQ(bill.totals().all.CostText(), u"");
}

TEST(BillTotals, OverTenThousandSmallItemsAreExact) {
    Bill bill;
    const BillItem gram = SectionOf(u"0,001", Angle, u"", u"5000"); // 0,005 roubles: 0,01
    const BillItem tenth = SectionOf(u"0,1", Channel, u"Ст3сп");
    // The two kinds alternate, so each append goes to a different group than the one before.
    for (int i = 0; i < 5'000; ++i) {
        bill.Append(gram);
        bill.Append(tenth);
    }
    const BillTotals& totals = bill.totals();
    EXPECT_EQ(T(totals.byProduct[0].sum.kilograms), u"5");
    EXPECT_EQ(T(totals.byProduct[1].sum.kilograms), u"500");
    EXPECT_EQ(T(totals.all.kilograms), u"505");
    EXPECT_EQ(T(totals.all.Tonnes()), u"0,505");
    // Cost totals are sums of the item costs, each rounded: not the cost of 5 kg.
    EXPECT_EQ(totals.all.CostText(), u"50,00");
    // Only the gram items have a price. Their 5 000 costs of 0,01 make the 50,00 above, where 5 kg
    // at 5000 a tonne would cost 25,00.
    EXPECT_EQ(totals.all.pricedCount, 5'000u);
    EXPECT_EQ(totals.bySteelGrade[0].name, NoSteelGrade);
    EXPECT_EQ(totals.bySteelGrade[0].rows.size(), 5'000u);

    bill.Replace(0, bill[0]); // totals computed anew rather than appended
    EXPECT_EQ(bill.totals(), AppendedTotals(bill));
    EXPECT_EQ(T(bill.totals().all.kilograms), u"505");
}

} // namespace
} // namespace tarven
