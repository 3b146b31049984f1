// TARVEN: mass calculator of rolled steel products.
// First fit decreasing: the quick plan the solver starts from and falls back to.
#pragma once

#include "model.h"

#include <optional>
#include <vector>

namespace tarven::cut::detail {

// Packs `demand` into bars, longest piece first, each into the first open bar it
// fits; a new bar is the longest stock with bars left, and every bar is then
// swapped for the cheapest stock that still holds its pieces. `left` is the bars
// still available per stock (empty: unlimited). Empty when the stock runs out.
std::optional<std::vector<PatternUse>>
FirstFitDecreasing(const Model& model, const Counts& demand,
                   const std::vector<std::optional<std::int64_t>>& left);

} // namespace tarven::cut::detail
