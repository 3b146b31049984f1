#include "bound.h"
#include "enumerate.h"
#include "first_fit.h"
#include "integer_step.h"
#include "knapsack.h"
#include "master_lp.h"
#include "model.h"
#include "plan_build.h"
#include "tarven/cut/cutting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

namespace tarven::cut {

namespace {

using namespace detail;

// More pieces than any list holds; beyond it a typing slip would stall the solve.
constexpr std::int64_t MostPieces = 1'000'000;
// Patterns the exact step hands to branch and cut at most.
constexpr std::size_t MostPatterns = 20'000;
// Random dives after the first at most: with no luck by then, more rarely help.
constexpr int MostDives = 200;

std::string Named(const std::string& name, const char* what) {
    return name.empty() ? std::string(what) : name;
}

std::optional<CutError> Check(const Problem& problem) {
    if (problem.stocks.empty()) {
        return CutError{CutErrorKind::BadInput, {}, {}, "Не задана длина прутка"};
    }
    if (problem.pieces.empty()) {
        return CutError{CutErrorKind::BadInput, {}, {}, "Нет деталей"};
    }
    if (problem.kerf < 0 || problem.shortestOffcut < 0) {
        return CutError{CutErrorKind::BadInput,
                        {},
                        {},
                        "Ширина реза и наименьший деловой остаток не могут быть отрицательными"};
    }
    Length longest = 0;
    for (std::size_t s = 0; s < problem.stocks.size(); ++s) {
        const Stock& stock = problem.stocks[s];
        if (stock.length <= 0 || (stock.available && *stock.available < 0) ||
            (stock.price && *stock.price <= 0)) {
            return CutError{CutErrorKind::BadInput,
                            {},
                            s,
                            "Длина и цена прутка должны быть больше нуля, а число прутков не "
                            "может быть отрицательным"};
        }
        longest = std::max(longest, stock.length);
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < problem.pieces.size(); ++i) {
        const Piece& piece = problem.pieces[i];
        if (piece.length <= 0 || piece.count <= 0) {
            return CutError{CutErrorKind::BadInput,
                            i,
                            {},
                            Named(piece.name, "Деталь") +
                                ": длина и количество должны быть больше нуля"};
        }
        if (piece.length > longest) {
            return CutError{CutErrorKind::PieceTooLong,
                            i,
                            {},
                            Named(piece.name, "Деталь") + " длиннее любого прутка"};
        }
        total += piece.count;
        if (total > MostPieces) {
            return CutError{
                CutErrorKind::BadInput, i, {}, "Больше миллиона деталей: проверьте количество"};
        }
    }
    return std::nullopt;
}

CutError NotEnoughStock() {
    return {CutErrorKind::NotEnoughStock, {}, {}, "Прутков на складе не хватает на все детали"};
}

// The bound is a real number that whole costs can only meet or exceed.
std::int64_t RoundUp(double bound) {
    return static_cast<std::int64_t>(std::ceil(bound - 1e-6 * std::max(1.0, bound)));
}

// Column generation on `model` (the whole problem or what a dive leaves):
// each round the LP's piece values price the best pattern of every stock and
// `round` sees them; false from it stops. True when the LP optimum is reached.
template <class Round>
bool GeneratePatterns(const Model& model, MasterLp& lp, const Stop& stop, Round&& round) {
    while (!stop.now() && lp.solve()) {
        const std::vector<double> values = lp.pieceValues();
        const std::vector<double> charges = lp.stockCharges();
        const std::vector<PricedPattern> priced = BestPatterns(model, values);
        if (!round(values, priced)) {
            return false;
        }
        bool added = false;
        for (const PricedPattern& pattern : priced) {
            const double reduced = static_cast<double>(model.cost[pattern.pattern.stock]) +
                                   charges[pattern.pattern.stock] - pattern.value;
            if (reduced < -1e-9 * std::max(1.0, pattern.value)) {
                added = lp.add(pattern.pattern) || added;
            }
        }
        if (!added) {
            return true;
        }
    }
    return false;
}

class Search {
public:
    Search(const Problem& problem, const Settings& settings)
        : model_(BuildModel(problem)),
          settings_(settings), stop_{Clock::now() + settings.timeLimit, settings.cancel} {}

    const Model& model() const { return model_; }
    const std::optional<std::vector<PatternUse>>& best() const { return best_; }
    std::int64_t bound() const { return bound_; }
    bool infeasible() const { return infeasible_; }
    bool stopped() const { return stop_.now(); }
    bool cancelled() const { return stop_.cancelled(); }

    void run() {
        Offer(FirstFitDecreasing(model_, model_.demand, model_.available));
        MasterLp lp(model_);
        SeedPatterns(lp);
        const bool lpOptimal = GeneratePatterns(
            model_, lp, stop_,
            [this](const std::vector<double>& values, const std::vector<PricedPattern>& priced) {
                return Prove(values, priced);
            });
        if (infeasible_ || Proved() || !lpOptimal) {
            return;
        }
        RoundLp(lp);
        Dives(lp);
        CloseGap(lp);
    }

private:
    void Offer(const std::optional<std::vector<PatternUse>>& uses) {
        if (!uses || !Covers(model_, *uses)) {
            return;
        }
        const std::int64_t value = PlanValue(model_, *uses);
        if (!best_ || value < bestValue_) {
            best_ = uses;
            bestValue_ = value;
            Report();
        }
    }

    void Report() const {
        if (settings_.progress) {
            settings_.progress(
                Progress{best_ ? bestValue_ * model_.costUnit : 0, bound_ * model_.costUnit});
        }
    }

    bool Proved() const { return best_ && bound_ >= bestValue_; }

    void RaiseBound(std::int64_t bound) {
        if (bound > bound_) {
            bound_ = bound;
            Report();
        }
    }

    void SeedPatterns(MasterLp& lp) const {
        if (best_) {
            for (const PatternUse& use : *best_) {
                lp.add(use.pattern);
            }
        }
        // One type alone on each stock that holds it: the LP then rarely needs
        // its dear stand-ins.
        for (std::size_t s = 0; s < model_.stocks(); ++s) {
            for (std::size_t type = 0; type < model_.types(); ++type) {
                const std::int64_t n =
                    std::min(model_.demand[type], model_.capacity[s] / model_.weight[type]);
                if (n > 0) {
                    Pattern pattern{s, Counts(model_.types(), 0)};
                    pattern.counts[type] = n;
                    lp.add(pattern);
                }
            }
        }
    }

    // Every round of the whole problem's LP proves a bound; false when it
    // settles the search.
    bool Prove(const std::vector<double>& values, const std::vector<PricedPattern>& priced) {
        DualBound dual = BoundFromValues(model_, values, priced);
        if (dual.infeasible) {
            infeasible_ = !best_;
            return false;
        }
        if (!dual_ || dual.bound > dual_->bound) {
            const std::int64_t rounded = RoundUp(dual.bound);
            dual_ = std::move(dual);
            RaiseBound(rounded);
        }
        return !Proved();
    }

    // The LP's whole bars kept, the rest packed first fit.
    void RoundLp(const MasterLp& lp) {
        const std::vector<double> usage = lp.usage();
        std::vector<PatternUse> uses;
        Counts rest = model_.demand;
        std::vector<std::optional<std::int64_t>> left = model_.available;
        for (std::size_t p = 0; p < usage.size(); ++p) {
            const auto times = static_cast<std::int64_t>(std::floor(usage[p] + 1e-9));
            if (times <= 0) {
                continue;
            }
            const Pattern& pattern = lp.patterns()[p];
            uses.push_back({pattern, times});
            for (std::size_t type = 0; type < model_.types(); ++type) {
                rest[type] = std::max<std::int64_t>(0, rest[type] - pattern.counts[type] * times);
            }
            if (left[pattern.stock]) {
                *left[pattern.stock] -= times;
            }
        }
        const auto tail = FirstFitDecreasing(model_, rest, left);
        if (tail) {
            uses.insert(uses.end(), tail->begin(), tail->end());
            Offer(uses);
        }
    }

    // Bars fixed one LP at a time: the patterns the LP uses whole (or else the
    // one it uses most) are cut and the LP of the pieces left is solved again.
    // Later dives fix one pattern a time, drawn by its share in the LP, so
    // that they go down other ways; the draws are seeded, so plans repeat.
    void Dive(std::set<Pattern>& pool, std::mt19937* draw) {
        Model rest = model_;
        std::vector<PatternUse> fixed;
        std::int64_t fixedValue = 0;
        const auto done = [&] {
            return std::all_of(rest.demand.begin(), rest.demand.end(),
                               [](std::int64_t n) { return n == 0; });
        };
        while (!done()) {
            // Pieces beyond what is left would only widen the LP.
            MasterLp residual(rest);
            for (Pattern pattern : pool) {
                bool cuts = false;
                for (std::size_t type = 0; type < rest.types(); ++type) {
                    pattern.counts[type] = std::min(pattern.counts[type], rest.demand[type]);
                    cuts = cuts || pattern.counts[type] > 0;
                }
                if (cuts) {
                    residual.add(pattern);
                }
            }
            const auto seeded = static_cast<std::ptrdiff_t>(residual.patterns().size());
            const bool solved = GeneratePatterns(rest, residual, stop_,
                                                 [](const auto&, const auto&) { return true; });
            pool.insert(residual.patterns().begin() + seeded, residual.patterns().end());
            if (!solved || residual.needsStandIns() ||
                (best_ && fixedValue + RoundUp(residual.value()) >= bestValue_)) {
                return;
            }
            const std::vector<double> usage = residual.usage();
            std::vector<std::pair<std::size_t, std::int64_t>> cuts;
            if (draw == nullptr) {
                for (std::size_t p = 0; p < usage.size(); ++p) {
                    const auto whole = static_cast<std::int64_t>(std::floor(usage[p] + 1e-6));
                    if (whole > 0) {
                        cuts.emplace_back(p, whole);
                    }
                }
            }
            if (cuts.empty()) {
                std::size_t p = static_cast<std::size_t>(
                    std::max_element(usage.begin(), usage.end()) - usage.begin());
                if (draw != nullptr) {
                    std::discrete_distribution<std::size_t> share(usage.begin(), usage.end());
                    p = share(*draw);
                }
                cuts.emplace_back(p, std::max<std::int64_t>(1, static_cast<std::int64_t>(
                                                                   std::floor(usage[p] + 1e-6))));
            }
            bool progressed = false;
            for (auto [p, times] : cuts) {
                Pattern pattern = residual.patterns()[p];
                if (rest.available[pattern.stock]) {
                    times = std::min(times, *rest.available[pattern.stock]);
                    *rest.available[pattern.stock] -= times;
                }
                for (std::size_t type = 0; type < rest.types() && times > 0; ++type) {
                    pattern.counts[type] = std::min(pattern.counts[type], rest.demand[type]);
                    rest.demand[type] -= std::min(rest.demand[type], pattern.counts[type] * times);
                }
                if (times > 0) {
                    fixedValue += model_.cost[pattern.stock] * times;
                    fixed.push_back({std::move(pattern), times});
                    progressed = true;
                }
            }
            if (!progressed) {
                return;
            }
        }
        Offer(fixed);
    }

    // Dives while they have time left and the plan is not proved optimal, but
    // leave the exact step at least half of the time.
    void Dives(const MasterLp& lp) {
        std::set<Pattern> pool(lp.patterns().begin(), lp.patterns().end());
        Dive(pool, nullptr);
        std::mt19937 draw(2024);
        const auto share = stop_.deadline - (stop_.deadline - Clock::now()) / 2;
        for (int n = 0; n < MostDives && !Proved() && Clock::now() < share && !stop_.now(); ++n) {
            Dive(pool, &draw);
        }
        pool_ = std::move(pool);
    }

    // From the bound up: every pattern that a plan as good as the bound could
    // use is enumerated and branch and cut searches them all; a plan found is
    // optimal, none found raises the bound by one. When there are too many
    // such patterns, branch and cut looks for a better plan among the LP's.
    void CloseGap(const MasterLp& lp) {
        while (!Proved() && !stop_.now()) {
            const std::int64_t target = bound_;
            const auto patterns = PatternsWithin(
                model_, *dual_, static_cast<double>(target) - dual_->bound, MostPatterns, stop_);
            if (!patterns) {
                break;
            }
            if (patterns->empty()) {
                RaiseBound(target + 1);
                continue;
            }
            const IntegerOutcome outcome = SolveOverPatterns(model_, *patterns, target, stop_);
            Offer(outcome.plan);
            if (!outcome.complete) {
                return;
            }
            if (!outcome.plan) {
                RaiseBound(target + 1);
            }
        }
        if (!Proved() && !stop_.now()) {
            std::set<Pattern> pool(lp.patterns().begin(), lp.patterns().end());
            pool.insert(pool_.begin(), pool_.end());
            const std::int64_t target =
                best_ ? bestValue_ - 1 : std::numeric_limits<std::int32_t>::max();
            Offer(SolveOverPatterns(model_, {pool.begin(), pool.end()}, target, stop_).plan);
        }
    }

    Model model_;
    const Settings& settings_;
    Stop stop_;
    std::optional<std::vector<PatternUse>> best_;
    std::int64_t bestValue_ = 0;
    std::int64_t bound_ = 0; // in model cost units
    std::optional<DualBound> dual_;
    std::set<Pattern> pool_; // every pattern the dives priced
    bool infeasible_ = false;
};

} // namespace

CutOutcome Solve(const Problem& problem, const Settings& settings) {
    if (auto error = Check(problem)) {
        return *error;
    }
    Search search(problem, settings);
    search.run();
    if (search.cancelled()) {
        return CutError{CutErrorKind::Cancelled, {}, {}, "Раскрой отменён"};
    }
    if (search.infeasible() || !search.best()) {
        return NotEnoughStock();
    }
    Plan plan = BuildPlan(problem, search.model(), *search.best());
    plan.lowerBound = search.bound() * search.model().costUnit;
    plan.stopped = !plan.optimal() && search.stopped();
    return plan;
}

} // namespace tarven::cut
