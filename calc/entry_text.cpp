// A catalogue entry as a list and a message show it.
#include "tarven/calc/entry_text.h"

#include <algorithm>

namespace tarven {

std::u16string ShownEntry(std::u16string_view entry) {
    std::u16string shown(entry);
    std::replace(shown.begin(), shown.end(), u'\n', LineFeedMark);
    return shown;
}

std::u16string QuotedEntry(std::u16string_view entry) {
    if (entry.size() <= QuotedEntryLength)
        return ShownEntry(entry);
    std::size_t kept = QuotedEntryLength;
    // A character beyond the first 65,536 is two code units: it is not split.
    if (entry[kept - 1] >= 0xD800 && entry[kept - 1] <= 0xDBFF)
        --kept;
    return ShownEntry(entry.substr(0, kept)) + u'…';
}

} // namespace tarven
