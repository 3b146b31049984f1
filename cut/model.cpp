/*
 * Turns a checked problem into the solver's model and measures plans against it. Pieces of equal
 * length merge into types, the objective is picked from what the stocks have, and costs are scaled
 * down to small whole numbers. The checks and values of plans use these same weights, capacities
 * and costs, so a plan's value here has to be multiplied by costUnit to be in the problem's own
 * units.
 */
#include "model.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace tarven::cut::detail {

Length Model::maxCapacity() const {
    return capacity.empty() ? 0 : *std::max_element(capacity.begin(), capacity.end());
}

Model BuildModel(const Problem& problem) {
    Model model;
    // The descending order makes type 0 the longest, and BuildPlan relies on it to cut long pieces
    // first.
    std::map<Length, std::vector<std::size_t>, std::greater<>> byLength;
    for (std::size_t i = 0; i < problem.pieces.size(); ++i) {
        auto& pieces = byLength[problem.pieces[i].length];
        // The index goes in once per count: piece 2 with count 3 adds 2, 2, 2. The size of the
        // list is therefore the demand.
        pieces.insert(pieces.end(), static_cast<std::size_t>(problem.pieces[i].count), i);
    }
    for (auto& [length, pieces] : byLength) {
        model.weight.push_back(length + problem.kerf);
        model.demand.push_back(static_cast<std::int64_t>(pieces.size()));
        model.pieces.push_back(std::move(pieces));
    }
    // One stock without a price is enough to give up the price objective, so reading *stock.price
    // below is valid whenever Price is chosen.
    const bool priced = std::all_of(problem.stocks.begin(), problem.stocks.end(),
                                    [](const Stock& stock) { return stock.price.has_value(); });
    const bool oneLength =
        std::all_of(problem.stocks.begin(), problem.stocks.end(), [&](const Stock& stock) {
            return stock.length == problem.stocks.front().length;
        });
    model.objective = priced      ? Objective::Price
                      : oneLength ? Objective::Bars
                                  : Objective::BoughtLength;
    std::int64_t unit = 0;
    for (const Stock& stock : problem.stocks) {
        model.capacity.push_back(stock.length + problem.kerf);
        model.available.push_back(stock.available);
        const std::int64_t cost = model.objective == Objective::Price          ? *stock.price
                                  : model.objective == Objective::BoughtLength ? stock.length
                                                                               : 1;
        model.cost.push_back(cost);
        // gcd(0, x) is x, so the start at 0 is neutral. Costs 6000, 9000 and 12000 give a unit of
        // 3000 and become 2, 3 and 4.
        unit = std::gcd(unit, cost);
    }
    // Whole costs with no common factor make the rounded-up bound as strong as it can be.
    model.costUnit = std::max<std::int64_t>(unit, 1);
    // The unit is at least 1 even if all costs are 0, so this never divides by zero.
    for (std::int64_t& cost : model.cost) {
        cost /= model.costUnit;
    }
    return model;
}

bool Covers(const Model& model, const std::vector<PatternUse>& uses) {
    Counts cut(model.types(), 0);
    std::vector<std::int64_t> bars(model.stocks(), 0);
    for (const PatternUse& use : uses) {
        Length used = 0;
        for (std::size_t type = 0; type < model.types(); ++type) {
            cut[type] += use.pattern.counts[type] * use.times;
            used += use.pattern.counts[type] * model.weight[type];
        }
        // used is the load of one bar, not of all its repeats, and already holds a kerf per piece
        // to match the capacity.
        if (use.times < 0 || used > model.capacity[use.pattern.stock]) {
            return false;
        }
        bars[use.pattern.stock] += use.times;
    }
    for (std::size_t type = 0; type < model.types(); ++type) {
        // More than the demand is accepted; only a shortage fails.
        if (cut[type] < model.demand[type]) {
            return false;
        }
    }
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        if (model.available[s] && bars[s] > *model.available[s]) {
            return false;
        }
    }
    return true;
}

std::int64_t PlanValue(const Model& model, const std::vector<PatternUse>& uses) {
    std::int64_t value = 0;
    for (const PatternUse& use : uses) {
        value += model.cost[use.pattern.stock] * use.times;
    }
    return value;
}

double Stop::secondsLeft() const {
    return std::max(0.0, std::chrono::duration<double>(deadline - Clock::now()).count());
}

} // namespace tarven::cut::detail
