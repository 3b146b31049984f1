/*
 * Chooses whole numbers of bars over a given set of patterns by building an integer programme and
 * running it through Cbc's command driver. Each pattern is a column; each piece type is a row
 * whose demand must be met, and each stock of limited number adds a row that caps its bars. The
 * caller's Stop reaches the search twice, as a time limit and as an event handler that can end it
 * early. The rounded solution comes back as pattern uses, with a flag that tells a finished search
 * from an interrupted one.
 */
#include "integer_step.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <cmath>
#include <mutex>
#include <string>

namespace tarven::cut::detail {

namespace {

// The branch-and-cut driver reads its options through a command reader that
// keeps global state, so one solve at a time goes through it.
std::mutex driverMutex;

// Cbc works with a copy of the handler made by clone(), so the handler holds just a pointer, and
// the Stop behind it has to outlive the solve.
class StopEvents : public CbcEventHandler {
public:
    explicit StopEvents(const Stop& asked) : stop_(&asked) {}
    CbcAction event(CbcEvent) override { return stop_->now() ? CbcEventHandler::stop : noAction; }
    CbcAction event(CbcEvent which, void*) override { return event(which); }
    CbcEventHandler* clone() const override { return new StopEvents(*this); }

private:
    const Stop* stop_;
};

// The driver asks back at points of its run; nothing is done there.
int NoCallBack(CbcModel*, int) {
    return 0;
}

} // namespace

IntegerOutcome SolveOverPatterns(const Model& model, const std::vector<Pattern>& patterns,
                                 std::int64_t atMost, const Stop& stop) {
    // Demand rows come first, so a type's number is also its row. With 3 types and stocks limited,
    // unlimited, limited, limitRow becomes 3, -1, 4 and rows ends at 5.
    int rows = static_cast<int>(model.types());
    std::vector<int> limitRow;
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        limitRow.push_back(model.available[s] ? rows++ : -1);
    }
    CoinPackedMatrix matrix(true, 0, 0);
    matrix.setDimensions(rows, 0);
    std::vector<double> lower(patterns.size(), 0.0);
    std::vector<double> upper(patterns.size(), COIN_DBL_MAX);
    std::vector<double> cost;
    for (const Pattern& pattern : patterns) {
        std::vector<int> index;
        std::vector<double> element;
        for (std::size_t type = 0; type < model.types(); ++type) {
            if (pattern.counts[type] > 0) {
                index.push_back(static_cast<int>(type));
                element.push_back(static_cast<double>(pattern.counts[type]));
            }
        }
        if (limitRow[pattern.stock] >= 0) {
            index.push_back(limitRow[pattern.stock]);
            element.push_back(1.0);
            // cost grows at the end of each pass, so its size here is the number of the column
            // being built.
            upper[cost.size()] = static_cast<double>(*model.available[pattern.stock]);
        }
        matrix.appendCol(static_cast<int>(index.size()), index.data(), element.data());
        cost.push_back(static_cast<double>(model.cost[pattern.stock]));
    }
    std::vector<double> rowLower(static_cast<std::size_t>(rows), -COIN_DBL_MAX);
    std::vector<double> rowUpper(static_cast<std::size_t>(rows), COIN_DBL_MAX);
    for (std::size_t type = 0; type < model.types(); ++type) {
        // Demand is a lower bound alone: a solution may cut more than is wanted, and BuildPlan
        // drops the surplus.
        rowLower[type] = static_cast<double>(model.demand[type]);
    }
    for (std::size_t s = 0; s < model.stocks(); ++s) {
        if (limitRow[s] >= 0) {
            rowUpper[static_cast<std::size_t>(limitRow[s])] =
                static_cast<double>(*model.available[s]);
        }
    }

    OsiClpSolverInterface solver;
    solver.loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(),
                       rowUpper.data());
    for (int column = 0; column < static_cast<int>(patterns.size()); ++column) {
        solver.setInteger(column);
    }
    solver.messageHandler()->setLogLevel(0);

    std::lock_guard lock(driverMutex);
    CbcModel cbc(solver);
    const StopEvents events(stop);
    cbc.passInEventHandler(&events);
    CbcSolverUsefulData data;
    data.noPrinting_ = true;
    data.useSignalHandler_ = false;
    CbcMain0(cbc, data);
    // Values are whole numbers, so a plan of value ≤ atMost is below atMost + ½.
    const std::string seconds = std::to_string(std::max(0.01, stop.secondsLeft()));
    const std::string cutoff = std::to_string(static_cast<double>(atMost) + 0.5);
    const char* argv[] = {"tarven-cut", "-log",         "0",      "-sec", seconds.c_str(),
                          "-cutoff",    cutoff.c_str(), "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(argv)), argv, cbc, NoCallBack, data);

    IntegerOutcome outcome;
    // Under the cutoff, proven infeasible means that no plan of value ≤ atMost exists over these
    // patterns, which is a finished answer too.
    outcome.complete = cbc.status() == 0 && (cbc.isProvenOptimal() || cbc.isProvenInfeasible());
    const double* best = cbc.bestSolution();
    // A search cut short may still have found a plan, so this does not depend on complete. With
    // atMost 12 the limit is 12.5: 12 passes and 13 does not, whatever the rounding noise.
    if (best != nullptr && cbc.getMinimizationObjValue() < static_cast<double>(atMost) + 0.5) {
        std::vector<PatternUse> uses;
        for (std::size_t column = 0; column < patterns.size(); ++column) {
            // The solver's whole numbers are doubles within a tolerance; 2.9999999 must count as
            // 3, where a plain cast would lose a bar.
            const auto times = static_cast<std::int64_t>(std::llround(best[column]));
            if (times > 0) {
                uses.push_back({patterns[column], times});
            }
        }
        outcome.plan = std::move(uses);
    }
    return outcome;
}

} // namespace tarven::cut::detail
