// TARVEN: mass calculator of rolled steel products.
// A lower bound on every plan from any piece values, proved by LP duality.
#pragma once

#include "knapsack.h"
#include "model.h"

#include <vector>

namespace tarven::cut::detail {

// A feasible solution of the dual of the pattern LP: the values θ·value[type]
// per piece and a charge per limited bar, so that no pattern's reduced cost
// cost + charge − θ·Σ value·count is negative. Its objective bounds every plan.
struct DualBound {
    double bound = 0;
    double theta = 0;
    std::vector<double> charge; // per stock, 0 for unlimited ones
    bool infeasible = false;    // the dual is unbounded: the limited stock cannot hold the pieces
    // The scaled piece values θ·value and the reduced cost of a pattern.
    std::vector<double> pieceValue;
    double reducedCost(const Model& model, const Pattern& pattern) const;
};

// `best` is BestPatterns(model, value): the exact greatest value per stock.
DualBound BoundFromValues(const Model& model, const std::vector<double>& value,
                          const std::vector<PricedPattern>& best);

} // namespace tarven::cut::detail
