// tarven-cut: a cutting plan for a list of pieces, outside the window.
#include "arguments.h"
#include "pieces_file.h"
#include "tarven/cut/cutting.h"
#include "tarven/cut/plan_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace tarven::cut;

// Returns the exit code so that main can end with `return Fail(…)`; the message goes to stderr,
// apart from the plan on stdout.
int Fail(const std::string& message) {
    std::cerr << "tarven-cut: " << message << '\n';
    return 1;
}

// Appended piece by piece: GCC 12 misreads chains of string sums in Release.
std::string Summary(const Problem& problem, const Plan& plan, const PlanUnits& units) {
    const auto mm = [&](Length length) {
        std::string text = LengthText(length, units.lengthDecimals);
        text += " мм";
        return text;
    };
    std::string text = "Итого: ";
    text += BarsText(static_cast<std::int64_t>(plan.bars.size()));
    if (problem.stocks.size() > 1) {
        // The separator opens the bracket before the first stock used and becomes a comma after
        // it, so unused stocks leave no stray comma: " (6000 мм × 3, 12000 мм × 2)".
        const char* separator = " (";
        for (std::size_t s = 0; s < problem.stocks.size(); ++s) {
            if (plan.barsPerStock[s] > 0) {
                text += separator;
                text += mm(problem.stocks[s].length);
                text += " × ";
                text += std::to_string(plan.barsPerStock[s]);
                separator = ", ";
            }
        }
        text += ')';
    }
    text += "; куплено ";
    text += mm(plan.bought);
    text += "; детали ";
    text += mm(plan.net);
    text += "; деловые остатки ";
    text += mm(plan.usableOffcut);
    text += "; отход ";
    // The percentage is rounded to whole tenths and printed with one decimal: 3.27 becomes 33,
    // shown as 3,3.
    text += LengthText(static_cast<Length>(std::llround(plan.scrapPercent * 10)), 1);
    text += " %; ";
    text += GapText(plan, units);
    text += "; нижняя граница ";
    // With one stock length the bound is a bare number of bars.
    text += plan.objective == Objective::Bars
                ? std::to_string(plan.lowerBound)
                : ObjectiveText(plan.objective, plan.lowerBound, units);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // char** does not convert to std::string, so the braces choose the iterator-range constructor;
    // starting at argv + 1 drops the program's name.
    const auto parsed = cli::ParseArguments({argv + 1, argv + argc});
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "tarven-cut: " << *message << '\n' << cli::Usage;
        return 1;
    }
    const auto& arguments = std::get<cli::Arguments>(parsed);
    std::ifstream file(arguments.file, std::ios::binary);
    if (!file) {
        return Fail("не удаётся открыть файл " + arguments.file);
    }
    const auto read = cli::ReadPieces(file);
    // Reading ends the same way at the end of the file and on an I/O error; only bad() tells them
    // apart, so it is tested before the pieces read so far are used.
    if (file.bad()) {
        return Fail("не удаётся прочитать файл " + arguments.file);
    }
    if (const auto* error = std::get_if<cli::LineError>(&read)) {
        return Fail(arguments.file + ", строка " + std::to_string(error->line) + ": " +
                    error->text);
    }
    const auto& lines = std::get<std::vector<cli::PieceLine>>(read);
    if (lines.empty()) {
        return Fail(arguments.file + ": нет ни одной детали");
    }

    // Every length in one unit, as fine as the finest typed.
    int decimals = std::max(arguments.kerf.decimals, arguments.offcut.decimals);
    // Both loops must finish before the first InUnits call, which needs `decimals` to be at least
    // that of each value. With stock 12000, kerf 2,5 and piece 36,65 it becomes 2, and the lengths
    // become 1200000, 250 and 3665.
    for (const auto& stock : arguments.stocks) {
        decimals = std::max(decimals, stock.length.decimals);
    }
    for (const auto& line : lines) {
        decimals = std::max(decimals, line.length.decimals);
    }
    Problem problem;
    problem.kerf = cli::InUnits(arguments.kerf, decimals);
    problem.shortestOffcut = cli::InUnits(arguments.offcut, decimals);
    for (const auto& stock : arguments.stocks) {
        // The bar count and the price do not depend on the length unit and pass through unscaled.
        problem.stocks.push_back(
            {cli::InUnits(stock.length, decimals), stock.available, stock.price});
    }
    for (const auto& line : lines) {
        const Length length = cli::InUnits(line.length, decimals);
        std::string name = "деталь ";
        name += LengthText(length, decimals);
        name += " мм";
        // One piece is added per entry of `lines`, in the same order, so a piece index from Solve
        // also indexes `lines`. Merging or skipping entries here would make the error below name
        // the wrong line.
        problem.pieces.push_back({length, line.count, std::move(name)});
    }

    Settings settings;
    // Rounding rather than truncating keeps a product just below a whole number, as binary
    // fractions can give, from losing a millisecond.
    settings.timeLimit = std::chrono::milliseconds(std::llround(arguments.seconds * 1000));
    const CutOutcome outcome = Solve(problem, settings);
    if (const auto* error = std::get_if<CutError>(&outcome)) {
        if (error->piece) {
            return Fail(arguments.file + ", строка " + std::to_string(lines[*error->piece].line) +
                        ": " + error->text);
        }
        return Fail(error->text);
    }
    const Plan& plan = std::get<Plan>(outcome);
    // The 2 matches the scale that Stock in arguments.cpp gives to prices.
    const PlanUnits units{decimals, 2};
    // One row per bar, the stock length first and then its pieces in cutting order, such as
    // "12000;6000;5990".
    for (const Bar& bar : plan.bars) {
        std::string text = LengthText(problem.stocks[bar.stock].length, decimals);
        for (const std::size_t piece : bar.pieces) {
            text += ';';
            text += LengthText(problem.pieces[piece].length, decimals);
        }
        std::cout << text << '\n';
    }
    std::cout << Summary(problem, plan, units) << '\n';
    std::cout.flush();
    // The flush above forces buffered output out, so a failed write shows in the stream state and
    // changes the exit code.
    return std::cout ? 0 : Fail("не удаётся вывести план");
}
