// Tests of the paint a surface takes: a hand-worked case, ties, and the fields refused.
#include "tarven/bill/painting.h"
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

// For literals in these tests only: the text must be a number with a decimal comma, because the
// optional is dereferenced without a check.
Decimal D(std::u16string_view text) {
    return *Decimal::FromText(text, DecimalComma);
}

// PaintFor returns either the finished Painting or the field it refused. A refusal is recorded as
// a failure and an empty Painting returned, so the caller's comparisons still run. FAIL() would
// not compile here, since it returns from a function that has a result.
Painting Painted(std::u16string_view area, const PaintSystem& system) {
    auto painted = PaintFor(D(area), system);
    if (const auto* field = std::get_if<PaintField>(&painted)) {
        ADD_FAILURE() << "refused at field " << static_cast<int>(*field);
        return {};
    }
    return std::get<Painting>(std::move(painted));
}

// 23,91 m², two coats of 60 µm, 50 % solids, 20 % losses, 1,4 kg/l:
// spread 10 × 50 / 60 = 8,333… m²/l; litres 23,91 × 2 × 60 × 120 / (1000 × 50)
// = 6,88608; kilograms 6,88608 × 1,4 = 9,640512.
TEST(Painting, IsWorkedOutAsByHandWithEachStepShown) {
    // The system's texts run in order: coats, film, solids, losses, density. The density is typed
    // with a point and must come back with a comma in the lines below.
    const Painting painting = Painted(u"23,91", {u"2", u"60", u"50", u"20", u"1.4"});
    EXPECT_EQ(painting.area, u"23,91");
    EXPECT_EQ(painting.spread, u"8,33");
    EXPECT_EQ(painting.litres, u"6,89");
    // Shows that rounding is for display only. The rounded 6,89 l times 1,4 would be 9,646 and
    // print as 9,65; 9,64 comes from the unrounded litres.
    EXPECT_EQ(painting.kilograms, u"9,64");
    EXPECT_EQ(painting.lines,
              (std::vector<std::u16string>{
                  u"Площадь поверхности: 23,91 м²",
                  u"Слоёв: 2, сухая плёнка слоя 60 мкм, сухой остаток 50 %, потери 20 %, "
                  u"плотность 1,4 кг/л",
                  u"Теоретический расход = 10 × сухой остаток / плёнка = 10 × 50 / 60 = 8,33 м²/л",
                  u"Краска = площадь × слои / расход × (1 + потери / 100) = 23,91 × 2 / 8,33 × "
                  u"(1 + 20 / 100) = 6,89 л",
                  u"Масса краски = 6,89 × 1,4 = 9,64 кг"}));
}

// Optional fields may be empty or hold just a space. Blank losses count as 0 %, and a blank
// density leaves the kilograms empty and drops the fifth line, the one on mass.
TEST(Painting, WithoutADensityIsNotWeighedAndBlankLossesAreNone) {
    const Painting painting = Painted(u"10", {u"1", u"100", u"100", u"", u" "});
    EXPECT_EQ(painting.spread, u"10,00");
    EXPECT_EQ(painting.litres, u"1,00");
    EXPECT_EQ(painting.kilograms, u"");
    EXPECT_EQ(painting.lines.size(), 4u);
}

// 1,45 m² at 10 m²/l is 0,145 l, whose nearest double lies below the tie.
TEST(Painting, TiesGoAwayFromZero) {
    // Rounding half to even would give 0,14 here, so the case also tells the two tie rules apart.
    EXPECT_EQ(Painted(u"1,45", {u"1", u"100", u"100", u"0", u""}).litres, u"0,15");
}

struct RefusedPaint {
    const char* name;
    PaintSystem system;
    PaintField field;
};

class PaintingRefused : public testing::TestWithParam<RefusedPaint> {};

// Each row of the table spoils one field and keeps the others valid, so the answer is unambiguous.
// The ASSERT has to come first: std::get would throw if a Painting had been returned.
TEST_P(PaintingRefused, NamesTheFirstFieldAtFault) {
    const auto painted = PaintFor(D(u"10"), GetParam().system);
    ASSERT_TRUE(std::holds_alternative<PaintField>(painted));
    EXPECT_EQ(std::get<PaintField>(painted), GetParam().field);
}

// The rows mark the limits. Coats must be a whole number, with 0 and 100 both out of range; solids
// stop at 100, which an earlier test accepts, so 100,5 is refused. Losses and density may be
// blank, yet -5 and 0 are refused when typed.
INSTANTIATE_TEST_SUITE_P(
    Table, PaintingRefused,
    testing::Values(
        RefusedPaint{"NoCoats", {u"0", u"60", u"50", u"0", u""}, PaintField::Coats},
        RefusedPaint{"HalfACoat", {u"1,5", u"60", u"50", u"0", u""}, PaintField::Coats},
        RefusedPaint{"HundredCoats", {u"100", u"60", u"50", u"0", u""}, PaintField::Coats},
        RefusedPaint{"CoatsBlank", {u"", u"60", u"50", u"0", u""}, PaintField::Coats},
        RefusedPaint{"NoFilm", {u"2", u"0", u"50", u"0", u""}, PaintField::Film},
        RefusedPaint{"FilmNotANumber", {u"2", u"шесть", u"50", u"0", u""}, PaintField::Film},
        RefusedPaint{"NoSolids", {u"2", u"60", u"0", u"0", u""}, PaintField::Solids},
        RefusedPaint{"SolidsAboveAll", {u"2", u"60", u"100,5", u"0", u""}, PaintField::Solids},
        RefusedPaint{"NegativeLosses", {u"2", u"60", u"50", u"-5", u""}, PaintField::Losses},
        RefusedPaint{"NoDensity", {u"2", u"60", u"50", u"0", u"0"}, PaintField::Density}),
    RowName{});

} // namespace
} // namespace tarven
