// Cost of the window's start-up and of one size pick, against their bare parts.
#include "bench/min_max.h"
#include "tarven/catalogue/catalogue.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QApplication>
#include <QKeyEvent>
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

// The largest size list of the tree: the pipes' 1,458 sizes, picked by the
// category's row in the head list.
constexpr int PipeCategory = 15;
constexpr int PipeSizes = 1458;
const QString TypedPipe = QStringLiteral("108x3");

// Each character as a key pressed in the list, as the user types it.
void Type(QWidget* list, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(list, &key);
    }
}

// «108x3» typed in the pipes' size list: at each key the text typed so far
// compared with every entry, the tip while it names none or several, and
// the size picked at the end, its mass file read. Each round starts from the
// first size, the typing before it ended by a key in another list.
void BM_TypedSearch(benchmark::State& state) {
    FakeDesktopServices services(ShippedProgramDir());
    tarven::FrmMain window(services);
    auto* head = window.findChild<QListWidget*>(QStringLiteral("cmbfason"));
    auto* sizes = window.findChild<QListWidget*>(QStringLiteral("cmbFprofile"));
    auto* other = window.findChild<QListWidget*>(QStringLiteral("CmbList"));
    head->setCurrentRow(PipeCategory);
    if (sizes->count() != PipeSizes) {
        state.SkipWithError("the pipes' list is not the one measured");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        sizes->setCurrentRow(0);
        Type(other, QStringLiteral("x"));
        state.ResumeTiming();
        Type(sizes, TypedPipe);
    }
    if (sizes->currentItem()->text() != TypedPipe)
        state.SkipWithError("the typing picked another size");
}
BENCHMARK(BM_TypedSearch)->Apply(tarven::bench::ApplyMinMax)->Unit(benchmark::kMicrosecond);

// The same entries in a bare QListWidget, the same keys typed: Qt's own
// search, from the current entry on for the first that begins as typed.
void BM_BareKeyboardSearch(benchmark::State& state) {
    FakeDesktopServices services(ShippedProgramDir());
    tarven::FrmMain window(services);
    window.findChild<QListWidget*>(QStringLiteral("cmbfason"))->setCurrentRow(PipeCategory);
    const auto* sizes = window.findChild<QListWidget*>(QStringLiteral("cmbFprofile"));
    QListWidget bare;
    for (int row = 0; row < sizes->count(); ++row)
        bare.addItem(sizes->item(row)->text());
    if (bare.count() != PipeSizes) {
        state.SkipWithError("the pipes' list is not the one measured");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bare.setCurrentRow(0);
        bare.keyboardSearch({}); // the typing before it ended
        state.ResumeTiming();
        Type(&bare, TypedPipe);
    }
    if (bare.currentItem()->text() != TypedPipe)
        state.SkipWithError("the search found another size");
}
BENCHMARK(BM_BareKeyboardSearch)->Apply(tarven::bench::ApplyMinMax)->Unit(benchmark::kMicrosecond);

} // namespace
