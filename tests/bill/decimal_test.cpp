// Tests of Decimal: reading the calculation's texts, exact sums, products and rounding.
#include "tarven/bill/decimal.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarven {
namespace {

// Checks exact decimal arithmetic mostly through texts: D reads a number written with a comma, one
// operation or a few run on it, and T writes the result back, so a lost or extra digit shows as a
// different string. Conversions to and from double are held against the calculation's own
// TextToNumber and NumberToText, so that both ways of reading a text must agree. The last test
// repeats the operations on numbers of a hundred digits and more. D reports a refused text as a
// failure but carries on with a default Decimal, which is zero, so a mismatch after that message
// may only follow from it.
Decimal D(std::u16string_view text) {
    const auto value = Decimal::FromText(text, DecimalComma);
    EXPECT_TRUE(value.has_value()) << "not a decimal";
    return value.value_or(Decimal{});
}

std::u16string T(const Decimal& value) {
    return value.Text(DecimalComma);
}

// A value has one written form whatever form it came in: 10,500 and 10,5 are both written as 10,5,
// so text and written differ in many rows.
struct TextRow {
    const char* name;
    std::u16string_view text;
    std::u16string_view written;
};

class DecimalFromText : public testing::TestWithParam<TextRow> {};

TEST_P(DecimalFromText, HoldsEveryDigit) {
    EXPECT_EQ(T(D(GetParam().text)), GetParam().written);
}

// 1,5E+16 moves the comma sixteen places and so ends in fifteen zeros after 15. 1E-400 lies below
// the smallest double and reads as zero instead of being refused. 4,9E-324 keeps just its two
// digits, at decimal places 324 and 325, and not the long binary value of the double nearest to
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalFromText,
    testing::Values(TextRow{"Integer", u"7", u"7"}, TextRow{"Zero", u"0", u"0"},
                    TextRow{"MinusZero", u"-0", u"0"}, TextRow{"Thousandths", u"12,345", u"12,345"},
                    TextRow{"TrailingZerosDropped", u"10,500", u"10,5"},
                    TextRow{"LeadingZerosDropped", u"007,25", u"7,25"},
                    TextRow{"NoIntegerDigits", u",5", u"0,5"},
                    TextRow{"SpacesAroundAndPlus", u" +3,5 ", u"3,5"},
                    TextRow{"ExponentOfALargeTotal", u"1,5E+16", u"15000000000000000"},
                    TextRow{"ExponentOfASmallTotal", u"1E-05", u"0,00001"},
                    TextRow{"FifteenDigitsAcrossGroups", u"123456789,012345", u"123456789,012345"},
                    TextRow{"AtGroupBoundary", u"1000000000", u"1000000000"},
                    TextRow{"TooSmallForADouble", u"1E-400", u"0"},
                    TextRow{
                        "Subnormal", u"4,9E-324",
                        u"0,"
                        u"0000000000000000000000000000000000000000000000000000000000000000000000"
                        u"0000000000000000000000000000000000000000000000000000000000000000000000"
                        u"0000000000000000000000000000000000000000000000000000000000000000000000"
                        u"0000000000000000000000000000000000000000000000000000000000000000000000"
                        u"000000000000000000000000000000000000000000049"}),
    RowName{});

// The separator passed in is the comma, so 1.5 is no number here. Only the top of the double range
// refuses: 1E+400 has no value, while 1E-400 in the table above is zero. In the same way -0 is
// accepted as zero, but -0,001 is a real negative and is refused.
TEST(DecimalFromText, RefusesWhatTheCalculationRefusesAndNegatives) {
    for (const std::u16string_view text : {u"", u"abc", u"1.5", u"1,2,3", u"1E+400", u"-0,001"}) {
        EXPECT_FALSE(Decimal::FromText(text, DecimalComma).has_value())
            << std::string(text.begin(), text.end());
    }
}

// Bit equality: tells -0 from 0 and needs no tolerance.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// A decimal goes to the double the calculation reads from its text, ties to
// even included; a sum beyond the range has none.
TEST(DecimalToDouble, IsTheDoubleOfItsText) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes down to the even ...992;
    // ...995 is halfway too and goes up to ...996. 2,4703282292062328E-324 is just over half of
    // the smallest subnormal, so it goes up to that subnormal and not to zero.
    for (const std::u16string_view text :
         {u"0", u"0,1", u"12,345", u"45,24", u"123456789,012345678901234567", u"9007199254740993",
          u"9007199254740995", u"1,7976931348623157E+308", u"4,9E-324", u"2,4703282292062328E-324",
          u"1,5E+16", u"0,00001"}) {
        const std::optional<double> value = D(text).ToDouble();
        // Has to stop the test on an empty result, since the next check dereferences it.
        ASSERT_TRUE(value.has_value()) << std::string(text.begin(), text.end());
        EXPECT_EQ(Bits(*value), Bits(*TextToNumber(text, DecimalComma)))
            << std::string(text.begin(), text.end());
    }
    // The exact sum is 0,3 and goes to the double nearest to it; adding the doubles 0.1 and 0.2
    // gives the next double up, whose bits differ.
    EXPECT_EQ(Bits(*(D(u"0,1") + D(u"0,2")).ToDouble()), Bits(0.3));
    // The sum itself is held exactly as a Decimal; it is the conversion that has no result.
    const Decimal largest = D(u"1,7976931348623157E+308");
    EXPECT_EQ((largest + largest).ToDouble(), std::nullopt);
}

// The decimal of a double is the value of the text it is written with.
TEST(DecimalFromNumber, IsTheValueOfItsText) {
    std::vector<double> values{0.0,          45.24,          0.1 + 0.2,
                               1e11 * 1.234, 123456789.0125, 1.5e16,
                               1e-5,         5e-324,         1.234567890123456789e300};
    // Nine values are listed, so this adds eleven: the largest double and the ten next below it. A
    // text rounded up too coarsely there would leave the range, as 1,8E+308 does.
    for (double value = std::numeric_limits<double>::max(); values.size() < 20;
         value = std::nextafter(value, 0.0))
        values.push_back(value);
    for (const double value : values)
        EXPECT_EQ(Decimal::FromNumber(value), D(NumberToText(value, DecimalComma))) << value;
    // Every total a calculation writes: from its thousandths, from its 15 digits, in exponent form.
    for (const auto& [unitMass, length, count] :
         {std::array<std::u16string_view, 3>{u"3,77", u"6", u"2"},
          {u"0,1", u"3", u"1"},
          {u"12,3", u"11,7", u"999999"},
          {u"3,77", u"1000", u"1E+9"},
          {u"3,77", u"6", u"1E+300"}}) {
        InputTexts inputs;
        inputs[Input::SizePicked] = u"50x5";
        inputs[Input::UnitMass] = unitMass;
        inputs[Input::Length] = length;
        inputs[Input::Count] = count;
        const Calculation calculation = CalculateMass(Family::Section, inputs, DecimalComma);
        // Throws if the calculation refused the row, which fails the test instead of passing over
        // it.
        const auto& results = std::get<MassResults>(calculation.outcome);
        // The total comes both as a double and as a text, and both must be one decimal: 3,77 × 6 ×
        // 2 gives 45,24 either way.
        EXPECT_EQ(Decimal::FromNumber(results.total), D(results.totalText))
            << std::string(results.totalText.begin(), results.totalText.end());
    }
}

TEST(DecimalSum, IsExactWhereDoublesAreNot) {
    EXPECT_EQ(T(D(u"0,1") + D(u"0,2")), u"0,3");
    EXPECT_EQ(D(u"0,1") + D(u"0,2"), D(u"0,3"));
    // The sum spans 17 integer digits and 5 decimals, 22 in all, more than a double can hold.
    EXPECT_EQ(T(D(u"1,5E+16") + D(u"5E-05")), u"15000000000000000,00005");
    // The carry runs through all eighteen nines and leaves no decimals behind.
    EXPECT_EQ(T(D(u"999999999,999999999") + D(u"0,000000001")), u"1000000000");
    EXPECT_EQ(T(D(u"0,7") + D(u"0,3")), u"1");
}

// Whole and 10^-18ths, as the totals keep their sums in integers: the same
// value as its text, trimmed at both ends, to the largest 64-bit integers.
TEST(DecimalFromFixedPoint, IsTheValueOfItsText) {
    // In each row fraction stays below 10^18, so it never reaches into the whole: 5,5 is whole 5
    // and fraction 5 × 10^17.
    struct Row {
        std::uint64_t whole;
        std::uint64_t fraction;
        std::u16string_view text;
    };
    for (const Row& row : {
             Row{0, 0, u"0"},
             Row{0, 1, u"0,000000000000000001"},
             Row{5, 500'000'000'000'000'000, u"5,5"},
             Row{1'000'000'000, 0, u"1000000000"},
             Row{0, 999'999'999'000'000'000, u"0,999999999"},
             Row{std::numeric_limits<std::uint64_t>::max(), 999'999'999'999'999'999,
                 u"18446744073709551615,999999999999999999"},
         }) {
        const Decimal value = Decimal::FromFixedPoint(row.whole, row.fraction);
        EXPECT_EQ(T(value), row.text);
        EXPECT_EQ(value, Decimal::FromWrittenText(row.text, DecimalComma))
            << std::string(row.text.begin(), row.text.end());
    }
}

TEST(DecimalSum, OfTenThousandSmallItemsIsExact) {
    Decimal thousandths;
    Decimal tenths;
    double doubleTenths = 0;
    for (int i = 0; i < 10'000; ++i) {
        thousandths += D(u"0,001");
        tenths += D(u"0,1");
        // The double 0.1 is slightly more than a tenth and each addition rounds again, so the
        // error builds up over the 10 000 steps.
        doubleTenths += 0.1;
    }
    EXPECT_EQ(T(thousandths), u"10");
    EXPECT_EQ(T(tenths), u"1000");
    EXPECT_NE(doubleTenths, 1000.0); // what a sum of doubles would have shown
}

TEST(DecimalProduct, IsExact) {
    // The product has three decimals, 104938195,000, and they must be dropped as zeros.
    EXPECT_EQ(T(D(u"1234,567") * D(u"85000")), u"104938195");
    EXPECT_EQ(T(D(u"0,001") * D(u"0,001")), u"0,000001");
    EXPECT_EQ(T(D(u"999999999") * D(u"999999999")), u"999999998000000001");
    EXPECT_EQ(T(D(u"0") * D(u"12,5")), u"0");
}

// Scaled(n) multiplies by 10^n without losing digits: -3 takes 1234,5 to 1,2345, and 10 fills up
// with zeros on the right.
TEST(DecimalScaled, MovesTheSeparator) {
    EXPECT_EQ(T(D(u"1234,5").Scaled(-3)), u"1,2345");
    EXPECT_EQ(T(D(u"0,5").Scaled(-12)), u"0,0000000000005");
    EXPECT_EQ(T(D(u"1,25").Scaled(10)), u"12500000000");
}

struct RoundRow {
    const char* name;
    std::u16string_view value;
    int decimals;
    std::u16string_view rounded;
};

class DecimalRounded : public testing::TestWithParam<RoundRow> {};

// A Decimal read from text is not negative, so a tie here goes up.
TEST_P(DecimalRounded, HalfAwayFromZero) {
    const RoundRow& row = GetParam();
    EXPECT_EQ(T(D(row.value).Rounded(row.decimals)), row.rounded);
}

// A tie goes up even where the kept digit is even: 0,0125 gives 0,013, not 0,012. In 0,005 to two
// decimals no digit is left to keep, yet the tie must still produce 0,01, while 0,00499 gives 0.
// The carry of 999999999,995 passes eleven nines and makes the number one digit longer.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalRounded,
    testing::Values(RoundRow{"TieUp", u"1,2345", 3, u"1,235"},
                    RoundRow{"TieUpWhereEvenWouldGoDown", u"0,0125", 3, u"0,013"},
                    RoundRow{"BelowTieDown", u"1,23449999999", 3, u"1,234"},
                    RoundRow{"CarryIntoIntegers", u"9,9995", 3, u"10"},
                    RoundRow{"CarryAcrossAGroup", u"999999999,995", 2, u"1000000000"},
                    RoundRow{"AlreadyShort", u"1,5", 3, u"1,5"},
                    RoundRow{"AllDigitsBelowAndTie", u"0,005", 2, u"0,01"},
                    RoundRow{"AllDigitsBelowUnderTie", u"0,00499", 2, u"0"},
                    RoundRow{"FarBelow", u"1E-20", 2, u"0"},
                    RoundRow{"TieAtAGroupBoundary", u"0,0000000005", 9, u"0,000000001"}),
    RowName{});

// Unlike Text, FixedText keeps zeros up to the asked number of decimals, 7 as 7,00, and it rounds
// a longer number the same way as Rounded: 0,125 gives 0,13.
TEST(DecimalFixedText, WritesExactlyTheDecimals) {
    EXPECT_EQ(D(u"1234,5").FixedText(2, DecimalComma), u"1234,50");
    EXPECT_EQ(D(u"7").FixedText(2, DecimalComma), u"7,00");
    EXPECT_EQ(D(u"0").FixedText(3, DecimalComma), u"0,000");
    EXPECT_EQ(D(u"0,125").FixedText(2, DecimalComma), u"0,13");
}

// A type of its own, so that Digits can tell a run of zeros from a text to copy.
struct Zeros {
    std::size_t count;
};

// The text of pieces of digits, each a text or a run of zeros.
std::u16string Digits(std::initializer_list<std::variant<std::u16string_view, Zeros>> pieces) {
    std::u16string text;
    for (const auto& piece : pieces) {
        if (const auto* zeros = std::get_if<Zeros>(&piece)) {
            text.append(zeros->count, u'0');
        } else {
            text += std::get<std::u16string_view>(piece);
        }
    }
    return text;
}

// A bill's numbers are a few groups of digits; sums and products of far
// apart or long numbers grow beyond them and come back, as exact.
TEST(DecimalLongSpans, AreAsExactAsShortOnes) {
    const Decimal large = D(u"1E+100");
    // The lowest digit is 103 places below the highest, 104 digits in all; the third decimal must
    // survive, and Rounded(2) must take it away again.
    const Decimal wide = large + D(u"0,001");
    EXPECT_EQ(T(wide), Digits({u"1", Zeros{100}, u",001"}));
    EXPECT_EQ(wide.Rounded(2), large);
    EXPECT_NE(wide, large);

    Decimal doubled = wide;
    // Here the operand is also the target, so the sum must not read digits it has already changed.
    doubled += doubled;
    EXPECT_EQ(T(doubled), Digits({u"2", Zeros{100}, u",002"}));
    EXPECT_EQ(T(wide), Digits({u"1", Zeros{100}, u",001"})); // the copy is its own

    // 27 digits each, four groups: the product has eight before its zeros go.
    const Decimal nines = D(u"999999999999999999999999999");
    EXPECT_EQ(T(nines * nines), u"999999999999999999999999998000000000000000000000000001");
    EXPECT_EQ(T((nines * nines).Scaled(-54)),
              u"0,999999999999999999999999998000000000000000000000000001");
    EXPECT_EQ(T((nines * nines).Scaled(-54).Rounded(3)), u"1");
    // The shift leaves 1E-100 + 1E-203: after 0,5 come 98 zeros, a 1 at decimal place 100, 102
    // zeros and a 1 at place 203.
    EXPECT_EQ(T(D(u"0,5") + wide.Scaled(-200)),
              Digits({u"0,5", Zeros{98}, u"1", Zeros{102}, u"1"}));
    // A quarter of 1E+100 is 25 and 98 zeros; the quarter of 0,001 is 0,00025, which two decimals
    // do not show.
    EXPECT_EQ(T(wide.DividedBy(4, 2)), Digits({u"25", Zeros{98}}));

    // What is moved from is zero, long or short, and takes a sum as zero does.
    for (Decimal from : {wide, D(u"12,5")}) {
        // The loop variable is a copy, so moving from it leaves wide as it was.
        const Decimal to = std::move(from);
        EXPECT_TRUE(from.IsZero());
        EXPECT_EQ(T(from += D(u"0,25")), u"0,25");
        EXPECT_NE(to, from);
    }
}

} // namespace
} // namespace tarven
