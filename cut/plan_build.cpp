/*
 * Turns pattern uses into the finished plan, bar by bar. Uses are spread into single bars and
 * stripped of surplus pieces, the bars move to cheaper stock where they fit, and after sorting
 * they receive the actual pieces, offcuts and totals. Surplus has to go first: it makes bars
 * lighter, so more of them fit a cheaper stock, and it brings the pieces handed out down to the
 * demand. The uses are expected to satisfy Covers.
 */
#include "plan_build.h"

#include <algorithm>

namespace tarven::cut::detail {

namespace {

std::vector<Pattern> ExactBars(const Model& model, const std::vector<PatternUse>& uses) {
    std::vector<Pattern> bars;
    for (const PatternUse& use : uses) {
        bars.insert(bars.end(), static_cast<std::size_t>(use.times), use.pattern);
    }
    Counts surplus(model.types(), 0);
    for (const Pattern& bar : bars) {
        for (std::size_t type = 0; type < model.types(); ++type) {
            surplus[type] += bar.counts[type];
        }
    }
    for (std::size_t type = 0; type < model.types(); ++type) {
        surplus[type] -= model.demand[type];
        // Surplus is taken from the last bars first, which tends to empty whole bars. With a
        // demand of 5 and three bars of 2, the surplus of 1 leaves 2, 2, 1.
        for (auto bar = bars.rbegin(); bar != bars.rend() && surplus[type] > 0; ++bar) {
            const std::int64_t drop = std::min(surplus[type], bar->counts[type]);
            bar->counts[type] -= drop;
            surplus[type] -= drop;
        }
    }
    // A bar left without pieces would still be bought and counted, so it is removed.
    std::erase_if(bars, [](const Pattern& bar) {
        return std::all_of(bar.counts.begin(), bar.counts.end(),
                           [](std::int64_t n) { return n == 0; });
    });
    return bars;
}

void MoveToCheaperStock(const Model& model, std::vector<Pattern>& bars) {
    std::vector<std::int64_t> taken(model.stocks(), 0);
    for (const Pattern& bar : bars) {
        ++taken[bar.stock];
    }
    for (Pattern& bar : bars) {
        Length used = 0;
        for (std::size_t type = 0; type < model.types(); ++type) {
            used += bar.counts[type] * model.weight[type];
        }
        for (std::size_t s = 0; s < model.stocks(); ++s) {
            const bool left = !model.available[s] || taken[s] < *model.available[s];
            // bar.stock changes during the loop, so each later stock has to beat the cheapest
            // found so far; equal cost does not move the bar. The bar given up returns to its
            // stock and is free for bars that follow.
            if (left && model.capacity[s] >= used && model.cost[s] < model.cost[bar.stock]) {
                --taken[bar.stock];
                ++taken[s];
                bar.stock = s;
            }
        }
    }
}

} // namespace

Plan BuildPlan(const Problem& problem, const Model& model, const std::vector<PatternUse>& uses) {
    std::vector<Pattern> bars = ExactBars(model, uses);
    MoveToCheaperStock(model, bars);
    // Bars of one stock and one pattern side by side, longer stock first.
    std::sort(bars.begin(), bars.end(), [&](const Pattern& a, const Pattern& b) {
        // Different stocks may share a length; a > b then orders by stock and counts, which keeps
        // equal bars together.
        if (model.capacity[a.stock] != model.capacity[b.stock]) {
            return model.capacity[a.stock] > model.capacity[b.stock];
        }
        return a > b;
    });

    Plan plan;
    plan.objective = model.objective;
    plan.barsPerStock.assign(problem.stocks.size(), 0);
    std::vector<std::size_t> next(model.types(), 0);
    for (const Pattern& pattern : bars) {
        Bar bar;
        bar.stock = pattern.stock;
        Length pieces = 0;
        // Types are longest first, so the longest piece is cut first.
        for (std::size_t type = 0; type < model.types(); ++type) {
            for (std::int64_t n = 0; n < pattern.counts[type]; ++n) {
                // next[type] runs on across bars, so each entry is handed out once. It stays
                // within the list because ExactBars left exactly the demand.
                const std::size_t piece = model.pieces[type][next[type]++];
                bar.pieces.push_back(piece);
                pieces += problem.pieces[piece].length;
            }
        }
        const Length length = problem.stocks[bar.stock].length;
        const auto cuts = static_cast<Length>(bar.pieces.size());
        // A kerf is counted for each piece, though the last cut is not needed when the pieces
        // reach the bar's end. Two pieces of 2998 with kerf 4 in a bar of 6000 give 6000 - 5996 -
        // 8 = -4, hence the floor at 0.
        bar.offcut = std::max<Length>(0, length - pieces - problem.kerf * cuts);
        bar.offcutUsable = problem.shortestOffcut > 0 && bar.offcut >= problem.shortestOffcut;
        ++plan.barsPerStock[bar.stock];
        plan.bought += length;
        plan.net += pieces;
        if (bar.offcutUsable) {
            plan.usableOffcut += bar.offcut;
        }
        // Multiplying by costUnit undoes the scaling of BuildModel: cost 2 with unit 3000 is 6000
        // again.
        plan.value += model.cost[bar.stock] * model.costUnit;
        plan.bars.push_back(std::move(bar));
    }
    // Scrap is what remains, so it takes in the kerfs as well as the offcuts too short to keep.
    plan.scrap = plan.bought - plan.net - plan.usableOffcut;
    plan.scrapPercent =
        plan.bought > 0 ? 100.0 * static_cast<double>(plan.scrap) / static_cast<double>(plan.bought)
                        : 0.0;
    return plan;
}

} // namespace tarven::cut::detail
