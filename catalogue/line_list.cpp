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

// The content of the file, or nothing when it cannot be read. Reading stops
// after MaxFileBytes + 1 bytes, enough to tell that the file is too large.
std::optional<std::string> ReadBytes(std::ifstream& file, std::uintmax_t expectedSize) {
    constexpr auto Limit = static_cast<std::size_t>(MaxFileBytes) + 1;
    // One spare byte, so that a file read whole ends in a short read.
    std::string bytes(static_cast<std::size_t>(expectedSize) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        file.read(bytes.data() + used, static_cast<std::streamsize>(bytes.size() - used));
        used += static_cast<std::size_t>(file.gcount());
        if (!file || used == Limit)
            break;
        bytes.resize(std::min(bytes.size() * 2, Limit)); // the file grew since its size was taken
    }
    // A short read at the end sets eof; a failed read sets bad.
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

// A file may have gone, or changed its permissions, since its type was taken.
CatalogueError::Kind OpenFailure(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return status.type() == fs::file_type::not_found ? CatalogueError::Kind::Missing
                                                     : CatalogueError::Kind::Unreadable;
}

} // namespace

ListResult ReadLineListFile(const std::filesystem::path& path) {
    using Kind = CatalogueError::Kind;
    try {
        // Only a regular file is opened, the target's type where the path is
        // a link: a FIFO would block the open until something wrote to it,
        // and a device such as /dev/zero never ends.
        std::error_code ec;
        const auto type = fs::status(path, ec).type();
        if (type == fs::file_type::not_found)
            return CatalogueError{Kind::Missing, path};
        if (type != fs::file_type::regular)
            return CatalogueError{Kind::Unreadable, path};
        const auto size = fs::file_size(path, ec);
        if (ec)
            return CatalogueError{Kind::Unreadable, path};
        if (size > MaxFileBytes)
            return CatalogueError{Kind::TooLarge, path};

        // An ifstream takes the path in the host's own form (wide on Windows)
        // and closes the file on every way out.
        std::ifstream file(path, std::ios::binary);
        if (!file.is_open())
            return CatalogueError{OpenFailure(path), path};
        const auto bytes = ReadBytes(file, size);
        if (!bytes)
            return CatalogueError{Kind::Unreadable, path};
        if (bytes->size() > MaxFileBytes)
            return CatalogueError{Kind::TooLarge, path};

        const auto lineCount = CountLines(*bytes);
        if (lineCount > static_cast<std::size_t>(MaxLines))
            return CatalogueError{Kind::TooManyLines, path};
        return SplitLines(*bytes, lineCount);
    } catch (const std::exception&) {
        // Only memory exhaustion gets here; the window must get a message,
        // not an exception.
        return CatalogueError{Kind::Unreadable, path};
    }
}

ListResult ReadLineList(const std::filesystem::path& programDir, std::string_view relativePath) {
    return ReadLineListFile(DataPath(programDir, relativePath));
}

} // namespace tarven
