// TARVEN: mass calculator of rolled steel products.
// Reading a whole line-list file: one read into memory, then the split into entries.
#include "tarven/catalogue/line_list.h"

#include "tarven/catalogue/line_list_file.h"
#include "tarven/catalogue/windows1251.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

namespace tarven {

namespace {

namespace fs = std::filesystem;

// The whole content of the file, or nothing when it cannot be read.
std::optional<std::string> ReadBytes(std::ifstream& file, std::size_t expectedSize) {
    // One spare byte, so that a file read whole ends in a short read.
    std::string bytes(expectedSize + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        file.read(bytes.data() + used, static_cast<std::streamsize>(bytes.size() - used));
        used += static_cast<std::size_t>(file.gcount());
        if (!file)
            break;
        bytes.resize(bytes.size() * 2); // the file grew since its size was taken
    }
    // A short read at the end sets eof; a failed read (a directory, say) sets bad.
    if (file.bad())
        return std::nullopt;
    bytes.resize(used);
    return bytes;
}

// A line ends at CR, with an LF right after it belonging to the same line
// end; a lone LF is part of the entry. No entry follows a final line end.
std::size_t CountLines(std::string_view bytes) {
    const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
    const bool endsWithLineEnd = bytes.ends_with('\r') || (bytes.ends_with("\r\n"));
    return lineEnds + (bytes.empty() || endsWithLineEnd ? 0 : 1);
}

LineList SplitLines(std::string_view bytes, std::size_t lineCount) {
    LineList entries;
    entries.reserve(lineCount);
    const char* pos = bytes.data();
    const char* const end = pos + bytes.size();
    while (pos != end) {
        const char* const cr = std::find(pos, end, '\r');
        // Decoding in place spares a move of every entry.
        const auto length = static_cast<std::size_t>(cr - pos);
        DecodeWindows1251Into(std::string_view(pos, length),
                              entries.emplace_back(length, u'\0').data());
        if (cr == end)
            break;
        pos = cr + 1;
        if (pos != end && *pos == '\n')
            ++pos;
    }
    return entries;
}

CatalogueError::Kind OpenFailure(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return status.type() == fs::file_type::not_found ? CatalogueError::Kind::Missing
                                                     : CatalogueError::Kind::Unreadable;
}

} // namespace

ListResult ReadLineListFile(const std::filesystem::path& path) {
    try {
        // An ifstream takes the path in the host's own form (wide on Windows)
        // and closes the file on every way out.
        std::ifstream file(path, std::ios::binary);
        if (!file.is_open())
            return CatalogueError{OpenFailure(path), path};

        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        const auto bytes = ReadBytes(file, ec ? 0 : static_cast<std::size_t>(size));
        if (!bytes)
            return CatalogueError{CatalogueError::Kind::Unreadable, path};

        const auto lineCount = CountLines(*bytes);
        if (lineCount > static_cast<std::size_t>(MaxLines))
            return CatalogueError{CatalogueError::Kind::TooManyLines, path};
        return SplitLines(*bytes, lineCount);
    } catch (const std::exception&) {
        // Only memory exhaustion gets here (a file too large to hold); the
        // window must get a message, not an exception.
        return CatalogueError{CatalogueError::Kind::Unreadable, path};
    }
}

ListResult ReadLineList(const std::filesystem::path& programDir, std::string_view relativePath) {
    return ReadLineListFile(DataPath(programDir, relativePath));
}

} // namespace tarven
