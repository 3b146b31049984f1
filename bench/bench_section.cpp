// The section's data in the main window and the window «Характеристики сечения»: a size
// pick and a category pick on the shipped tree against the same tree without the section
// files, and the window opened against an empty window shown.
#include "tarven/catalogue/size_data.h"
#include "tarven/catalogue/size_data_files.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tarven/ui/section/section_window.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QListWidget>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using tarven::test::FakeDesktopServices;
using tarven::test::ShippedProgramDir;

// A copy of the shipped tree without the surfaces, dimensions and properties.
const fs::path& TreeWithoutSectionFiles() {
    static const fs::path dir = [] {
        const fs::path copy = fs::temp_directory_path() / "tarven-bench-without-section-files";
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(ShippedProgramDir() / "DATA", copy / "DATA", fs::copy_options::recursive);
        for (const auto& rows : {std::span<const tarven::SizeDataFiles>(tarven::SectionDataFiles),
                                 std::span<const tarven::SizeDataFiles>(tarven::BarDataFiles)}) {
            for (const tarven::SizeDataFiles& row : rows) {
                for (const std::string_view path :
                     {row.SurfacePath, row.DimensionsPath, row.PropertiesPath}) {
                    if (!path.empty())
                        fs::remove(tarven::SpelledDataPath(copy, path));
                }
            }
        }
        return copy;
    }();
    return dir;
}

fs::path TreeOf(const benchmark::State& state) {
    return state.range(0) ? ShippedProgramDir() : TreeWithoutSectionFiles();
}

// Two sizes of the equal angles by turns: the selection, the unit mass and its surface.
void BM_SizePick(benchmark::State& state) {
    FakeDesktopServices services(TreeOf(state));
    tarven::FrmMain window(services);
    window.findChild<QListWidget*>(QStringLiteral("cmbfason"))->setCurrentRow(0);
    auto* sizes = window.findChild<QListWidget*>(QStringLiteral("cmbFprofile"));
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        sizes->setCurrentRow(row);
    }
}
BENCHMARK(BM_SizePick)->ArgName("section_files")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Two categories by turns: the size list filled, and the section files read with it.
void BM_CategoryPick(benchmark::State& state) {
    FakeDesktopServices services(TreeOf(state));
    tarven::FrmMain window(services);
    auto* heads = window.findChild<QListWidget*>(QStringLiteral("cmbfason"));
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        heads->setCurrentRow(row);
    }
}
BENCHMARK(BM_CategoryPick)->ArgName("section_files")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

tarven::SectionFacts AngleFacts() {
    const tarven::SizeData data =
        tarven::ReadSizeData(ShippedProgramDir(), tarven::Family::Section, 0, 89);
    constexpr std::size_t Line = 25; // 63x63x5
    return {tarven::Family::Section,   QStringLiteral("Уголок равнополочный ГОСТ 8509-93"),
            QStringLiteral("63x63x5"), QStringLiteral("4,81"),
            QStringLiteral("0,247"),   false,
            data.dimensions.at(Line),  data.properties.at(Line)};
}

// The window made, filled, shown and painted once, as «Характеристики сечения…» opens it.
void BM_SectionWindowOpens(benchmark::State& state) {
    FakeDesktopServices services(ShippedProgramDir());
    const tarven::SectionFacts facts = AngleFacts();
    for (auto _ : state) {
        tarven::SectionWindow window(services, nullptr);
        window.follow(facts);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_SectionWindowOpens)->Unit(benchmark::kMillisecond);

// The floor: a window of the same size with nothing in it, shown and painted.
void BM_EmptyWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window(nullptr, Qt::Window);
        window.resize(window.fontMetrics().height() * 52, window.fontMetrics().height() * 34);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond);

} // namespace
