// Line-list files: the one format of the reference data tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarven {

// Texts are UTF-16, as the window delivers them.
using Text = std::u16string;

// The entries of one data file; entry k (counted from 1) is element k - 1.
using LineList = std::vector<Text>;

// The largest number of lines a data file may have (16-bit line counter).
inline constexpr int MaxLines = 32767;

// The largest data file read, in bytes: 32,767 lines of 512 bytes each, where
// entries are names and numbers of a few dozen characters. A larger file is
// no catalogue, and is refused before it is read.
inline constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} << 20;

// Why a catalogue read gave no data. The window turns it into a message.
struct CatalogueError {
    enum class Kind {
        Missing,      // no such file
        Unreadable,   // exists but is no regular file, or cannot be opened or read
        TooLarge,     // more than MaxFileBytes bytes
        TooManyLines, // more than MaxLines lines
        NoSuchLine,   // a mass file without the line of the picked size
        OutOfStep,    // a names file and its mass file of different line counts
        Empty,        // a head or names file without a line: nothing to pick
    };
    Kind kind;
    std::filesystem::path path; // full path of the file; for OutOfStep the names file
    int line = 0;               // for NoSuchLine: the line that was asked for
    // For OutOfStep: the mass file, and the lines of either file.
    std::filesystem::path massPath{};
    int nameLines = 0;
    int massLines = 0;
};

using ListResult = std::variant<LineList, CatalogueError>;

// The full path of a catalogue file: the program directory followed by a
// relative path such as "\DATA\06ARM\AI.txt". Backslashes become the host's
// separator; a component missing as spelled matches an entry of its directory
// that is equal ignoring letter case (ASCII and Cyrillic), the exact spelling
// first, then the first in sorted order.
std::filesystem::path DataPath(const std::filesystem::path& programDir,
                               std::string_view relativePath);

// The same path exactly as spelled, with no case matching: where the tools
// that write the tree put a file, and where a check expects it.
std::filesystem::path SpelledDataPath(const std::filesystem::path& programDir,
                                      std::string_view relativePath);

// Reads the whole Windows-1251 file that DataPath locates. Only a regular file
// is opened (a link's target, links followed); anything else is Unreadable,
// and a file beyond MaxFileBytes is TooLarge, unread. The file is closed
// again before the call returns; nothing is cached.
ListResult ReadLineList(const std::filesystem::path& programDir, std::string_view relativePath);

// Decodes Windows-1251 text; 0x98, which has no character, becomes U+FFFD.
Text DecodeWindows1251(std::string_view bytes);

} // namespace tarven
