// Cost of the window's start-up and of one size pick, against their bare parts.
#include "bench/min_max.h"
#include "tarven/catalogue/catalogue.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QListWidget>
#include <QMainWindow>
#include <benchmark/benchmark.h>

namespace {

using tarven::test::FakeDesktopServices;
using tarven::test::ShippedProgramDir;

void BM_EmptyMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_EmptyMainWindow)->Apply(tarven::bench::ApplyMinMax)->Unit(benchmark::kMicrosecond);

// Construction includes the load: controls, menus and the three head lists.
void BM_FrmMainStartUp(benchmark::State& state) {
    FakeDesktopServices services(ShippedProgramDir());
    for (auto _ : state) {
        tarven::FrmMain window(services);
        benchmark::DoNotOptimize(&window);
    }
    if (!services.messages.empty())
        state.SkipWithError("the data tree gave catalogue messages");
}
BENCHMARK(BM_FrmMainStartUp)->Apply(tarven::bench::ApplyMinMax)->Unit(benchmark::kMicrosecond);

// The first category's mass file, read whole as one size pick reads it.
void BM_ReadMassFile(benchmark::State& state) {
    const std::filesystem::path dir = ShippedProgramDir();
    for (auto _ : state)
        benchmark::DoNotOptimize(tarven::ReadLineList(dir, tarven::SectionFiles[0].MassPath));
}
BENCHMARK(BM_ReadMassFile)->Apply(tarven::bench::ApplyMinMax)->Unit(benchmark::kMicrosecond);

// A size pick in the first category: the selection change, the mass file
// read, the lookup of the line and the write into the unit-mass box.
void BM_SizePick(benchmark::State& state) {
    FakeDesktopServices services(ShippedProgramDir());
    tarven::FrmMain window(services);
    auto* head = window.findChild<QListWidget*>(QStringLiteral("cmbfason"));
    auto* sizes = window.findChild<QListWidget*>(QStringLiteral("cmbFprofile"));
    head->setCurrentRow(0);
    if (sizes->count() < 2) {
        state.SkipWithError("the first category has fewer than two sizes");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        sizes->setCurrentRow(row);
    }
    if (!services.messages.empty())
        state.SkipWithError("the data tree gave catalogue messages");
}
BENCHMARK(BM_SizePick)->Apply(tarven::bench::ApplyMinMax)->Unit(benchmark::kMicrosecond);

} // namespace
