// Fuzz target: the line-list reader on arbitrary file contents.
#include "tarven/catalogue/line_list_file.h"
#include "tarven/text/windows1251.h"
#include "tests/fuzz/require.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

namespace tarven::fuzz {
namespace {

// The format's rule, written out byte by byte: a CR ends an entry and an LF
// right after it belongs to that line end; any other LF is part of the entry;
// no entry follows a final line end.
std::vector<std::string_view> SplitEntries(std::string_view bytes) {
    std::vector<std::string_view> entries;
    std::size_t begin = 0;
    bool entryOpen = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            entries.push_back(bytes.substr(begin, i - begin));
            entryOpen = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            begin = i + 1;
        } else {
            entryOpen = true;
        }
    }
    if (entryOpen)
        entries.push_back(bytes.substr(begin));
    return entries;
}

// One file per fuzzing process, written for an input and removed after it
// (libFuzzer ends without running exit handlers).
std::filesystem::path InputFile() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("tarven-fuzz-line-list-" + std::to_string(::getpid()) + ".txt");
    return path;
}

} // namespace
} // namespace tarven::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarven;
    using fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream file(fuzz::InputFile(), std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Require(static_cast<bool>(file.flush()), "the input file is written");
    }
    const ListResult result = ReadLineListFile(fuzz::InputFile());
    std::filesystem::remove(fuzz::InputFile());
    const std::vector<std::string_view> expected = fuzz::SplitEntries(bytes);

    if (expected.size() > static_cast<std::size_t>(MaxLines)) {
        const auto* error = std::get_if<CatalogueError>(&result);
        Require(error != nullptr && error->kind == CatalogueError::Kind::TooManyLines,
                "a file of more than MaxLines lines is refused as too long");
        return 0;
    }
    const auto* entries = std::get_if<LineList>(&result);
    Require(entries != nullptr, "a file within the limits is read");
    Require(entries->size() == expected.size(), "as many entries as the split finds");
    // One character a byte: each entry is its stretch of the whole file decoded.
    const Text decoded = DecodeWindows1251(bytes);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto offset = static_cast<std::size_t>(expected[k].data() - bytes.data());
        Require((*entries)[k] == std::u16string_view(decoded).substr(offset, expected[k].size()),
                "each entry is its line, decoded");
    }
    return 0;
}
