// Benchmarks of one mass calculation, one calculation by mass and of writing a number text.
#include "bench/min_max.h"
#include "tarven/calc/by_mass.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <string>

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
BENCHMARK(BM_CalculateMass_ShapedSection)->Apply(tarven::bench::ApplyMinMax);

// The floor of a calculation: the same two numbers and count parsed from
// their texts, multiplied, rounded to thousandths and written back.
void BM_BareParseMultiplyRoundToChars(benchmark::State& state) {
    const std::array<std::u16string, 3> texts{u"18,4", u"6,5", u"12"};
    std::array<char, 32> out{};
    for (auto _ : state) {
        std::array<double, 3> values{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::array<char, 32> bytes{};
            std::size_t n = 0;
            for (const char16_t c : texts[i])
                bytes[n++] = c == u',' ? '.' : static_cast<char>(c);
            std::from_chars(bytes.data(), bytes.data() + n, values[i]);
        }
        const double element = std::round(values[0] * values[1] * 1000.0) / 1000.0;
        benchmark::DoNotOptimize(std::to_chars(out.data(), out.data() + out.size(), element).ptr);
        benchmark::DoNotOptimize(
            std::to_chars(out.data(), out.data() + out.size(), element * values[2]).ptr);
    }
}
BENCHMARK(BM_BareParseMultiplyRoundToChars)->Apply(tarven::bench::ApplyMinMax);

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
BENCHMARK(BM_CalculateByMass_SectionPieces)->Apply(tarven::bench::ApplyMinMax);

constexpr double WrittenValue = 1435.2;

void BM_NumberToText(benchmark::State& state) {
    double value = WrittenValue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(tarven::NumberToText(value, DecimalComma));
    }
}
BENCHMARK(BM_NumberToText)->Apply(tarven::bench::ApplyMinMax);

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
BENCHMARK(BM_ToCharsPrecision14)->Apply(tarven::bench::ApplyMinMax);

} // namespace

BENCHMARK_MAIN();
