/*
 * Finds the most valuable filling of one bar for every stock from a single table over all lengths
 * up to the longest capacity. Bounded counts become take-or-leave parts, a 0/1 knapsack runs over
 * them, and its marks are walked back once per stock. Time and memory grow with the number of
 * parts times the longest capacity.
 */
#include "knapsack.h"

#include <algorithm>

namespace tarven::cut::detail {

namespace {

// A bounded count of one type split into 1, 2, 4, … pieces so that a 0/1
// knapsack over the parts reaches every count up to the bound.
struct Part {
    std::size_t type;
    std::int64_t count;
};

std::vector<Part> Parts(const Model& model, const std::vector<double>& value) {
    const Length capacity = model.maxCapacity();
    std::vector<Part> parts;
    for (std::size_t type = 0; type < model.types(); ++type) {
        if (value[type] <= 0) {
            continue;
        }
        std::int64_t bound = std::min(model.demand[type], capacity / model.weight[type]);
        // The last part is whatever remains, so the parts add up to exactly the bound: 10 gives 1,
        // 2, 4, 3.
        for (std::int64_t part = 1; bound > 0; part *= 2) {
            const std::int64_t take = std::min(part, bound);
            parts.push_back({type, take});
            bound -= take;
        }
    }
    return parts;
}

} // namespace

std::vector<PricedPattern> BestPatterns(const Model& model, const std::vector<double>& value) {
    const std::vector<Part> parts = Parts(model, value);
    const auto width = static_cast<std::size_t>(model.maxCapacity()) + 1;
    // best[c]: the greatest value within length c; taken[p·width + c]: part p is in it.
    std::vector<double> best(width, 0.0);
    std::vector<bool> taken(parts.size() * width, false);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const auto weight = static_cast<std::size_t>(model.weight[parts[p].type] * parts[p].count);
        const double gain = value[parts[p].type] * static_cast<double>(parts[p].count);
        // Lengths go downwards so that best[c - weight] does not yet hold part p; upwards, one
        // part could be taken twice. A part heavier than the table makes no pass.
        for (std::size_t c = width - 1; c + 1 > weight; --c) {
            const double with = best[c - weight] + gain;
            if (with > best[c]) {
                best[c] = with;
                taken[p * width + c] = true;
            }
        }
    }
    std::vector<PricedPattern> patterns;
    for (std::size_t stock = 0; stock < model.stocks(); ++stock) {
        PricedPattern priced{{stock, Counts(model.types(), 0)}, 0.0};
        auto c = static_cast<std::size_t>(model.capacity[stock]);
        // The last part comes first: its mark at c was set over the parts before it, so once it is
        // taken the search goes on in the length left. Starting at a shorter stock's capacity
        // reads that stock's optimum from the same table.
        for (std::size_t p = parts.size(); p-- > 0;) {
            if (taken[p * width + c]) {
                priced.pattern.counts[parts[p].type] += parts[p].count;
                c -= static_cast<std::size_t>(model.weight[parts[p].type] * parts[p].count);
            }
        }
        for (std::size_t type = 0; type < model.types(); ++type) {
            priced.value += value[type] * static_cast<double>(priced.pattern.counts[type]);
        }
        patterns.push_back(std::move(priced));
    }
    return patterns;
}

} // namespace tarven::cut::detail
