// The reference tables of data/sources: UTF-8, comma-separated, one header line.
#include "csv_table.h"

#include <fstream>
#include <stdexcept>

namespace tarven::data {

namespace {

// Starts with one open field and adds one at each comma outside quotes, so even an empty line
// gives a field and a trailing comma gives an empty last one.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Tested before the closing quote: inside quotes a doubled quote stands for one, so
            // "a""b" reads as a"b, and the second is skipped.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

} // namespace

// Names must match exactly; of duplicate columns the first wins.
std::size_t CsvTable::column(std::string_view name) const {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return i;
        }
    }
    throw std::runtime_error("no column " + std::string(name));
}

CsvTable ReadCsv(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    CsvTable table;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode can leave the CR of a CR LF ending, which would otherwise stick to the last
        // field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        auto fields = SplitFields(line);
        // SplitFields never returns an empty vector, so an empty header means only that the first
        // non-blank line is still to come.
        if (table.header.empty()) {
            table.header = std::move(fields);
        } else if (fields.size() != table.header.size()) {
            throw std::runtime_error(file.string() + ": a row with " +
                                     std::to_string(fields.size()) + " fields: " + line);
        } else {
            // Rows kept here are as wide as the header, so an index from column() is valid in
            // each.
            table.rows.push_back(std::move(fields));
        }
    }
    // Reached with no header when the file is empty or holds only blank lines.
    if (table.header.empty()) {
        throw std::runtime_error(file.string() + ": no header line");
    }
    return table;
}

} // namespace tarven::data
