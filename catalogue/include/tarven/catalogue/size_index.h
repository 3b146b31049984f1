// Every size of the catalogue in one index, to find a size by its designation whatever list
// holds it.
#pragma once

#include "tarven/calc/size_text.h"
#include "tarven/catalogue/designation.h"
#include "tarven/catalogue/line_list.h"
#include "tarven/family.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarven {

// One list of sizes: a category of sections, the flat sheets, a kind of
// checkered sheet, a rebar class, the profiled sheets.
struct SizeCategory {
    Family family = Family::Section;
    std::size_t position = 0; // in the family's head list; 0 where the family has none
    Text name; // with its standard: «Уголок равнополочный ГОСТ 8509-93»
    SizeShape shape = SizeShape::Other;
    CategoryTerms terms;
    std::size_t order = 0; // place in the order of matches: kin together, families as the menu
};

struct SizeEntry {
    std::size_t category = 0; // in SizeIndex::categories()
    std::size_t position = 0; // in the category's size list
    Text designation;         // as listed
    Text unitMass;            // the mass file's line; for flat sheet the thickness itself
    DesignationKey key;
};

// What a match stands for: a size of a list, or the size the text gives by
// its dimensions («труба 159x7»), which any metal may have.
enum class SizeMatchKind : std::uint8_t {
    ListedSize,
    ByDimensions,
};

struct SizeMatch {
    SizeMatchKind kind = SizeMatchKind::ListedSize;
    std::size_t entry = 0; // in SizeIndex::entries(); not read for ByDimensions
    MatchTier tier = MatchTier::Exact;
};

struct SizeSearch {
    std::vector<SizeMatch> matches; // best first, at most the limit asked for
    std::size_t total = 0;          // all matches, shown or not
    // The size of the ByDimensions match, when the text is a designation by
    // dimensions of a size that has a cross-section.
    std::optional<DesignatedSize> byDimensions;
};

// The most matches a search gives; the rest are only counted.
inline constexpr std::size_t MaxShownMatches = 200;

class SizeIndex {
public:
    // Reads every list of the tree once. A list that cannot be read, or whose
    // mass file is not in step with it, is left out and its error kept.
    static SizeIndex Build(const std::filesystem::path& programDir);

    std::span<const SizeCategory> categories() const { return categories_; }
    std::span<const SizeEntry> entries() const { return entries_; }
    std::span<const CatalogueError> errors() const { return errors_; }
    const SizeCategory& categoryOf(const SizeEntry& entry) const {
        return categories_[entry.category];
    }

    // Exact designations first, the newer standard first among them, then
    // the size by its dimensions that the text names, then the sizes of a
    // series typed, then those that begin as typed; each in the order of
    // categories and sizes.
    SizeSearch search(std::u16string_view text, std::size_t limit = MaxShownMatches) const;

private:
    void addCategory(Family family, std::size_t position, Text name, const LineList& sizes,
                     const LineList& unitMasses);
    void orderCategories();

    std::vector<SizeCategory> categories_;
    std::vector<SizeEntry> entries_;
    std::vector<CatalogueError> errors_;
    QueryVocabulary vocabulary_;
};

} // namespace tarven
