// Reading a line-list file: one read into memory, on the system's own calls,
// then the split into entries, or the one entry a lookup asks for.
#include "tarven/catalogue/line_list.h"

#include "tarven/catalogue/line_list_file.h"
#include "tarven/system/read_regular_file.h"
#include "tarven/text/windows1251.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <variant>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarven {

namespace {

namespace fs = std::filesystem;

// A line ends at CR, with an LF right after it belonging to the same line
// end; a lone LF is part of the entry. No entry follows a final line end.
std::size_t CountLines(std::string_view bytes) {
    // Counted in blocks of 8-bit counters, which the compiler does many bytes at a time.
    constexpr std::size_t Block = 255;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); i += Block) {
        const std::size_t blockEnd = std::min(bytes.size(), i + Block);
        std::uint8_t inBlock = 0;
        for (std::size_t j = i; j < blockEnd; ++j)
            inBlock = static_cast<std::uint8_t>(inBlock + (bytes[j] == '\r'));
        lineEnds += inBlock;
    }
    const bool endsWithLineEnd = bytes.ends_with('\r') || (bytes.ends_with("\r\n"));
    return lineEnds + (bytes.empty() || endsWithLineEnd ? 0 : 1);
}

// The CRs among 64 bytes, one bit each, the first byte the lowest bit.
std::uint64_t LineEndMask(const char* bytes) {
#if defined(__SSE2__)
    // Sixteen bytes compared at once, which every x86-64 processor does.
    const __m128i crs = _mm_set1_epi8('\r');
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        const auto found =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, crs)));
        mask |= std::uint64_t{found} << (16 * part);
    }
    return mask;
#else
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Crs = Ones * '\r';
    constexpr std::uint64_t Low7 = Ones * 0x7F;
    // Moves the top bit of byte k to bit 56 + k.
    constexpr std::uint64_t Gather = 0x0102040810204080;
    std::uint64_t mask = 0;
    for (int w = 0; w < 8; ++w) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + 8 * w, sizeof word);
        const std::uint64_t x = word ^ Crs;
        const std::uint64_t found = ~(((x & Low7) + Low7) | x | Low7); // top bit of each CR
        mask |= ((found >> 7) * Gather >> 56) << (8 * w);
    }
    return mask;
#endif
}

// Calls atLineEnd(position) for each CR of bytes in order, while it returns
// true. Looking at 64 bytes at a time spares a data file of short entries a
// test of each byte.
template <typename AtLineEnd> void ForEachLineEnd(std::string_view bytes, AtLineEnd atLineEnd) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 64 <= bytes.size(); i += 64) {
            for (std::uint64_t mask = LineEndMask(bytes.data() + i); mask != 0; mask &= mask - 1) {
                if (!atLineEnd(i + static_cast<std::size_t>(std::countr_zero(mask))))
                    return;
            }
        }
    }
    for (; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && !atLineEnd(i))
            return;
    }
}

// Where the line after the line end at position cr starts. The string's
// terminating NUL stands in for a byte after the last, which spares the
// test of the position at each line end.
std::size_t NextLine(const std::string& bytes, std::size_t cr) {
    return cr + 1 + static_cast<std::size_t>(bytes.data()[cr + 1] == '\n');
}

// The whole file decoded once into one text; the entries are its stretches
// between the line ends.
LineList SplitLines(const std::string& bytes, std::size_t lineCount) {
    LineText text(bytes.size());
    DecodeWindows1251Into(bytes, text.data());
    // One entry for each line end, and one for a last line without any.
    LineList::BoundsList entries(lineCount);
    LineList::Bounds* next = entries.data();
    std::size_t begin = 0;
    ForEachLineEnd(bytes, [&](std::size_t cr) {
        *next++ = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(cr)};
        begin = NextLine(bytes, cr);
        return true;
    });
    if (begin < bytes.size())
        *next = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(bytes.size())};
    return LineList(std::move(text), std::move(entries));
}

// The bytes of a file and its count of lines, within the limits of a data file.
struct CheckedFile {
    std::string bytes;
    std::size_t lineCount;
};

std::variant<CheckedFile, CatalogueError> ReadChecked(const fs::path& path) {
    using Kind = CatalogueError::Kind;
    // One open, and the type and size taken from the open file: a look at the
    // path before it would cost as much again as the read of a mass file.
    // Only a regular file is read: a device such as /dev/zero never ends.
    auto read = ReadRegularFileBytes<std::string>(path.c_str(), MaxFileBytes);
    if (const auto* failure = std::get_if<FileReadFailure>(&read)) {
        // ENOTDIR: a folder on the way is a file, so there is no such file either.
        const bool missing = failure->kind == FileReadFailure::Kind::Open &&
                             (failure->error == ENOENT || failure->error == ENOTDIR);
        const bool tooLarge = failure->kind == FileReadFailure::Kind::TooLarge;
        return CatalogueError{missing    ? Kind::Missing
                              : tooLarge ? Kind::TooLarge
                                         : Kind::Unreadable,
                              path};
    }
    std::string& bytes = std::get<std::string>(read);

    const auto lineCount = CountLines(bytes);
    if (lineCount > static_cast<std::size_t>(MaxLines))
        return CatalogueError{Kind::TooManyLines, path};
    return CheckedFile{std::move(bytes), lineCount};
}

} // namespace

ListResult ReadLineListFile(const std::filesystem::path& path) {
    try {
        auto file = ReadChecked(path);
        if (auto* error = std::get_if<CatalogueError>(&file))
            return std::move(*error);
        const auto& checked = std::get<CheckedFile>(file);
        return SplitLines(checked.bytes, checked.lineCount);
    } catch (const std::exception&) {
        // Only memory exhaustion gets here; the window must get a message,
        // not an exception.
        return CatalogueError{CatalogueError::Kind::Unreadable, path};
    }
}

FileLineResult ReadFileLine(const std::filesystem::path& path, std::size_t line) {
    try {
        auto file = ReadChecked(path);
        if (auto* error = std::get_if<CatalogueError>(&file))
            return std::move(*error);
        const auto& checked = std::get<CheckedFile>(file);
        FileLine result{checked.lineCount, std::nullopt};
        if (line == 0 || line > checked.lineCount)
            return result;
        const std::string& bytes = checked.bytes;
        std::size_t begin = 0;
        std::size_t end = bytes.size();
        std::size_t lineEnds = 0;
        ForEachLineEnd(bytes, [&](std::size_t cr) {
            if (++lineEnds < line) {
                begin = NextLine(bytes, cr);
                return true;
            }
            end = cr;
            return false;
        });
        result.text = DecodeWindows1251(std::string_view(bytes).substr(begin, end - begin));
        return result;
    } catch (const std::exception&) {
        return CatalogueError{CatalogueError::Kind::Unreadable, path};
    }
}

ListResult ReadLineList(const std::filesystem::path& programDir, std::string_view relativePath) {
    return ReadLineListFile(DataPath(programDir, relativePath));
}

} // namespace tarven
