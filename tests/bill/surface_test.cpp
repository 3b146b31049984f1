// Tests of the outer surface the list carries: each item's, worked by hand,
// kept through edits and the file, and its totals with m²/t.
#include "tarven/bill/bill.h"
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/items.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

Decimal D(std::u16string_view text) {
    return *Decimal::FromText(text, DecimalComma);
}

struct Piece {
    Family family;
    std::u16string_view product;
    std::u16string_view size;     // the size picked, or the flat sheet's thickness
    std::u16string_view unitMass; // kg/m or kg/m²; none for flat sheet
    std::u16string_view length;   // m, or the sheet's width × length in mm, or the area in m²
    std::u16string_view count;
    std::u16string_view grade = u"";
};

BillItem ItemOf(const Piece& piece, std::u16string_view unitSurface) {
    InputTexts inputs;
    inputs[piece.family == Family::FlatSheet ? Input::SheetThickness : Input::SizePicked] =
        piece.size;
    inputs[Input::UnitMass] = piece.unitMass;
    inputs[Input::Count] = piece.count;
    if (piece.family == Family::ProfiledSheet) {
        inputs[Input::Area] = piece.length;
    } else if (piece.family == Family::FlatSheet || piece.family == Family::CheckeredSheet) {
        const auto times = piece.length.find(u'x');
        inputs[Input::SheetWidth] = piece.length.substr(0, times);
        inputs[Input::SheetLength] = piece.length.substr(times + 1);
    } else {
        inputs[Input::Length] = piece.length;
    }
    return Made(BillItem::Make(piece.family, std::u16string(piece.product),
                               std::u16string(piece.grade), std::move(inputs), {}, PriceUnit::Tonne,
                               {}, unitSurface.empty() ? Decimal{} : D(unitSurface)));
}

const Piece Angle63{Family::Section, Angle, u"63x63x5", u"4,81", u"6", u"10", u"С255"};
const Piece Sheet10{Family::FlatSheet, FlatSheetProduct, u"10", u"", u"1500x3000", u"1", u"С255"};
const Piece Profiled{
    Family::ProfiledSheet, ProfiledSheetProduct, u"С8-1150-0,5", u"4,72", u"2,75", u"2"};

struct SurfaceRow {
    const char* name;
    Piece piece;
    std::u16string_view unitSurface; // as the data gives it; empty: none
    std::u16string_view surface;     // m², worked by hand; empty: the item has none
};

class ItemSurface : public testing::TestWithParam<SurfaceRow> {};

TEST_P(ItemSurface, IsTheExactProductOfItsInputsAndTheDatasSurface) {
    const SurfaceRow& row = GetParam();
    const BillItem item = ItemOf(row.piece, row.unitSurface);
    EXPECT_EQ(item.Text(BillColumn::Surface), row.surface);
    EXPECT_EQ(item.hasSurface(), !row.surface.empty());
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ItemSurface,
    testing::Values(
        // 0,247 m²/m × 6 m × 10 = 14,82 m².
        SurfaceRow{"Angle", Angle63, u"0,247", u"14,82"},
        // 0,247 × 6,125 × 3 = 4,538625: nothing rounded on the way.
        SurfaceRow{"LengthInMillimetres",
                   {Family::Section, Angle, u"63x63x5", u"4,81", u"6,125", u"3"},
                   u"0,247",
                   u"4,538625"},
        // Ø12: 0,0377 m²/m × 11,7 m × 10 = 4,4109 m².
        SurfaceRow{"Rebar",
                   {Family::Bar, u"А-III (А400) ГОСТ 5781-82", u"12", u"0,888", u"11,7", u"10"},
                   u"0,0377",
                   u"4,4109"},
        // Faces 2 × 1500 × 3000 = 9 000 000 mm², edges 2 × 10 × (1500 + 3000) =
        // 90 000 mm²: 9,09 m², without any surface from the data.
        SurfaceRow{"FlatSheetFacesAndEdges", Sheet10, u"", u"9,09"},
        // (2 × 1250 × 2500 + 2 × 4 × 3750) mm² = 6,28 m² a sheet, × 3.
        SurfaceRow{
            "CheckeredSheet",
            {Family::CheckeredSheet, u"Ромбическое рифление", u"4", u"33,5", u"1250x2500", u"3"},
            u"2",
            u"18,84"},
        SurfaceRow{"ExpandedSheet",
                   {Family::CheckeredSheet, u"Просечно-вытяжной лист", u"ПВЛ 406", u"15,7",
                    u"1000x2000", u"1"},
                   u"",
                   u""},
        SurfaceRow{"ProfiledSheetHasNoneWhateverItIsGiven", Profiled, u"2", u""},
        SurfaceRow{"SectionWithoutData", Angle63, u"", u""},
        SurfaceRow{
            "NoPieces", {Family::Section, Angle, u"63x63x5", u"4,81", u"6", u"0"}, u"0,247", u"0"}),
    RowName{});

// The data's surface stays with the item: an edit of the length or the
// count is remade from it, even from a count of 0.
TEST(ItemSurfaceEdited, FollowsTheLengthAndTheCountAndStaysThroughOtherEdits) {
    const BillItem angle = ItemOf(Angle63, u"0,247");
    const BillItem longer = Made(angle.Edited(BillColumn::Length, u"12"));
    EXPECT_EQ(longer.Text(BillColumn::Surface), u"29,64");
    const BillItem none = Made(angle.Edited(BillColumn::Count, u"0"));
    EXPECT_EQ(none.Text(BillColumn::Surface), u"0");
    EXPECT_EQ(Made(none.Edited(BillColumn::Count, u"1")).Text(BillColumn::Surface), u"1,482");
    for (const auto& [column, text] :
         {std::pair{BillColumn::SteelGrade, u"09Г2С"}, std::pair{BillColumn::Element, u"К1"},
          std::pair{BillColumn::Price, u"85000"}, std::pair{BillColumn::PriceUnit, u"м"}}) {
        EXPECT_EQ(Made(angle.Edited(column, text)).Text(BillColumn::Surface), u"14,82")
            << ColumnIndex(column);
    }
    const BillItem wider = Made(ItemOf(Sheet10, u"").Edited(BillColumn::SheetWidth, u"1000"));
    // 2 × 1000 × 3000 + 2 × 10 × 4000 = 6 080 000 mm².
    EXPECT_EQ(wider.Text(BillColumn::Surface), u"6,08");
}

// An angle (288,6 kg, 14,82 m²), a flat sheet (353,25 kg, 9,09 m²) and a
// profiled sheet (25,96 kg) of no surface, which m²/t leaves out:
// 23,91 m² / 0,64185 t = 37,2517… m²/t.
TEST(SurfaceTotals, SumPerProductPerGradeAndInAllWithTheirSquareMetresPerTonne) {
    Bill bill;
    bill.Append(ItemOf(Angle63, u"0,247"));
    bill.Append(ItemOf(Sheet10, u""));
    bill.Append(ItemOf(Profiled, u""));
    const BillTotals& totals = bill.totals();
    ASSERT_EQ(totals.byProduct.size(), 3u);
    EXPECT_EQ(totals.byProduct[0].sum.SurfaceText(), u"14,82");
    EXPECT_EQ(totals.byProduct[0].sum.SurfacePerTonneText(), u"51,35"); // 14,82 / 0,2886
    EXPECT_EQ(totals.byProduct[1].sum.SurfaceText(), u"9,09");
    EXPECT_EQ(totals.byProduct[1].sum.SurfacePerTonneText(), u"25,73"); // 9,09 / 0,35325
    EXPECT_EQ(totals.byProduct[2].sum.SurfaceText(), u"");
    EXPECT_EQ(totals.byProduct[2].sum.SurfacePerTonneText(), u"");
    ASSERT_EQ(totals.bySteelGrade.size(), 2u);
    EXPECT_EQ(totals.bySteelGrade[0].sum.SurfaceText(), u"23,91");
    EXPECT_EQ(totals.bySteelGrade[1].name, NoSteelGrade);
    EXPECT_EQ(totals.bySteelGrade[1].sum.SurfaceText(), u"");
    EXPECT_EQ(totals.all.SurfaceText(), u"23,91");
    EXPECT_EQ(totals.all.surfacedCount, 2u);
    EXPECT_EQ(totals.all.SurfacePerTonneText(), u"37,25");
}

TEST(SurfaceTotals, AreExactSumsRoundedOnce) {
    // 0,251 m²/m × 4 m = 1,004 m² three times: 3,012, not 3 × 1,00.
    Bill bill;
    for (int i = 0; i < 3; ++i) {
        bill.Append(ItemOf({Family::Section, Angle, u"63x63x5", u"4,81", u"4", u"1"}, u"0,251"));
    }
    EXPECT_EQ(bill.totals().all.SurfaceText(), u"3,01");
    // 0,0145 m²/m × 10 m of 100 kg/m: 0,145 m² over 1 t, whose nearest double
    // lies below the tie; half away from zero it is 0,15.
    Bill tie;
    tie.Append(ItemOf({Family::Section, Angle, u"x", u"100", u"10", u"1"}, u"0,0145"));
    EXPECT_EQ(tie.totals().all.SurfacePerTonneText(), u"0,15");
    EXPECT_EQ(Bill{}.totals().all.SurfaceText(), u"");
}

// The file holds the surface of all pieces; the surface a metre it was made
// of comes back from it, and so an edit after reading is remade from it.
TEST(SurfaceInTheFile, ReadsBackTheSurfaceAMetreOfASection) {
    Bill bill;
    bill.Append(ItemOf({Family::Section, Angle, u"63x63x5", u"4,81", u"6,125", u"3"}, u"0,247"));
    const auto read = ReadBillFile(WriteBillFile(bill));
    const Bill& loaded = std::get<LoadedBill>(read).bill;
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].unitSurface(), D(u"0,247"));
    EXPECT_EQ(loaded[0].Text(BillColumn::Surface), u"4,538625");
    EXPECT_EQ(Made(loaded[0].Edited(BillColumn::Length, u"6")).Text(BillColumn::Surface), u"4,446");
}

} // namespace
} // namespace tarven
