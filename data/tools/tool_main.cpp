// The one entry of the data tools: arguments checked, failures reported.
#include "tool_main.h"

#include <exception>
#include <iostream>

namespace tarven::data {

// Checks the number of arguments, hands them to the tool without the program's own name, and turns
// the outcome into the exit code.
int RunTool(int argc, char** argv, std::string_view tool,
            std::initializer_list<std::string_view> arguments,
            const std::function<void(const std::vector<std::string>&)>& run) {
    // argc is tested first, since argc - 1 at zero would become a huge unsigned count.
    if (argc < 1 || static_cast<std::size_t>(argc - 1) != arguments.size()) {
        std::cerr << "usage: " << tool;
        for (const std::string_view name : arguments) {
            std::cerr << " <" << name << '>';
        }
        std::cerr << '\n';
        return 2;
    }
    try {
        run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace tarven::data
