// The one entry of the data tools: arguments checked, failures reported.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::data {

// Runs a tool with its command-line arguments, one per name in `arguments`.
// Another number of arguments prints the usage line and gives 2; an
// exception thrown by `run` prints "<tool>: <what>" and gives 1; else 0.
int RunTool(int argc, char** argv, std::string_view tool,
            std::initializer_list<std::string_view> arguments,
            const std::function<void(const std::vector<std::string>&)>& run);

} // namespace tarven::data
