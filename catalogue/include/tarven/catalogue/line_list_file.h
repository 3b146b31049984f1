// Reading a line-list file by its full path, for lookups that need the path too.
#pragma once

#include "tarven/catalogue/line_list.h"

namespace tarven {

// ReadLineList for a path that DataPath has already located.
ListResult ReadLineListFile(const std::filesystem::path& path);

} // namespace tarven
