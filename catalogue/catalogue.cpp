// The catalogue lookups: one table step, then the reads of the row's files.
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
        return SectionFiles;
    case Family::Bar:
        return BarFiles;
    case Family::CheckeredSheet:
        return CheckeredSheetFiles;
    case Family::FlatSheet:
    case Family::ProfiledSheet:
    case Family::ByDimensions:
        break;
    }
    return {};
}

const SizeFiles* SelectedRow(Family family, std::optional<std::size_t> p) {
    const auto table = IndexTable(family);
    if (!p || *p >= table.size())
        return nullptr;
    return &table[*p];
}

// Line k of a names file and line k of its mass file describe one size only
// while both files have as many lines: with a line gone from one of them,
// every later size would get the mass of another.
std::optional<CatalogueError> OutOfStep(const std::filesystem::path& namesPath,
                                        std::size_t nameLines,
                                        const std::filesystem::path& massPath,
                                        std::size_t massLines) {
    if (nameLines == massLines)
        return std::nullopt;
    return CatalogueError{
        CatalogueError::Kind::OutOfStep, namesPath, 0, massPath, static_cast<int>(nameLines),
        static_cast<int>(massLines)};
}

// The lines of a list to pick from; a file without any is an error of its own,
// or the user would face an empty list without knowing why.
ListResult PickList(const std::filesystem::path& path) {
    ListResult lines = ReadLineListFile(path);
    if (const auto* list = std::get_if<LineList>(&lines); list && list->empty())
        return CatalogueError{CatalogueError::Kind::Empty, path};
    return lines;
}

// The names of a row, when its mass file is in step with them. A mass file
// that cannot be read is left to the pick of a size to report.
ListResult NamesInStep(const std::filesystem::path& programDir, const SizeFiles& row) {
    const auto namesPath = DataPath(programDir, row.NamesPath);
    ListResult names = PickList(namesPath);
    const auto* nameList = std::get_if<LineList>(&names);
    if (nameList == nullptr)
        return names;
    const auto massPath = DataPath(programDir, row.MassPath);
    const FileLineResult masses = ReadFileLine(massPath, 0);
    if (const auto* massFile = std::get_if<FileLine>(&masses)) {
        if (auto error = OutOfStep(namesPath, nameList->size(), massPath, massFile->lineCount))
            return std::move(*error);
    }
    return names;
}

} // namespace

ListResult HeadList(const std::filesystem::path& programDir, Family family) {
    // The profiled sheets' head list is the list their sizes are picked from.
    if (family == Family::ProfiledSheet)
        return NamesInStep(programDir, ProfiledSheetFiles);
    if (FamilyIndex(family) >= HeadFiles.size())
        return CatalogueError{CatalogueError::Kind::Empty, {}};
    return PickList(DataPath(programDir, HeadFiles[FamilyIndex(family)]));
}

std::optional<ListResult> SizeList(const std::filesystem::path& programDir, Family family,
                                   std::optional<std::size_t> p) {
    const SizeFiles* row = SelectedRow(family, p);
    if (row == nullptr)
        return std::nullopt;
    return NamesInStep(programDir, *row);
}

namespace {

// The row whose mass file gives a size's unit mass: the profiled sheets have
// one whatever p is.
const SizeFiles* MassRow(Family family, std::optional<std::size_t> p) {
    return family == Family::ProfiledSheet ? &ProfiledSheetFiles : SelectedRow(family, p);
}

// Line s + 1 of the row's mass file at path, that file checked against the
// count of names shown, or where none is given against the names file counted anew.
MassResult LineOfMassFile(const std::filesystem::path& programDir, const SizeFiles& row,
                          const std::filesystem::path& path, std::size_t s,
                          std::optional<std::size_t> shownNames) {
    // The size at list position s is line s + 1.
    auto masses = ReadFileLine(path, s + 1);
    if (auto* error = std::get_if<CatalogueError>(&masses))
        return std::move(*error);
    auto& massFile = std::get<FileLine>(masses);
    if (!shownNames) {
        const auto names = ReadFileLine(DataPath(programDir, row.NamesPath), 0);
        if (const auto* error = std::get_if<CatalogueError>(&names))
            return *error;
        shownNames = std::get<FileLine>(names).lineCount;
    }
    if (*shownNames != massFile.lineCount) {
        return *OutOfStep(DataPath(programDir, row.NamesPath), *shownNames, path,
                          massFile.lineCount);
    }
    if (!massFile.text)
        return CatalogueError{CatalogueError::Kind::NoSuchLine, path, static_cast<int>(s + 1)};
    return std::move(*massFile.text);
}

bool IsMissing(const MassResult& mass) {
    const auto* error = std::get_if<CatalogueError>(&mass);
    return error != nullptr && error->kind == CatalogueError::Kind::Missing;
}

} // namespace

std::optional<MassResult> UnitMass(const std::filesystem::path& programDir, Family family,
                                   std::optional<std::size_t> p, std::size_t s) {
    const SizeFiles* row = MassRow(family, p);
    if (row == nullptr)
        return std::nullopt;
    // Either file may have been edited since the size list was filled.
    return LineOfMassFile(programDir, *row, DataPath(programDir, row->MassPath), s, std::nullopt);
}

std::optional<MassResult> UnitMass(const std::filesystem::path& programDir, Family family,
                                   std::optional<std::size_t> p, std::size_t s,
                                   std::size_t shownNames, FoundMassFile& found) {
    const SizeFiles* row = MassRow(family, p);
    if (row == nullptr)
        return std::nullopt;
    const bool foundBefore = found.row == row;
    if (!foundBefore)
        found = {row, DataPath(programDir, row->MassPath)};
    MassResult mass = LineOfMassFile(programDir, *row, found.path, s, shownNames);
    if (foundBefore && IsMissing(mass)) {
        if (auto path = DataPath(programDir, row->MassPath); path != found.path) {
            found.path = std::move(path);
            mass = LineOfMassFile(programDir, *row, found.path, s, shownNames);
        }
    }
    return mass;
}

std::variant<MaterialLists, CatalogueError> Materials(const std::filesystem::path& programDir) {
    const auto namesPath = DataPath(programDir, MaterialFiles.NamesPath);
    ListResult names = PickList(namesPath);
    if (auto* error = std::get_if<CatalogueError>(&names))
        return std::move(*error);
    const auto densityPath = DataPath(programDir, MaterialFiles.MassPath);
    ListResult densities = ReadLineListFile(densityPath);
    if (auto* error = std::get_if<CatalogueError>(&densities))
        return std::move(*error);
    auto& nameList = std::get<LineList>(names);
    auto& densityList = std::get<LineList>(densities);
    if (auto error = OutOfStep(namesPath, nameList.size(), densityPath, densityList.size()))
        return std::move(*error);
    return MaterialLists{std::move(nameList), std::move(densityList)};
}

} // namespace tarven
