// The index over every size of the tree, and the search in it.
#include "tarven/catalogue/size_index.h"

#include "tarven/calc/shape.h"
#include "tarven/catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <variant>

namespace tarven {

namespace {

// What the menu calls each family, by FamilyIndex: words a search may name
// too («арматура», «лист»).
constexpr std::array<std::u16string_view, Families.size()> FamilyNames{
    u"Фасонный прокат", u"Плоский лист", u"Рифленый лист", u"Арматура", u"Профилированный лист",
};

// The families whose head list names no standard: their lists' own names.
constexpr std::u16string_view FlatSheetName = u"Лист горячекатаный ГОСТ 19903-2015";
constexpr std::u16string_view ProfiledSheetName = u"Профилированный лист ГОСТ 24045-2016";
// The checkered kinds' standards, by head position: the kind list is too
// narrow for them, so the names there stop before the standard.
constexpr std::array<std::u16string_view, CheckeredSheetFiles.size()> CheckeredStandards{
    u"ТУ 36.26.11-5-89", u"ГОСТ 8568-77", u"ГОСТ 8568-77"};

// A designation by dimensions of a size that can be weighed: a size with no
// cross-section (a zero dimension, a wall too thick) is no size to offer.
std::optional<DesignatedSize> ByDimensions(std::u16string_view text) {
    std::optional<DesignatedSize> designated = ParseSizeDesignation(text);
    if (!designated || !std::holds_alternative<double>(SectionArea(designated->size)) ||
        (designated->densityKgPerM3 && !(*designated->densityKgPerM3 > 0.0)))
        return std::nullopt;
    return designated;
}

template <typename T> const T* Get(const std::variant<T, CatalogueError>& result) {
    return std::get_if<T>(&result);
}

} // namespace

void SizeIndex::addCategory(Family family, std::size_t position, Text name, const LineList& sizes,
                            const LineList& unitMasses) {
    SizeCategory& category = categories_.emplace_back();
    category.family = family;
    category.position = position;
    category.shape = ShapeOf(family, name);
    category.terms = TermsOf(family, FamilyNames[FamilyIndex(family)], name);
    category.name = std::move(name);
    const std::size_t index = categories_.size() - 1;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        SizeEntry& entry = entries_.emplace_back();
        entry.category = index;
        entry.position = s;
        entry.designation = sizes[s];
        entry.unitMass = unitMasses[s];
        entry.key = KeyOf(sizes[s], category.shape);
    }
}

SizeIndex SizeIndex::Build(const std::filesystem::path& programDir) {
    SizeIndex index;
    // A list of sizes with its mass file, or its error kept.
    const auto addList = [&](Family family, std::size_t position, Text name,
                             const ListResult& sizes, const SizeFiles& files) {
        if (const auto* error = std::get_if<CatalogueError>(&sizes)) {
            index.errors_.push_back(*error);
            return;
        }
        const ListResult masses = ReadLineList(programDir, files.MassPath);
        if (const auto* error = std::get_if<CatalogueError>(&masses)) {
            index.errors_.push_back(*error);
            return;
        }
        index.addCategory(family, position, std::move(name), std::get<LineList>(sizes),
                          std::get<LineList>(masses));
    };
    // The head list of a family with a second level, and each list under it.
    const auto addHeads = [&](Family family, std::span<const SizeFiles> table,
                              std::span<const std::u16string_view> standards) {
        const ListResult heads = HeadList(programDir, family);
        if (const auto* error = std::get_if<CatalogueError>(&heads)) {
            index.errors_.push_back(*error);
            return;
        }
        const LineList& names = std::get<LineList>(heads);
        for (std::size_t p = 0; p < std::min(names.size(), table.size()); ++p) {
            Text name = names[p];
            if (p < standards.size())
                name.append(u" ").append(standards[p]);
            const auto sizes = SizeList(programDir, family, p);
            addList(family, p, std::move(name), *sizes, table[p]);
        }
    };

    addHeads(Family::Section, SectionFiles, {});
    const ListResult thicknesses = HeadList(programDir, Family::FlatSheet);
    if (const auto* list = Get(thicknesses))
        index.addCategory(Family::FlatSheet, 0, Text(FlatSheetName), *list, *list);
    else
        index.errors_.push_back(std::get<CatalogueError>(thicknesses));
    addHeads(Family::CheckeredSheet, CheckeredSheetFiles, CheckeredStandards);
    addHeads(Family::Bar, BarFiles, {});
    addList(Family::ProfiledSheet, 0, Text(ProfiledSheetName),
            HeadList(programDir, Family::ProfiledSheet), ProfiledSheetFiles);

    index.orderCategories();
    std::vector<CategoryTerms> terms;
    terms.reserve(index.categories_.size());
    for (const SizeCategory& category : index.categories_)
        terms.push_back(category.terms);
    index.vocabulary_ = VocabularyOf(terms);
    return index;
}

// Families as the menu has them; in a family, each kind where its first
// category stands, so that the channels, I-beams or tubes of a newer
// standard come next to their kin, not at the end of the list.
void SizeIndex::orderCategories() {
    std::map<std::pair<Family, SizeShape>, std::size_t> firstOfShape;
    for (const SizeCategory& category : categories_)
        firstOfShape.try_emplace({category.family, category.shape}, category.position);
    std::vector<std::size_t> ranked(categories_.size());
    for (std::size_t i = 0; i < ranked.size(); ++i)
        ranked[i] = i;
    const auto place = [&](std::size_t i) {
        const SizeCategory& c = categories_[i];
        const std::size_t kind =
            c.shape == SizeShape::Other ? c.position : firstOfShape.at({c.family, c.shape});
        return std::tuple(FamilyIndex(c.family), kind, c.position);
    };
    std::sort(ranked.begin(), ranked.end(),
              [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
    for (std::size_t rank = 0; rank < ranked.size(); ++rank)
        categories_[ranked[rank]].order = rank;
}

SizeSearch SizeIndex::search(std::u16string_view text, std::size_t limit) const {
    SizeSearch found;
    found.byDimensions = ByDimensions(text);
    const DesignationQuery query = ParseQuery(text, vocabulary_);
    const bool narrowed = query.narrowed();
    // A text that names neither a designation nor a category admits no list.
    std::vector<bool> admitted(categories_.size());
    if (!query.designation.empty() || narrowed) {
        for (std::size_t c = 0; c < categories_.size(); ++c)
            admitted[c] = Admits(query, categories_[c].terms, categories_[c].shape);
    }
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        if (!admitted[entries_[e].category])
            continue;
        if (const std::optional<MatchTier> tier = Compare(query, entries_[e].key, narrowed))
            found.matches.push_back({SizeMatchKind::ListedSize, e, *tier});
    }
    found.total = found.matches.size();

    // Among exact designations the newer standard first: the one that
    // replaced the other for the same designation.
    const auto rank = [this](const SizeMatch& match) {
        const SizeEntry& entry = entries_[match.entry];
        const SizeCategory& category = categories_[entry.category];
        const int newer = match.tier == MatchTier::Exact ? -category.terms.standardYear : 0;
        return std::tuple(match.tier, newer, category.order, entry.position);
    };
    const auto better = [&rank](const SizeMatch& a, const SizeMatch& b) {
        return rank(a) < rank(b);
    };
    const auto shown =
        found.matches.begin() + static_cast<std::ptrdiff_t>(std::min(limit, found.matches.size()));
    std::partial_sort(found.matches.begin(), shown, found.matches.end(), better);
    found.matches.erase(shown, found.matches.end());

    // A size of the catalogue that the text names is steel as its standard
    // weighs it; the same size by its dimensions, in any metal, comes next.
    if (found.byDimensions) {
        ++found.total;
        const auto afterExact =
            std::find_if(found.matches.begin(), found.matches.end(),
                         [](const SizeMatch& match) { return match.tier != MatchTier::Exact; });
        found.matches.insert(afterExact, {SizeMatchKind::ByDimensions, 0, MatchTier::Exact});
        if (found.matches.size() > limit)
            found.matches.pop_back();
    }
    return found;
}

} // namespace tarven
