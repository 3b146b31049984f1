// The reference tables of data/sources: UTF-8, comma-separated, one header line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::data {

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // The index of a header column; throws std::runtime_error when there is none.
    std::size_t column(std::string_view name) const;
};

// Reads a table; fields may be quoted ("С10-899-0,6") and hold no line breaks.
// Throws std::runtime_error when the file cannot be read or a row has the
// wrong number of fields.
CsvTable ReadCsv(const std::filesystem::path& file);

} // namespace tarven::data
