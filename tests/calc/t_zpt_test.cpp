// TARVEN: mass calculator of rolled steel products.
// Tests of T_Zpt, the normalisation of a typed number.
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>

namespace tarven {
namespace {

// Checks the in-place rewriting of decimal points to commas in typed numbers. The table pairs a
// text with its expected form. The later tests cover a very long text and pass the rewritten text
// on to IsNumberText and TextToNumber, to show which results count as numbers.
struct ZptRow {
    const char* name;
    std::u16string_view before;
    std::u16string_view after;
};

class TZpt : public testing::TestWithParam<ZptRow> {};

TEST_P(TZpt, RewritesInPlace) {
    const ZptRow& row = GetParam();
    // T_Zpt changes its argument, so the row's view is copied into a string first.
    std::u16string text(row.before);
    T_Zpt(text);
    EXPECT_EQ(text, row.after);
}

// A point turns into a comma after an ASCII digit, or at the start before a digit, with spaces and
// one sign allowed ahead of it. The text is judged as already rewritten: in "1..2" the second
// point follows a new comma and stays, giving "1,.2".
INSTANTIATE_TEST_SUITE_P(
    Table, TZpt,
    testing::Values(
        ZptRow{"PointAfterDigit", u"12.5", u"12,5"}, ZptRow{"LeadingPoint", u".5", u",5"},
        ZptRow{"LeadingPointAfterMinus", u"-.5", u"-,5"},
        ZptRow{"LeadingPointAfterPlus", u"+.5", u"+,5"},
        ZptRow{"LeadingPointAfterSpaces", u"  -.5", u"  -,5"},
        ZptRow{"LeadingPointThenPointAfterDigit", u".5.5", u",5,5"},
        ZptRow{"LeadingPointWithoutDigit", u"-.", u"-."},
        ZptRow{"LeadingPointBeforeLetter", u".e5", u".e5"},
        ZptRow{"PointBeforeSign", u".-5", u".-5"}, ZptRow{"TwoSigns", u"+-.5", u"+-.5"},
        ZptRow{"LeadingPointAfterTab", u"\t.5", u"\t.5"},
        ZptRow{"TwoPointsAfterDigits", u"1.2.3", u"1,2,3"}, ZptRow{"TrailingPoint", u"5.", u"5,"},
        ZptRow{"SecondPointFollowsTheNewComma", u"1..2", u"1,.2"},
        ZptRow{"PointAfterLetter", u"a.5", u"a.5"}, ZptRow{"SpacesKept", u" 1.5 ", u" 1,5 "},
        ZptRow{"CommaKept", u"1,5", u"1,5"}, ZptRow{"SingleDigit", u"7", u"7"},
        ZptRow{"SinglePoint", u".", u"."}, ZptRow{"EmptyBecomesZero", u"", u"0"},
        ZptRow{"SingleSpaceBecomesZero", u" ", u"0"}, ZptRow{"SpacesBecomeZero", u"  ", u"0"},
        ZptRow{"TabIsNotBlank", u"\t", u"\t"}, ZptRow{"TabBeforeNumber", u"\t1.5", u"\t1,5"},
        ZptRow{"PointAfterSpace", u"1 .5", u"1 .5"},
        ZptRow{"PointAfterFullWidthDigit", u"\uFF11.5", u"\uFF11.5"},
        ZptRow{"PointAfterComma", u"1,.5", u"1,.5"}),
    RowName{});

TEST(TZpt, RewritesTextsBeyond32767Characters) {
    std::u16string text;
    // 20000 pairs make 40000 characters, more than a signed 16-bit index can reach.
    for (int i = 0; i < 20000; ++i) {
        text += u"1.";
    }
    T_Zpt(text);
    ASSERT_EQ(text.size(), 40000u);
    EXPECT_EQ(text.find(u'.'), std::u16string::npos);
    // Offset 39996 is even, so the tail starts on a digit and holds the last two pairs.
    EXPECT_EQ(text.substr(39996), u"1,1,");
}

TEST(TZpt, ResultsAsTheFieldCheckSeesThem) {
    std::u16string twoPoints = u"1.2.3";
    T_Zpt(twoPoints);
    // Both points were replaced, and "1,2,3" with its two commas is no number.
    EXPECT_FALSE(IsNumberText(twoPoints, DecimalComma));

    std::u16string blank = u"   ";
    T_Zpt(blank);
    // The spaces became "0", so a blank field passes as a number.
    EXPECT_TRUE(IsNumberText(blank, DecimalComma));

    std::u16string spaced = u" 1.5 ";
    T_Zpt(spaced);
    EXPECT_TRUE(IsNumberText(spaced, DecimalComma));

    std::u16string leadingPoint = u"-.5";
    T_Zpt(leadingPoint);
    // The text is now "-,5"; -0.5 is exact in binary, so plain equality will do.
    EXPECT_EQ(TextToNumber(leadingPoint, DecimalComma), -0.5);
}

} // namespace
} // namespace tarven
