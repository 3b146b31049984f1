/*
 * Turns piece values, with the best pattern each stock reaches under them, into a lower bound on
 * the cost of meeting the demand. BoundFromValues picks one scale θ and stores the scaled values
 * and the charges on limited stocks; reducedCost then prices a pattern against those, so it needs
 * a result not marked infeasible.
 */
#include "bound.h"

#include <algorithm>
#include <limits>

namespace tarven::cut::detail {

double DualBound::reducedCost(const Model& model, const Pattern& pattern) const {
    double value = 0;
    for (std::size_t type = 0; type < model.types(); ++type) {
        value += pieceValue[type] * static_cast<double>(pattern.counts[type]);
    }
    return static_cast<double>(model.cost[pattern.stock]) + charge[pattern.stock] - value;
}

DualBound BoundFromValues(const Model& model, const std::vector<double>& value,
                          const std::vector<PricedPattern>& best) {
    double demandValue = 0;
    for (std::size_t type = 0; type < model.types(); ++type) {
        demandValue += value[type] * static_cast<double>(model.demand[type]);
    }
    // Scaled by θ the values are dual feasible for an unlimited stock s when
    // θ·best_s ≤ cost_s; a limited stock is charged what it exceeds its cost by.
    // The dual objective f(θ) = θ·demandValue − Σ available_s·max(0, θ·best_s − cost_s)
    // is concave and piecewise linear: its maximum is at a break or at the limit.
    double limit = std::numeric_limits<double>::infinity();
    std::vector<double> breaks;
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        // Such a stock limits no θ ≥ 0, and the division below needs a positive value.
        if (best[s].value <= 0) {
            continue;
        }
        const double at = static_cast<double>(model.cost[s]) / best[s].value;
        if (model.available[s]) {
            breaks.push_back(at);
        } else {
            limit = std::min(limit, at);
        }
    }
    const auto dualObjective = [&](double theta) {
        double f = theta * demandValue;
        for (std::size_t s = 0; s < model.stocks(); ++s) {
            if (model.available[s]) {
                f -= static_cast<double>(*model.available[s]) *
                     std::max(0.0, theta * best[s].value - static_cast<double>(model.cost[s]));
            }
        }
        return f;
    };
    DualBound dual;
    // With no upper limit on θ, a positive slope past the last break lets f grow without end, so
    // the limited stocks cannot cover the demand. The tolerance grows with demandValue to absorb
    // rounding.
    if (limit == std::numeric_limits<double>::infinity()) {
        double slope = demandValue;
        for (std::size_t s = 0; s < model.stocks(); ++s) {
            slope -= static_cast<double>(model.available[s].value_or(0)) * best[s].value;
        }
        if (slope > 1e-9 * std::max(1.0, demandValue)) {
            dual.infeasible = true;
            return dual;
        }
    } else {
        breaks.push_back(limit);
    }
    // For demandValue 100, an unlimited stock of cost 100 and best 50 gives limit 2; three of cost
    // 60 and best 40 give a break at 1.5. f(1.5) = 150 beats f(2) = 200 − 3·20 = 140, so θ is 1.5.
    for (double theta : breaks) {
        if (theta <= limit) {
            const double f = dualObjective(theta);
            if (f > dual.bound) {
                dual.bound = f;
                dual.theta = theta;
            }
        }
    }
    // Unlimited stocks keep a zero charge, since θ ≤ limit already holds their best pattern within
    // its cost.
    dual.charge.assign(model.stocks(), 0.0);
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        if (model.available[s]) {
            dual.charge[s] =
                std::max(0.0, dual.theta * best[s].value - static_cast<double>(model.cost[s]));
        }
    }
    dual.pieceValue.resize(model.types());
    for (std::size_t type = 0; type < model.types(); ++type) {
        dual.pieceValue[type] = dual.theta * value[type];
    }
    return dual;
}

} // namespace tarven::cut::detail
