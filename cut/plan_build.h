// TARVEN: mass calculator of rolled steel products.
// From pattern counts to the bars of a plan: each piece named once, the totals.
#pragma once

#include "model.h"

#include <vector>

namespace tarven::cut::detail {

// `uses` covers the model (Covers). Pieces cut beyond the demand are left out,
// a bar left empty is not bought, and a bar whose pieces fit a cheaper stock
// that has bars left moves there. value and lowerBound are left to the caller.
Plan BuildPlan(const Problem& problem, const Model& model, const std::vector<PatternUse>& uses);

} // namespace tarven::cut::detail
