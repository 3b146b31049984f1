// Benchmarks of one mass calculation, one calculation by mass and of writing a number text.
#include "tarven/calc/by_mass.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>

namespace {

using tarven::DecimalComma;
using tarven::Input;

void BM_CalculateMass_ShapedSection(benchmark::State& state) {
    tarven::InputTexts inputs;
    inputs[Input::SizePicked] = u"20П";
    inputs[Input::Length] = u"6,5";
    inputs[Input::UnitMass] = u"18,4";
    inputs[Input::Count] = u"12";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tarven::CalculateMass(tarven::Family::Section, inputs, DecimalComma));
    }
}
BENCHMARK(BM_CalculateMass_ShapedSection);

// With a piece size: the length, the per-tonne figures and the whole pieces.
void BM_CalculateByMass_SectionPieces(benchmark::State& state) {
    tarven::ByMassInputs inputs;
    inputs.unitMass = u"3,77";
    inputs.mass = u"2";
    inputs.massUnit = tarven::MassUnit::Tonne;
    inputs.piece[Input::Length] = u"11,7";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tarven::CalculateByMass(tarven::Family::Section, inputs, DecimalComma));
    }
}
BENCHMARK(BM_CalculateByMass_SectionPieces);

constexpr double WrittenValue = 1435.2;

void BM_NumberToText(benchmark::State& state) {
    double value = WrittenValue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(tarven::NumberToText(value, DecimalComma));
    }
}
BENCHMARK(BM_NumberToText);

// The floor: the 15-digit conversion alone, without the text around it.
void BM_ToCharsPrecision14(benchmark::State& state) {
    double value = WrittenValue;
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, 14);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToCharsPrecision14);

} // namespace

BENCHMARK_MAIN();
