/*
 * Lists maximal patterns of small reduced cost by a depth-first search over piece counts, cutting
 * off branches with a table of the value still reachable. PatternsWithin limits the table's size
 * and builds an Enumeration, which fills the table before run() searches one stock after another.
 * The recursion shares counts_ and failed_; a stop or a full list sets failed_, and the caller
 * then gets nothing rather than a partial list.
 */
#include "enumerate.h"

#include <algorithm>

namespace tarven::cut::detail {

namespace {

class Enumeration {
public:
    Enumeration(const Model& model, const DualBound& dual, double slack, std::size_t limit,
                const Stop& stop)
        : model_(model), dual_(dual), slack_(slack), limit_(limit), stop_(stop),
          width_(static_cast<std::size_t>(model.maxCapacity()) + 1), counts_(model.types(), 0) {
        FillReach();
    }

    bool run() {
        for (std::size_t s = 0; s < model_.stocks() && !failed_; ++s) {
            stock_ = s;
            // The reduced cost of an empty bar; the pieces' values are subtracted from it on the
            // way down.
            offset_ = static_cast<double>(model_.cost[s]) + dual_.charge[s];
            Visit(0, model_.capacity[s], 0.0);
        }
        return !failed_;
    }

    std::vector<Pattern> patterns;

private:
    // reach_[j·width + c]: the greatest value of types j… within length c.
    void FillReach() {
        const std::size_t n = model_.types();
        reach_.assign((n + 1) * width_, 0.0);
        // Runs from the last type back, because each row starts as a copy of the next one; row n
        // stays all zero.
        for (std::size_t j = n; j-- > 0;) {
            double* row = &reach_[j * width_];
            std::copy_n(&reach_[(j + 1) * width_], width_, row);
            const double value = dual_.pieceValue[j];
            if (value <= 0) {
                continue;
            }
            std::int64_t bound =
                std::min(model_.demand[j], model_.maxCapacity() / model_.weight[j]);
            // Splits the bound into bundles of 1, 2, 4… and a remainder: 10 becomes 1, 2, 4 and 3,
            // whose sums give every count from 0 to 10 in four passes.
            for (std::int64_t part = 1; bound > 0; part *= 2) {
                const std::int64_t take = std::min(part, bound);
                bound -= take;
                const auto weight = static_cast<std::size_t>(model_.weight[j] * take);
                const double gain = value * static_cast<double>(take);
                // Going downwards, row[c - weight] does not yet hold this bundle, so it is used at
                // most once. Writing the test as c + 1 > weight ends the loop even if the unsigned
                // c wraps.
                for (std::size_t c = width_ - 1; c + 1 > weight; --c) {
                    row[c] = std::max(row[c], row[c - weight] + gain);
                }
            }
        }
    }

    void Visit(std::size_t type, Length room, double value) {
        if (failed_) {
            return;
        }
        if (++visits_ % 4096 == 0 && stop_.now()) {
            failed_ = true;
            return;
        }
        // Values are summed in different orders in the table and in the search, so rounding alone
        // must not drop a borderline pattern.
        const double tolerance = 1e-7 * std::max(1.0, offset_);
        // The left side is the least reduced cost this branch can still reach. With offset 1,
        // value 0.5 and reach 0.3 it is 0.2, so a slack of 0.1 cuts the branch. At the last level
        // reach is 0 and the test is on the pattern itself.
        if (offset_ - value - reach_[type * width_ + static_cast<std::size_t>(room)] >
            slack_ + tolerance) {
            return;
        }
        if (type == model_.types()) {
            for (std::size_t t = 0; t < model_.types(); ++t) {
                if (counts_[t] < model_.demand[t] && model_.weight[t] <= room) {
                    return; // not maximal
                }
            }
            if (room == model_.capacity[stock_]) {
                return; // a bar with nothing cut from it
            }
            // Exactly limit_ patterns are still a success; only one more fails the search.
            if (patterns.size() == limit_) {
                failed_ = true;
                return;
            }
            patterns.push_back({stock_, counts_});
            return;
        }
        const std::int64_t most = std::min(model_.demand[type], room / model_.weight[type]);
        for (std::int64_t n = most; n >= 0; --n) {
            counts_[type] = n;
            Visit(type + 1, room - n * model_.weight[type],
                  value + dual_.pieceValue[type] * static_cast<double>(n));
        }
        counts_[type] = 0;
    }

    const Model& model_;
    const DualBound& dual_;
    double slack_;
    std::size_t limit_;
    const Stop& stop_;
    std::size_t width_;
    std::vector<double> reach_;
    Counts counts_;
    std::size_t stock_ = 0;
    double offset_ = 0;
    std::size_t visits_ = 0;
    bool failed_ = false;
};

} // namespace

std::optional<std::vector<Pattern>> PatternsWithin(const Model& model, const DualBound& dual,
                                                   double slack, std::size_t limit,
                                                   const Stop& stop) {
    // The table of reachable values holds one row per type over the longest bar.
    constexpr std::size_t LargestTable = 8'000'000;
    // 20 types on a bar of 120000 units need 21 × 120001 = 2520021 entries, which fits.
    if ((model.types() + 1) * (static_cast<std::size_t>(model.maxCapacity()) + 1) > LargestTable) {
        return std::nullopt;
    }
    Enumeration enumeration(model, dual, slack, limit, stop);
    if (!enumeration.run()) {
        return std::nullopt;
    }
    // A member of a local object is not moved implicitly; without std::move the list would be
    // copied.
    return std::move(enumeration.patterns);
}

} // namespace tarven::cut::detail
