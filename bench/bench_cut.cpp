// Cutting plans: the published instances with proven optima, and a long list,
// each beside a bare first-fit-decreasing packing of the same pieces.
#include "tarven/cut/cutting.h"
#include "tests/support/cutting_check.h"
#include "tests/support/cutting_instances.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace tarven;

// The baseline: pieces longest first, each into the first bar it fits.
std::size_t FirstFitBars(const cut::Problem& problem) {
    std::vector<cut::Length> pieces;
    for (const cut::Piece& piece : problem.pieces) {
        pieces.insert(pieces.end(), static_cast<std::size_t>(piece.count), piece.length);
    }
    // Sorting through reverse iterators puts the longest piece at the front, the order the packing
    // below relies on.
    std::sort(pieces.rbegin(), pieces.rend());
    // The kerf is lost only between pieces, so the bar is lengthened by one kerf and each piece is
    // charged one. With a 12000 bar and kerf 3, room is 12003: three pieces of 3998 need 4001 each
    // and fill it exactly, as 11994 plus two cuts of 3 make 12000. Only the first stock is used,
    // and there must be one.
    const cut::Length room = problem.stocks.front().length + problem.kerf;
    std::vector<cut::Length> left;
    for (const cut::Length piece : pieces) {
        const cut::Length need = piece + problem.kerf;
        const auto bar =
            std::find_if(left.begin(), left.end(), [&](cut::Length l) { return l >= need; });
        if (bar == left.end()) {
            // The new bar is opened without comparing need with room, so no piece may be longer
            // than the bar.
            left.push_back(room - need);
        } else {
            *bar -= need;
        }
    }
    return left.size();
}

// Times the solver alone. The plan is kept outside the loop so that the last one can be checked
// and counted once timing has ended.
void Solve(benchmark::State& state, const cut::Problem& problem, std::int64_t optimum) {
    cut::Plan plan;
    for (auto _ : state) {
        auto outcome = cut::Solve(problem);
        if (!std::holds_alternative<cut::Plan>(outcome)) {
            state.SkipWithError(std::get<cut::CutError>(outcome).text.c_str());
            return;
        }
        plan = std::get<cut::Plan>(std::move(outcome));
    }
    // Checked after the loop, so the check costs no measured time; a faulty plan marks the run as
    // an error.
    if (!test::PlanFaults(problem, plan).empty()) {
        state.SkipWithError(test::PlanFaults(problem, plan).front().c_str());
    }
    state.counters["bars"] = static_cast<double>(plan.value);
    state.counters["bound"] = static_cast<double>(plan.lowerBound);
    // Zero means that no optimum is known, as for the long list, and the counter is then left out.
    if (optimum > 0) {
        state.counters["over_optimum"] = static_cast<double>(plan.value - optimum);
    }
}

void FirstFit(benchmark::State& state, const cut::Problem& problem, std::int64_t optimum) {
    std::size_t bars = 0;
    for (auto _ : state) {
        bars = FirstFitBars(problem);
        benchmark::DoNotOptimize(bars);
    }
    state.counters["bars"] = static_cast<double>(bars);
    if (optimum > 0) {
        // Both sides become double before the subtraction, since mixing the unsigned bar count
        // with the signed optimum would wrap on a negative difference.
        state.counters["over_optimum"] = static_cast<double>(bars) - static_cast<double>(optimum);
    }
}

// 10,000 pieces: 50 lengths from 250 to 4000 mm, 200 of each, in 12 m bars, kerf 3.
cut::Problem LongList() {
    // The fixed seed makes each call draw the same lengths, so the solver and the baseline,
    // registered with separate calls, get the same problem.
    std::mt19937 draw(50);
    std::uniform_int_distribution<cut::Length> length(50, 800);
    cut::Problem problem;
    problem.stocks.push_back({12000, {}, {}});
    problem.kerf = 3;
    while (problem.pieces.size() < 50) {
        // Draws of 50 to 800 times 5 give 250 to 4000 in steps of 5. A length already present is
        // drawn again, and with 751 possible values the 50 distinct ones are always found.
        const cut::Length piece = length(draw) * 5;
        if (std::none_of(problem.pieces.begin(), problem.pieces.end(),
                         [&](const cut::Piece& p) { return p.length == piece; })) {
            problem.pieces.push_back({piece, 200, {}});
        }
    }
    return problem;
}

int Register() {
    for (const char* file : {"u120.txt", "t60.txt"}) {
        for (const auto& instance :
             test::ReadCuttingInstances(std::filesystem::path(TARVEN_CUTTING_DIR) / file)) {
            const cut::Problem problem = test::AsProblem(instance);
            // The registered benchmark keeps its own copies of the problem and the optimum, which
            // it needs because both locals are gone by the time it runs.
            benchmark::RegisterBenchmark(("BM_Solve/" + instance.name).c_str(), Solve, problem,
                                         instance.optimum)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark(("BM_FirstFit/" + instance.name).c_str(), FirstFit,
                                         problem, instance.optimum)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("BM_Solve/10000_pieces", Solve, LongList(), 0)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_FirstFit/10000_pieces", FirstFit, LongList(), 0)
        ->Unit(benchmark::kMillisecond);
    return 0;
}

// Initialising this constant runs the registration before main starts, so the benchmarks are in
// place when the library looks for them.
const int registered = Register();

} // namespace

BENCHMARK_MAIN();
