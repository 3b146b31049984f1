/*
 * Runs the tool through the shell with its output sent to files, then reads the printed plan back
 * and checks it without using the solver. A test passes the captured stdout to the reader, and the
 * parsed bars to the checker together with the pieces and kerf it asked for. Faults come back as
 * sentences, so an empty list means the plan holds.
 */
#include "tests/cut/tool_run.h"

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace tarven::test {

namespace {

// Within single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

// A file that cannot be opened gives an empty string, not an error.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');) {
        fields.push_back(field);
    }
    return fields;
}

// Accepts 36,6 and 36.6 alike; text that does not begin with a number makes std::stod throw.
double Number(std::string text) {
    for (char& c : text) {
        c = c == ',' ? '.' : c;
    }
    return std::stod(text);
}

} // namespace

ToolRun RunCutTool(const std::vector<std::string>& arguments,
                   const std::filesystem::path& scratch) {
    std::string command = Quoted(TARVEN_CUT_TOOL);
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    const auto out = scratch / "out.txt";
    const auto err = scratch / "err.txt";
    command += " >";
    command += Quoted(out.string());
    command += " 2>";
    command += Quoted(err.string());
    // Waits for the command to end, so both files are complete when read below. The result is a
    // wait status that must be unpacked; −1 stands for no normal exit.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
}

PrintedPlan ReadPrintedPlan(const std::string& out) {
    PrintedPlan plan;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Итого: ")) {
            plan.summary = line;
            continue;
        }
        std::vector<double> bar;
        for (const std::string& field : Fields(line)) {
            bar.push_back(Number(field));
        }
        plan.bars.push_back(bar);
    }
    return plan;
}

std::vector<std::string> PrintedPlanFaults(const PrintedPlan& plan,
                                           const std::map<std::string, long>& pieces, double kerf) {
    std::vector<std::string> faults;
    std::map<double, long> wanted;
    for (const auto& [length, count] : pieces) {
        wanted[Number(length)] += count;
    }
    std::map<double, long> cut;
    for (std::size_t b = 0; b < plan.bars.size(); ++b) {
        const std::vector<double>& bar = plan.bars[b];
        // Also guards the subtraction below, which is unsigned and would wrap around for fewer
        // than two fields.
        if (bar.size() < 2) {
            faults.push_back("bar " + std::to_string(b) + " has no pieces");
            continue;
        }
        // The first field is the stock, so n pieces are n + 1 fields with n − 1 kerfs between
        // them: seven fields at kerf 3 give 5 × 3 = 15.
        double used = kerf * static_cast<double>(bar.size() - 2);
        for (std::size_t i = 1; i < bar.size(); ++i) {
            used += bar[i];
            ++cut[bar[i]];
        }
        // The tolerance absorbs rounding, as lengths such as 36,6 have no exact binary form.
        if (used > bar[0] + 1e-9) {
            faults.push_back("bar " + std::to_string(b) + " holds " + std::to_string(used) +
                             " in " + std::to_string(bar[0]));
        }
    }
    if (cut != wanted) {
        faults.push_back("the pieces cut are not the pieces wanted");
    }
    if (plan.summary.empty()) {
        faults.push_back("no summary line");
    }
    return faults;
}

} // namespace tarven::test
