// TARVEN: mass calculator of rolled steel products.
// Whole bars: the integer programme over a set of patterns, by branch and cut.
#pragma once

#include "model.h"

#include <optional>
#include <vector>

namespace tarven::cut::detail {

struct IntegerOutcome {
    std::optional<std::vector<PatternUse>> plan; // the best plan of value ≤ atMost found
    // The search ran to its end: `plan` is the best over the patterns, or none of
    // value ≤ atMost exists among them.
    bool complete = false;
};

IntegerOutcome SolveOverPatterns(const Model& model, const std::vector<Pattern>& patterns,
                                 std::int64_t atMost, const Stop& stop);

} // namespace tarven::cut::detail
