// TARVEN: mass calculator of rolled steel products.
// Tests of the designations and product texts of sizes weighed by their dimensions.
#include "tarven/calc/size_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

// Checks that a ShapeSize turns into text and back without loss. Each table row goes through
// SizeDesignation and ParseSizeDesignation, once without a density and once with one, and then
// through ProductText. Two further tests work on the parser alone, one with the spellings it has
// to accept and one with texts it has to refuse by returning no value.
struct TextRow {
    std::string name;
    ShapeSize size;
    std::u16string_view designation;
    std::u16string_view product; // in 12Х18Н10Т at 7900 kg/m³
};

// A designation joins its dimensions with a bare x, and a product text puts spaces around ×, but
// both write a decimal comma: {57, 3.5} becomes "57x3,5" and "57 × 3,5". The two hollow section
// rows differ in sharpCorners alone, so the flag must show in the text.
const std::vector<TextRow> TextRows{
    {"Round", {Shape::Round, {47}}, u"круг 47", u"Круг Ø47, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"Square", {Shape::Square, {20}}, u"квадрат 20", u"Квадрат 20, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"Hexagon",
     {Shape::Hexagon, {24}},
     u"шестигранник 24",
     u"Шестигранник 24, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"Strip", {Shape::Strip, {40, 5}}, u"полоса 40x5", u"Полоса 40 × 5, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"Sheet",
     {Shape::Sheet, {12, 1250, 2500}},
     u"лист 12x1250x2500",
     u"Лист 12 × 1250 × 2500, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"RoundTube",
     {Shape::RoundTube, {57, 3.5}},
     u"труба 57x3,5",
     u"Труба 57 × 3,5, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"HollowSection",
     {Shape::HollowSection, {60, 40, 4}},
     u"труба профильная 60x40x4",
     u"Труба профильная 60 × 40 × 4, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"SharpHollowSection",
     {Shape::HollowSection, {60, 40, 4}, true},
     u"труба профильная 60x40x4, острые углы",
     u"Труба профильная 60 × 40 × 4, острые углы, 12Х18Н10Т, ρ 7900 кг/м³"},
    {"Angle",
     {Shape::Angle, {63, 40, 5}},
     u"уголок 63x40x5",
     u"Уголок 63 × 40 × 5, 12Х18Н10Т, ρ 7900 кг/м³"},
};

// Dimensions must match exactly, with no tolerance. The operator sits in the unnamed namespace,
// where argument-dependent lookup from gtest's templates does not reach it, so the tests write
// EXPECT_TRUE(a == b) instead of EXPECT_EQ.
bool operator==(const ShapeSize& a, const ShapeSize& b) {
    return a.shape == b.shape && a.mm == b.mm && a.sharpCorners == b.sharpCorners;
}

class SizeText : public testing::TestWithParam<TextRow> {};

// What the list of calculations keeps, with its density and without, reads
// back as the same size; the product names the material and the density.
TEST_P(SizeText, WrittenAndReadBack) {
    const TextRow& row = GetParam();
    EXPECT_EQ(SizeDesignation(row.size), row.designation);
    const auto read = ParseSizeDesignation(row.designation);
    // A fatal check, because the lines below dereference the optional.
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->size == row.size);
    // A missing density comes back as no value, not as a zero.
    EXPECT_FALSE(read->densityKgPerM3.has_value());

    const std::u16string withDensity = SizeDesignation(row.size, 7900);
    // The density goes last, after the corner note if there is one: "труба профильная 60x40x4,
    // острые углы, ρ 7900".
    EXPECT_EQ(withDensity, std::u16string(row.designation) + u", ρ 7900");
    const auto readWithDensity = ParseSizeDesignation(withDensity);
    ASSERT_TRUE(readWithDensity.has_value());
    EXPECT_TRUE(readWithDensity->size == row.size);
    EXPECT_EQ(readWithDensity->densityKgPerM3, 7900);

    EXPECT_EQ(ProductText(row.size, u"12Х18Н10Т", 7900), row.product);
}

INSTANTIATE_TEST_SUITE_P(ByDimensions, SizeText, testing::ValuesIn(TextRows),
                         [](const auto& row) { return row.param.name; });

// As users type them into the size search.
TEST(SizeDesignation, ReadsWhatUsersType) {
    // The number of dimensions settles the shape where the word alone does not: "труба" with two
    // is a round tube, with three a hollow section. An angle of two dimensions has equal legs, so
    // 50x5 reads as {50, 50, 5}. Letter case, outer spaces, point or comma, and the separators x,
    // Cyrillic х, × and * make no difference.
    const std::vector<std::pair<std::u16string_view, ShapeSize>> typed{
        {u"круг 47", {Shape::Round, {47}}},
        {u"Круг Ø47", {Shape::Round, {47}}},
        {u"  КРУГ 47,5 ", {Shape::Round, {47.5}}},
        {u"лист 12x1250x2500", {Shape::Sheet, {12, 1250, 2500}}},
        {u"плита 40 х 1500 х 6000", {Shape::Sheet, {40, 1500, 6000}}},
        {u"труба 159x7", {Shape::RoundTube, {159, 7}}},
        {u"труба 159×4.5", {Shape::RoundTube, {159, 4.5}}},
        {u"труба 60*40*4", {Shape::HollowSection, {60, 40, 4}}},
        {u"уголок 50x5", {Shape::Angle, {50, 50, 5}}},
        {u"Полоса 40х5", {Shape::Strip, {40, 5}}},
        {u"лист 0,5x1000x2000,ρ2710", {Shape::Sheet, {0.5, 1000, 2000}}},
    };
    for (std::size_t k = 0; k < typed.size(); ++k) {
        // Adds the row's index, counted from 0, to a failure message; "case 8" is the angle.
        SCOPED_TRACE("case " + std::to_string(k));
        const auto& [text, size] = typed[k];
        const auto read = ParseSizeDesignation(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(read->size == size);
    }
}

TEST(SizeDesignation, RefusesWhatIsNoSize) {
    // Some of these are near misses of accepted texts. A round takes one dimension and a sheet
    // three, and a density needs a comma before it and a number after it, while the spaces around
    // it are optional.
    for (const std::u16string_view text :
         {u"", u"47", u"круг", u"круг 47x3", u"лист 12x1250", u"труба 159", u"труба -159x7",
          u"швеллер 20", u"круг 47 острые углы", u"полоса 40xx5", u"квадрат abc", u"круг 47 ρ 7850",
          u"круг 47, ρ"}) {
        EXPECT_FALSE(ParseSizeDesignation(text).has_value());
    }
}

TEST(ProductText, WithoutAMaterialNameOnlyTheDensity) {
    // Without a name its comma goes too, so the density follows the size directly.
    EXPECT_EQ(ProductText({Shape::Round, {47}}, u"", 7600), u"Круг Ø47, ρ 7600 кг/м³");
}

} // namespace
} // namespace tarven
