// tarven-cut on the published instances of bench/cutting with their proven
// optima: every uniform instance solved to the optimum within the default
// time, and at least 18 of the 20 triplet instances; every plan checked.
#include "tests/cut/tool_run.h"
#include "tests/support/cutting_instances.h"
#include "tests/support/temp_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

using testing::IsEmpty;

// Bars of a plan that tarven-cut printed for the instance; −1 when it failed.
long BarsOfPlan(const CuttingInstance& instance) {
    const TempTree scratch;
    const auto pieces = scratch.write("pieces.csv", AsPiecesFile(instance));
    const ToolRun run = RunCutTool(
        {"--stock", instance.capacity, "--time", TARVEN_CUT_TIME, pieces.string()}, scratch.root());
    EXPECT_EQ(run.status, 0) << instance.name << ": " << run.err;
    const PrintedPlan plan = ReadPrintedPlan(run.out);
    std::map<std::string, long> wanted;
    for (const std::string& piece : instance.pieces) {
        std::string printed = piece;
        // The files write 36.6 and 25.0; the plan 36,6 and 25.
        if (printed.ends_with(".0")) {
            printed.resize(printed.size() - 2);
        }
        ++wanted[printed];
    }
    EXPECT_THAT(PrintedPlanFaults(plan, wanted, 0), IsEmpty()) << instance.name;
    return run.status == 0 ? static_cast<long>(plan.bars.size()) : -1;
}

std::filesystem::path InstanceFile(const char* name) {
    return std::filesystem::path(TARVEN_CUTTING_DIR) / name;
}

class Uniform : public testing::TestWithParam<CuttingInstance> {};

TEST_P(Uniform, ReachesTheProvenOptimum) {
    EXPECT_EQ(BarsOfPlan(GetParam()), GetParam().optimum);
}

INSTANTIATE_TEST_SUITE_P(Published, Uniform,
                         testing::ValuesIn(ReadCuttingInstances(InstanceFile("u120.txt"))),
                         [](const auto& row) { return row.param.name; });

TEST(Triplets, ReachTheProvenOptimumInAtLeast18Of20) {
    const auto instances = ReadCuttingInstances(InstanceFile("t60.txt"));
    ASSERT_EQ(instances.size(), 20U);
    int optimal = 0;
    for (const CuttingInstance& instance : instances) {
        const long bars = BarsOfPlan(instance);
        EXPECT_GE(bars, instance.optimum) << instance.name;
        optimal += bars == instance.optimum ? 1 : 0;
    }
    EXPECT_GE(optimal, 18);
}

} // namespace
} // namespace tarven::test
