// A list of entries in one text: building it and comparing two.
#include "tarven/catalogue/line_list.h"

#include <algorithm>

namespace tarven {

LineList::LineList(std::initializer_list<std::u16string_view> entries)
    : LineList(entries.begin(), entries.end()) {}

// Entries lie end to end in text_ and are kept as 32-bit offsets, so begin is taken before the
// insert: after "ab", pushing "cde" stores {2, 5}.
void LineList::push_back(std::u16string_view entry) {
    const auto begin = static_cast<std::uint32_t>(text_.size());
    text_.insert(text_.end(), entry.begin(), entry.end());
    entries_.push_back({begin, static_cast<std::uint32_t>(text_.size())});
}

LineList::LineList(LineText text, BoundsList entries)
    : text_(std::move(text)), entries_(std::move(entries)) {}

bool operator==(const LineList& a, const LineList& b) {
    // Entries are compared, not offsets, so a list split from a file, whose text still holds the
    // line ends, equals one built by push_back.
    return std::ranges::equal(a, b,
                              [](std::u16string_view x, std::u16string_view y) { return x == y; });
}

} // namespace tarven
