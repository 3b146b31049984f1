// The index over every size of the shipped tree: its build against a bare read of the same
// files, and one search against a bare scan of the designations.
#include "tarven/catalogue/catalogue.h"
#include "tarven/catalogue/size_index.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ProgramDir = TARVEN_SHIPPED_PROGRAM_DIR;

// Every file the index reads: the head files and each list's names and masses.
std::vector<fs::path> TreeFiles() {
    std::vector<fs::path> files;
    for (const std::string_view head : tarven::HeadFiles)
        files.push_back(tarven::DataPath(ProgramDir, head));
    const auto add = [&files](auto const& rows) {
        for (const tarven::SizeFiles& row : rows) {
            files.push_back(tarven::DataPath(ProgramDir, row.NamesPath));
            files.push_back(tarven::DataPath(ProgramDir, row.MassPath));
        }
    };
    add(tarven::SectionFiles);
    add(tarven::CheckeredSheetFiles);
    add(tarven::BarFiles);
    files.push_back(tarven::DataPath(ProgramDir, tarven::ProfiledSheetFiles.MassPath));
    return files;
}

void BM_BareReadOfTheTree(benchmark::State& state) {
    const std::vector<fs::path> files = TreeFiles();
    for (auto _ : state) {
        for (const fs::path& path : files) {
            std::ifstream in(path, std::ios::binary);
            std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            benchmark::DoNotOptimize(bytes.data());
        }
    }
}
BENCHMARK(BM_BareReadOfTheTree)->Unit(benchmark::kMillisecond);

void BM_BuildSizeIndex(benchmark::State& state) {
    for (auto _ : state) {
        tarven::SizeIndex index = tarven::SizeIndex::Build(ProgramDir);
        if (!index.errors().empty()) {
            state.SkipWithError("the shipped tree did not read");
            break;
        }
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_BuildSizeIndex)->Unit(benchmark::kMillisecond);

const tarven::SizeIndex& Index() {
    static const tarven::SizeIndex index = tarven::SizeIndex::Build(ProgramDir);
    return index;
}

// The texts searched: an exact size, a designation in three standards, a
// series of every family, the worst case of a single digit, a category word,
// a class with a diameter, a size by dimensions only, and one that the
// catalogue has too.
const std::u16string_view Queries[] = {u"63x5",   u"20Б1",      u"16",          u"1",
                                       u"уголок", u"Ø12 А-III", u"труба 159x7", u"круг 47"};
constexpr int LastQuery = static_cast<int>(std::size(Queries)) - 1;

void BM_BareScanOfDesignations(benchmark::State& state) {
    const std::u16string_view query = Queries[state.range(0)];
    for (auto _ : state) {
        std::size_t equal = 0;
        for (const tarven::SizeEntry& entry : Index().entries())
            equal += entry.designation == query;
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_BareScanOfDesignations)
    ->ArgName("query")
    ->DenseRange(0, LastQuery)
    ->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State& state) {
    const std::u16string_view query = Queries[state.range(0)];
    for (auto _ : state) {
        tarven::SizeSearch found = Index().search(query);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Search)->ArgName("query")->DenseRange(0, LastQuery)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
