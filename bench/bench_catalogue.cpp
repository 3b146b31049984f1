// Cost of reading the largest data files, against a bare read of their bytes.
#include "bench/min_max.h"
#include "tarven/catalogue/line_list.h"
#include "tests/support/temp_tree.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The two kinds of large file: size designations, whose entries are longer
// than a short string holds, and unit masses, whose entries are short.
constexpr std::array<std::string_view, 2> RelativePaths{"\\DATA\\names.txt", "\\DATA\\mass.txt"};
// Indexed by the same kind number as RelativePaths, so both arrays and the writes in BenchTree
// must keep one order: 0 for names, 1 for masses.
constexpr std::array<const char*, 2> FileNames{"names.txt", "mass.txt"};

// A program directory holding one file of each kind, MaxLines lines long.
class BenchTree {
public:
    BenchTree() {
        std::string names;
        std::string masses;
        // "Уголок 63x63x" in Windows-1251, then a running number.
        const std::string stem = "\xD3\xE3\xEE\xEB\xEE\xEA 63x63x";
        for (int i = 1; i <= tarven::MaxLines; ++i) {
            names += stem + std::to_string(i) + "\r\n";
            // The remainders keep each line short however far i runs: i = 1234 gives "34,234", and
            // i = 1000 gives "0,0".
            masses += std::to_string(i % 100) + ',' + std::to_string(i % 1000) + "\r\n";
        }
        files_[0] = tree_.write(RelativePaths[0], names);
        files_[1] = tree_.write(RelativePaths[1], masses);
    }

    const fs::path& root() const { return tree_.root(); }
    const fs::path& file(std::int64_t kind) const { return files_[static_cast<std::size_t>(kind)]; }

private:
    tarven::test::TempTree tree_;
    std::array<fs::path, 2> files_;
};

// The tree is built on the first call and shared from then on. Both benchmarks call this before
// their loops, so writing the files stays off the clock.
const BenchTree& Tree() {
    static const BenchTree tree;
    return tree;
}

// Each pass opens the file, asks its size and allocates a new buffer, so those costs count in the
// baseline along with the read itself.
void BM_PlainRead(benchmark::State& state) {
    const fs::path path = Tree().file(state.range(0));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_PlainRead)->Apply(tarven::bench::ApplyMinMax)->ArgName("kind")->Arg(0)->Arg(1);

void BM_ReadLineList(benchmark::State& state) {
    const fs::path& root = Tree().root();
    const std::string_view relative = RelativePaths[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        auto list = tarven::ReadLineList(root, relative);
        // A failed read or a wrong number of lines ends the run with an error, so a fast but
        // incomplete read can't pass for a result. RatioReporter leaves out runs marked this way.
        if (!std::holds_alternative<tarven::LineList>(list) ||
            std::get<tarven::LineList>(list).size() != static_cast<std::size_t>(tarven::MaxLines)) {
            state.SkipWithError("the benchmark file did not read as expected");
            break;
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(Tree().file(state.range(0)))));
}
BENCHMARK(BM_ReadLineList)->Apply(tarven::bench::ApplyMinMax)->ArgName("kind")->Arg(0)->Arg(1);

// Prints the usual table, then how many plain reads one ReadLineList costs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps the real time per iteration under the run's full name. With repeated runs of one name
    // the last one replaces the earlier, and aggregate rows such as means are passed over.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    // The lookup needs the exact registered names, argument label included, such as
    // "BM_PlainRead/kind:0". A kind lacking either time, say because a filter left it out, prints
    // nothing. The two times are divided as they stand, so both benchmarks must report in the same
    // time unit.
    void PrintRatios() const {
        for (const auto* kind : {"kind:0", "kind:1"}) {
            const auto plain = perIteration_.find(std::string("BM_PlainRead/") + kind);
            const auto lines = perIteration_.find(std::string("BM_ReadLineList/") + kind);
            if (plain == perIteration_.end() || lines == perIteration_.end() || plain->second <= 0)
                continue;
            // The character at index 5 is the digit after "kind:", so "kind:1" picks FileNames[1],
            // mass.txt.
            std::printf("ReadLineList / plain read, %s (%s): %.2f\n", kind,
                        FileNames[kind[5] - '0'], lines->second / plain->second);
        }
    }

private:
    std::map<std::string, double> perIteration_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's own flags out of argv, so whatever is left is a
    // mistake and stops the program before the files are made.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
