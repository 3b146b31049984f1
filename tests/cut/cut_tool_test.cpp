// tarven-cut from the command line: its plans, its summary line, its refusals.
#include "tests/cut/tool_run.h"
#include "tests/support/temp_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// One run of the tool that must succeed. `wanted` maps each length to its count and is compared by
// value, while `summary` is compared as text, character for character.
struct PlanCase {
    const char* name;
    std::vector<std::string> options;
    const char* pieces; // the pieces file
    std::map<std::string, long> wanted;
    // Repeats the value given to --kerf in `options`, because the plan check never sees the
    // command line; 0 goes with rows that leave the option out. The two must be changed together.
    double kerf;
    const char* summary;
};

// The summaries can be worked out by hand. AnglesWithKerf buys 5 × 12000 = 60000 and uses 50400,
// so 9600 or 16 % is lost; without --offcut no rest counts as usable. TwoStockLengthsWithOffcut
// leaves 6000 − 5000 − 5 = 995, which is above 500 and so kept, and only the kerf is lost: 5 of
// 6000, printed as 0,1 %.
const PlanCase PlanCases[] = {
    {"AnglesWithKerf",
     {"--stock", "12000", "--kerf", "3"},
     "длина;количество\n1200;24\n2700;8\n",
     {{"1200", 24}, {"2700", 8}},
     3,
     "Итого: 5 прутков; куплено 60000 мм; детали 50400 мм; деловые остатки 0 мм; отход 16 %; "
     "оптимально; нижняя граница 5"},
    // Decimal commas and points alike; the plan prints what was typed, with a comma.
    {"DecimalLengths",
     {"--stock", "100,0"},
     "45.5;2\n30,5;2\n24;2\n",
     {{"45,5", 2}, {"30,5", 2}, {"24", 2}},
     0,
     "Итого: 2 прутка; куплено 200 мм; детали 200 мм; деловые остатки 0 мм; отход 0 %; "
     "оптимально; нижняя граница 2"},
    // Two stock lengths: the shortest bought length; one 6000 holds the one piece.
    {"TwoStockLengthsWithOffcut",
     {"--stock=12000", "--stock", "6000", "--offcut", "500", "--kerf", "5"},
     "5000;1\n",
     {{"5000", 1}},
     5,
     "Итого: 1 пруток (6000 мм × 1); куплено 6000 мм; детали 5000 мм; деловые остатки 995 мм; "
     "отход 0,1 %; оптимально; нижняя граница 6000 мм"},
    // One 12000 in stock (three pieces), the rest on 6000 bars.
    {"LimitedStock",
     {"--stock", "12000:1", "--stock", "6000"},
     "4000;5\n",
     {{"4000", 5}},
     0,
     "Итого: 3 прутка (12000 мм × 1, 6000 мм × 2); куплено 24000 мм; детали 20000 мм; деловые "
     "остатки 0 мм; отход 16,7 %; оптимально; нижняя граница 24000 мм"},
};

class ToolPlan : public testing::TestWithParam<PlanCase> {};

TEST_P(ToolPlan, PrintsEveryBarAndTheSummary) {
    const PlanCase& c = GetParam();
    const TempTree scratch;
    std::vector<std::string> arguments = c.options;
    // The pieces file goes last, after the options, and lies in the same scratch directory that
    // receives the tool's output.
    arguments.push_back(scratch.write("pieces.csv", c.pieces).string());
    const ToolRun run = RunCutTool(arguments, scratch.root());
    // A failed run has to end the test here: reading back a line that is not numbers would throw
    // and hide the tool's own message.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const PrintedPlan plan = ReadPrintedPlan(run.out);
    // The bars are checked by rule and not against a fixed text, so another plan that is just as
    // good still passes; only the summary is pinned.
    EXPECT_THAT(PrintedPlanFaults(plan, c.wanted, c.kerf), IsEmpty()) << run.out;
    EXPECT_EQ(plan.summary, c.summary);
}

// The row's name becomes part of the test's name, so it must be unique within the table and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(CutTool, ToolPlan, testing::ValuesIn(PlanCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ToolPlan, WritesLengthsAsTyped) {
    const TempTree scratch;
    const ToolRun run =
        RunCutTool({"--stock", "100", scratch.write("p.csv", "36,6;1\n").string()}, scratch.root());
    ASSERT_EQ(run.status, 0) << run.err;
    // Compares the text itself, since the plan check turns lengths into numbers and would not
    // notice 36,6 printed as 36,60.
    EXPECT_THAT(run.out, testing::StartsWith("100;36,6\n"));
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> options;
    const char* pieces; // nullptr: no pieces file given
    const char* message;
};

const RefusalCase RefusalCases[] = {
    {"PieceTooLong",
     {"--stock", "12000", "--stock", "6000"},
     "1200;2\n13000;1\n",
     "pieces.csv, строка 2: деталь 13000 мм длиннее любого прутка"},
    {"BadLength",
     {"--stock", "12000"},
     "длина;количество\n1200;2\n12o0;1\n",
     "pieces.csv, строка 3: длина «12o0» не число миллиметров"},
    {"BadCount", {"--stock", "12000"}, "1200;два\n", "pieces.csv, строка 1: количество «два»"},
    {"NoCount", {"--stock", "12000"}, "1200\n", "pieces.csv, строка 1: нет количества"},
    {"ZeroLength", {"--stock", "12000"}, "0;1\n", "pieces.csv, строка 1: длина должна быть"},
    {"Empty", {"--stock", "12000"}, "длина;количество\n", "pieces.csv: нет ни одной детали"},
    {"NoStock", {}, "1200;1\n", "не задана длина прутка"},
    {"BadStock", {"--stock", "12 м"}, "1200;1\n", "--stock 12 м: нужна длина прутка"},
    {"BadTime", {"--stock", "12000", "--time", "0"}, "1200;1\n", "--time 0: нужно время"},
    {"UnknownOption", {"--stock", "12000", "--saw", "3"}, "1200;1\n", "неизвестный параметр --saw"},
    {"NoFile", {"--stock", "12000"}, nullptr, "не указан файл деталей"},
    {"StockRunsOut", {"--stock", "12000:1"}, "7000;2\n", "Прутков на складе не хватает"},
};

class ToolRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ToolRefusal, ExitsWithOneAndSaysWhy) {
    const RefusalCase& c = GetParam();
    const TempTree scratch;
    std::vector<std::string> arguments = c.options;
    // Without a file no argument is added at all, which is different from a file that is empty.
    if (c.pieces != nullptr) {
        arguments.push_back(scratch.write("pieces.csv", c.pieces).string());
    }
    const ToolRun run = RunCutTool(arguments, scratch.root());
    EXPECT_EQ(run.status, 1);
    // A refusal must leave stdout empty, so that no partial plan can be taken for a result.
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(c.message));
}

INSTANTIATE_TEST_SUITE_P(CutTool, ToolRefusal, testing::ValuesIn(RefusalCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tarven::test
