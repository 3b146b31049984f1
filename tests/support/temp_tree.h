// A throw-away program directory for tests that need data files.
#pragma once

#include <filesystem>
#include <string_view>

namespace tarven::test {

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes bytes to a file given by a catalogue path such as
    // "\DATA\06ARM\AI.txt", creating its directories.
    std::filesystem::path write(std::string_view relativePath, std::string_view bytes) const;

private:
    std::filesystem::path root_;
};

} // namespace tarven::test
