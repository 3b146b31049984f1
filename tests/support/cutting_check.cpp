/*
 * Recounts a cutting plan from its bars and the problem, and reports each disagreement as a line
 * of text. One pass over the bars checks each bar by itself and gathers the cuts per piece, the
 * bars per stock and the sums of length and price. The checks after that pass compare these
 * tallies with the piece counts, the stock limits and the plan's own totals, so they must stay
 * behind it. A fault does not end the check, and one wrong bar can show up again in the totals.
 */
#include "tests/support/cutting_check.h"

#include <algorithm>
#include <cmath>

namespace tarven::test {

namespace {

std::string Bar(std::size_t index) {
    return "bar " + std::to_string(index) + ": ";
}

} // namespace

std::vector<std::string> PlanFaults(const cut::Problem& problem, const cut::Plan& plan) {
    std::vector<std::string> faults;
    std::vector<std::int64_t> cut(problem.pieces.size(), 0);
    std::vector<std::int64_t> bars(problem.stocks.size(), 0);
    cut::Length bought = 0;
    cut::Length net = 0;
    cut::Length usable = 0;
    std::int64_t price = 0;
    for (std::size_t b = 0; b < plan.bars.size(); ++b) {
        const cut::Bar& bar = plan.bars[b];
        // Tested before the index is used below. A bar with an unknown stock has no length to
        // check, so it is left out of the tallies.
        if (bar.stock >= problem.stocks.size()) {
            faults.push_back(Bar(b) + "no such stock");
            continue;
        }
        // No continue here: an empty bar is still bought, so it counts towards its stock and the
        // bought length.
        if (bar.pieces.empty()) {
            faults.push_back(Bar(b) + "bought and not cut");
        }
        const cut::Stock& stock = problem.stocks[bar.stock];
        cut::Length pieces = 0;
        for (const std::size_t piece : bar.pieces) {
            if (piece >= problem.pieces.size()) {
                faults.push_back(Bar(b) + "no such piece");
                continue;
            }
            ++cut[piece];
            pieces += problem.pieces[piece].length;
        }
        const auto n = static_cast<cut::Length>(bar.pieces.size());
        // A kerf between neighbours; the rest after the last piece is cut off.
        if (n > 0 && pieces + problem.kerf * (n - 1) > stock.length) {
            faults.push_back(Bar(b) + "holds " + std::to_string(pieces) + " with " +
                             std::to_string(n - 1) + " kerfs in " + std::to_string(stock.length));
        }
        // Here every piece costs a kerf, the last one too, as it is cut from the rest. Two pieces
        // of 2998 with a kerf of 4 just fit a bar of 6000 (5996 + 4), but the offcut would be 6000
        // - 5996 - 8 = -4, hence the floor at zero.
        const cut::Length offcut =
            std::max<cut::Length>(0, stock.length - pieces - problem.kerf * n);
        if (bar.offcut != offcut) {
            faults.push_back(Bar(b) + "offcut " + std::to_string(bar.offcut) + ", should be " +
                             std::to_string(offcut));
        }
        // A shortestOffcut of zero means that no offcut is kept. With 300, an offcut of 300 is
        // kept and one of 299 goes to scrap.
        const bool keep = problem.shortestOffcut > 0 && offcut >= problem.shortestOffcut;
        if (bar.offcutUsable != keep) {
            faults.push_back(Bar(b) + "offcut usable is wrong");
        }
        ++bars[bar.stock];
        bought += stock.length;
        net += pieces;
        usable += keep ? offcut : 0;
        price += stock.price.value_or(0);
    }
    for (std::size_t i = 0; i < problem.pieces.size(); ++i) {
        if (cut[i] != problem.pieces[i].count) {
            faults.push_back("piece " + std::to_string(i) + " cut " + std::to_string(cut[i]) +
                             " times, wanted " + std::to_string(problem.pieces[i].count));
        }
    }
    for (std::size_t s = 0; s < problem.stocks.size(); ++s) {
        // The size is tested first, so a barsPerStock that is too short gives a fault and not a
        // read past its end.
        if (s >= plan.barsPerStock.size() || plan.barsPerStock[s] != bars[s]) {
            faults.push_back("bars of stock " + std::to_string(s) + " miscounted");
        }
        if (problem.stocks[s].available && bars[s] > *problem.stocks[s].available) {
            faults.push_back("more bars of stock " + std::to_string(s) + " than available");
        }
    }
    // Scrap is what remains, so it takes in the kerfs and the offcuts too short to keep. A 6000
    // bar cut into two pieces of 2500 with a kerf of 5 and its 990 offcut kept leaves 10 of scrap.
    if (plan.bought != bought || plan.net != net || plan.usableOffcut != usable ||
        plan.scrap != bought - net - usable) {
        faults.push_back("totals do not add up");
    }
    const double percent = bought > 0 ? 100.0 * static_cast<double>(bought - net - usable) /
                                            static_cast<double>(bought)
                                      : 0.0;
    if (std::abs(plan.scrapPercent - percent) > 1e-9) {
        faults.push_back("scrap percent is wrong");
    }
    const std::int64_t value = plan.objective == cut::Objective::Price ? price
                               : plan.objective == cut::Objective::BoughtLength
                                   ? bought
                                   : static_cast<std::int64_t>(plan.bars.size());
    if (plan.value != value) {
        faults.push_back("value " + std::to_string(plan.value) + ", counted " +
                         std::to_string(value));
    }
    // A lower bound is a value no plan can beat, so it may equal the plan's value but not exceed
    // it.
    if (plan.lowerBound > plan.value) {
        faults.push_back("lower bound above the plan");
    }
    return faults;
}

} // namespace tarven::test
