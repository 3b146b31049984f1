// Tests of the metal schedule: the example worked by hand, merging,
// sums that add up as printed, the options, and the drawings' designations.
#include "tarven/bill/drawing_size.h"
#include "tarven/bill/metal_schedule.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/items.h"
#include "tests/support/row_name.h"
#include "tests/support/steelwork_example.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tarven {
namespace {

using test::PricedSection;

// Builds a flat sheet item from texts alone, in the form a user would type them; width and length
// are in millimetres, so 10 by 1500 by 3000 is one sheet of 353,25 kg. The price is fixed at 85000
// per tonne because the schedule tests look only at masses, sizes and grouping. BillItem::Make
// yields either an item or an ItemError, and Made hands back the item.
BillItem Sheet(std::u16string_view thickness, std::u16string_view width, std::u16string_view length,
               std::u16string_view count, std::u16string_view grade, std::u16string_view element) {
    InputTexts inputs;
    inputs[Input::SheetThickness] = thickness;
    inputs[Input::SheetWidth] = width;
    inputs[Input::SheetLength] = length;
    inputs[Input::Count] = count;
    return Made(BillItem::Make(Family::FlatSheet, std::u16string(FlatSheetProduct),
                               std::u16string(grade), std::move(inputs), u"85000", PriceUnit::Tonne,
                               std::u16string(element)));
}

// These names are more than labels. The Drawing table below expects the product's wording to
// decide the sign put before a size, so changing a letter here can change which sign is tested.
constexpr std::u16string_view BeamB = u"Двутавр нормальный (Б) СТО АСЧМ 20-93";
constexpr std::u16string_view ChannelP = u"Швеллер с параллельными полками ГОСТ 8240-97";
constexpr std::u16string_view Rebar = u"А500С ГОСТ Р 52544-2006";
constexpr std::u16string_view SquareTube = u"Труба профильная квадратная ГОСТ 30245-2003";

// Pairs a grade with the standard written after it in the grade column, so С255 prints as "С255
// ГОСТ 27772-2021". The rows by grade at the foot of the schedule still show the bare С255. A
// grade without an entry, as in the tests that pass default options, prints alone.
MetalScheduleOptions Standards() {
    MetalScheduleOptions options;
    options.gradeStandards = {{u"С255", u"ГОСТ 27772-2021"}, {u"С345", u"ГОСТ 27772-2021"}};
    return options;
}

// Each row as its cells joined by '|'; mass cells as printed.
std::vector<std::u16string> Lines(const MetalSchedule& schedule) {
    std::vector<std::u16string> lines;
    for (const MetalScheduleRow& row : schedule.rows) {
        // The row number comes as narrow text and is widened character by character through the
        // iterators, which is enough because it holds nothing but ASCII digits.
        const std::string number = std::to_string(row.number);
        std::u16string line = row.profile + u"|" + row.grade + u"|" + row.size + u"|" +
                              std::u16string(number.begin(), number.end());
        // The masses hold one cell per element and then the row's total. A bar goes before every
        // cell, so blank cells stay visible: "|0,77||||0,77" is the first element, three blank
        // ones and the total.
        for (std::size_t c = 0; c < row.masses.size(); ++c) {
            line += u'|';
            line += schedule.MassText(row, c);
        }
        lines.push_back(line);
    }
    return lines;
}

// Pins the whole form for one bill: item rows, a total after each grade, a total after each
// profile, the grand total and the split by grade. Any change to order, wording, rounding or
// numbering shows up here as a differing line.
TEST(MetalSchedule, OfTheExampleIsTheFormWorkedByHand) {
    const MetalSchedule schedule = MakeMetalSchedule(test::SteelworkExample(), Standards());
    EXPECT_EQ(schedule.elements,
              (std::vector<std::u16string>{u"Колонны", u"Балки", u"Связи", u"Фундаменты"}));
    // Nine is profile, grade, size and row number, then the four elements, then the total.
    EXPECT_EQ(schedule.columnCount(), 9u);
    // Masses: 771,12 kg; 1 536; 138,528; 340,8; 706,5; 415,6; 276,6. The exact
    // 4 185,148 kg would be 4,19 t; the printed rows add up to 4,20.
    const std::vector<std::u16string> expected{
        u"Двутавр широкополочный (Ш) СТО АСЧМ 20-93|С345 ГОСТ 27772-2021|I20Ш1|1|0,77||||0,77",
        u"|Итого||2|0,77||||0,77",
        u"|Всего профиля||3|0,77||||0,77",
        u"Двутавр нормальный (Б) СТО АСЧМ 20-93|С255 ГОСТ 27772-2021|I30Б1|4||1,54|||1,54",
        u"|Итого||5||1,54|||1,54",
        u"|Всего профиля||6||1,54|||1,54",
        u"Уголок равнополочный ГОСТ 8509-93|С255 ГОСТ 27772-2021|L63x5|7|||0,14||0,14",
        u"|Итого||8|||0,14||0,14",
        u"|Всего профиля||9|||0,14||0,14",
        u"Швеллер с параллельными полками ГОСТ 8240-97|С255 ГОСТ 27772-2021|[16П|10||0,34|||"
        u"0,34",
        u"|Итого||11||0,34|||0,34",
        u"|Всего профиля||12||0,34|||0,34",
        u"Лист горячекатаный ГОСТ 19903-2015|С345 ГОСТ 27772-2021|—10|13|0,71||||0,71",
        u"|Итого||14|0,71||||0,71",
        u"|Всего профиля||15|0,71||||0,71",
        u"А500С ГОСТ Р 52544-2006||Ø12|16||||0,42|0,42",
        u"|Итого||17||||0,42|0,42",
        u"|Всего профиля||18||||0,42|0,42",
        u"Труба профильная квадратная ГОСТ 30245-2003|С255 ГОСТ 27772-2021|□80x4|19|||0,28||"
        u"0,28",
        u"|Итого||20|||0,28||0,28",
        u"|Всего профиля||21|||0,28||0,28",
        u"Всего масса металла|||22|1,48|1,88|0,42|0,42|4,20",
        u"В том числе по маркам или наименованиям|С345||23|1,48||||1,48",
        u"|С255||24||1,88|0,42||2,30",
        u"|А500С ГОСТ Р 52544-2006||25||||0,42|0,42",
    };
    // The total 4,20 is the sum of the printed rows: 0,77 + 1,54 + 0,14 + 0,34 + 0,71 + 0,42 +
    // 0,28. The split by grade must reach it too: 1,48 + 2,30 + 0,42. The rebar has no grade, so
    // its product name stands in for one there.
    EXPECT_EQ(Lines(schedule), expected);
    // Merged cells: each profile over its rows and totals, each grade over its sizes.
    EXPECT_EQ(schedule.rows[0].profileSpan, 3u);
    // One size under this grade gives a span of one: the "Итого" row carries its own text in the
    // grade column and so lies outside the grade's merged cell, though inside the profile's.
    EXPECT_EQ(schedule.rows[0].gradeSpan, 1u);
    // Indexes start at zero while printed numbers start at one, so this is row 23, the first of
    // the three rows by grade that share one heading.
    EXPECT_EQ(schedule.rows[22].profileSpan, 3u);
    // The grand total adds the profile totals, printed as rows 3, 6, 9 and so on to 21. Adding
    // item rows or grade totals as well would count the same metal more than once.
    EXPECT_EQ(schedule.rows[21].adds, (std::vector<std::size_t>{2, 5, 8, 11, 14, 17, 20}));
}

// Items fall into one row when product, grade and size all agree, and their kilograms are summed
// before the change to rounded tonnes. The element only picks the column within that row.
TEST(MetalSchedule, MergesOneProfileGradeAndSizeSummingExactly) {
    Bill bill;
    // 5 kg and 5 kg: 0,010 t is 0,01, where rounding each 0,005 first would give 0,02.
    bill.Append(PricedSection(Angle, u"50x50x5", u"5", u"1", u"1", u"С255", u"К1"));
    // Unit mass 2,5 over a length of 2 gives the same 5 kg as the line above, so the two merge
    // although their inputs differ.
    bill.Append(PricedSection(Angle, u"50x50x5", u"2,5", u"2", u"1", u"С255", u"К1"));
    // The same size of another element: the same row, its own column.
    bill.Append(PricedSection(Angle, u"50x50x5", u"3,77", u"1", u"1", u"С255", u"К2"));
    // Another grade, then another size of the first: their own rows, the grade's order kept.
    bill.Append(PricedSection(Angle, u"50x50x5", u"3,77", u"1", u"1", u"С345", u"К1"));
    // This item is added last but belongs to С255, so it must come out as row 2, ahead of the С345
    // row that was added before it.
    bill.Append(PricedSection(Angle, u"63x63x5", u"4,81", u"10", u"1", u"С255", u"К1"));
    const MetalSchedule schedule = MakeMetalSchedule(bill, {});
    // A printed 0,00 and a blank cell mean different things. The 3,77 kg of К2 rounds to 0,00 but
    // is there, while К2 has nothing in С345 and its cell stays empty.
    const std::vector<std::u16string> expected{
        u"Уголок равнополочный ГОСТ 8509-93|С255|L50x5|1|0,01|0,00|0,01",
        u"||L63x5|2|0,05||0,05",
        u"|Итого||3|0,06|0,00|0,06",
        u"|С345|L50x5|4|0,00||0,00",
        u"|Итого||5|0,00||0,00",
        u"|Всего профиля||6|0,06|0,00|0,06",
        u"Всего масса металла|||7|0,06|0,00|0,06",
        u"В том числе по маркам или наименованиям|С255||8|0,06|0,00|0,06",
        u"|С345||9|0,00||0,00",
    };
    EXPECT_EQ(Lines(schedule), expected);
    // The row remembers which bill items went into it, by their position in the bill: the two
    // merged angles and the one for К2.
    EXPECT_EQ(schedule.rows[0].items, (std::vector<std::size_t>{0, 1, 2}));
    // The grade spans its two sizes, and the profile below spans six rows: three sizes, two grade
    // totals and its own total.
    EXPECT_EQ(schedule.rows[0].gradeSpan, 2u);
    EXPECT_EQ(schedule.rows[0].profileSpan, 6u);
}

// Covers the barest bill: one item with neither grade nor element. It still gets a column, headed
// by NoElement, and a full set of totals, which makes five rows in all.
TEST(MetalSchedule, WithoutElementsHasOneColumnAndThreeDecimalsOnRequest) {
    Bill bill;
    bill.Append(PricedSection(Angle, u"50x50x5", u"3,77", u"1", u"1", u"", u""));
    MetalScheduleOptions options;
    // 3,77 kg is 0,00377 t, which would vanish as 0,00 at two decimals and prints as 0,004 at
    // three.
    options.tonneDecimals = 3;
    const MetalSchedule schedule = MakeMetalSchedule(bill, options);
    EXPECT_EQ(schedule.elements, std::vector<std::u16string>{std::u16string(NoElement)});
    EXPECT_EQ(Lines(schedule).front(), u"Уголок равнополочный ГОСТ 8509-93||L50x5|1|0,004|0,004");
    // The summary names an item without a grade by its product.
    EXPECT_EQ(Lines(schedule).back(), u"В том числе по маркам или наименованиям|Уголок "
                                      u"равнополочный ГОСТ 8509-93||5|0,004|0,004");
}

// Turning the option on puts one more row straight after the grand total and moves the rows by
// grade down by one. The grand total must read the same as without it.
TEST(MetalSchedule, WeldMetalIsShownApartAndNotAddedIn) {
    MetalScheduleOptions options = Standards();
    options.weldMetal = true;
    const MetalSchedule schedule = MakeMetalSchedule(test::SteelworkExample(), options);
    const std::vector<std::u16string> lines = Lines(schedule);
    EXPECT_EQ(lines[21], u"Всего масса металла|||22|1,48|1,88|0,42|0,42|4,20");
    // One per cent of each column is rounded on its own: 0,0148 to 0,01, 0,0188 to 0,02 and 0,0042
    // to 0,00. The last cell adds those printed figures to 0,03; one per cent of 4,20 would have
    // rounded to 0,04 and not matched the row.
    EXPECT_EQ(lines[22], u"Масса наплавленного металла, 1 %|||23|0,01|0,02|0,00|0,00|0,03");
    EXPECT_EQ(lines[23], u"В том числе по маркам или наименованиям|С345||24|1,48||||1,48");
    EXPECT_EQ(schedule.rows[22].kind, MetalScheduleRow::Kind::WeldMetal);
}

// Two sheets of one thickness merge or stay apart depending on whether their dimensions are part
// of the size text.
TEST(MetalSchedule, SheetsWithTheirDimensionsWhereTheSizeMatters) {
    Bill bill;
    bill.Append(Sheet(u"10", u"1500", u"3000", u"1", u"", u""));
    bill.Append(Sheet(u"10", u"1000", u"2000", u"1", u"", u""));
    MetalScheduleOptions options;
    EXPECT_EQ(MakeMetalSchedule(bill, options).rows[0].size, u"—10");
    // A grade total in the second row proves that both sheets went into the first. It appears even
    // though the sheets have no grade.
    EXPECT_EQ(MakeMetalSchedule(bill, options).rows[1].kind, MetalScheduleRow::Kind::GradeTotal);
    options.sheetDimensions = true;
    const MetalSchedule schedule = MakeMetalSchedule(bill, options);
    // With dimensions on, the sizes differ, so there are two rows. They keep the order of the
    // bill, larger sheet first, and are not sorted by size.
    EXPECT_EQ(schedule.rows[0].size, u"—10x1500x3000");
    EXPECT_EQ(schedule.rows[1].size, u"—10x1000x2000");
}

// A checker adding any column by hand gets the printed total, in a list of
// many random items; the exact kilograms need not agree.
TEST(MetalSchedule, EveryTotalIsTheSumOfWhatIsPrintedAboveIt) {
    // The seed is fixed so that a failing run can be repeated with the same sequence of numbers.
    std::mt19937 random(19);
    const std::vector<std::u16string> products{std::u16string(Angle), std::u16string(Channel),
                                               std::u16string(BeamB)};
    const std::vector<std::u16string> grades{u"С255", u"С345", u""};
    const std::vector<std::u16string> elements{u"К1", u"Б1", u"", u"Связи"};
    Bill bill;
    for (int i = 0; i < 300; ++i) {
        // Gives a unit mass from 0,100 to 49999,999. Starting the fraction at 100 keeps it at
        // three digits without padding. Length and count are both 1, so this is also the item's
        // mass in kilograms.
        const std::string mass =
            std::to_string(random() % 50000) + "," + std::to_string(100 + random() % 900);
        // Six sizes, three products and three grades allow at most 54 different rows, so 300 items
        // are bound to merge.
        const std::string size = std::to_string(1 + random() % 6) + "x5";
        bill.Append(PricedSection(
            products[random() % products.size()], std::u16string(size.begin(), size.end()),
            std::u16string(mass.begin(), mass.end()), u"1", u"1", grades[random() % grades.size()],
            elements[random() % elements.size()]));
    }
    for (const int decimals : {2, 3}) {
        MetalScheduleOptions options;
        options.tonneDecimals = decimals;
        const MetalSchedule schedule = MakeMetalSchedule(bill, options);
        const std::size_t columns = schedule.elements.size() + 1;
        // One running sum per printed column, the total column included. All three are built from
        // cell text and never from exact masses, as the rule concerns what a reader can add up.
        std::vector<Decimal> items(columns), grand(columns), byGrade(columns);
        for (const MetalScheduleRow& row : schedule.rows) {
            Decimal across;
            for (std::size_t c = 0; c < columns; ++c) {
                // A cell that yields no number counts as zero, so blank cells can take part in the
                // sums.
                const Decimal value =
                    Decimal::FromText(schedule.MassText(row, c), DecimalComma).value_or(Decimal{});
                // Only item rows are added here; grade and profile totals repeat the same metal
                // and would double the sum.
                if (row.kind == MetalScheduleRow::Kind::Item)
                    items[c] += value;
                if (row.kind == MetalScheduleRow::Kind::GrandTotal)
                    grand[c] = value;
                if (row.kind == MetalScheduleRow::Kind::ByGrade)
                    byGrade[c] += value;
                // The last column is the row's own total, so it is left out of the sum it is
                // checked against.
                if (c + 1 < columns)
                    across += value;
            }
            // This runs for every kind of row, subtotals and rows by grade included. The printed
            // total is parsed and written out again so that both sides are texts made by the same
            // call.
            EXPECT_EQ(across.Text(DecimalComma),
                      Decimal::FromText(schedule.MassText(row, columns - 1), DecimalComma)
                          .value_or(Decimal{})
                          .Text(DecimalComma))
                << "row " << row.number;
        }
        // The grand total has to match two separate roads, the item rows and the split by grade,
        // in every column at once.
        EXPECT_EQ(items, grand);
        EXPECT_EQ(byGrade, grand);
    }
}

// One size as entered and as a drawing writes it. The name becomes part of the test's name through
// RowName, so it must be unique in the table and keep to characters GoogleTest accepts.
struct SizeRow {
    const char* name;
    Family family;
    std::u16string_view product;
    std::u16string_view size;
    std::u16string_view drawn;
};

class Drawing : public testing::TestWithParam<SizeRow> {};

// A single body serves every family by filling in more fields than any one row is about. The
// masses, lengths and counts are fillers; only family, product and size vary.
TEST_P(Drawing, WritesTheSizeAsDrawingsDo) {
    const SizeRow& row = GetParam();
    InputTexts inputs;
    // A flat sheet has its thickness typed in, whereas the other families pick a size, so the same
    // text goes to a different field.
    inputs[row.family == Family::FlatSheet ? Input::SheetThickness : Input::SizePicked] = row.size;
    inputs[Input::UnitMass] = u"1";
    inputs[Input::Length] = u"1";
    inputs[Input::SheetWidth] = u"1500";
    inputs[Input::SheetLength] = u"6000";
    inputs[Input::Area] = u"1";
    inputs[Input::Count] = u"1";
    const BillItem item =
        Made(BillItem::Make(row.family, std::u16string(row.product), u"", std::move(inputs), u""));
    // With false the sheet's 1500 and 6000 stay out of the text, which is why the flat sheet row
    // expects just "—10".
    EXPECT_EQ(DrawingSize(item, false), row.drawn);
}

// The Section rows share a family, so the sign must follow from the product. Equal sides are
// written once, 63x63x5 becoming L63x5 and 80x80x4 becoming □80x4, while 100x63x6 keeps both. The
// hexagon, expanded and profiled sheets get no sign.
INSTANTIATE_TEST_SUITE_P(
    Table, Drawing,
    testing::Values(
        SizeRow{"EqualAngle", Family::Section, Angle, u"63x63x5", u"L63x5"},
        SizeRow{"UnequalAngle", Family::Section, u"Уголок неравнополочный ГОСТ 8510-86",
                u"100x63x6", u"L100x63x6"},
        SizeRow{"BentAngle", Family::Section, u"Уголок гнутый равнополочный ГОСТ 19771-93",
                u"40x40x2,5", u"L40x2,5"},
        SizeRow{"Channel", Family::Section, ChannelP, u"16П", u"[16П"},
        SizeRow{"BentChannel", Family::Section, u"Швеллер гнутый равнополочный ГОСТ 8278-83",
                u"40x20x2", u"[40x20x2"},
        SizeRow{"IBeam", Family::Section, BeamB, u"20Б1", u"I20Б1"},
        SizeRow{"IBeamOfTheOldStandard", Family::Section, u"Двутавр с уклоном полок ГОСТ 8239-89",
                u"20", u"I20"},
        SizeRow{"SquareTube", Family::Section, SquareTube, u"80x80x4", u"□80x4"},
        SizeRow{"RectangularTube", Family::Section,
                u"Труба профильная прямоугольная ГОСТ 30245-2003", u"80x40x3", u"□80x40x3"},
        SizeRow{"RoundTube", Family::Section, u"Труба электросварная ГОСТ 10704-91", u"57x3,5",
                u"○57x3,5"},
        SizeRow{"RoundBar", Family::Section, u"Круг ГОСТ 2590-2006", u"20", u"Ø20"},
        SizeRow{"SquareBar", Family::Section, u"Квадрат ГОСТ 2591-2006", u"20", u"□20"},
        SizeRow{"Strip", Family::Section, u"Полоса ГОСТ 103-2006", u"40x4", u"—40x4"},
        SizeRow{"Hexagon", Family::Section, u"Шестигранник ГОСТ 2879-2006", u"22", u"22"},
        SizeRow{"Rebar", Family::Bar, Rebar, u"12", u"Ø12"},
        SizeRow{"Sheet", Family::FlatSheet, FlatSheetProduct, u"10", u"—10"},
        SizeRow{"Checkered", Family::CheckeredSheet, u"Лист рифленый ромбический ГОСТ 8568-77",
                u"5", u"—5"},
        SizeRow{"Expanded", Family::CheckeredSheet, u"Просечно-вытяжной лист", u"ПВЛ 406",
                u"ПВЛ 406"},
        SizeRow{"Profiled", Family::ProfiledSheet, ProfiledSheetProduct, u"С8-1150-0,5",
                u"С8-1150-0,5"}),
    RowName{});

} // namespace
} // namespace tarven
