// TARVEN: mass calculator of rolled steel products.
// Every pattern that a plan better than the best one so far could use.
#pragma once

#include "bound.h"
#include "model.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tarven::cut::detail {

// Any plan of value v uses only patterns whose reduced cost under `dual` is at
// most v − dual.bound, and it stays as good when every pattern is filled up to
// a maximal one (no further piece of a type still wanted fits). So all maximal
// patterns within `slack` are every pattern a plan of value ≤ dual.bound + slack
// needs. Empty when there are more than `limit` or the search is stopped.
std::optional<std::vector<Pattern>> PatternsWithin(const Model& model, const DualBound& dual,
                                                   double slack, std::size_t limit,
                                                   const Stop& stop);

} // namespace tarven::cut::detail
