// Tests of the totals kept as items are appended: whatever the numbers, they
// are the exact sums of the items' numbers, group by group.
#include "tarven/bill/bill.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/items.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {
namespace {

Decimal D(std::u16string_view text) {
    return *Decimal::FromText(text, DecimalComma);
}

std::u16string T(const Decimal& value) {
    return value.Text(DecimalComma);
}

// A section of `length` metres, `count` pieces: its mass, its cost at the
// price per tonne and its surface from the unit surface as the calculation
// writes them.
struct Piece {
    std::u16string_view unitMass;
    std::u16string_view length = u"1";
    std::u16string_view count = u"1";
    std::u16string_view product = Angle;
    std::u16string_view grade = u"";
    std::u16string_view price = u"";       // roubles a tonne; empty: none
    std::u16string_view unitSurface = u""; // m²/m; empty: none
};

BillItem ItemOf(const Piece& piece) {
    InputTexts inputs;
    inputs[Input::SizePicked] = u"x";
    inputs[Input::UnitMass] = piece.unitMass;
    inputs[Input::Length] = piece.length;
    inputs[Input::Count] = piece.count;
    return Made(BillItem::Make(Family::Section, std::u16string(piece.product),
                               std::u16string(piece.grade), std::move(inputs),
                               std::u16string(piece.price), PriceUnit::Tonne, {},
                               piece.unitSurface.empty() ? Decimal{} : D(piece.unitSurface)));
}

TotalGroup& GroupNamed(std::vector<TotalGroup>& groups, std::u16string_view name) {
    for (TotalGroup& group : groups) {
        if (group.name == name) {
            return group;
        }
    }
    return groups.emplace_back(TotalGroup{std::u16string(name), {}, {}});
}

// The totals as the exact sums of every item's numbers give them, the groups
// looked for one by one: what the totals kept along the list must equal.
BillTotals ExactTotals(const std::vector<BillItem>& items) {
    BillTotals totals;
    for (std::size_t row = 0; row < items.size(); ++row) {
        const BillItem& item = items[row];
        for (TotalGroup* group :
             {&GroupNamed(totals.byProduct, item.product()),
              &GroupNamed(totals.bySteelGrade,
                          item.steelGrade().empty() ? NoSteelGrade : item.steelGrade())}) {
            group->rows.push_back(row);
            group->sum.Add(item);
        }
        totals.all.Add(item);
    }
    return totals;
}

struct ListCase {
    const char* name;
    std::vector<Piece> pieces;
    std::size_t times = 1; // the pieces appended in turn so many times
    // The total mass of all items, written; empty: not checked by text.
    std::u16string_view kilograms = u"";
};

const std::u16string_view Bar = u"А500С ГОСТ Р 52544-2006";

// More grades than a list's first places for them hold, each after the others.
std::vector<Piece> ManyGrades() {
    static const std::vector<std::u16string> grades = [] {
        std::vector<std::u16string> made;
        for (char16_t n = 0; n < 40; ++n) {
            made.push_back(std::u16string(u"Марка ") + static_cast<char16_t>(u'А' + n % 20) +
                           static_cast<char16_t>(u'0' + n / 20));
        }
        return made;
    }();
    std::vector<Piece> pieces;
    for (const std::u16string& grade : grades) {
        pieces.push_back({u"0,75", u"2", u"1", grade.size() % 2 == 0 ? Angle : Channel, grade});
    }
    return pieces;
}

const std::vector<ListCase>& ListCases() {
    static const std::vector<ListCase> cases{
        {"more groups than the first places hold", ManyGrades(), 3},
        {"groups interleaved, some priced, some with a surface",
         {{u"4,81", u"6", u"10", Angle, u"С255", u"85000", u"0,247"},
          {u"18,4", u"11,75", u"12", Channel, u"09Г2С"},
          {u"0,888", u"11,7", u"3", Bar, u"С255", u"61000,5"},
          {u"4,81", u"6,5", u"12", Angle, u"", u"", u"0,247"},
          {u"18,4", u"6,5", u"1", Channel, u"С255", u"90000", u"0,5"}},
         7},
        {"consecutive items of one group, then another",
         {{u"1,5", u"1", u"1", Angle, u"Ст3сп"},
          {u"1,5", u"1", u"1", Angle, u"Ст3сп"},
          {u"2,25", u"1", u"1", Channel, u"Ст3сп"},
          {u"2,25", u"1", u"1", Channel, u"09Г2С"}},
         3},
        {"names alike but for a letter between, and names of a letter or two",
         {{u"1,25", u"1", u"1", u"Лист 10 ГОСТ 19903", u"С1"},
          {u"2,5", u"1", u"1", u"Лист 12 ГОСТ 19903", u"С2"},
          {u"3,75", u"1", u"1", u"Лист 10 ГОСТ 19903", u"С"},
          {u"5", u"1", u"1", u"Лист 16 ГОСТ 19903", u"С1"}},
         4},
        {"every count of digits on either side of the comma",
         {{u"1"},
          {u"12"},
          {u"123"},
          {u"1234"},
          {u"12345"},
          {u"123456"},
          {u"1234567"},
          {u"12345678"},
          {u"123456789012345"},
          {u"9999,999"},
          {u"5678,5", u"1", u"1", Angle, u"", u"85000", u"0,5"},
          {u"0,001", u"1", u"1", Channel, u"", u"1234,5", u"0,0625"},
          {u"7,125", u"1", u"1", Channel, u"", u"91234,56", u"0,123456789"},
          {u"98765432,1", u"1", u"1", Angle, u"", u"", u"4321,98765"}},
         2},
        {"numbers of many digits on both sides of the comma",
         {{u"123456789012,345", u"1", u"1", Angle, u"", u"999", u"0,0000000000012345"},
          {u"0,001", u"1", u"1", Angle, u"", u"85000,01", u"123456789,123456789"},
          {u"99999999,999", u"1", u"1", Channel, u"", u"", u"0,000000000000000001"},
          {u"0,5", u"1", u"1", Channel, u"", u"", u"0,0000000000000000001"},
          {u"1", u"1", u"1", Channel, u"", u"", u"999999999999999999"},
          {u"1", u"1", u"1", Channel, u"", u"", u"1234567890123456789"},
          {u"1", u"1", u"1", Channel, u"", u"", u"1234567890123456789,5"},
          {u"1", u"1", u"1", Channel, u"", u"", u"12345678901234567890"}},
         5},
        {"masses written with an exponent beside plain ones",
         {{u"999999999999", u"1", u"1001", Angle}, {u"0,5"}, {u"1E+20", u"1", u"1", Channel}},
         2},
        {"masses of nothing, no cost, no surface",
         {{u"4,81", u"6", u"0", Angle, u"С255"}, {u"0,0001", u"1", u"1", Channel}},
         3,
         u"0"},
        {"masses whose sum passes the integers' range",
         {{u"999999999999999", u"1", u"1", Angle, u"С255"},
          {u"999999999999999", u"1", u"1", Channel}},
         10'000,
         u"19999999999999980000"},
        {"surfaces whose sum passes the integers' range",
         {{u"1", u"999", u"1", Angle, u"", u"", u"99999999999999,9999"},
          {u"1", u"1", u"1", Angle, u"", u"", u"0,0001"}},
         120},
    };
    return cases;
}

TEST(BillTotalsAlongTheList, AreTheExactSumsOfTheItems) {
    for (const ListCase& c : ListCases()) {
        std::vector<BillItem> items;
        for (std::size_t time = 0; time < c.times; ++time) {
            for (const Piece& piece : c.pieces) {
                items.push_back(ItemOf(piece));
            }
        }
        Bill bill;
        for (const BillItem& item : items) {
            bill.Append(item);
        }
        EXPECT_EQ(bill.totals(), ExactTotals(items)) << c.name;
        if (!c.kilograms.empty()) {
            EXPECT_EQ(T(bill.totals().all.kilograms), c.kilograms) << c.name;
        }
        Bill anew = bill;
        anew.Replace(0, bill[0]); // computed anew rather than along the list
        EXPECT_EQ(anew.totals(), bill.totals()) << c.name;
    }
}

// The totals read between appends, as the window reads them after each, and
// in a copy of the list: each time those of the items so far.
TEST(BillTotalsAlongTheList, StayExactWhenReadBetweenAppends) {
    for (const ListCase& c : ListCases()) {
        if (c.times > 1000) {
            continue; // its every prefix would take long; its whole is checked above
        }
        std::vector<BillItem> items;
        Bill bill;
        for (std::size_t time = 0; time < c.times; ++time) {
            for (const Piece& piece : c.pieces) {
                items.push_back(ItemOf(piece));
                bill.Append(items.back());
                if (items.size() % 3 != 0) {
                    ASSERT_EQ(bill.totals(), ExactTotals(items)) << c.name << ", " << items.size();
                }
            }
            Bill copy = bill;
            copy.Append(items.front());
            items.push_back(items.front());
            EXPECT_EQ(copy.totals(), ExactTotals(items)) << c.name << ", the copy";
            items.pop_back();
        }
        EXPECT_EQ(bill.totals(), ExactTotals(items)) << c.name;
    }
}

// Past the range of the plain sums the totals go on exactly.
TEST(BillTotalsAlongTheList, OfHugeMassesAreExact) {
    Bill bill;
    const BillItem huge = ItemOf({u"999999999999999", u"1", u"1", Angle, u"", u"", u"9,5"});
    for (int i = 0; i < 10'001; ++i) {
        bill.Append(huge);
        if (i == 5'000) {
            (void)bill.totals();
        }
    }
    EXPECT_EQ(T(bill.totals().all.kilograms), u"10000999999999989999");
    EXPECT_EQ(T(bill.totals().byProduct[0].sum.surfacedKilograms), u"10000999999999989999");
    EXPECT_EQ(T(bill.totals().bySteelGrade[0].sum.surface), u"95009,5");
}

} // namespace
} // namespace tarven
