// TARVEN: mass calculator of rolled steel products.
// The pattern LP: the fewest (cheapest) bars, any fraction of a pattern allowed,
// over the patterns found so far.
#pragma once

#include "model.h"

#include <memory>
#include <set>
#include <vector>

class ClpSimplex;

namespace tarven::cut::detail {

class MasterLp {
public:
    explicit MasterLp(const Model& model);
    ~MasterLp();
    MasterLp(const MasterLp&) = delete;
    MasterLp& operator=(const MasterLp&) = delete;

    // False when the pattern is there already.
    bool add(const Pattern& pattern);
    // Re-optimises from the last basis; false when the LP solver gave up.
    bool solve();
    // The dual value of each type's demand, never negative.
    std::vector<double> pieceValues() const;
    // The dual value of each limited stock's bars, never negative; 0 for unlimited ones.
    std::vector<double> stockCharges() const;
    // Each pattern's share in the LP optimum, parallel to patterns().
    std::vector<double> usage() const;
    const std::vector<Pattern>& patterns() const { return patterns_; }
    // The LP optimum's value, its dear stand-ins included.
    double value() const;
    // Whether the optimum needs a stand-in: the patterns cannot cut every piece.
    bool needsStandIns() const;

private:
    const Model& model_;
    std::unique_ptr<ClpSimplex> lp_;
    std::vector<Pattern> patterns_;
    std::set<Pattern> known_;
    std::vector<int> limitRow_; // per stock: the row of its availability, −1 when unlimited
    int artificials_ = 0;
};

} // namespace tarven::cut::detail
