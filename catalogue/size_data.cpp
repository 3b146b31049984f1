// Reading the surfaces, dimensions and printed properties of a row.
#include "tarven/catalogue/size_data.h"

#include "tarven/catalogue/catalogue.h"
#include "tarven/catalogue/size_data_files.h"

#include <algorithm>
#include <charconv>

namespace tarven {

namespace {

// Only shaped sections and bars have tables here; another family, an absent p or a row past the
// table's end gives null, which ReadSizeData turns into three empty lists.
const SizeDataFiles* RowFiles(Family family, std::optional<std::size_t> p) {
    if (!p)
        return nullptr;
    const std::size_t row = *p;
    if (family == Family::Section && row < SectionDataFiles.size())
        return &SectionDataFiles[row];
    if (family == Family::Bar && row < BarDataFiles.size())
        return &BarDataFiles[row];
    return nullptr;
}

LineList InStep(const std::filesystem::path& programDir, std::string_view path,
                std::size_t nameCount) {
    if (path.empty())
        return {};
    ListResult lines = ReadLineList(programDir, path);
    auto* list = std::get_if<LineList>(&lines);
    // One line too many or too few would pair values with the wrong sizes, so such a list is
    // dropped whole. A read error ends the same way, as an empty list.
    if (list == nullptr || list->size() != nameCount)
        return {};
    return std::move(*list);
}

// A decimal number of the tree: digits with at most one comma, ASCII only.
std::optional<double> CommaNumberValue(const Text& text) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c == u',')
            ascii.push_back('.');
        else if (c >= u'0' && c <= u'9')
            ascii.push_back(static_cast<char>(c));
        else
            return std::nullopt;
    }
    double value = 0;
    // from_chars reads a dot whatever the locale, hence the swap above. "1,2,3" becomes "1.2.3",
    // where it stops at the second dot; the test of end then refuses the text.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ascii.empty() || error != std::errc{} || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

// "A=6,13*" gives the name A, the text "6,13" without its star, the value 6.13 and singleCopy set.
// An empty name, a name with other characters or a value that is no plain number fails the part.
std::optional<NamedValue> ParsePart(const Text& part) {
    const auto equals = part.find(u'=');
    if (equals == Text::npos || equals == 0)
        return std::nullopt;
    NamedValue named{{}, part.substr(equals + 1), 0, false};
    for (const char16_t c : part.substr(0, equals)) {
        const bool ascii = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'a' && c <= u'z') || c == u'_';
        if (!ascii)
            return std::nullopt;
        named.name.push_back(static_cast<char>(c));
    }
    // The star has to go before the number is parsed, which refuses it; only one is taken off, so
    // "5**" fails.
    if (!named.text.empty() && named.text.back() == u'*') {
        named.text.pop_back();
        named.singleCopy = true;
    }
    const auto value = CommaNumberValue(named.text);
    if (!value)
        return std::nullopt;
    named.value = *value;
    return named;
}

} // namespace

SizeData ReadSizeData(const std::filesystem::path& programDir, Family family,
                      std::optional<std::size_t> p, std::size_t nameCount) {
    const SizeDataFiles* files = RowFiles(family, p);
    if (files == nullptr)
        return {};
    // The three files are read independently: one that is absent or out of step leaves only its
    // own list empty.
    return {InStep(programDir, files->SurfacePath, nameCount),
            InStep(programDir, files->DimensionsPath, nameCount),
            InStep(programDir, files->PropertiesPath, nameCount)};
}

bool SurfaceIsBothFaces(Family family, std::optional<std::size_t> p) {
    // Row 0 of the checkered sheets is the expanded sheet.
    return family == Family::FlatSheet ||
           (family == Family::CheckeredSheet && p && *p >= 1 && *p < CheckeredSheetFiles.size());
}

// A lone "-" is a valid entry with no values and gives an empty vector; nullopt means the entry is
// malformed, and one bad part refuses all of it.
std::optional<std::vector<NamedValue>> ParseNamedValues(const Text& entry) {
    std::vector<NamedValue> values;
    if (entry == u"-")
        return values;
    std::size_t start = 0;
    // With <= an empty entry or a trailing ';' still yields an empty part, which ParsePart
    // refuses. In "b=63;t=5" the parts end at 4 and 8, and start = 9 then ends the loop.
    while (start <= entry.size()) {
        const auto end = std::min(entry.find(u';', start), entry.size());
        auto named = ParsePart(entry.substr(start, end - start));
        if (!named)
            return std::nullopt;
        values.push_back(std::move(*named));
        start = end + 1;
    }
    return values;
}

// The first of repeated names wins. The pointer is into values and holds only while that vector
// lives unchanged.
const NamedValue* FindValue(const std::vector<NamedValue>& values, std::string_view name) {
    const auto it = std::find_if(values.begin(), values.end(),
                                 [name](const NamedValue& v) { return v.name == name; });
    return it == values.end() ? nullptr : &*it;
}

} // namespace tarven
