// Tests of TextToNumber, IsNumberText and NumberToText.
#include "tarven/calc/number_text.h"
#include "tests/support/row_name.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tarven {
namespace {

// Bit equality: tells -0 from 0 and needs no tolerance.
void ExpectSameDouble(double actual, double expected) {
    // As doubles, -0.0 == 0.0 holds, so a plain comparison would let a lost sign pass. The bit
    // patterns differ in the sign bit, which the rows expecting -0.0 rely on.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << "actual " << actual << ", expected " << expected;
}

struct AcceptRow {
    const char* name;
    std::u16string_view text;
    char16_t separator;
    double expected;
};

class TextToNumberAccepts : public testing::TestWithParam<AcceptRow> {};

TEST_P(TextToNumberAccepts, GivesTheNearestDouble) {
    const AcceptRow& row = GetParam();
    const auto value = TextToNumber(row.text, row.separator);
    // Stops the test here on a refused text, since the next line dereferences the optional.
    ASSERT_TRUE(value.has_value());
    ExpectSameDouble(*value, row.expected);
    // The yes-or-no check has to agree with the conversion, so each accepted text is put to both.
    EXPECT_TRUE(IsNumberText(row.text, row.separator));
}

// About 4.94E-324, the smallest positive double. Half of it is about 2.47E-324, which is where
// rounding turns: 3E-324 goes up to this value and 2E-324 goes down to zero.
constexpr double DenormMin = std::numeric_limits<double>::denorm_min();

// Underflow is accepted and gives a zero that keeps the sign, so -1E-400 reads as -0.0. A zero
// mantissa stays zero whatever the exponent, so 0E+99999999999999999999 is a number although
// 1E99999999999999999999 is refused further down.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToNumberAccepts,
    testing::Values(
        AcceptRow{"Integer", u"7", u',', 7.0}, AcceptRow{"Decimal", u"12,5", u',', 12.5},
        AcceptRow{"NearestOfOneTenth", u"0,1", u',', 0.1},
        AcceptRow{"SpacesAround", u"  1,5 ", u',', 1.5}, AcceptRow{"PlusSign", u"+3", u',', 3.0},
        AcceptRow{"MinusSign", u"-0,25", u',', -0.25}, AcceptRow{"MinusZero", u"-0", u',', -0.0},
        AcceptRow{"LeadingZeros", u"007", u',', 7.0},
        AcceptRow{"NoIntegerDigits", u",5", u',', 0.5},
        AcceptRow{"NoFractionDigits", u"5,", u',', 5.0},
        AcceptRow{"PointWhenPointIsTheSeparator", u"1.5", u'.', 1.5},
        AcceptRow{"ExponentForm", u"1,5E+16", u',', 1.5e16},
        AcceptRow{"LowerCaseExponent", u"2e3", u',', 2000.0},
        AcceptRow{"NegativeExponent", u"1E-05", u',', 1e-5},
        AcceptRow{"ManyDigitsRoundToNearest", u"1,00000000000000000000000000001", u',', 1.0},
        AcceptRow{"LargestDouble", u"1,7976931348623157E+308", u',',
                  std::numeric_limits<double>::max()},
        AcceptRow{"Subnormal", u"4,9E-324", u',', DenormMin},
        AcceptRow{"AboveHalfTheSmallestSubnormal", u"3E-324", u',', DenormMin},
        AcceptRow{"UnderflowToZero", u"1E-400", u',', 0.0},
        AcceptRow{"BelowHalfTheSmallestSubnormal", u"2E-324", u',', 0.0},
        AcceptRow{"NegativeUnderflowToMinusZero", u"-1E-400", u',', -0.0},
        AcceptRow{"HugeNegativeExponent", u"1E-99999999999999999999", u',', 0.0},
        AcceptRow{"ZeroWithHugeExponent", u"0E+99999999999999999999", u',', 0.0}),
    RowName{});

// The exponent is the one written after the E and is not shifted by the fraction digits: -12,50E+3
// has the parts 12, 50 and 3, with the sign held apart in negative.
struct PartsRow {
    const char* name;
    std::u16string_view text;
    bool negative;
    std::u16string_view integerDigits;
    std::u16string_view fractionDigits;
    long long exponent;
};

class ParseNumberTextParts : public testing::TestWithParam<PartsRow> {};

// The digits as written, zeros kept, so that an exact reading holds every one.
TEST_P(ParseNumberTextParts, KeepsTheDigitsAndTheExponent) {
    const PartsRow& row = GetParam();
    const auto parts = ParseNumberText(row.text, u',');
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->negative, row.negative);
    EXPECT_EQ(parts->integerDigits, row.integerDigits);
    EXPECT_EQ(parts->fractionDigits, row.fractionDigits);
    EXPECT_EQ(parts->exponent, row.exponent);
}

// An exponent of twenty nines does not fit a long long, whose largest value is about 9.2E18. It is
// held at NumberExponentClamp, or at its negative, and the parse still succeeds. Missing digits on
// one side of the separator give an empty part, as in ,5 and 5, where the other side has the 5.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTextParts,
    testing::Values(PartsRow{"Integer", u"7", false, u"7", u"", 0},
                    PartsRow{"ZerosKept", u"007,250", false, u"007", u"250", 0},
                    PartsRow{"SpacesSignAndExponent", u"  -12,50E+3 ", true, u"12", u"50", 3},
                    PartsRow{"PlusSign", u"+3", false, u"3", u"", 0},
                    PartsRow{"NoIntegerDigits", u",5", false, u"", u"5", 0},
                    PartsRow{"NoFractionDigits", u"5,", false, u"5", u"", 0},
                    PartsRow{"NegativeExponent", u"1e-05", false, u"1", u"", -5},
                    PartsRow{"ExponentClamped", u"1E+99999999999999999999", false, u"1", u"",
                             NumberExponentClamp},
                    PartsRow{"NegativeExponentClamped", u"1E-99999999999999999999", false, u"1",
                             u"", -NumberExponentClamp}),
    RowName{});

struct RejectRow {
    const char* name;
    std::u16string_view text;
    char16_t separator;
};

class TextToNumberRejects : public testing::TestWithParam<RejectRow> {};

TEST_P(TextToNumberRejects, HasNoValue) {
    const RejectRow& row = GetParam();
    EXPECT_FALSE(TextToNumber(row.text, row.separator).has_value());
    // Being well formed is not enough for IsNumberText: 1E+309 has a proper mantissa and exponent,
    // yet it must be refused here too because no finite double holds it.
    EXPECT_FALSE(IsNumberText(row.text, row.separator));
}

// Only the plain space is skipped around a number, so a tab or a no-break space makes the text
// fail, and no group separator is taken at all. 1,79769313486232E+308 is the largest double
// rounded to 15 digits; that rounding goes up past the range, which is why NumberToText cannot
// write the largest double that way.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToNumberRejects,
    testing::Values(RejectRow{"Empty", u"", u','}, RejectRow{"Spaces", u"   ", u','},
                    RejectRow{"TabBefore", u"\t1", u','}, RejectRow{"TabAfter", u"1\t", u','},
                    RejectRow{"NoBreakSpaceAround", u"\u00A01", u','},
                    RejectRow{"SpaceGroupSeparator", u"1 000", u','},
                    RejectRow{"NoBreakSpaceGroupSeparator", u"1\u00A0000", u','},
                    RejectRow{"PointGroupSeparator", u"1.000,5", u','},
                    RejectRow{"PointWhenCommaIsTheSeparator", u"1.5", u','},
                    RejectRow{"CommaWhenPointIsTheSeparator", u"1,5", u'.'},
                    RejectRow{"TwoSeparators", u"1,2,3", u','},
                    RejectRow{"SeparatorOnly", u",", u','}, RejectRow{"SignOnly", u"-", u','},
                    RejectRow{"TwoSigns", u"+-1", u','}, RejectRow{"SpaceAfterSign", u"- 1", u','},
                    RejectRow{"MinusSignCharacter", u"\u22121", u','},
                    RejectRow{"Letters", u"abc", u','}, RejectRow{"TrailingLetter", u"12a", u','},
                    RejectRow{"Inf", u"inf", u','}, RejectRow{"Infinity", u"Infinity", u','},
                    RejectRow{"NaN", u"nan", u','}, RejectRow{"Hexadecimal", u"0x10", u','},
                    RejectRow{"ExponentWithoutDigits", u"1E", u','},
                    RejectRow{"ExponentSignOnly", u"1E+", u','},
                    RejectRow{"ExponentWithoutMantissa", u"E5", u','},
                    RejectRow{"ExponentWithSeparator", u"1E1,5", u','},
                    RejectRow{"FullWidthDigit", u"\uFF11", u','},
                    RejectRow{"ArabicIndicDigit", u"\u0661", u','},
                    RejectRow{"Overflow", u"1E+309", u','},
                    RejectRow{"RoundsBeyondTheLargestDouble", u"1,79769313486232E+308", u','},
                    RejectRow{"HugeExponent", u"1E99999999999999999999", u','},
                    RejectRow{"NegativeOverflow", u"-1E+309", u','}),
    RowName{});

struct WriteRow {
    const char* name;
    double value;
    char16_t separator;
    std::u16string_view expected;
};

class NumberToTextWrites : public testing::TestWithParam<WriteRow> {};

TEST_P(NumberToTextWrites, FifteenSignificantDigits) {
    const WriteRow& row = GetParam();
    EXPECT_EQ(NumberToText(row.value, row.separator), row.expected);
}

// The plain or exponent form follows from the value after rounding to 15 digits. 999999999999999
// stays plain, but 999999999999999.9 rounds to 1E+15 and takes the exponent form; likewise
// 0.000099999999999999991 rounds up to 0,0001 and stays plain. The exponent has a sign and at
// least two digits, as in 1E-05. Minus zero loses its sign, so it does not read back bit for bit.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberToTextWrites,
    testing::Values(
        WriteRow{"Zero", 0.0, u',', u"0"}, WriteRow{"MinusZero", -0.0, u',', u"0"},
        WriteRow{"WholeNumberHasNoSeparator", 10.0, u',', u"10"},
        WriteRow{"TrailingZerosDropped", 73.8, u',', u"73,8"},
        WriteRow{"LastBitNoiseRoundedAway", 73.80000000000001, u',', u"73,8"},
        WriteRow{"SumNoiseRoundedAway", 0.1 + 0.2, u',', u"0,3"},
        WriteRow{"Negative", -12.346, u',', u"-12,346"},
        WriteRow{"OneThird", 1.0 / 3.0, u',', u"0,333333333333333"},
        WriteRow{"TwoThirdsRoundsUp", 2.0 / 3.0, u',', u"0,666666666666667"},
        WriteRow{"PointSeparator", 1.5, u'.', u"1.5"},
        WriteRow{"FifteenIntegerDigits", 123456789012345.0, u',', u"123456789012345"},
        WriteRow{"LargestPlain", 999999999999999.0, u',', u"999999999999999"},
        WriteRow{"RoundsUpTo1E15", 999999999999999.9, u',', u"1E+15"},
        WriteRow{"ExponentWithMantissa", 1.5e16, u',', u"1,5E+16"},
        WriteRow{"ExponentNegative", -2e20, u',', u"-2E+20"},
        WriteRow{"ExponentThreeDigits", 1.234567890123456789e300, u',', u"1,23456789012346E+300"},
        // From 1,797693134862315E+308 on, the 15-digit value is beyond the
        // range: the shortest digits that read back instead.
        WriteRow{"LargestDouble", std::numeric_limits<double>::max(), u',',
                 u"1,7976931348623157E+308"},
        WriteRow{"NegativeLargestDouble", -std::numeric_limits<double>::max(), u'.',
                 u"-1.7976931348623157E+308"},
        WriteRow{"SmallestBeyondTheRangeOnFifteenDigits", 1.7976931348623151e308, u',',
                 u"1,7976931348623151E+308"},
        WriteRow{"LargestWithinTheRangeOnFifteenDigits", 1.797693134862315e308, u',',
                 u"1,79769313486231E+308"},
        WriteRow{"SmallestPlain", 0.0001, u',', u"0,0001"},
        WriteRow{"RoundsUpTo1E04", 0.000099999999999999991, u',', u"0,0001"},
        WriteRow{"SmallExponent", 0.00001, u',', u"1E-05"},
        WriteRow{"SmallNegativeExponent", -2.5e-7, u',', u"-2,5E-07"},
        WriteRow{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), u',',
                 u"4,94065645841247E-324"},
        WriteRow{"Infinity", std::numeric_limits<double>::infinity(), u',', u"Inf"},
        WriteRow{"NegativeInfinity", -std::numeric_limits<double>::infinity(), u',', u"-Inf"},
        WriteRow{"NaN", std::numeric_limits<double>::quiet_NaN(), u',', u"NaN"}),
    RowName{});

// Texts of up to 15 digits are read without the library's conversion: each
// is the double std::from_chars reads, at every place of the separator and
// across the 15-digit bound.
TEST(TextToNumber, ShortTextsAreTheNearestDouble) {
    // The fixed seed, with remainders instead of library distributions, gives the same texts on
    // every run, so a failure can be repeated.
    std::mt19937_64 random(23);
    for (int trial = 0; trial < 20'000; ++trial) {
        // 1 to 17 digits, so the lengths fall on both sides of 15.
        const std::size_t length = 1 + random() % 17;
        std::string digits;
        for (std::size_t d = 0; d < length; ++d) {
            digits.push_back(static_cast<char>('0' + random() % 10));
        }
        // 0 to length inclusive: the separator may stand before the first digit or after the last,
        // as in ,5 and 5, in the table above.
        const std::size_t point = random() % (length + 1);
        const bool negative = random() % 4 == 0;
        std::string ascii = negative ? "-" : "";
        ascii += digits.substr(0, point);
        ascii += '.';
        ascii += digits.substr(point);
        double expected = 0;
        // The result code can be ignored: the text has at least one digit, no exponent and at most
        // 17 digits, so it is well formed and within range. std::from_chars expects a point
        // whatever the locale, hence the separate text with a comma below.
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
        std::u16string text(ascii.begin(), ascii.end());
        // Exactly one point was put in, so find cannot come back empty-handed and the index is
        // valid.
        text[text.find(u'.')] = u',';
        const auto value = TextToNumber(text, u',');
        ASSERT_TRUE(value.has_value()) << ascii;
        ExpectSameDouble(*value, expected);
    }
}

// Plain digits with a separator are read in one pass: whatever the text, the
// value is that of its parts read the general way, bit for bit, and a text
// is refused exactly when its parts are.
TEST(TextToNumber, OnePassReadingIsThatOfTheParts) {
    // The first ten characters must stay the digits, because the loop below picks from them by
    // random() % 10. The repeated commas make a separator likelier than a sign or an exponent
    // letter.
    constexpr std::u16string_view Characters = u"0123456789,,,0..  -+Ee";
    std::mt19937_64 random(2312);
    for (int trial = 0; trial < 50'000; ++trial) {
        // 0 to 18 characters, so the empty text is tried as well.
        const std::size_t length = random() % 19;
        // Mostly digits, so that most texts are numbers near the 15-digit bound.
        std::u16string text;
        // Three picks in four come from the digits alone. The rest come from all 22 characters, 11
        // of them digits, so about seven characters in eight are digits.
        for (std::size_t c = 0; c < length; ++c) {
            text.push_back(random() % 4 != 0 ? Characters[random() % 10]
                                             : Characters[random() % Characters.size()]);
        }
        const auto parts = ParseNumberText(text, u',');
        // There are two ways to end up without a value: the text does not parse, or its parts lie
        // beyond the range of a double, as with 1E999. The one-pass reading has to refuse both.
        const auto general = parts ? NumberOfParts(*parts) : std::nullopt;
        const auto value = TextToNumber(text, u',');
        // The characters are all ASCII, so narrowing them for the failure message loses nothing.
        const std::string shown(text.begin(), text.end());
        ASSERT_EQ(value.has_value(), general.has_value()) << shown;
        // The assertion above has shown that both have a value or neither has, so testing one is
        // enough before dereferencing both. Two refusals count as agreement.
        if (value) {
            ExpectSameDouble(*value, *general);
        }
    }
}

// Every finite double's text reads back, and the value it reads is written
// with the same text again.
TEST(NumberToText, TextsConvertBack) {
    std::vector<double> values{0.0,
                               73.8,
                               -12.346,
                               1.5e16,
                               1e-5,
                               1.234567890123456789e300,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min()};
    // The largest doubles, across the bound where 15 digits stop fitting the range.
    for (double value = std::numeric_limits<double>::max(); values.size() < 40;
         value = std::nextafter(value, 0.0)) {
        // Each pass adds a value and its negative, so the 8 values above grow to 40 in 16 passes.
        // The first four magnitudes are written with 17 digits, down to 1,7976931348623151E+308;
        // the lower ones fit in 15.
        values.push_back(value);
        values.push_back(-value);
    }
    for (const double value : values) {
        const std::u16string text = NumberToText(value, u',');
        const auto readBack = TextToNumber(text, u',');
        ASSERT_TRUE(readBack.has_value()) << value;
        // Texts are compared, not doubles, because 15 digits can lose the last bits:
        // 1.234567890123456789e300 is written as 1,23456789012346E+300, which reads as a slightly
        // different double. What has to hold is that this second double gives the same text, so
        // writing and reading again changes nothing more.
        EXPECT_EQ(NumberToText(*readBack, u','), text) << value;
    }
}

} // namespace
} // namespace tarven
