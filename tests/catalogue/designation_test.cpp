// The designation grammar on small lists: keys, and the entry a typed text designates.
#include "tarven/catalogue/designation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

// Exercises three steps of matching typed text to listed sizes. KeyOf turns a listed size into up
// to three comparable spellings, DesignatedEntry compares typed text with a vector of such keys,
// and ParseQuery with Admits splits a longer text into a designation and terms that narrow the
// categories. Keys builds its vector in the order of its braces, so the positions the tests expect
// are zero-based indexes into those braces. Expected spellings are in normalised form: lower case,
// a decimal comma, no spaces.
std::vector<DesignationKey> Keys(std::initializer_list<std::u16string_view> entries,
                                 SizeShape shape) {
    std::vector<DesignationKey> keys;
    for (const std::u16string_view entry : entries)
        keys.push_back(KeyOf(entry, shape));
    return keys;
}

TEST(DesignationKey, WrittenFormsOfOneSize) {
    struct Row {
        std::u16string_view listed;
        SizeShape shape;
        std::u16string_view full, shortForm, number;
    };
    // A short form exists only for an angle with equal legs: 63x63x5 gives 63x5, while 100x63x6
    // gives none. The number is what stands before the series letters, so 35ДБ1 gives 35 without
    // its final 1, and it stays empty for sizes written with x. Zeros that end a decimal fraction
    // are dropped, with the comma if nothing is left after it: 10,0 becomes 10 and 0,40 becomes
    // 0,4.
    const Row rows[] = {
        {u"63x63x5", SizeShape::Angle, u"63x63x5", u"63x5", u""},
        {u"100x63x6", SizeShape::Angle, u"100x63x6", u"", u""},
        {u"80x80x4", SizeShape::Tube, u"80x80x4", u"", u""}, // no short form but for angles
        {u"16П", SizeShape::Channel, u"16п", u"", u"16"},
        {u"6,5У", SizeShape::Channel, u"6,5у", u"", u"6,5"},
        {u"35ДБ1", SizeShape::IBeam, u"35дб1", u"", u"35"},
        {u"20", SizeShape::IBeam, u"20", u"", u"20"},
        {u"10,0", SizeShape::FlatSheet, u"10", u"", u"10"},
        {u"0,40", SizeShape::FlatSheet, u"0,4", u"", u"0,4"},
        {u"57x3,50", SizeShape::Tube, u"57x3,5", u"", u""},
        {u"ПВЛ 406", SizeShape::CheckeredSheet, u"пвл406", u"", u""},
        {u"С8-1150-0,6", SizeShape::ProfiledSheet, u"с8-1150-0,6", u"", u""},
    };
    for (const Row& row : rows) {
        const DesignationKey key = KeyOf(row.listed, row.shape);
        EXPECT_EQ(key.full, row.full);
        // A UTF-16 string cannot be streamed into the failure message directly, so it goes through
        // PrintToString.
        EXPECT_EQ(key.shortForm, row.shortForm) << testing::PrintToString(key.full);
        EXPECT_EQ(key.number, row.number) << testing::PrintToString(key.full);
    }
}

TEST(DesignationKey, TypedLikeListed) {
    // Either x, the multiplication sign, case, spaces, a decimal point, Latin look-alikes.
    for (const std::u16string_view typed :
         {u"63x63x5", u"63х63х5", u"63Х63Х5", u"63×63×5", u"63 x 63 x 5", u"63X63X5"})
        EXPECT_EQ(NormalisedDesignation(typed), u"63x63x5");
    EXPECT_EQ(NormalisedDesignation(u"57x3.5"), u"57x3,5");
    // Three changes meet here: the Latin C becomes a Cyrillic с, the point becomes a comma, and
    // 0.60 loses its last zero.
    EXPECT_EQ(NormalisedDesignation(u"C8-1150-0.60"), u"с8-1150-0,6");
    // Letters are replaced by shape, not by sound: the Latin H turns into the Cyrillic н.
    EXPECT_EQ(NormalisedDesignation(u"HC35"), u"нс35");
}

// Typing in one list picks an entry only when the text designates it.
TEST(DesignatedEntry, PicksOnlyTheSizeTyped) {
    const auto angles = Keys({u"63x63x4", u"63x63x5", u"63x63x6", u"70x70x5"}, SizeShape::Angle);
    const auto channels = Keys({u"14П", u"16П", u"16аП", u"18П"}, SizeShape::Channel);
    const auto beams = Keys({u"18Б1", u"20Б1", u"20Б2"}, SizeShape::IBeam);
    const auto rounds = Keys({u"5", u"5,5", u"6", u"16", u"160"}, SizeShape::Round);
    struct Row {
        std::u16string_view typed;
        const std::vector<DesignationKey>* keys;
        SizeShape shape;
        // Empty when the text fits no entry or leaves several possible.
        std::optional<std::size_t> picked;
    };
    // A full match wins over longer entries that begin the same way: among the rounds, 5 picks
    // index 0 despite 5,5, and 16 picks index 3 despite 160, but 1 only begins 16 and 160 and so
    // picks nothing. A leading L is accepted for angles, whereas the mark of another shape refuses
    // the text.
    const Row rows[] = {
        {u"63x5", &angles, SizeShape::Angle, 1},
        {u"63х5", &angles, SizeShape::Angle, 1},
        {u"63x63x5", &angles, SizeShape::Angle, 1},
        {u"L63x5", &angles, SizeShape::Angle, 1},
        {u"63x", &angles, SizeShape::Angle, std::nullopt},    // begins several
        {u"63x63x", &angles, SizeShape::Angle, std::nullopt}, // still begins several
        {u"6", &angles, SizeShape::Angle, std::nullopt},
        {u"63x7", &angles, SizeShape::Angle, std::nullopt},   // no such size
        {u"[16П", &angles, SizeShape::Angle, std::nullopt},   // the mark of another kind
        {u"14", &channels, SizeShape::Channel, 0},            // the only one of that number
        {u"16", &channels, SizeShape::Channel, std::nullopt}, // two of that number
        {u"16п", &channels, SizeShape::Channel, 1},
        {u"20", &beams, SizeShape::IBeam, std::nullopt},
        {u"20б2", &beams, SizeShape::IBeam, 2},
        {u"5", &rounds, SizeShape::Round, 0},
        {u"5,", &rounds, SizeShape::Round, 0},
        {u"5,5", &rounds, SizeShape::Round, 1},
        {u"5.5", &rounds, SizeShape::Round, 1},
        {u"16", &rounds, SizeShape::Round, 3},
        {u"1", &rounds, SizeShape::Round, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DesignatedEntry(row.typed, row.shape, *row.keys), row.picked)
            << testing::PrintToString(Text(row.typed));
    }
}

TEST(ParseQuery, WordsStandardsAndClassesNarrow) {
    const CategoryTerms angle =
        TermsOf(Family::Section, u"Фасонный прокат", u"Уголок равнополочный ГОСТ 8509-93");
    // This standard has two words before its number, and both are kept apart in standardWords, so
    // a query may give just one of them.
    const CategoryTerms beam =
        TermsOf(Family::Section, u"Фасонный прокат", u"Двутавр нормальный (Б) СТО АСЧМ 20-93");
    const CategoryTerms rebar = TermsOf(Family::Bar, u"Арматура", u"А-III (А400) ГОСТ 5781-82");
    EXPECT_EQ(angle.standardNumber, u"8509");
    // The two-digit year 93 in the name is widened to 1993.
    EXPECT_EQ(angle.standardYear, 1993);
    EXPECT_EQ(beam.standardNumber, u"20");
    EXPECT_EQ(beam.standardWords, (std::vector<Text>{u"сто", u"асчм"}));
    // The hyphen goes and the letters become lower case, so А-III is kept as one word beside the
    // а400 from the brackets.
    EXPECT_EQ(rebar.classWords, (std::vector<Text>{u"аiii", u"а400"}));

    const std::vector<CategoryTerms> all{angle, beam, rebar};
    const QueryVocabulary vocabulary = VocabularyOf(all);
    struct Row {
        std::u16string_view typed;
        std::u16string_view designation;
        bool angle, beam, rebar;
    };
    const Row rows[] = {
        {u"уголок 63x5", u"63x5", true, false, false},
        {u"63x5 8509", u"63x5", true, false, false},
        {u"63x5 ГОСТ 8509-93", u"63x5", true, false, false},
        {u"63x5 ГОСТ 8509-86", u"63x5", false, false, false},
        {u"20Б1 СТО", u"20б1", false, true, false},
        {u"уг 63x5", u"уг63x5", true, true,
         true}, // too short to be a word: part of the designation
        {u"двут", u"", false, true, false},
        {u"Ø12 A-III", u"12", false, false, true},
        {u"12 а400", u"12", false, false, true},
        {u"L63x5", u"63x5", true, false, false},
        {u"I20", u"20", false, true, false},
    };
    for (const Row& row : rows) {
        const DesignationQuery query = ParseQuery(row.typed, vocabulary);
        EXPECT_EQ(query.designation, row.designation) << testing::PrintToString(Text(row.typed));
        EXPECT_EQ(Admits(query, angle, SizeShape::Angle), row.angle)
            << testing::PrintToString(Text(row.typed));
        EXPECT_EQ(Admits(query, beam, SizeShape::IBeam), row.beam)
            << testing::PrintToString(Text(row.typed));
        EXPECT_EQ(Admits(query, rebar, SizeShape::Rebar), row.rebar)
            << testing::PrintToString(Text(row.typed));
    }
}

} // namespace
} // namespace tarven
