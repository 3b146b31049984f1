// Benchmarks of a bill of 10,000 items: adding one, the totals, saving and loading.
#include "bench/bare_split.h"
#include "bench/min_max.h"
#include "tarven/bill/bill.h"
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"
#include "tests/support/bill_of_many.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarven;

constexpr std::size_t ItemCount = 10'000;

// A calculation of the kind the window adds: twelve channels of six and a half metres.
Calculation ChannelCalculation(std::size_t i) {
    InputTexts inputs;
    inputs[Input::SizePicked] = u"20П";
    inputs[Input::UnitMass] = u"18,4";
    inputs[Input::Length] = i % 2 == 0 ? u"6,5" : u"11,75";
    inputs[Input::Count] = u"12";
    return CalculateMass(Family::Section, inputs, DecimalComma);
}

const Bill& TenThousand() {
    static const Bill bill = tarven::test::BillOfMany(ItemCount);
    return bill;
}

// From the window's calculation to the totals shown under the list.
void BM_AddOneItemWithTotals(benchmark::State& state) {
    Bill bill = TenThousand();
    (void)bill.totals();
    std::size_t added = 0;
    for (auto _ : state) {
        if (++added == 1'000) {
            state.PauseTiming();
            bill = TenThousand();
            (void)bill.totals();
            added = 0;
            state.ResumeTiming();
        }
        const Calculation calculation = ChannelCalculation(added);
        bill.Append(std::get<BillItem>(BillItem::FromCalculation(
            calculation, u"Швеллер с параллельными полками ГОСТ 8240-97")));
        benchmark::DoNotOptimize(bill.totals().all.Tonnes());
    }
}
BENCHMARK(BM_AddOneItemWithTotals)->Unit(benchmark::kMicrosecond);

void BM_AllTotalsComputedAnew(benchmark::State& state) {
    Bill bill = TenThousand();
    for (auto _ : state) {
        bill.Replace(0, bill[0]); // any change but appending has the totals computed anew
        const BillTotals& totals = bill.totals();
        for (const TotalGroup& group : totals.byProduct) {
            benchmark::DoNotOptimize(group.sum.Tonnes());
        }
        for (const TotalGroup& group : totals.bySteelGrade) {
            benchmark::DoNotOptimize(group.sum.Tonnes());
        }
        benchmark::DoNotOptimize(totals.all.Tonnes());
    }
}
BENCHMARK(BM_AllTotalsComputedAnew)->Unit(benchmark::kMillisecond);

void BM_SaveToString(benchmark::State& state) {
    const Bill& bill = TenThousand();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteBillFile(bill));
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(WriteBillFile(bill).size()));
}
BENCHMARK(BM_SaveToString)->Unit(benchmark::kMillisecond);

const std::filesystem::path& BenchFile() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "tarven_bench_bill.csv";
    return path;
}

void WriteFile(const std::string& bytes) {
    std::ofstream out(BenchFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void BM_SaveToFile(benchmark::State& state) {
    const Bill& bill = TenThousand();
    for (auto _ : state) {
        WriteFile(WriteBillFile(bill));
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

// The floor for saving: the same bytes, ready made, through a bare std::ofstream.
void BM_SameBytesThroughBareOfstream(benchmark::State& state) {
    const std::string bytes = WriteBillFile(TenThousand());
    for (auto _ : state) {
        WriteFile(bytes);
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_SameBytesThroughBareOfstream)->Unit(benchmark::kMillisecond);

// The file of a bill of `items` items, made once.
const std::string& FileOfMany(std::int64_t items) {
    static std::map<std::int64_t, std::string> files;
    auto [it, made] = files.try_emplace(items);
    if (made)
        it->second = WriteBillFile(tarven::test::BillOfMany(static_cast<std::size_t>(items)));
    return it->second;
}

void BM_LoadWithRecalculation(benchmark::State& state) {
    const std::string& bytes = FileOfMany(state.range(0));
    for (auto _ : state) {
        auto loaded = ReadBillFile(bytes);
        benchmark::DoNotOptimize(std::get<LoadedBill>(loaded).bill.totals().all.Tonnes());
    }
}
BENCHMARK(BM_LoadWithRecalculation)
    ->Apply(tarven::bench::ApplyMinMax)
    ->ArgName("items")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

// The floor for loading: the same bytes split into lines and their fields, as
// views of the bytes, with nothing decoded, checked or calculated.
void BM_BareReadAndSplit(benchmark::State& state) {
    const std::string& bytes = FileOfMany(state.range(0));
    for (auto _ : state) {
        const tarven::bench::BareFields split = tarven::bench::SplitIntoFields(bytes);
        benchmark::DoNotOptimize(split.fields.data());
        benchmark::DoNotOptimize(split.lines.data());
    }
}
BENCHMARK(BM_BareReadAndSplit)
    ->Apply(tarven::bench::ApplyMinMax)
    ->ArgName("items")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
