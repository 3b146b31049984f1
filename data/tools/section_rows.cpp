// Dimensions, surface and printed properties of each size of the tree.
#include "section_rows.h"

#include "section_outline.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

namespace tarven::data {

namespace {

double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error("not a number: \"" + text + "\"");
    }
    return value;
}

// The shortest text of a computed dimension, such as a corner radius of 2,5t.
std::string Shortest(double value) {
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::round(value * 1000) / 1000)
            .ptr;
    return {buffer.data(), end};
}

// The dimensions a table prints, as their letters: every "<letter>_mm"
// column except the nominal bore of the water-and-gas pipes, which names the
// size and is no dimension of the section.
std::vector<Dimension> PrintedDimensions(Product product, const CsvTable& table,
                                         const std::vector<std::string>& fields) {
    std::vector<Dimension> dimensions;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        const std::string& column = table.header[i];
        if (!column.ends_with("_mm") || column == "DN_mm") {
            continue;
        }
        std::string letter = column.substr(0, column.size() - 3);
        // A rectangular tube's sides are its height and width, the letters
        // its drawing gives them; A would read as its area.
        if (product == Product::RectangularHollow) {
            letter = letter == "A" ? "h" : letter == "B" ? "b" : letter;
        }
        dimensions.push_back({letter, fields[i]});
    }
    return dimensions;
}

double Of(const std::vector<Dimension>& dimensions, std::string_view letter) {
    for (const Dimension& d : dimensions) {
        if (d.letter == letter) {
            return Number(d.value);
        }
    }
    throw std::runtime_error("no dimension " + std::string(letter));
}

// Rolled channels and I-beams, told apart by their tables.
double RolledSurface(std::string_view stem, const std::vector<Dimension>& d) {
    const double h = Of(d, "h");
    const double b = Of(d, "b");
    const double s = Of(d, "s");
    if (stem == "channel_U_8240") {
        return SlopedChannelSurface(h, b, s, Of(d, "t"), Of(d, "R"), Of(d, "r"), 0.10);
    }
    if (stem.starts_with("channel_")) {
        return ParallelChannelSurface(h, b, s, Of(d, "R"), Of(d, "r"));
    }
    if (stem == "ibeam_8239") {
        return SlopedIBeamSurface(h, b, s, Of(d, "t"), Of(d, "R"), Of(d, "r"), 0.12);
    }
    return ParallelIBeamSurface(h, b, s, Of(d, "r"));
}

double HollowRadius(std::string_view stem, double t) {
    return stem.ends_with("_30245") ? CurrentHollowRadius(t) : OlderHollowRadius(t);
}

// Columns a single copy of the standard gave for every size of a table (the
// others of its rows are held by two copies or more).
std::set<std::string> SingleCopyColumns(std::string_view stem) {
    if (stem == "tube_square_8639" || stem == "tube_rect_8645") {
        return {"*"};
    }
    if (stem.ends_with("_aschm") || stem == "ibeam_Sh_26020" || stem == "ibeam_K_26020") {
        return {"Wx", "Wy", "ix", "iy", "Sx"};
    }
    if (stem.starts_with("ibeam_57837_")) {
        return {"Sy"};
    }
    if (stem.ends_with("_30245")) {
        return {"Wx", "Wy", "ix", "iy"};
    }
    return {};
}

// The properties a row's flags name: "Ix0: copies disagree: ob 36.8 | ...".
std::set<std::string> FlaggedColumns(const std::string& flags) {
    std::set<std::string> named;
    std::size_t start = 0;
    while (start < flags.size()) {
        const auto bar = flags.find('|', start);
        const std::string part =
            flags.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const auto colon = part.find(':');
        if (colon != std::string::npos) {
            const auto first = part.find_first_not_of(' ');
            named.insert(part.substr(first, colon - first));
        }
        start = bar == std::string::npos ? flags.size() : bar + 1;
    }
    return named;
}

} // namespace

std::optional<SizeGeometry> GeometryOf(Product product, std::string_view stem,
                                       const CsvTable& table,
                                       const std::vector<std::string>& fields) {
    using enum Product;
    SizeGeometry size{PrintedDimensions(product, table, fields), 0};
    auto& d = size.dimensions;
    switch (product) {
    case EqualAngle:
        size.surfaceM2PerM = AngleSurface(Of(d, "b"), Of(d, "b"), Of(d, "R"), Of(d, "r"));
        break;
    case UnequalAngle:
        size.surfaceM2PerM = AngleSurface(Of(d, "B"), Of(d, "b"), Of(d, "R"), Of(d, "r"));
        break;
    case BentAngle:
    case BentChannel:
        size.surfaceM2PerM = BentSurface(Number(fields[table.column("mass_kg_m")]), Of(d, "s"));
        break;
    case RolledSection:
        size.surfaceM2PerM = RolledSurface(stem, d);
        break;
    case RoundBar:
    case Rebar:
    case IndentedWire:
        size.surfaceM2PerM = RoundSurface(Of(d, "d"));
        break;
    case SquareBar:
        size.surfaceM2PerM = SquareSurface(Of(d, "a"));
        break;
    case HexagonBar:
        size.surfaceM2PerM = HexagonSurface(Of(d, "s"));
        break;
    case Strip:
        size.surfaceM2PerM = StripSurface(Of(d, "b"), Of(d, "t"));
        break;
    case Tube:
    case WaterGasPipe:
        size.surfaceM2PerM = RoundSurface(Of(d, "D"));
        break;
    case SquareHollow:
    case RectangularHollow: {
        const bool square = product == SquareHollow;
        const double h = Of(d, square ? "a" : "h");
        const double b = square ? h : Of(d, "b");
        const double radius = HollowRadius(stem, Of(d, "t"));
        d.push_back({"R", Shortest(radius)});
        size.surfaceM2PerM = HollowSurface(h, b, radius);
        break;
    }
    case CheckeredSheet:
    case ExpandedSheet:
    case ProfiledSheet:
        return std::nullopt;
    }
    return size;
}

std::string DimensionsEntry(const std::vector<Dimension>& dimensions) {
    std::string entry;
    for (const Dimension& d : dimensions) {
        entry += (entry.empty() ? "" : ";") + d.letter + "=" + d.value;
    }
    return entry;
}

std::string SurfaceEntry(double surfaceM2PerM) {
    int decimals = 3;
    while (decimals < 6 && surfaceM2PerM < 100 * std::pow(10.0, -decimals)) {
        ++decimals;
    }
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), surfaceM2PerM,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    return {buffer.data(), end};
}

std::string PropertiesEntry(std::string_view stem, const CsvTable& properties,
                            std::string_view designation) {
    const std::size_t name = properties.column("designation");
    const std::size_t verification = properties.column("verification");
    const std::size_t flags = properties.column("flags");
    for (const auto& fields : properties.rows) {
        if (fields[name] != designation) {
            continue;
        }
        // A row two copies hold whole has nothing to mark; in the others the
        // table's single-copy columns and the properties the flags name are
        // marked, or every value when neither says which.
        const bool whole = fields[verification] == "2+ copies";
        const std::set<std::string> single = SingleCopyColumns(stem);
        const std::set<std::string> flagged = FlaggedColumns(fields[flags]);
        std::string entry;
        for (std::size_t i = 0; i < properties.header.size(); ++i) {
            if (i == name || i == verification || i == flags || fields[i].empty()) {
                continue;
            }
            const std::string& column = properties.header[i];
            const std::string property = column.substr(0, column.rfind('_'));
            const bool marked =
                !whole && (single.contains("*") || single.contains(property) ||
                           flagged.contains(property) || (single.empty() && flagged.empty()));
            entry += (entry.empty() ? "" : ";") + property + "=" + fields[i] + (marked ? "*" : "");
        }
        return entry.empty() ? "-" : entry;
    }
    return "-";
}

} // namespace tarven::data
