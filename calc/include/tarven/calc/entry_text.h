// How a catalogue entry is written where the user reads it: in a list and quoted in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarven {

// A lone LF is part of an entry (only CR ends a line of a data file); a list or
// a message shows it as this mark, where it would otherwise break the line or
// vanish.
inline constexpr char16_t LineFeedMark = u'\u21B5'; // ↵

// The longest entry a message quotes whole. No shipped entry is longer (the
// longest, a category name, has 54 characters), and a message line of 60
// characters fits on the smallest screens, where a 400-digit mass or a whole
// file read as one entry would push the message box past the screen's edge.
inline constexpr std::size_t QuotedEntryLength = 60;

// The entry with each LF as LineFeedMark.
std::u16string ShownEntry(std::u16string_view entry);

// ShownEntry for a message: an entry longer than QuotedEntryLength characters
// is cut to that many and followed by "…".
std::u16string QuotedEntry(std::u16string_view entry);

} // namespace tarven
