/*
 * Reads cutting instances from text files and turns them into a problem for the solver or the text
 * of a pieces file. Lengths stay as text from the reading on, so that AsProblem can pick one scale
 * for a whole instance and AsPiecesFile can write them as they were read. Both count equal lengths
 * in a map, which also sets the order of the output.
 */
#include "tests/support/cutting_instances.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace tarven::test {

namespace {

// One decimal anywhere puts the whole instance in tenths, since the capacity and the pieces must
// share a scale.
bool HasDecimals(const CuttingInstance& instance) {
    if (instance.capacity.find('.') != std::string::npos) {
        return true;
    }
    for (const std::string& piece : instance.pieces) {
        if (piece.find('.') != std::string::npos) {
            return true;
        }
    }
    return false;
}

// "36.6" in tenths: 366; the files have at most one decimal.
cut::Length InUnits(const std::string& text, bool tenths) {
    const auto point = text.find('.');
    if (point == std::string::npos) {
        // A whole number in an instance with decimals is scaled too: "150" becomes 1500 beside
        // "36.6" as 366.
        return std::stoll(text) * (tenths ? 10 : 1);
    }
    const std::string fraction = text.substr(point + 1);
    if (fraction.size() != 1) {
        throw std::runtime_error("more than one decimal: " + text);
    }
    return std::stoll(text.substr(0, point)) * 10 + std::stoll(fraction);
}

} // namespace

std::vector<CuttingInstance> ReadCuttingInstances(const std::filesystem::path& file) {
    std::map<std::string, std::int64_t> optima;
    std::ifstream optimaFile(file.parent_path() / "optima.txt");
    for (std::string line; std::getline(optimaFile, line);) {
        if (!line.empty() && line.front() != '#') {
            const auto space = line.find(' ');
            optima[line.substr(0, space)] = std::stoll(line.substr(space + 1));
        }
    }
    std::ifstream in(file);
    std::size_t count = 0;
    in >> count;
    std::vector<CuttingInstance> instances(count);
    for (CuttingInstance& instance : instances) {
        std::size_t pieces = 0;
        std::string printedBest;
        in >> instance.name >> instance.capacity >> pieces >> printedBest;
        instance.pieces.resize(pieces);
        for (std::string& piece : instance.pieces) {
            in >> piece;
        }
        // One test after the loop is enough, as a failed stream stays failed. The name is looked
        // up with contains because operator[] would add a missing one with an optimum of zero.
        if (!in || !optima.contains(instance.name)) {
            throw std::runtime_error("cannot read " + file.string() + " at " + instance.name);
        }
        instance.optimum = optima[instance.name];
    }
    return instances;
}

cut::Problem AsProblem(const CuttingInstance& instance) {
    const bool tenths = HasDecimals(instance);
    cut::Problem problem;
    problem.stocks.push_back({InUnits(instance.capacity, tenths), {}, {}});
    std::map<cut::Length, std::int64_t> counts;
    for (const std::string& piece : instance.pieces) {
        // Counted after scaling, so "36" and "36.0" in one instance are both 360 and become one
        // piece with a count of 2.
        ++counts[InUnits(piece, tenths)];
    }
    for (const auto& [length, count] : counts) {
        problem.pieces.push_back({length, count, {}});
    }
    return problem;
}

std::string AsPiecesFile(const CuttingInstance& instance) {
    // Keyed by the text, so here "36" and "36.0" stay separate lines, and "100" comes before "20".
    std::map<std::string, std::int64_t> counts;
    for (const std::string& piece : instance.pieces) {
        ++counts[piece];
    }
    std::string text = "длина;количество\n";
    for (const auto& [length, count] : counts) {
        text += length + ";" + std::to_string(count) + "\n";
    }
    return text;
}

} // namespace tarven::test
