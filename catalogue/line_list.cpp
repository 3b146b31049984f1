// TARVEN: mass calculator of rolled steel products.
// Reading a whole line-list file: one read into memory, then the split into entries.
#include "catalogue/line_list.h"

#include "catalogue/line_list_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

namespace tarven {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The whole content of the file, or nothing when it cannot be read.
std::optional<std::string> ReadBytes(std::FILE* file, std::size_t expectedSize) {
    // One spare byte, so that a file read whole ends in a short read.
    std::string bytes(expectedSize + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        used += std::fread(bytes.data() + used, 1, bytes.size() - used, file);
        if (used < bytes.size())
            break;
        bytes.resize(bytes.size() * 2); // the file grew since its size was taken
    }
    if (std::ferror(file))
        return std::nullopt;
    bytes.resize(used);
    return bytes;
}

// A line ends at CR, with an LF right after it belonging to the same line
// end; a lone LF is part of the entry. No entry follows a final line end.
std::size_t CountLines(std::string_view bytes) {
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* cr = std::memchr(bytes.data() + start, '\r', bytes.size() - start);
        ++lines;
        if (cr == nullptr)
            break;
        start = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

LineList SplitLines(std::string_view bytes, std::size_t lineCount) {
    LineList entries;
    entries.reserve(lineCount);
    while (!bytes.empty()) {
        const auto cr = bytes.find('\r');
        entries.push_back(DecodeWindows1251(bytes.substr(0, cr)));
        if (cr == std::string_view::npos)
            break;
        bytes.remove_prefix(cr + 1);
        if (!bytes.empty() && bytes.front() == '\n')
            bytes.remove_prefix(1);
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
        const File file(std::fopen(path.c_str(), "rb"));
        if (!file)
            return CatalogueError{OpenFailure(path), path};

        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        const auto bytes = ReadBytes(file.get(), ec ? 0 : static_cast<std::size_t>(size));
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
