// Many rows deleted from the list window and brought back by «Отменить»: all the
// rows of a list (Ctrl+A, Delete) and every other row, against the same rows
// taken out of a bare vector of the items.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tests/support/bill_of_many.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace {

using tarven::BillWindow;
using tarven::test::FakeDesktopServices;

const tarven::Bill& ListOf(std::size_t count) {
    static std::map<std::size_t, tarven::Bill> bills;
    auto [at, made] = bills.try_emplace(count);
    if (made)
        at->second = tarven::test::BillOfMany(count);
    return at->second;
}

// The list window over a working list of `count` items.
class Window {
public:
    explicit Window(std::size_t count) : services(tarven::test::ShippedProgramDir()) {
        std::filesystem::create_directories(services.userDataDirectory());
        std::ofstream(services.userDataDirectory() / "bill.csv", std::ios::binary)
            << tarven::WriteBillFile(ListOf(count));
        window.emplace(services);
        window->showList(false);
        QCoreApplication::processEvents();
        table = window->findChild<QTableView*>(QStringLiteral("BillTable"));
    }
    ~Window() { window->finishSaving(); }

    // Every row, or every other row from the first.
    void select(bool everyOther) {
        if (!everyOther) {
            table->selectAll();
            return;
        }
        QItemSelection rows;
        const int columns = table->model()->columnCount();
        for (int row = 0; row < table->model()->rowCount(); row += 2)
            rows.select(table->model()->index(row, 0), table->model()->index(row, columns - 1));
        table->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }
    void trigger(const char* action) {
        window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        QCoreApplication::processEvents();
    }
    int rows() const { return table->model()->rowCount(); }

    FakeDesktopServices services;
    std::optional<BillWindow> window;
    QTableView* table = nullptr;
};

void BM_DeleteRows(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool everyOther = state.range(1) != 0;
    Window list(count);
    for (auto _ : state) {
        state.PauseTiming();
        list.select(everyOther);
        state.ResumeTiming();
        list.trigger("actDelete");
        state.PauseTiming();
        list.trigger("actUndo");
        state.ResumeTiming();
    }
    if (list.rows() != static_cast<int>(count))
        state.SkipWithError("the rows did not come back");
}

void BM_UndoDeleteRows(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool everyOther = state.range(1) != 0;
    Window list(count);
    for (auto _ : state) {
        state.PauseTiming();
        list.select(everyOther);
        list.trigger("actDelete");
        state.ResumeTiming();
        list.trigger("actUndo");
    }
    if (list.rows() != static_cast<int>(count))
        state.SkipWithError("the rows did not come back");
}

// The floor: the same rows moved out of a vector of the items in one pass,
// then moved back.
void BM_BareVectorDeleteRows(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool everyOther = state.range(1) != 0;
    std::vector<tarven::BillItem> items = ListOf(count).items();
    for (auto _ : state) {
        std::vector<tarven::BillItem> kept;
        std::vector<tarven::BillItem> taken;
        kept.reserve(count);
        taken.reserve(count);
        for (std::size_t i = 0; i < items.size(); ++i)
            ((everyOther && i % 2 != 0) ? kept : taken).push_back(std::move(items[i]));
        benchmark::DoNotOptimize(kept.data());
        state.PauseTiming();
        items.clear();
        for (std::size_t i = 0, k = 0, t = 0; i < count; ++i)
            items.push_back(std::move((everyOther && i % 2 != 0) ? kept[k++] : taken[t++]));
        state.ResumeTiming();
    }
}

// {items in the list, every other row (1) or all (0)}
void Sizes(benchmark::internal::Benchmark* bench) {
    for (const int everyOther : {0, 1})
        for (const int count : {10'000, 20'000, 100'000})
            bench->Args({count, everyOther});
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DeleteRows)->Apply(Sizes);
BENCHMARK(BM_UndoDeleteRows)->Apply(Sizes);
BENCHMARK(BM_BareVectorDeleteRows)->Apply(Sizes);

} // namespace
