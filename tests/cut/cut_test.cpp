// Cutting plans of small lists whose optimum is proved by hand in each case.
#include "tarven/cut/cutting.h"
#include "tarven/cut/plan_text.h"
#include "tests/support/cutting_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarven::cut {
namespace {

using testing::IsEmpty;

Stock Bars(Length length, std::optional<std::int64_t> available = {},
           std::optional<std::int64_t> price = {}) {
    return {length, available, price};
}

struct OptimumCase {
    const char* name;
    Problem problem;
    std::int64_t optimum; // in the plan's objective
    Objective objective;
};

// Each optimum beside its proof: a plan of that value exists, and no plan is better.
const OptimumCase OptimumCases[] = {
    // A piece as long as the bar needs no cut at all, kerf or not.
    {"PieceEqualToStock", {{{12000, 3, ""}}, {Bars(12000)}, 5, 0}, 3, Objective::Bars},
    // 500 + 500 fills 1000 with no cut left to make; with a kerf between them 1001 does not fit.
    {"TwoHalvesWithoutKerf", {{{500, 2, ""}}, {Bars(1000)}, 0, 0}, 1, Objective::Bars},
    {"TwoHalvesWithKerf", {{{500, 2, ""}}, {Bars(1000)}, 1, 0}, 2, Objective::Bars},
    // 3 × 332 + 2 kerfs of 2 = 1000: the last piece ends at the bar's end, no third cut.
    {"LastPieceAtTheEnd", {{{332, 3, ""}}, {Bars(1000)}, 2, 0}, 1, Objective::Bars},
    // 3 × 333 + 2 × 2 = 1003 > 1000: two bars.
    {"KerfPushesPastTheEnd", {{{333, 3, ""}}, {Bars(1000)}, 2, 0}, 2, Objective::Bars},
    // Sizes 60 50 40 30 20 make 200: {60, 40} and {50, 30, 20} fill two bars of 100.
    {"TwoFullBars",
     {{{60, 1, ""}, {50, 1, ""}, {40, 1, ""}, {30, 1, ""}, {20, 1, ""}}, {Bars(100)}, 0, 0},
     2,
     Objective::Bars},
    // Every pair of 51 exceeds 100: one bar each, though the pieces make 1,53 bars.
    {"NoTwoFit", {{{51, 3, ""}}, {Bars(100)}, 0, 0}, 3, Objective::Bars},
    // Triplets 45+30+25 fill each bar exactly; the 9 pieces make exactly 3 bars.
    {"ExactTriplets",
     {{{45, 3, ""}, {30, 3, ""}, {25, 3, ""}}, {Bars(100)}, 0, 0},
     3,
     Objective::Bars},
    // 3 × 5000 = 15000 needs at least 15000 mm in bars of 6000 and 12000; bought
    // lengths are multiples of 6000, so 18000 (12000 with two pieces and a 6000).
    {"TwoStockLengths",
     {{{5000, 3, ""}}, {Bars(6000), Bars(12000)}, 0, 0},
     18000,
     Objective::BoughtLength},
    // One 5000 fits the 6000 bar: nothing longer is bought.
    {"ShortStockSuffices",
     {{{5000, 1, ""}}, {Bars(12000), Bars(6000)}, 0, 0},
     6000,
     Objective::BoughtLength},
    // Only one 12000 (3 pieces of 4000); the other two go into 6000 bars each:
    // 24000. Less than 24000 is no multiple of 6000 that holds 20000 of pieces.
    {"LimitedLongStock",
     {{{4000, 5, ""}}, {Bars(12000, 1), Bars(6000)}, 0, 0},
     24000,
     Objective::BoughtLength},
    // Priced: a 12000 bar for 1000 holds both 5000s, two 6000 bars cost 1200.
    {"CheapestByPrice",
     {{{5000, 2, ""}}, {Bars(12000, {}, 1000), Bars(6000, {}, 600)}, 0, 0},
     1000,
     Objective::Price},
    // One piece: the 6000 bar for 600 is cheaper than the 12000 for 1000.
    {"CheapestOneBar",
     {{{5000, 1, ""}}, {Bars(12000, {}, 1000), Bars(6000, {}, 600)}, 0, 0},
     600,
     Objective::Price},
    // The angles of the list example, kerf 3: 24 × 1200 + 8 × 2700 = 50400 is
    // more than four bars of 12000; five do: twice 3 × 2700 + 3 × 1200, once
    // 2 × 2700 + 5 × 1200, then 9 and 4 of 1200 (ten would need 12027).
    {"AnglesOfTheExample",
     {{{1200, 24, ""}, {2700, 8, ""}}, {Bars(12000)}, 3, 500},
     5,
     Objective::Bars},
};

class Optimum : public testing::TestWithParam<OptimumCase> {};

TEST_P(Optimum, IsFoundAndProved) {
    const OptimumCase& c = GetParam();
    const CutOutcome outcome = Solve(c.problem);
    ASSERT_TRUE(std::holds_alternative<Plan>(outcome)) << std::get<CutError>(outcome).text;
    const Plan& plan = std::get<Plan>(outcome);
    EXPECT_THAT(test::PlanFaults(c.problem, plan), IsEmpty());
    EXPECT_EQ(plan.objective, c.objective);
    EXPECT_EQ(plan.value, c.optimum);
    EXPECT_EQ(plan.lowerBound, c.optimum);
    EXPECT_FALSE(plan.stopped);
}

INSTANTIATE_TEST_SUITE_P(Cut, Optimum, testing::ValuesIn(OptimumCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Offcut, IsUsableFromTheShortestUsableLengthOnAndScrapBelow) {
    // 2 × 2000 with a kerf of 5 in 6000: 6000 − 4000 − 2 × 5 = 1990 left.
    struct Case {
        Length shortest;
        bool usable;
    };
    for (const Case c : {Case{500, true}, Case{1990, true}, Case{1991, false}, Case{0, false}}) {
        const Problem problem{{{2000, 2, ""}}, {Bars(6000)}, 5, c.shortest};
        const Plan plan = std::get<Plan>(Solve(problem));
        EXPECT_THAT(test::PlanFaults(problem, plan), IsEmpty());
        ASSERT_EQ(plan.bars.size(), 1U);
        EXPECT_EQ(plan.bars[0].offcut, 1990);
        EXPECT_EQ(plan.bars[0].offcutUsable, c.usable) << c.shortest;
        EXPECT_EQ(plan.scrap, c.usable ? 10 : 2000);
    }
}

TEST(Offcut, ARestShorterThanTheKerfIsCutOffWhole) {
    // 2 × 498 + one kerf of 3 = 999 in 1000: the end cut takes the last 1 mm.
    const Problem problem{{{498, 2, ""}}, {Bars(1000)}, 3, 0};
    const Plan plan = std::get<Plan>(Solve(problem));
    EXPECT_THAT(test::PlanFaults(problem, plan), IsEmpty());
    ASSERT_EQ(plan.bars.size(), 1U);
    EXPECT_EQ(plan.bars[0].offcut, 0);
}

TEST(Pieces, AreCutLongestFirstAndEachNamedOnce) {
    const Problem problem{{{1200, 2, "a"}, {2700, 1, "b"}, {1200, 1, "c"}}, {Bars(7000)}, 3, 0};
    const Plan plan = std::get<Plan>(Solve(problem));
    EXPECT_THAT(test::PlanFaults(problem, plan), IsEmpty());
    ASSERT_EQ(plan.bars.size(), 1U);
    ASSERT_EQ(plan.bars[0].pieces.size(), 4U);
    EXPECT_EQ(plan.bars[0].pieces[0], 1U);
}

struct ErrorCase {
    const char* name;
    Problem problem;
    CutErrorKind kind;
    std::optional<std::size_t> piece;
    const char* text;
};

const ErrorCase ErrorCases[] = {
    {"PieceTooLong",
     {{{6000, 1, "a"}, {12001, 2, "деталь 12001 мм"}}, {Bars(6000), Bars(12000)}, 3, 0},
     CutErrorKind::PieceTooLong,
     1,
     "деталь 12001 мм длиннее любого прутка"},
    {"ZeroLength",
     {{{0, 1, "деталь 0 мм"}}, {Bars(6000)}, 0, 0},
     CutErrorKind::BadInput,
     0,
     "деталь 0 мм: длина и количество должны быть больше нуля"},
    {"NoStock", {{{100, 1, ""}}, {}, 0, 0}, CutErrorKind::BadInput, {}, "Не задана длина прутка"},
    // Two bars of 12000 hold two of the 11000; the third fits no 6000.
    {"StockRunsOut",
     {{{11000, 3, ""}}, {Bars(12000, 2), Bars(6000)}, 0, 0},
     CutErrorKind::NotEnoughStock,
     {},
     "Прутков на складе не хватает на все детали"},
};

class Refusal : public testing::TestWithParam<ErrorCase> {};

TEST_P(Refusal, NamesWhatIsWrong) {
    const ErrorCase& c = GetParam();
    const CutOutcome outcome = Solve(c.problem);
    ASSERT_TRUE(std::holds_alternative<CutError>(outcome));
    const CutError& error = std::get<CutError>(outcome);
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_EQ(error.piece, c.piece);
    EXPECT_EQ(error.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Cut, Refusal, testing::ValuesIn(ErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Cancel, StopsTheSolve) {
    std::atomic<bool> cancel = true;
    Settings settings;
    settings.cancel = &cancel;
    const CutOutcome outcome =
        Solve({{{45, 3, ""}, {30, 3, ""}, {25, 3, ""}}, {Bars(100)}, 0, 0}, settings);
    ASSERT_TRUE(std::holds_alternative<CutError>(outcome));
    EXPECT_EQ(std::get<CutError>(outcome).kind, CutErrorKind::Cancelled);
}

TEST(Wording, CountsBarsAndGaps) {
    EXPECT_EQ(BarsText(1), "1 пруток");
    EXPECT_EQ(BarsText(3), "3 прутка");
    EXPECT_EQ(BarsText(12), "12 прутков");
    EXPECT_EQ(BarsText(21), "21 пруток");
    EXPECT_EQ(BarsText(111), "111 прутков");
    EXPECT_EQ(LengthText(366, 1), "36,6");
    EXPECT_EQ(LengthText(1000, 1), "100");
    EXPECT_EQ(LengthText(12005, 3), "12,005");
    Plan plan;
    plan.value = 50;
    plan.lowerBound = 50;
    EXPECT_EQ(GapText(plan, {}), "оптимально");
    plan.value = 52;
    EXPECT_EQ(GapText(plan, {}), "не хуже оптимума на 2 прутка");
    plan.objective = Objective::BoughtLength;
    plan.value = 50300;
    EXPECT_EQ(GapText(plan, {1, 2}), "не хуже оптимума на 5025 мм");
}

} // namespace
} // namespace tarven::cut
