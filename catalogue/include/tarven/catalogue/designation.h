// Size designations as estimators and drawings write them («63x5», «20Ш1», «Ø12 А500С»),
// compared with the designations of the lists: one grammar for typing in a size list and
// for finding a size anywhere in the catalogue.
#pragma once

#include "tarven/catalogue/line_list.h"
#include "tarven/family.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarven {

// The kind of product a list holds, as far as its designations go.
enum class SizeShape : std::uint8_t {
    Angle,
    Channel,
    IBeam,
    Round,
    Square,
    Hexagon,
    Strip,
    Tube,
    Rebar,
    FlatSheet,
    CheckeredSheet,
    ProfiledSheet,
    Other,
};

// Sections by the first word of their category («Уголок …», «Труба …»); the
// other families by the family.
SizeShape ShapeOf(Family family, std::u16string_view categoryName);

// A listed designation as the grammar compares it.
struct DesignationKey {
    Text full;      // «63x63x5» -> "63x63x5", «20Ш1» -> "20ш1", «10,0» -> "10"
    Text shortForm; // an equal angle written side x thickness: "63x5"; else empty
    Text number; // the number of a series: "16" of «16П», "20" of «20Ш1» and «20»; else empty
};

DesignationKey KeyOf(std::u16string_view designation, SizeShape shape);

// A designation, or part of one, in the form the keys are written in: case,
// the Cyrillic х, the Latin letters that look Cyrillic, a decimal point and
// trailing zeros of a fraction do not count, nor do spaces.
Text NormalisedDesignation(std::u16string_view text);

// How well a typed designation names a listed one, best first.
enum class MatchTier : std::uint8_t {
    Exact,  // the size itself, in any of its written forms
    Series, // a size of the number typed: «16» for «16П», «20» for «20Ш1»
    Prefix, // a designation that begins as typed, while typing goes on
};

// What a category's name says beyond its sizes: its words, rebar classes and standard.
struct CategoryTerms {
    std::vector<Text> words;      // of the family and of the category, lower case
    std::vector<Text> classWords; // rebar classes without dashes: «аiii», «а400», «а500с»
    std::vector<Text> standardWords; // «гост», «р», «сто», «асчм», «ту»
    Text standardNumber;             // «8509», «57837», «20» of «СТО АСЧМ 20-93»
    int standardYear = 0;            // 1993, 2017; 0 when the name gives none
};

CategoryTerms TermsOf(Family family, std::u16string_view familyName,
                      std::u16string_view categoryName);

// A word of a category a typed text may name is this long at least, so that a
// designation's letters («С», «ДБ») are never taken for one.
inline constexpr std::size_t MinCategoryWord = 3;

// The words of all categories a typed text may name, besides designations.
struct QueryVocabulary {
    std::vector<Text> categoryWords; // «уголок», «равнополочный», «лист», «арматура» …
    std::vector<Text> classWords;      // «а500с», «аiii», «а400» …
    std::vector<Text> standardNumbers; // «8509», «57837», «30245» …
};

QueryVocabulary VocabularyOf(std::span<const CategoryTerms> categories);

// A typed text taken apart: the designation and what narrows the search.
struct DesignationQuery {
    Text designation;        // normalised, the mark taken off; may be empty
    bool bareNumber = false; // the designation is a number alone: «16», «двутавр 20»
    std::uint32_t shapes = 0; // bits of SizeShape a mark allows («L», «[», «I», «Ø», «-»); 0: any
    std::vector<Text> categoryWords;    // each a word of the category
    std::vector<Text> categoryPrefixes; // each the start of a word of it, as typing goes on
    std::vector<Text> standardWords;    // «гост», «р», «сто», «асчм», «ту»
    Text standardNumber;                // «8509»
    int standardYear = 0;               // 1993 of «8509-93»; 0 when not given
    std::vector<Text> classWords;       // «а500с»

    // A category, mark, standard or class named: the text then means that
    // category's sizes, and a bare number is a size of its own.
    bool narrowed() const;
};

DesignationQuery ParseQuery(std::u16string_view text, const QueryVocabulary& vocabulary);

// Whether a mark of the query («L», «[», «I», «Ø», «-») allows a list of this shape.
bool ShapeAllowed(const DesignationQuery& query, SizeShape shape);

// Whether the category's sizes are among those the query asks for.
bool Admits(const DesignationQuery& query, const CategoryTerms& terms, SizeShape shape);

// How the query's designation names a listed one; nothing when it does not. With `narrowed` (a
// query that names a category, or typing in one list) a bare number is a size of its own («круг
// 45»); alone it is every size of that number («16»: each channel of height 16). An empty
// designation is the start of every one.
std::optional<MatchTier> Compare(const DesignationQuery& query, const DesignationKey& entry,
                                 bool narrowed);

// The entry of one size list that a typed text designates: the first exact
// one, else the only one of the series typed; nothing while the text
// designates none, or still several («63x»).
std::optional<std::size_t> DesignatedEntry(std::u16string_view typed, SizeShape shape,
                                           std::span<const DesignationKey> keys);

} // namespace tarven
