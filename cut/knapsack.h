// TARVEN: mass calculator of rolled steel products.
// The bounded knapsack that prices patterns: the most valuable set of pieces one
// bar can hold, at most the demand of each type.
#pragma once

#include "model.h"

#include <vector>

namespace tarven::cut::detail {

struct PricedPattern {
    Pattern pattern;
    double value = 0; // Σ value[type] × count
};

// For every stock, the pattern of greatest value under `value` (per type, ≥ 0),
// exact: a dynamic programme over the whole bar length.
std::vector<PricedPattern> BestPatterns(const Model& model, const std::vector<double>& value);

} // namespace tarven::cut::detail
