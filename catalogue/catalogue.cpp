// TARVEN: mass calculator of rolled steel products.
// The catalogue lookups: one table step, then one whole-file read.
#include "tarven/catalogue/catalogue.h"

#include "tarven/catalogue/line_list_file.h"

#include <span>

namespace tarven {

namespace {

// The index table behind a family's head list; empty for the families
// without a second level.
std::span<const SizeFiles> IndexTable(Family family) {
    switch (family) {
    case Family::Section:
        return FasonFiles;
    case Family::Bar:
        return ArmFiles;
    case Family::CheckeredSheet:
        return RifFiles;
    case Family::FlatSheet:
    case Family::ProfiledSheet:
        break;
    }
    return {};
}

const SizeFiles* SelectedRow(Family family, std::int16_t p) {
    const auto table = IndexTable(family);
    if (p < 0 || static_cast<std::size_t>(p) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(p)];
}

} // namespace

ListResult HeadList(const std::filesystem::path& programDir, Family family) {
    return ReadLineList(programDir, HeadFiles[FamilyIndex(family)]);
}

std::optional<ListResult> SizeList(const std::filesystem::path& programDir, Family family,
                                   std::int16_t p) {
    const SizeFiles* row = SelectedRow(family, p);
    if (row == nullptr)
        return std::nullopt;
    return ReadLineList(programDir, row->NamesPath);
}

std::optional<MassResult> UnitMass(const std::filesystem::path& programDir, Family family,
                                   std::int16_t p, std::int16_t s) {
    const SizeFiles* row =
        family == Family::ProfiledSheet ? &ProfListFiles : SelectedRow(family, p);
    if (row == nullptr)
        return std::nullopt;

    const auto path = DataPath(programDir, row->MassPath);
    auto masses = ReadLineListFile(path);
    if (auto* error = std::get_if<CatalogueError>(&masses))
        return MassResult{std::move(*error)};

    // The size at list position s is line s + 1. In the window's 16-bit
    // arithmetic s = 32767 wraps to a negative line, and no file has line
    // 32768 either, so the plain sum gives the same answer.
    const int line = s + 1;
    auto& entries = std::get<LineList>(masses);
    if (line < 1 || line > static_cast<int>(entries.size()))
        return MassResult{CatalogueError{CatalogueError::Kind::NoSuchLine, path, line}};
    return MassResult{std::move(entries[static_cast<std::size_t>(line - 1)])};
}

} // namespace tarven
