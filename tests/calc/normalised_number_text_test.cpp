// Tests of NormalisedNumberText, the normalisation of a typed number.
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>

namespace tarven {
namespace {

// Checks how a typed number is rewritten before it is read: a point becomes a comma where a digit
// precedes it, or where it leads the number and a digit follows, and an empty or all-space text
// becomes 0. A table of before and after texts runs through one parameterised test. Two single
// tests then cover a very long text and how IsNumberText and TextToNumber take the result.
// Rewriting does not validate, so a text such as 1,2,3 comes out and is refused only later.
struct NormaliseRow {
    const char* name;
    std::u16string_view before;
    std::u16string_view after;
};

class NormalisedNumberTextTable : public testing::TestWithParam<NormaliseRow> {};

TEST_P(NormalisedNumberTextTable, Rewrites) {
    const NormaliseRow& row = GetParam();
    EXPECT_EQ(NormalisedNumberText(row.before), row.after);
}

// A tab stops the leading-point rule but not the digit rule: a tab before .5 leaves the point,
// while a tab before 1.5 still gives 1,5. In 1..2 only the first point has a digit before it,
// hence 1,.2.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalisedNumberTextTable,
    testing::Values(
        NormaliseRow{"PointAfterDigit", u"12.5", u"12,5"},
        NormaliseRow{"LeadingPoint", u".5", u",5"},
        NormaliseRow{"LeadingPointAfterMinus", u"-.5", u"-,5"},
        NormaliseRow{"LeadingPointAfterPlus", u"+.5", u"+,5"},
        NormaliseRow{"LeadingPointAfterSpaces", u"  -.5", u"  -,5"},
        NormaliseRow{"LeadingPointThenPointAfterDigit", u".5.5", u",5,5"},
        NormaliseRow{"LeadingPointWithoutDigit", u"-.", u"-."},
        NormaliseRow{"LeadingPointBeforeLetter", u".e5", u".e5"},
        NormaliseRow{"PointBeforeSign", u".-5", u".-5"}, NormaliseRow{"TwoSigns", u"+-.5", u"+-.5"},
        NormaliseRow{"LeadingPointAfterTab", u"\t.5", u"\t.5"},
        NormaliseRow{"TwoPointsAfterDigits", u"1.2.3", u"1,2,3"},
        NormaliseRow{"TrailingPoint", u"5.", u"5,"},
        NormaliseRow{"SecondPointFollowsTheNewComma", u"1..2", u"1,.2"},
        NormaliseRow{"PointAfterLetter", u"a.5", u"a.5"},
        NormaliseRow{"SpacesKept", u" 1.5 ", u" 1,5 "}, NormaliseRow{"CommaKept", u"1,5", u"1,5"},
        NormaliseRow{"SingleDigit", u"7", u"7"}, NormaliseRow{"SinglePoint", u".", u"."},
        NormaliseRow{"EmptyBecomesZero", u"", u"0"},
        NormaliseRow{"SingleSpaceBecomesZero", u" ", u"0"},
        NormaliseRow{"SpacesBecomeZero", u"  ", u"0"}, NormaliseRow{"TabIsNotBlank", u"\t", u"\t"},
        NormaliseRow{"TabBeforeNumber", u"\t1.5", u"\t1,5"},
        NormaliseRow{"PointAfterSpace", u"1 .5", u"1 .5"},
        NormaliseRow{"PointAfterFullWidthDigit", u"\uFF11.5", u"\uFF11.5"},
        NormaliseRow{"PointAfterComma", u"1,.5", u"1,.5"}),
    RowName{});

TEST(NormalisedNumberText, RewritesTextsBeyond32767Characters) {
    std::u16string text;
    // 20000 copies of two characters make 40000, more than a signed 16-bit length or index can
    // hold.
    for (int i = 0; i < 20000; ++i) {
        text += u"1.";
    }
    const std::u16string normalised = NormalisedNumberText(text);
    ASSERT_EQ(normalised.size(), 40000u);
    EXPECT_EQ(normalised.find(u'.'), std::u16string::npos);
    // 39996 is 40000 - 4, so this shows the rewriting reached the very end.
    EXPECT_EQ(normalised.substr(39996), u"1,1,");
}

TEST(NormalisedNumberText, ResultsAsTheFieldCheckSeesThem) {
    // Both points follow a digit, giving 1,2,3, which has two separators.
    EXPECT_FALSE(IsNumberText(NormalisedNumberText(u"1.2.3"), DecimalComma));
    EXPECT_TRUE(IsNumberText(NormalisedNumberText(u"   "), DecimalComma));
    EXPECT_TRUE(IsNumberText(NormalisedNumberText(u" 1.5 "), DecimalComma));
    EXPECT_EQ(TextToNumber(NormalisedNumberText(u"-.5"), DecimalComma), -0.5);
}

} // namespace
} // namespace tarven
