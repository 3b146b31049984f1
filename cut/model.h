// TARVEN: mass calculator of rolled steel products.
// The cutting problem as the solver sees it: piece lengths merged into types, the
// kerf added to every piece and to every bar, costs in whole objective units.
#pragma once

#include "tarven/cut/cutting.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarven::cut::detail {

using Clock = std::chrono::steady_clock;
using Counts = std::vector<std::int64_t>; // pieces of each type

// With the kerf added to a piece and to the bar, "pieces fit" is a plain sum:
// Σ(p + kerf) ≤ length + kerf is Σp + kerf·(n−1) ≤ length.
struct Model {
    std::vector<Length> weight;       // per type: its length + kerf, longest type first
    std::vector<std::int64_t> demand; // per type: pieces wanted
    std::vector<Length> capacity;     // per stock: its length + kerf
    std::vector<std::int64_t> cost;   // per stock, in objective units
    std::vector<std::optional<std::int64_t>> available; // per stock
    Objective objective = Objective::Bars;
    std::int64_t costUnit = 1; // one objective unit of `cost` in the plan's units
    // per type: the problem's pieces of that length, a piece once per count
    std::vector<std::vector<std::size_t>> pieces;

    std::size_t types() const { return weight.size(); }
    std::size_t stocks() const { return capacity.size(); }
    Length maxCapacity() const;
};

struct Pattern {
    std::size_t stock = 0;
    Counts counts;
    friend bool operator==(const Pattern&, const Pattern&) = default;
    friend auto operator<=>(const Pattern&, const Pattern&) = default;
};

struct PatternUse {
    Pattern pattern;
    std::int64_t times = 0;
};

// The model of a checked problem.
Model BuildModel(const Problem& problem);

// Whether the plan cuts every wanted piece and takes no more bars than there are.
bool Covers(const Model& model, const std::vector<PatternUse>& uses);

std::int64_t PlanValue(const Model& model, const std::vector<PatternUse>& uses);

// Stops the search at the deadline or when the caller cancels.
struct Stop {
    Clock::time_point deadline;
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled() const { return cancel != nullptr && cancel->load(); }
    bool now() const { return cancelled() || Clock::now() >= deadline; }
    double secondsLeft() const;
};

} // namespace tarven::cut::detail
