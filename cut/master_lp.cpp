#include "master_lp.h"

#include <ClpSimplex.hpp>
#include <algorithm>

namespace tarven::cut::detail {

// The model is kept by reference and must outlive this object; it needs at least one stock, since
// the dearest cost is read below.
MasterLp::MasterLp(const Model& model) : model_(model), lp_(std::make_unique<ClpSimplex>()) {
    lp_->setLogLevel(0);
    int rows = static_cast<int>(model.types());
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        limitRow_.push_back(model.available[s] ? rows++ : -1);
    }
    lp_->resize(rows, 0);
    for (std::size_t type = 0; type < model.types(); ++type) {
        lp_->setRowBounds(static_cast<int>(type), static_cast<double>(model.demand[type]),
                          COIN_DBL_MAX);
    }
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        if (limitRow_[s] >= 0) {
            lp_->setRowBounds(limitRow_[s], -COIN_DBL_MAX,
                              static_cast<double>(*model.available[s]));
        }
    }
    // A dear stand-in for each piece keeps the LP feasible whatever patterns
    // it has; it is dearer than a bar of its own for the piece, and the bound
    // is proved on the real patterns only.
    const double dear =
        2.0 * static_cast<double>(*std::max_element(model.cost.begin(), model.cost.end())) + 1.0;
    // With stock costs 3 and 5, dear is 2·5 + 1 = 11. These columns must go in before the
    // patterns, as usage() and needsStandIns() split the columns at artificials_.
    for (int type = 0; type < static_cast<int>(model.types()); ++type) {
        const double one = 1.0;
        lp_->addColumn(1, &type, &one, 0.0, COIN_DBL_MAX, dear);
        ++artificials_;
    }
}

// Defined here because the header only declares ClpSimplex, and unique_ptr needs the full type to
// delete it.
MasterLp::~MasterLp() = default;

bool MasterLp::add(const Pattern& pattern) {
    if (!known_.insert(pattern).second) {
        return false;
    }
    std::vector<int> rows;
    std::vector<double> elements;
    for (std::size_t type = 0; type < model_.types(); ++type) {
        if (pattern.counts[type] > 0) {
            rows.push_back(static_cast<int>(type));
            elements.push_back(static_cast<double>(pattern.counts[type]));
        }
    }
    if (limitRow_[pattern.stock] >= 0) {
        rows.push_back(limitRow_[pattern.stock]);
        elements.push_back(1.0);
    }
    lp_->addColumn(static_cast<int>(rows.size()), rows.data(), elements.data(), 0.0, COIN_DBL_MAX,
                   static_cast<double>(model_.cost[pattern.stock]));
    patterns_.push_back(pattern);
    return true;
}

bool MasterLp::solve() {
    // New columns enter at zero and leave the last solution feasible, so the primal simplex can go
    // on from it.
    lp_->primal(1);
    return lp_->isProvenOptimal();
}

std::vector<double> MasterLp::pieceValues() const {
    const double* dual = lp_->dualRowSolution();
    std::vector<double> values(model_.types());
    for (std::size_t type = 0; type < model_.types(); ++type) {
        // The dual of a ≥ row in a minimum is not negative; the clamp removes noise such as
        // -1e-12.
        values[type] = std::max(0.0, dual[type]);
    }
    return values;
}

std::vector<double> MasterLp::stockCharges() const {
    const double* dual = lp_->dualRowSolution();
    std::vector<double> charges(model_.stocks(), 0.0);
    for (std::size_t s = 0; s < model_.stocks(); ++s) {
        if (limitRow_[s] >= 0) {
            // A ≤ row has a dual of zero or less, so the sign is turned: -2 becomes a charge of 2
            // on top of the bar's cost.
            charges[s] = std::max(0.0, -dual[limitRow_[s]]);
        }
    }
    return charges;
}

double MasterLp::value() const {
    return lp_->objectiveValue();
}

bool MasterLp::needsStandIns() const {
    const double* primal = lp_->primalColumnSolution();
    return std::any_of(primal, primal + artificials_, [](double x) { return x > 1e-7; });
}

std::vector<double> MasterLp::usage() const {
    const double* primal = lp_->primalColumnSolution();
    return {primal + artificials_, primal + artificials_ + patterns_.size()};
}

} // namespace tarven::cut::detail
