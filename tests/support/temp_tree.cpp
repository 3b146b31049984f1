// A throw-away program directory: a fresh random name, files written by catalogue path.
#include "tests/support/temp_tree.h"

#include "tarven/catalogue/line_list.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace tarven::test {

TempTree::TempTree() {
    // Test processes run side by side: each tree gets a fresh random name.
    std::random_device random;
    do {
        root_ = std::filesystem::temp_directory_path() /
                ("tarven-test-" + std::to_string(random()) + std::to_string(random()));
    } while (!std::filesystem::create_directories(root_));
}

TempTree::~TempTree() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempTree::write(std::string_view relativePath, std::string_view bytes) const {
    const auto path = SpelledDataPath(root_, relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write test file " + path.string());
    return path;
}

} // namespace tarven::test
