// Finding sizes in the index over the shipped tree, by the designations estimators write.
#include "tarven/catalogue/size_index.h"
#include "tarven/text/utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace tarven {
namespace {

const SizeIndex& Shipped() {
    static const SizeIndex index = SizeIndex::Build(TARVEN_SHIPPED_PROGRAM_DIR);
    return index;
}

// The first match as «category / designation», or what went wrong.
std::string First(std::u16string_view query) {
    const SizeSearch found = Shipped().search(query);
    if (found.matches.empty())
        return "no match";
    const SizeEntry& entry = Shipped().entries()[found.matches.front().entry];
    return EncodeUtf8(Shipped().categoryOf(entry).name) + " / " + EncodeUtf8(entry.designation);
}

TEST(ShippedSizeIndex, ReadsEveryListOfTheTree) {
    EXPECT_TRUE(Shipped().errors().empty());
    EXPECT_EQ(Shipped().categories().size(), 33u + 1u + 3u + 10u + 1u);
    EXPECT_GT(Shipped().entries().size(), 3700u);
}

struct Example {
    std::u16string_view query;
    std::string_view first; // «category / designation»
};

// The forms estimators and drawings use, each naming the size it is first found as.
constexpr Example Examples[] = {
    {u"63x5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"63x63x5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"L63x5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"∟63x5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"уголок 63x5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"100x63x6", "Уголок неравнополочный ГОСТ 8510-86 / 100x63x6"},
    {u"16П", "Швеллер с параллельными полками ГОСТ 8240-97 / 16П"},
    {u"16У", "Швеллер с уклоном полок ГОСТ 8240-97 / 16У"},
    {u"[16П", "Швеллер с параллельными полками ГОСТ 8240-97 / 16П"},
    {u"швеллер 16П", "Швеллер с параллельными полками ГОСТ 8240-97 / 16П"},
    {u"16", "Швеллер с уклоном полок ГОСТ 8240-97 / 16У"},
    {u"20Б1", "Двутавр нормальный (Б) ГОСТ Р 57837-2017 / 20Б1"},
    {u"30Ш1", "Двутавр широкополочный (Ш) ГОСТ Р 57837-2017 / 30Ш1"},
    {u"25К2", "Двутавр колонный (К) ГОСТ Р 57837-2017 / 25К2"},
    {u"35ДБ1", "Двутавр балочный дополнительный (ДБ) ГОСТ Р 57837-2017 / 35ДБ1"},
    {u"I20", "Двутавр с уклоном полок ГОСТ 8239-89 / 20"},
    {u"двутавр 20", "Двутавр с уклоном полок ГОСТ 8239-89 / 20"},
    {u"Ø12", "А400 ГОСТ 34028-2016 / 12"},
    {u"d12", "А400 ГОСТ 34028-2016 / 12"},
    {u"12 А500С", "А500С ГОСТ Р 52544-2006 / 12"},
    {u"А500С 12", "А500С ГОСТ Р 52544-2006 / 12"},
    {u"Ø12 А-III", "А-III (А400) ГОСТ 5781-82 / 12"},
    {u"круг 45", "Круг ГОСТ 2590-2006 / 45"},
    {u"квадрат 20", "Квадрат ГОСТ 2591-2006 / 20"},
    {u"шестигранник 17", "Шестигранник ГОСТ 2879-2006 / 17"},
    {u"полоса 40x4", "Полоса ГОСТ 103-2006 / 40x4"},
    {u"40x4", "Полоса ГОСТ 103-2006 / 40x4"},
    {u"57x3,5", "Труба электросварная ГОСТ 10704-91 / 57x3,5"},
    {u"57x3.5", "Труба электросварная ГОСТ 10704-91 / 57x3,5"},
    {u"труба 57x3,5", "Труба электросварная ГОСТ 10704-91 / 57x3,5"},
    {u"80x80x4", "Труба профильная квадратная ГОСТ 30245-2003 / 80x80x4"},
    {u"80x40x3", "Труба профильная прямоугольная ГОСТ 30245-2003 / 80x40x3"},
    {u"лист 10", "Лист горячекатаный ГОСТ 19903-2015 / 10,0"},
    {u"лист 10 мм", "Лист горячекатаный ГОСТ 19903-2015 / 10,0"},
    {u"-10", "Лист горячекатаный ГОСТ 19903-2015 / 10,0"},
    {u"ПВЛ 406", "Просечно-вытяжной лист ТУ 36.26.11-5-89 / ПВЛ 406"},
    {u"С8-1150-0,6", "Профилированный лист ГОСТ 24045-2016 / С8-1150-0,6"},
    {u"НС35-1000-0,7", "Профилированный лист ГОСТ 24045-2016 / НС35-1000-0,7"},
};

TEST(ShippedSizeIndex, EachWrittenFormFindsItsSizeFirst) {
    for (const Example& example : Examples)
        EXPECT_EQ(First(example.query), example.first) << EncodeUtf8(example.query);
}

// Typed otherwise: either x, any case, spaces, Latin letters that look
// Cyrillic; and a category word or standard that narrows the search.
constexpr Example Variants[] = {
    {u"63х5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"63 Х 63 Х 5", "Уголок равнополочный ГОСТ 8509-93 / 63x63x5"},
    {u"16п", "Швеллер с параллельными полками ГОСТ 8240-97 / 16П"},
    {u"20ш1", "Двутавр широкополочный (Ш) ГОСТ Р 57837-2017 / 20Ш1"},
    {u"C8-1150-0.6", "Профилированный лист ГОСТ 24045-2016 / С8-1150-0,6"},
    {u"A500C 12", "А500С ГОСТ Р 52544-2006 / 12"},
    {u"лист 0,4", "Лист горячекатаный ГОСТ 19903-2015 / 0,40"},
    {u"20Б1 ГОСТ 26020", "Двутавр нормальный (Б) ГОСТ 26020-83 / 20Б1"},
    {u"20Б1 СТО", "Двутавр нормальный (Б) СТО АСЧМ 20-93 / 20Б1"},
    {u"20Б1 СТО АСЧМ 20-93", "Двутавр нормальный (Б) СТО АСЧМ 20-93 / 20Б1"},
    {u"80x80x4 8639", "Труба профильная квадратная ГОСТ 8639-82 / 80x80x4"},
    {u"80x80x4 ГОСТ 8639-82", "Труба профильная квадратная ГОСТ 8639-82 / 80x80x4"},
    {u"80x80x4 уголок", "Уголок гнутый равнополочный ГОСТ 19771-93 / 80x80x4"},
    {u"80x80x4 швеллер", "Швеллер гнутый равнополочный ГОСТ 8278-83 / 80x80x4"},
    {u"арматура 12", "А400 ГОСТ 34028-2016 / 12"},
    {u"проволока 5", "Проволока Вр-I ГОСТ 6727-80 / 5"},
    {u"ромбическое 4", "Ромбическое рифление ГОСТ 8568-77 / 4"},
    {u"лист 4", "Лист горячекатаный ГОСТ 19903-2015 / 4,0"},
    {u"уголок", "Уголок равнополочный ГОСТ 8509-93 / 20x20x3"},
    {u"двут 20", "Двутавр с уклоном полок ГОСТ 8239-89 / 20"},
    {u"8509", "Уголок равнополочный ГОСТ 8509-93 / 20x20x3"},
};

TEST(ShippedSizeIndex, OtherSpellingsAndNarrowing) {
    for (const Example& example : Variants)
        EXPECT_EQ(First(example.query), example.first) << EncodeUtf8(example.query);
}

// A designation in several standards is listed once for each, the newest
// first; the kin of an older standard follow it, not the end of the catalogue.
TEST(ShippedSizeIndex, OneDesignationInSeveralStandards) {
    const SizeSearch found = Shipped().search(u"20Б1");
    std::vector<std::string> categories;
    for (const SizeMatch& match : found.matches) {
        if (match.tier == MatchTier::Exact)
            categories.push_back(
                EncodeUtf8(Shipped().categoryOf(Shipped().entries()[match.entry]).name));
    }
    EXPECT_EQ(categories, (std::vector<std::string>{
                              "Двутавр нормальный (Б) ГОСТ Р 57837-2017",
                              "Двутавр нормальный (Б) СТО АСЧМ 20-93",
                              "Двутавр нормальный (Б) ГОСТ 26020-83",
                          }));

    // «16»: every channel of height 16, each series, before anything else of that number.
    const SizeSearch sixteen = Shipped().search(u"16");
    std::vector<std::string> channels;
    for (std::size_t i = 0; i < 4; ++i)
        channels.push_back(EncodeUtf8(Shipped().entries()[sixteen.matches[i].entry].designation));
    EXPECT_EQ(channels, (std::vector<std::string>{"16У", "16аУ", "16П", "16аП"}));
}

TEST(ShippedSizeIndex, AtMostTheLimitIsGivenAndTheRestCounted) {
    const SizeSearch all = Shipped().search(u"1");
    EXPECT_EQ(all.matches.size(), MaxShownMatches);
    EXPECT_GT(all.total, MaxShownMatches);
    EXPECT_EQ(Shipped().search(u"1", 5).matches.size(), 5u);
    EXPECT_TRUE(Shipped().search(u"").matches.empty());
    EXPECT_TRUE(Shipped().search(u"   ").matches.empty());
    EXPECT_EQ(Shipped().search(u"63x5q").total, 0u);
}

// Every size of the tree, searched as its list writes it, is among the
// matches shown, and named by the text (not only begun by it).
TEST(ShippedSizeIndex, EverySizeIsFoundAsWritten) {
    const SizeIndex& index = Shipped();
    std::size_t notFound = 0;
    for (std::size_t e = 0; e < index.entries().size(); ++e) {
        const SizeEntry& entry = index.entries()[e];
        const SizeSearch found = index.search(entry.designation);
        const auto it =
            std::find_if(found.matches.begin(), found.matches.end(), [e](const SizeMatch& match) {
                return match.kind == SizeMatchKind::ListedSize && match.entry == e;
            });
        const bool exact = it != found.matches.end() &&
                           (it->tier == MatchTier::Exact || it->tier == MatchTier::Series);
        if (!exact && ++notFound <= 10)
            ADD_FAILURE() << EncodeUtf8(index.categoryOf(entry).name) << " / "
                          << EncodeUtf8(entry.designation);
    }
    EXPECT_EQ(notFound, 0u);
}

// Where the size by dimensions stands among the matches shown, and what it reads as.
struct Offered {
    std::u16string_view query;
    std::string_view designation; // as the list keeps it; empty: not offered
    std::size_t at = 0;           // its place in the matches
};

// A size named by its shape and dimensions is offered by its dimensions,
// right after the catalogue's sizes of that designation, and first where the
// catalogue has none; a text that names no size that can be weighed is not.
constexpr Offered ByDimensionsExamples[] = {
    {u"круг 47", "круг 47", 1},
    {u"Круг Ø47", "круг 47", 1},
    {u"круг 47,5", "круг 47,5", 0},
    {u"квадрат 20", "квадрат 20", 1},
    {u"шестигранник 17", "шестигранник 17", 1},
    {u"полоса 40x4", "полоса 40x4", 1},
    {u"полоса 45x7", "полоса 45x7", 0},
    {u"лист 12x1250x2500", "лист 12x1250x2500", 0},
    {u"ЛИСТ 12 х 1250 х 2500", "лист 12x1250x2500", 0},
    {u"плита 40*1500*6000", "лист 40x1500x6000", 0},
    {u"труба 159x7", "труба 159x7", 0},
    {u"труба 159x8", "труба 159x8", 1},
    {u"труба 57x3.5", "труба 57x3,5", 3},
    {u"труба 60x40x4", "труба профильная 60x40x4", 2},
    {u"труба профильная 60x40x4, острые углы", "труба профильная 60x40x4, острые углы", 0},
    {u"уголок 63x5", "уголок 63x63x5", 1},
    {u"уголок 100x63x6", "уголок 100x63x6", 1},
    {u"уголок 47x4", "уголок 47x47x4", 0},
    {u"круг 47, ρ 7900", "круг 47, ρ 7900", 0},
    {u"круг 4", "круг 4", 0}, // before the sizes that begin so
    {u"47", "", 0},
    {u"159x7", "", 0},
    {u"круг", "", 0},
    {u"круг 0", "", 0},
    {u"лист 12x1250", "", 0},
    {u"лист 10", "", 0},
    {u"труба 10x5", "", 0}, // a wall of half the diameter
    {u"труба 20x20x8", "", 0},
    {u"круг 47, ρ 0", "", 0},
    {u"круг 47, острые углы", "", 0},
};

TEST(ShippedSizeIndex, ASizeByItsDimensionsIsOffered) {
    for (const Offered& example : ByDimensionsExamples) {
        const SizeSearch found = Shipped().search(example.query);
        const auto it =
            std::find_if(found.matches.begin(), found.matches.end(), [](const SizeMatch& match) {
                return match.kind == SizeMatchKind::ByDimensions;
            });
        if (example.designation.empty()) {
            EXPECT_EQ(it, found.matches.end()) << EncodeUtf8(example.query);
            EXPECT_FALSE(found.byDimensions) << EncodeUtf8(example.query);
            continue;
        }
        ASSERT_NE(it, found.matches.end()) << EncodeUtf8(example.query);
        ASSERT_TRUE(found.byDimensions) << EncodeUtf8(example.query);
        EXPECT_EQ(EncodeUtf8(SizeDesignation(found.byDimensions->size,
                                             found.byDimensions->densityKgPerM3)),
                  example.designation)
            << EncodeUtf8(example.query);
        const auto at = static_cast<std::size_t>(it - found.matches.begin());
        EXPECT_EQ(at, example.at) << EncodeUtf8(example.query);
        // The catalogue's exact sizes before it, none after it.
        for (std::size_t i = 0; i < found.matches.size(); ++i) {
            if (i != at) {
                EXPECT_EQ(found.matches[i].tier == MatchTier::Exact, i < at)
                    << EncodeUtf8(example.query) << " at " << i;
            }
        }
    }
}

TEST(ShippedSizeIndex, TheSizeByDimensionsIsCountedAndKeptWithinTheLimit) {
    const SizeSearch prefixes = Shipped().search(u"круг 4");
    ASSERT_GT(prefixes.matches.size(), 2u);
    EXPECT_EQ(prefixes.total, prefixes.matches.size());
    const SizeSearch first = Shipped().search(u"круг 4", 1);
    ASSERT_EQ(first.matches.size(), 1u);
    EXPECT_EQ(first.matches.front().kind, SizeMatchKind::ByDimensions);
    EXPECT_EQ(first.total, prefixes.total);
    const SizeSearch none = Shipped().search(u"лист 12x1250x2500", 0);
    EXPECT_TRUE(none.matches.empty());
    EXPECT_EQ(none.total, 1u);
}

} // namespace
} // namespace tarven
