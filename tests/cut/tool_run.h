// TARVEN tests: tarven-cut run as a user runs it, and its printed plan checked.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarven::test {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// tarven-cut with these arguments; the output is kept in `scratch`.
ToolRun RunCutTool(const std::vector<std::string>& arguments, const std::filesystem::path& scratch);

// The printed plan read back: the bar lines "stock;piece;…" and the summary line.
struct PrintedPlan {
    std::vector<std::vector<double>> bars; // stock length first, then the pieces
    std::string summary;
};
PrintedPlan ReadPrintedPlan(const std::string& out);

// What is wrong with a printed plan for these pieces (length as printed → count):
// every piece printed its count of times, no bar over its length with the kerfs.
std::vector<std::string> PrintedPlanFaults(const PrintedPlan& plan,
                                           const std::map<std::string, long>& pieces, double kerf);

} // namespace tarven::test
