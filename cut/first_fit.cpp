/*
 * Builds a plan greedily in three passes: place the pieces, move finished bars to cheaper stock,
 * then merge equal bars into uses with a count. HasBar and TakeBar work on a copy of the caller's
 * counts, so the stock left stays in step with the bars opened and swapped. A piece that no open
 * or remaining bar can take ends the whole attempt.
 */
#include "first_fit.h"

#include <map>

namespace tarven::cut::detail {

namespace {

struct OpenBar {
    std::size_t stock;
    Length room;
    Counts counts;
};

bool HasBar(const std::vector<std::optional<std::int64_t>>& left, std::size_t stock) {
    return !left[stock] || *left[stock] > 0;
}

// Call only after HasBar has agreed, or a limited count would drop below zero; an unlimited stock
// has nothing to count.
void TakeBar(std::vector<std::optional<std::int64_t>>& left, std::size_t stock) {
    if (left[stock]) {
        --*left[stock];
    }
}

} // namespace

std::optional<std::vector<PatternUse>>
FirstFitDecreasing(const Model& model, const Counts& demand,
                   const std::vector<std::optional<std::int64_t>>& available) {
    std::vector<std::optional<std::int64_t>> left = available;
    std::vector<OpenBar> bars;
    // Types are stored longest first.
    for (std::size_t type = 0; type < model.types(); ++type) {
        const Length weight = model.weight[type];
        for (std::int64_t n = 0; n < demand[type]; ++n) {
            OpenBar* target = nullptr;
            // With bars of 100 and pieces 60, 50 and 40, the 50 opens a second bar and the 40 goes
            // back to fill the first.
            for (OpenBar& bar : bars) {
                if (bar.room >= weight) {
                    target = &bar;
                    break;
                }
            }
            if (target == nullptr) {
                std::optional<std::size_t> longest;
                for (std::size_t s = 0; s < model.stocks(); ++s) {
                    if (model.capacity[s] >= weight && HasBar(left, s) &&
                        (!longest || model.capacity[s] > model.capacity[*longest])) {
                        longest = s;
                    }
                }
                if (!longest) {
                    return std::nullopt;
                }
                TakeBar(left, *longest);
                bars.push_back({*longest, model.capacity[*longest], Counts(model.types(), 0)});
                // push_back may move the bars in memory, so the pointer is taken after it and kept
                // for this one piece only.
                target = &bars.back();
            }
            target->room -= weight;
            ++target->counts[type];
        }
    }
    // A bar's pieces may fit a cheaper stock than the one it was opened on.
    for (OpenBar& bar : bars) {
        // bar.room is measured on the stock the bar was opened on and is not updated by a swap, so
        // the used length is taken once, before bar.stock changes.
        const Length used = model.capacity[bar.stock] - bar.room;
        for (std::size_t s = 0; s < model.stocks(); ++s) {
            if (model.capacity[s] >= used && model.cost[s] < model.cost[bar.stock] &&
                HasBar(left, s)) {
                // The bar given up goes back to the stock, where a later bar in this loop may take
                // it.
                if (left[bar.stock]) {
                    ++*left[bar.stock];
                }
                TakeBar(left, s);
                bar.stock = s;
            }
        }
    }
    std::map<Pattern, std::int64_t> times;
    for (OpenBar& bar : bars) {
        // Bars with the same stock and counts share one key, so three equal bars become one use
        // with n = 3.
        ++times[Pattern{bar.stock, std::move(bar.counts)}];
    }
    std::vector<PatternUse> uses;
    for (auto& [pattern, n] : times) {
        uses.push_back({pattern, n});
    }
    return uses;
}

} // namespace tarven::cut::detail
