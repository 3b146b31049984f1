// Locating a data file below the program directory, whatever letter case the
// data tree was written with.
#include "tarven/catalogue/line_list.h"

#include <optional>
#include <string>
#include <system_error>

namespace tarven {

namespace {

namespace fs = std::filesystem;

// Lower-cases ASCII and the Cyrillic capitals of a UTF-8 name, byte-wise:
// U+0400..U+042F are the two-byte sequences D0 80..D0 AF. Anything else,
// malformed sequences included, is kept as it is.
std::string FoldCase(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead >= 'A' && lead <= 'Z') {
            folded += static_cast<char>(lead - 'A' + 'a');
            continue;
        }
        if (lead != 0xD0 || i + 1 == name.size()) {
            folded += name[i];
            continue;
        }
        const auto trail = static_cast<unsigned char>(name[++i]);
        if (trail >= 0x80 && trail <= 0x8F) { // Ѐ..Џ, Ё among them -> ѐ..џ
            folded += '\xD1';
            folded += static_cast<char>(trail + 0x10);
        } else if (trail >= 0x90 && trail <= 0x9F) { // А..П -> а..п
            folded += '\xD0';
            folded += static_cast<char>(trail + 0x20);
        } else if (trail >= 0xA0 && trail <= 0xAF) { // Р..Я -> р..я
            folded += '\xD1';
            folded += static_cast<char>(trail - 0x20);
        } else {
            folded += '\xD0';
            folded += static_cast<char>(trail);
        }
    }
    return folded;
}

// The name as UTF-8 on every host, the form FoldCase reads: path::string()
// gives the ANSI code page on Windows, and throws for a name it cannot hold.
std::string Utf8FileName(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// The entry of dir whose name equals component ignoring case; the first in
// byte order when there are several, so the choice never depends on the
// order the directory lists them in.
std::optional<fs::path> MatchIgnoringCase(const fs::path& dir, std::string_view component) {
    const std::string wanted = FoldCase(component);
    std::optional<fs::path> best;
    std::string bestName;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = Utf8FileName(it->path());
        if (FoldCase(name) == wanted && (!best || name < bestName)) {
            best = it->path();
            bestName = std::move(name);
        }
    }
    return best;
}

// The components of a catalogue path joined to the program directory; with
// searching, a component missing as spelled is matched ignoring case.
fs::path JoinComponents(const fs::path& programDir, std::string_view relativePath, bool searching) {
    fs::path path = programDir;
    while (!relativePath.empty()) {
        const auto cut = relativePath.find_first_of("\\/");
        const std::string_view component = relativePath.substr(0, cut);
        relativePath.remove_prefix(cut == std::string_view::npos ? relativePath.size() : cut + 1);
        if (component.empty())
            continue;

        fs::path spelled = path / component;
        // Once a component is not found, nothing below it can be, so the rest
        // is taken as spelled and the read reports the file as missing.
        if (searching) {
            std::error_code ec;
            if (!fs::exists(spelled, ec)) {
                if (auto match = MatchIgnoringCase(path, component)) {
                    path = std::move(*match);
                    continue;
                }
                searching = false;
            }
        }
        path = std::move(spelled);
    }
    return path;
}

} // namespace

std::filesystem::path DataPath(const std::filesystem::path& programDir,
                               std::string_view relativePath) {
    // The shipped tree is spelled as the tables spell it: one look at the
    // whole path, and the walk component by component only where it fails.
    fs::path spelled = JoinComponents(programDir, relativePath, false);
    std::error_code ec;
    if (fs::exists(spelled, ec))
        return spelled;
    return JoinComponents(programDir, relativePath, true);
}

std::filesystem::path SpelledDataPath(const std::filesystem::path& programDir,
                                      std::string_view relativePath) {
    return JoinComponents(programDir, relativePath, false);
}

} // namespace tarven
