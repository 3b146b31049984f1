// What the data checks share: the program directory under test and the catalogue's file lists.
#include "shipped_tree.h"

#include <gtest/gtest.h>

namespace tarven::test {

namespace {
// A local static is built on first use, so the directory is ready even for a caller that runs
// during static initialisation. Getter and setter share this one object.
std::filesystem::path& Dir() {
    static std::filesystem::path dir = TARVEN_SHIPPED_PROGRAM_DIR;
    return dir;
}
} // namespace

const std::filesystem::path& ProgramDir() {
    return Dir();
}
// References handed out by ProgramDir see the new value, but test parameters already made from the
// old directory stay as they are.
void SetProgramDir(std::filesystem::path dir) {
    Dir() = std::move(dir);
}

std::vector<SizeFiles> AllPairs() {
    std::vector<SizeFiles> pairs(SectionFiles.begin(), SectionFiles.end());
    pairs.insert(pairs.end(), BarFiles.begin(), BarFiles.end());
    pairs.insert(pairs.end(), CheckeredSheetFiles.begin(), CheckeredSheetFiles.end());
    pairs.push_back(ProfiledSheetFiles);
    return pairs;
}

std::vector<std::string_view> AllCatalogueFiles() {
    std::vector<std::string_view> files;
    for (const std::string_view head : HeadFiles) {
        // The profiled sheets' head file is also the names file of their pair, which the next loop
        // adds. Listed twice, it would give two tests the same name, which gtest refuses.
        if (head != ProfiledSheetFiles.NamesPath) {
            files.push_back(head);
        }
    }
    for (const SizeFiles& pair : AllPairs()) {
        files.push_back(pair.NamesPath);
        files.push_back(pair.MassPath);
    }
    files.push_back(SteelGradesFile);
    files.push_back(SteelGradeStandardsFile);
    files.push_back(MaterialFiles.NamesPath);
    files.push_back(MaterialFiles.MassPath);
    return files;
}

// Files and data files are matched by index, so each two tables must keep the same order, and the
// data table must be no shorter than the one that bounds the loop.
std::vector<SizeDataRow> AllSizeDataRows() {
    std::vector<SizeDataRow> rows;
    for (std::size_t p = 0; p < SectionFiles.size(); ++p) {
        rows.push_back({SectionFiles[p], SectionDataFiles[p]});
    }
    for (std::size_t p = 0; p < BarFiles.size(); ++p) {
        rows.push_back({BarFiles[p], BarDataFiles[p]});
    }
    return rows;
}

std::vector<std::string_view> AllSizeDataFiles() {
    std::vector<std::string_view> files;
    for (const SizeDataRow& row : AllSizeDataRows()) {
        files.push_back(row.data.SurfacePath);
        files.push_back(row.data.DimensionsPath);
        // Surface and dimensions paths are listed unconditionally, so a missing one fails its
        // test; a missing properties file is simply left out.
        if (!row.data.PropertiesPath.empty() &&
            std::filesystem::exists(SpelledDataPath(ProgramDir(), row.data.PropertiesPath))) {
            files.push_back(row.data.PropertiesPath);
        }
    }
    return files;
}

LineList ReadEntries(std::string_view relativePath) {
    auto result = ReadLineList(ProgramDir(), relativePath);
    if (const auto* error = std::get_if<CatalogueError>(&result)) {
        // Not fatal: the caller carries on with an empty list.
        ADD_FAILURE() << relativePath << ": cannot be read (" << error->path << ")";
        return {};
    }
    return std::get<LineList>(std::move(result));
}

std::string TestName(std::string_view relativePath) {
    std::string name;
    // Drops the leading separator; the path must not be empty, or substr throws.
    for (const char c : relativePath.substr(1)) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        name.push_back(alnum ? c : '_');
    }
    return name;
}

} // namespace tarven::test
