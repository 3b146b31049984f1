// UTF-8 and Windows-1251: well-formed texts go both ways unchanged, malformed bytes are refused.
#include "tarven/text/utf8.h"
#include "tarven/text/windows1251.h"
#include "tests/support/row_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {
namespace {

// Readable failure messages for the decoded texts.
std::string Units(const std::optional<std::u16string>& text) {
    // A refusal gets a word of its own, since an empty text that was accepted prints as an empty
    // string and the two must not compare equal.
    if (!text)
        return "refused";
    std::string out;
    // Goes by UTF-16 units, not characters: a character beyond the BMP prints as two entries, one
    // for each half of its pair.
    for (const char16_t c : *text) {
        out += "U+";
        out += std::to_string(static_cast<unsigned>(c));
        out += ' ';
    }
    return out;
}

// The bytes are a view, so they must outlive the test's parameters; string literals do.
struct Utf8Case {
    const char* name;
    std::string_view bytes;
    std::optional<std::u16string> text; // nothing: the bytes are refused
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

// A decodable text encodes back to the same bytes; a refused one is refused
// by both decoders, the one reusing storage too.
TEST_P(Utf8Decoding, DecodesOrRefusesAndRoundTrips) {
    const Utf8Case& c = GetParam();
    const std::optional<std::u16string> decoded = DecodeUtf8(c.bytes);
    // Compared through Units, so that a failure prints the code units rather than two texts that
    // may look alike.
    EXPECT_EQ(Units(decoded), Units(c.text));
    // Starts out filled, so a decoder that appended to the storage instead of replacing its
    // content would fail the comparison below. After a refusal the content is left unchecked: just
    // the returned false counts.
    std::u16string reused = u"left over from the last field";
    EXPECT_EQ(DecodeUtf8(c.bytes, reused), c.text.has_value());
    if (c.text) {
        EXPECT_EQ(reused, *c.text);
        EXPECT_EQ(EncodeUtf8(*c.text), c.bytes);
    }
}

// The accepted cases sit at the edges of each form: DF BF is U+07FF, the last in two bytes, and E0
// A0 80 is U+0800, the first in three. The refused ones lie just across: E0 9F BF would spell
// U+07FF in three bytes, and F4 90 80 80 would be U+110000, one past the last code point. "Nul"
// gives its length of 3, because a view made from a bare literal ends at the first zero byte. The
// byte order mark is expected to stay in the text as U+FEFF.
INSTANTIATE_TEST_SUITE_P(
    Utf8, Utf8Decoding,
    testing::Values(Utf8Case{"Empty", "", u""}, Utf8Case{"Ascii", "50x5;\"1,5\"", u"50x5;\"1,5\""},
                    Utf8Case{"Nul", std::string_view("a\0b", 3), std::u16string(u"a\0b", 3)},
                    Utf8Case{"Cyrillic",
                             "\xD0\xA3\xD0\xB3\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xBA \xD1\x91",
                             u"Уголок ё"},
                    Utf8Case{"LastTwoByteForm", "\xDF\xBF", u"\u07FF"},
                    Utf8Case{"FirstThreeByteForm", "\xE0\xA0\x80", u"\u0800"},
                    Utf8Case{"NumeroSign", "\xE2\x84\x96 5", u"№ 5"},
                    Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", u"\uD7FF"},
                    Utf8Case{"FirstAfterSurrogates", "\xEE\x80\x80", u"\uE000"},
                    Utf8Case{"ByteOrderMark", "\xEF\xBB\xBF", u"\uFEFF"},
                    Utf8Case{"BeyondTheBmpAsAPair", "\xF0\x9F\x98\x80", u"\U0001F600"},
                    Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                    Utf8Case{"LoneContinuation", "\x80", std::nullopt},
                    Utf8Case{"OverlongSlash", "\xC0\xAF", std::nullopt},
                    Utf8Case{"OverlongTwoBytes", "\xC1\xBF", std::nullopt},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x9F\xBF", std::nullopt},
                    Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", std::nullopt},
                    Utf8Case{"EncodedHighSurrogate", "\xED\xA0\x80", std::nullopt},
                    Utf8Case{"EncodedLowSurrogate", "\xED\xBF\xBF", std::nullopt},
                    Utf8Case{"BeyondLastCodePoint", "\xF4\x90\x80\x80", std::nullopt},
                    Utf8Case{"LeadF5", "\xF5\x80\x80\x80", std::nullopt},
                    Utf8Case{"LeadFF", "\xFF", std::nullopt},
                    Utf8Case{"CutTwoByteForm", "a\xD0", std::nullopt},
                    Utf8Case{"CutThreeByteForm", "\xE2\x84", std::nullopt},
                    Utf8Case{"CutFourByteForm", "\xF0\x9F\x98", std::nullopt},
                    Utf8Case{"AsciiForContinuation", "\xD0\x41", std::nullopt},
                    Utf8Case{"LeadForContinuation", "\xE2\xD0\xB0", std::nullopt},
                    Utf8Case{"Windows1251Bytes", "\xD3\xE3\xEE\xEB\xEE\xEA", std::nullopt}),
    RowName{});

// These cases go one way: the written U+FFFD would decode to itself, not to the surrogate it
// stands for, so they cannot join the round trips above.
struct Utf8EncodeCase {
    const char* name;
    std::u16string text;
    std::string_view bytes;
};

class Utf8Encoding : public testing::TestWithParam<Utf8EncodeCase> {};

// A surrogate without its partner has no UTF-8 form; it is written as U+FFFD.
TEST_P(Utf8Encoding, WritesUnpairedSurrogatesAsReplacement) {
    EXPECT_EQ(EncodeUtf8(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, Utf8Encoding,
    testing::Values(Utf8EncodeCase{"LoneHigh", std::u16string(1, char16_t(0xD83D)), "\xEF\xBF\xBD"},
                    Utf8EncodeCase{"LoneLow", std::u16string(1, char16_t(0xDE00)), "\xEF\xBF\xBD"},
                    Utf8EncodeCase{"HighBeforeAscii", std::u16string{char16_t(0xD83D), u'a'},
                                   "\xEF\xBF\xBD"
                                   "a"},
                    Utf8EncodeCase{"LowBeforeHigh",
                                   std::u16string{char16_t(0xDE00), char16_t(0xD83D)},
                                   "\xEF\xBF\xBD\xEF\xBF\xBD"}),
    RowName{});

// The byte is unsigned, so that values from 0x80 up can be written in the table without narrowing;
// the test casts it to char.
struct DecodeCase {
    const char* name;
    unsigned char byte;
    char16_t expected;
};

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, MapsByteToCharacter) {
    // The view is given a length of 1, so the zero byte counts as a character too.
    const char byte = static_cast<char>(GetParam().byte);
    EXPECT_EQ(DecodeWindows1251(std::string_view(&byte, 1)),
              std::u16string(1, GetParam().expected));
}

// Samples of the table, mostly where a run starts or ends. From 0xC0 to 0xFF the letters lie at a
// fixed distance of 0x350: 0xC0 gives U+0410 and 0xFF gives U+044F. Below that there is no such
// rule, so more single bytes are named.
INSTANTIATE_TEST_SUITE_P(
    Windows1251, Decoding,
    testing::Values(
        DecodeCase{"Nul", 0x00, u'\u0000'}, DecodeCase{"Comma", ',', u','},
        DecodeCase{"Delete", 0x7F, u'\u007F'}, DecodeCase{"Dje", 0x80, u'\u0402'},
        DecodeCase{"LowQuote", 0x82, u'\u201A'}, DecodeCase{"Euro", 0x88, u'\u20AC'},
        // Ќ and Ћ, and their small letters, do not follow Unicode order.
        DecodeCase{"CapitalKje", 0x8D, u'\u040C'}, DecodeCase{"CapitalTshe", 0x8E, u'\u040B'},
        DecodeCase{"SmallKje", 0x9D, u'\u045C'}, DecodeCase{"SmallTshe", 0x9E, u'\u045B'},
        DecodeCase{"CapitalGheWithUpturn", 0xA5, u'\u0490'},
        DecodeCase{"SmallGheWithUpturn", 0xB4, u'\u0491'},
        DecodeCase{"NoCharacter", 0x98, u'\uFFFD'}, DecodeCase{"TradeMark", 0x99, u'\u2122'},
        DecodeCase{"NoBreakSpace", 0xA0, u'\u00A0'}, DecodeCase{"CapitalYo", 0xA8, u'\u0401'},
        DecodeCase{"Degree", 0xB0, u'\u00B0'}, DecodeCase{"SmallYo", 0xB8, u'\u0451'},
        DecodeCase{"NumeroSign", 0xB9, u'\u2116'}, DecodeCase{"SmallYi", 0xBF, u'\u0457'},
        DecodeCase{"CapitalA", 0xC0, u'\u0410'}, DecodeCase{"CapitalYa", 0xDF, u'\u042F'},
        DecodeCase{"SmallA", 0xE0, u'\u0430'}, DecodeCase{"SmallYa", 0xFF, u'\u044F'}),
    RowName{});

// Complements the samples above: a wrong entry that repeats another byte's character is caught
// here even if no sample names it.
TEST(Decoding, EveryByteButTheGapIsItsOwnCharacter) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string text = DecodeWindows1251(all);
    // One unit for each byte; the checks below count on it.
    ASSERT_EQ(text.size(), 256u);
    std::vector<char16_t> seen(text.begin(), text.end());
    // adjacent_find sees equal neighbours only, so the copy is sorted first. U+FFFD must occur
    // once, which leaves 0x98 as the one byte without a character.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\uFFFD'), 1);
}

// Every character of the code page goes back to its own byte; 0x98, which has none, stays apart.
TEST(Windows1251, EveryByteButTheGapRoundTrips) {
    // An int counter: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::optional<std::string> encoded = EncodeWindows1251(DecodeWindows1251(byte));
        // 0x98 decodes to U+FFFD, which the code page cannot hold, so encoding refuses it instead
        // of giving the byte back.
        if (b == 0x98)
            EXPECT_EQ(encoded, std::nullopt);
        else
            EXPECT_EQ(encoded, byte) << "byte " << b;
    }
}

// Refusal is for the text as a whole: in "50x5 À" the first five characters could be encoded, yet
// no partial result comes back. U+0400 and U+0450 stand directly before Ё (U+0401) and ё (U+0451)
// in Unicode but are not in the code page, so a range check that is off by one shows here.
TEST(Windows1251, EncodesATextOrRefusesItWhole) {
    EXPECT_EQ(EncodeWindows1251(u"Уголок № 5, ЁЖ «ё»"),
              "\xD3\xE3\xEE\xEB\xEE\xEA \xB9 5, \xA8\xC6 \xAB\xB8\xBB");
    // An empty text is encodable: the result is an empty string, not a refusal.
    EXPECT_EQ(EncodeWindows1251(u""), "");
    // Letters of other alphabets, the replacement character and a pair beyond the BMP.
    for (const std::u16string_view text :
         {u"50x5 À", u"\u0400", u"\u0450", u"Ω", u"\uFFFD", u"\U0001F600"})
        EXPECT_EQ(EncodeWindows1251(text), std::nullopt) << Units(std::u16string(text));
}

} // namespace
} // namespace tarven
