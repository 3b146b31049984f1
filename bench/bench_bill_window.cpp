// The list window: opening it with 10,000 and with 100,000 items beside a bare table of
// the same file, scrolling and adding to it with 10,000; the Excel export and the PDF of those.
#include "bench/bare_list.h"
#include "bench/min_max.h"
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_print.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/bill_window/bill_workbook.h"
#include "tarven/ui/bill_window/bill_working_file.h"
#include "tarven/ui/bill_window/working_list_load.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/bill_of_many.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QAbstractTableModel>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using tarven::BillWindow;
using tarven::test::FakeDesktopServices;

constexpr std::size_t ItemCount = 10'000;

const tarven::Bill& TenThousand() {
    static const tarven::Bill bill = tarven::test::BillOfMany(ItemCount);
    return bill;
}

// The bytes of a working list of `items` items, made once.
const std::string& ListBytes(std::int64_t items) {
    static std::map<std::int64_t, std::string> lists;
    auto [it, made] = lists.try_emplace(items);
    if (made)
        it->second =
            tarven::WriteBillFile(tarven::test::BillOfMany(static_cast<std::size_t>(items)));
    return it->second;
}

// Desktop services whose working list holds that many items.
class WithItems {
public:
    explicit WithItems(std::int64_t items) : services(tarven::test::ShippedProgramDir()) {
        std::filesystem::create_directories(services.userDataDirectory());
        std::ofstream(file(), std::ios::binary) << ListBytes(items);
    }
    std::filesystem::path file() const { return services.userDataDirectory() / "bill.csv"; }
    FakeDesktopServices services;
};

class WithTenThousand : public WithItems {
public:
    WithTenThousand() : WithItems(static_cast<std::int64_t>(ItemCount)) {}
};

// The opening benchmarks' shape: a working list of 10,000 and of 100,000 items.
void AtBothListSizes(benchmark::internal::Benchmark* b) {
    tarven::bench::ApplyMinMax(b);
    b->ArgName("items")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// The window on the screen and painted, as the user first sees it.
void ShowPainted(BillWindow& window) {
    window.showList(false);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(&window);
}

// The window closed and deleted off the clock.
void CloseUntimed(benchmark::State& state, std::unique_ptr<BillWindow>& window) {
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// From nothing to the window on the screen, painted: the working list read
// and every item calculated anew, the table, its column widths, the totals.
void BM_ListWindowOpens(benchmark::State& state) {
    WithItems setting(state.range(0));
    for (auto _ : state) {
        auto window = std::make_unique<BillWindow>(setting.services);
        ShowPainted(*window);
        CloseUntimed(state, window);
    }
    if (!setting.services.messages.empty())
        state.SkipWithError("the window gave messages");
}
BENCHMARK(BM_ListWindowOpens)->Apply(AtBothListSizes);

// The working list read as the window reads it, nothing of the window made:
// what the opening above spends beyond this is the window's own.
void BM_WorkingListRead(benchmark::State& state) {
    WithItems setting(state.range(0));
    for (auto _ : state) {
        auto read =
            tarven::WorkingListLoad(setting.services.userDataDirectory(), nullptr, nullptr).take();
        benchmark::DoNotOptimize(&read);
        state.PauseTiming();
        read = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkingListRead)->Apply(AtBothListSizes);

// The window's own part of the opening: the list read before the clock
// starts, then the window made on it, shown and painted.
void BM_ListWindowOpensOnAListRead(benchmark::State& state) {
    WithItems setting(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto load = std::make_unique<tarven::WorkingListLoad>(setting.services.userDataDirectory(),
                                                              nullptr, nullptr);
        load->start();
        while (!load->finished())
            std::this_thread::yield();
        state.ResumeTiming();
        auto window = std::make_unique<BillWindow>(setting.services, std::move(load));
        ShowPainted(*window);
        CloseUntimed(state, window);
    }
    if (!setting.services.messages.empty())
        state.SkipWithError("the window gave messages");
}
BENCHMARK(BM_ListWindowOpensOnAListRead)->Apply(AtBothListSizes);

// The floor for opening the list: its file read and split, shown in a plain
// QTableView of the list window's size, painted.
void BM_BareListTableOpens(benchmark::State& state) {
    WithItems setting(state.range(0));
    for (auto _ : state) {
        auto model = std::make_unique<tarven::bench::BareList>(setting.file());
        auto table = std::make_unique<QTableView>();
        table->setModel(model.get());
        table->resize(1320, 720);
        table->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table.get());
        state.PauseTiming();
        table.reset();
        model.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareListTableOpens)->Apply(AtBothListSizes);

// One page down and its rows painted: the cells are the items' texts, so
// nothing is calculated or summed.
void BM_ListWindowScrollsAPage(benchmark::State& state) {
    WithTenThousand setting;
    BillWindow window(setting.services);
    window.showList(false);
    QCoreApplication::processEvents();
    auto* table = window.findChild<QTableView*>(QStringLiteral("BillTable"));
    QScrollBar* bar = table->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(
            bar->value() + bar->pageStep() <= bar->maximum() ? bar->value() + bar->pageStep() : 0);
        table->viewport()->repaint();
    }
}
BENCHMARK(BM_ListWindowScrollsAPage)->Unit(benchmark::kMicrosecond);

// The floor: the same texts in a QStandardItemModel, a table of the same
// size scrolled by the same page.
void BM_PlainTableScrollsAPage(benchmark::State& state) {
    WithTenThousand setting;
    BillWindow window(setting.services);
    window.showList(false);
    QCoreApplication::processEvents();
    auto* table = window.findChild<QTableView*>(QStringLiteral("BillTable"));
    QStandardItemModel plain(table->model()->rowCount(), table->model()->columnCount());
    for (int row = 0; row < plain.rowCount(); ++row) {
        for (int column = 0; column < plain.columnCount(); ++column) {
            const QModelIndex cell = table->model()->index(row, column);
            auto* item = new QStandardItem(cell.data().toString());
            item->setTextAlignment(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
            plain.setItem(row, column, item);
        }
    }
    table->setModel(&plain);
    QScrollBar* bar = table->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(
            bar->value() + bar->pageStep() <= bar->maximum() ? bar->value() + bar->pageStep() : 0);
        table->viewport()->repaint();
    }
}
BENCHMARK(BM_PlainTableScrollsAPage)->Unit(benchmark::kMicrosecond);

// «В ведомость» on a list of 10,000: the item added, the totals shown anew,
// the working list of 1.2 MB written and committed to the disk.
void BM_AddToAnOpenList(benchmark::State& state) {
    WithTenThousand setting;
    BillWindow window(setting.services);
    window.showList(false);
    QCoreApplication::processEvents();
    const tarven::BillItem item = TenThousand()[0];
    for (auto _ : state) {
        window.addItem(item);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AddToAnOpenList)->Unit(benchmark::kMillisecond);

void BM_ExportWorkbook(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bill.xlsx"));
    for (auto _ : state) {
        if (tarven::WriteBillWorkbook(TenThousand(), path)) {
            state.SkipWithError("the workbook was not written");
            return;
        }
    }
}
BENCHMARK(BM_ExportWorkbook)->Unit(benchmark::kMillisecond);

// The printed list of 10,000 items as a PDF: some 350 pages.
void BM_PdfOfTenThousand(benchmark::State& state) {
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageLayout(tarven::BillPageLayout());
        tarven::PaintBill(writer, TenThousand(), QStringLiteral("Заказ.csv"), QDate::currentDate());
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_PdfOfTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

// The working list of 100,000 items after a change. The window's thread
// waits only for the bytes to be made and written beside the list; the
// device's report and the rename follow on a thread of their own. Baselines:
// the bytes alone, and the whole save on disk as the window once waited for it.
const tarven::Bill& HundredThousand() {
    static const tarven::Bill bill = tarven::test::BillOfMany(100'000);
    return bill;
}

void BM_WorkingListBytesOf100000(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tarven::WriteBillFile(HundredThousand()).size());
}
BENCHMARK(BM_WorkingListBytesOf100000)->Unit(benchmark::kMillisecond);

void BM_WorkingListSaveHoldsTheWindow100000(benchmark::State& state) {
    const QTemporaryDir dir;
    tarven::WorkingFile working(dir.path().toStdString());
    for (auto _ : state) {
        if (working.save(HundredThousand())) {
            state.SkipWithError("the working list was not written");
            return;
        }
        state.PauseTiming();
        working.finishSaving();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkingListSaveHoldsTheWindow100000)->Unit(benchmark::kMillisecond);

void BM_WorkingListSaveOnDisk100000(benchmark::State& state) {
    const QTemporaryDir dir;
    tarven::WorkingFile working(dir.path().toStdString());
    for (auto _ : state) {
        if (working.save(HundredThousand()) || !working.finishSaving()) {
            state.SkipWithError("the working list was not written");
            return;
        }
    }
}
BENCHMARK(BM_WorkingListSaveOnDisk100000)->Unit(benchmark::kMillisecond);

// The floor of the PDF: the same items' texts drawn with a bare QPainter in
// a grid of fixed columns and rows, page by page, as many pages.
void BM_BareQPainterTableOfTenThousand(benchmark::State& state) {
    constexpr std::array<tarven::BillColumn, 8> Shown{
        tarven::BillColumn::Size,      tarven::BillColumn::SteelGrade,
        tarven::BillColumn::Length,    tarven::BillColumn::UnitMass,
        tarven::BillColumn::Count,     tarven::BillColumn::ElementMass,
        tarven::BillColumn::TotalMass, tarven::BillColumn::Cost};
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageLayout(tarven::BillPageLayout());
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSizeF(9);
        painter.setFont(font);
        const QRectF page = writer.pageLayout().paintRectPixels(writer.logicalDpiX());
        const qreal rowHeight = QFontMetricsF(font, &writer).height() * 1.4;
        const qreal columnWidth = page.width() / (Shown.size() + 1);
        const auto rowsAPage = static_cast<std::size_t>(page.height() / rowHeight) - 2;
        const tarven::Bill& bill = TenThousand();
        for (std::size_t i = 0; i < bill.size(); ++i) {
            const std::size_t onPage = i % rowsAPage;
            if (onPage == 0 && i > 0)
                writer.newPage();
            const qreal top = static_cast<qreal>(onPage + 1) * rowHeight;
            painter.drawText(QRectF(0, top, columnWidth, rowHeight), Qt::AlignRight,
                             QString::number(i + 1));
            for (std::size_t c = 0; c < Shown.size(); ++c)
                painter.drawText(
                    QRectF(static_cast<qreal>(c + 1) * columnWidth, top, columnWidth, rowHeight),
                    Qt::AlignRight, tarven::ToQString(bill[i].Text(Shown[c])));
            painter.drawLine(QLineF(0, top + rowHeight, page.width(), top + rowHeight));
        }
        painter.end();
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_BareQPainterTableOfTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
