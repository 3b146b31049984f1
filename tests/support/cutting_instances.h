// TARVEN tests: the published cutting instances of bench/cutting.
#pragma once

#include "tarven/cut/cutting.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarven::test {

struct CuttingInstance {
    std::string name;
    std::string capacity;            // as written, e.g. "150" or "100.0"
    std::vector<std::string> pieces; // lengths as written
    std::int64_t optimum = 0;        // the proven optimal number of bars
};

// The instances of one file (count, then per instance its name, "capacity
// pieces best" and the lengths) with their optima from optima.txt beside it.
std::vector<CuttingInstance> ReadCuttingInstances(const std::filesystem::path& file);

// The instance in tenths of its unit when it is written with decimals.
cut::Problem AsProblem(const CuttingInstance& instance);

// The instance as a pieces file of tarven-cut: "length;count" lines.
std::string AsPiecesFile(const CuttingInstance& instance);

} // namespace tarven::test
