// What the data checks share: the program directory under test and the catalogue's file lists.
#pragma once

#include "tarven/catalogue/catalogue.h"
#include "tarven/catalogue/size_data_files.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {

// Test names for a pair, instead of its bytes.
inline void PrintTo(const SizeFiles& files, std::ostream* os) {
    *os << files.NamesPath;
}

} // namespace tarven

namespace tarven::test {

// The directory that holds DATA: the first command-line argument, else the
// shipped tree of the source checkout.
const std::filesystem::path& ProgramDir();
void SetProgramDir(std::filesystem::path dir);

// Every file the program reads from DATA, 101 in all: the catalogue's, the
// steel grades and the materials with their densities.
std::vector<std::string_view> AllCatalogueFiles();

// Every names file with its mass file: 33 shaped-section, 10 bar and 3
// checkered-sheet rows, then the profiled sheets.
std::vector<SizeFiles> AllPairs();

// A row of shaped sections or bars with the files that describe its sizes.
struct SizeDataRow {
    SizeFiles files;
    SizeDataFiles data;
};
std::vector<SizeDataRow> AllSizeDataRows();
inline void PrintTo(const SizeDataRow& row, std::ostream* os) {
    *os << row.files.NamesPath;
}

// The surface and dimensions files of every such row, and the properties
// files the tree under test has: its standard prints them for some rows only.
std::vector<std::string_view> AllSizeDataFiles();

// The entries of a catalogue file; a read error fails the calling test.
LineList ReadEntries(std::string_view relativePath);

// A gtest name for a catalogue path: "\DATA\06ARM\AI.txt" -> "DATA_06ARM_AI_txt".
std::string TestName(std::string_view relativePath);

} // namespace tarven::test
