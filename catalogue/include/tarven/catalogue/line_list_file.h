// Reading a line-list file by its full path, for lookups that need the path too.
#pragma once

#include "tarven/catalogue/line_list.h"

#include <optional>

namespace tarven {

// ReadLineList for a path that DataPath has already located.
ListResult ReadLineListFile(const std::filesystem::path& path);

// What a lookup of one line needs of a file: how many lines it has, and the
// text of the line asked for, none when the file has fewer.
struct FileLine {
    std::size_t lineCount = 0;
    std::optional<Text> text;
};

using FileLineResult = std::variant<FileLine, CatalogueError>;

// The file at path read and checked as ReadLineListFile does, its lines
// counted, and only line `line` (from 1; 0 asks for none) decoded.
FileLineResult ReadFileLine(const std::filesystem::path& path, std::size_t line);

} // namespace tarven
