// Start-up as the user meets it: a process started, its window's first frame
// painted, the process gone; its wall time and peak memory, against a bare Qt
// form of the window's size started the same way, with and without a working
// list of many items.
#include "bench/bare_list.h"
#include "bench/min_max.h"
#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/qt_desktop_services.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tests/support/bill_of_many.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The shape of the main window: 105 widgets, 240 entries in its lists.
constexpr int FormWidgets = 105;
constexpr int FormListEntries = 240;

// The environment variable naming the file the child writes its peak memory to.
constexpr const char* PeakFileVariable = "TARVEN_BENCH_PEAK_FILE";

// The process's peak resident memory in KiB, as the kernel counts it.
long PeakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

// Leaves the peak memory for the parent and ends the process at once, so that
// the time is the start's alone: a list still being read would otherwise be
// waited for on the way out.
void ReportAndEnd() {
    std::ofstream(std::getenv(PeakFileVariable)) << PeakKib();
    std::_Exit(0);
}

// Ends the process once the watched window has painted its first frame.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, [] { ReportAndEnd(); });
        }
        return false;
    }
};

std::unique_ptr<QMainWindow> BareForm() {
    auto window = std::make_unique<QMainWindow>();
    for (const char* title : {"Файл", "Тип профиля", "Расчёт", "Ведомость", "Справка"})
        window->menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Пункт"));
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    int made = 2; // the central widget and the menu bar
    for (int list = 0; list < 3; ++list, ++made) {
        auto* entries = new QListWidget;
        for (int i = 0; i < FormListEntries / 3; ++i)
            entries->addItem(QStringLiteral("Уголок равнополочный %1x%1x4").arg(i));
        grid->addWidget(entries, 0, list);
    }
    for (int row = 1; made < FormWidgets; ++row) {
        grid->addWidget(new QLabel(QStringLiteral("Длина, м")), row, 0);
        grid->addWidget(new QLineEdit(QStringLiteral("0")), row, 1);
        grid->addWidget(new QPushButton(QStringLiteral("Вычислить")), row, 2);
        made += 3;
    }
    window->setCentralWidget(central);
    return window;
}

// The child: one start-up of the program or of the bare form, ending at the first frame.
int RunChild(std::string_view what, int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tarven"));
    QCoreApplication::setApplicationName(QStringLiteral("tarven"));
    if (what == "program") {
        tarven::QtDesktopServices services;
        tarven::FrmMain window(services);
        window.show();
        FirstFrame frame(&window);
        return app.exec();
    }
    if (what == "loaded") {
        // The working list read, calculated anew and in its window: the
        // memory the program holds with the list, beside the bare form's.
        tarven::QtDesktopServices services;
        tarven::FrmMain window(services);
        window.show();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&window] {
            if (!window.billLoading())
                ReportAndEnd();
        });
        poll.start(1);
        return app.exec();
    }
    const auto form = BareForm();
    form->show();
    FirstFrame frame(form.get());
    std::unique_ptr<tarven::bench::BareList> model;
    QTableView list;
    const fs::path file =
        fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
        "bill.csv";
    if (fs::exists(file)) {
        model = std::make_unique<tarven::bench::BareList>(file);
        list.setModel(model.get());
        list.show();
    }
    return app.exec();
}

fs::path SelfPath() {
    return fs::read_symlink("/proc/self/exe");
}

// This run's own folder for the data homes and the peak file, so that runs
// side by side do not share them; removed when the run ends.
const fs::path& RunFolder() {
    struct Folder {
        fs::path path;
        Folder() {
            std::string name = (fs::temp_directory_path() / "tarven_bench_start_XXXXXX").string();
            if (mkdtemp(name.data()) == nullptr)
                throw std::runtime_error("no folder for the start-up runs");
            path = name;
        }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// A data home whose working list holds `items` items (none: no list at all).
const fs::path& DataHome(std::int64_t items) {
    static std::map<std::int64_t, fs::path> homes;
    auto [it, made] = homes.try_emplace(items);
    if (made) {
        it->second = RunFolder() / ("items_" + std::to_string(items));
        const fs::path dir = it->second / "tarven" / "tarven";
        fs::create_directories(dir);
        if (items > 0)
            std::ofstream(dir / "bill.csv", std::ios::binary)
                << tarven::WriteBillFile(tarven::test::BillOfMany(static_cast<std::size_t>(items)));
    }
    return it->second;
}

// The child's exit status; nothing, the child killed, when it has not ended
// within a minute: a start that waits on a message box never ends by itself.
std::optional<int> WaitForChild(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return status;
}

// One start-up of the child: wall time in seconds and peak resident memory in
// KiB, which the child reports itself (a count taken at its end would hold the
// memory of this process, which it starts as a copy of).
void StartChild(benchmark::State& state, const char* what) {
    const std::string self = SelfPath().string();
    const std::string childArgument = std::string("--child=") + what;
    const fs::path peakFile = RunFolder() / "peak";
    std::vector<std::string> env{"XDG_DATA_HOME=" + DataHome(state.range(0)).string(),
                                 std::string(PeakFileVariable) + "=" + peakFile.string(),
                                 "QT_QPA_PLATFORM=" +
                                     std::string(std::getenv("QT_QPA_PLATFORM")
                                                     ? std::getenv("QT_QPA_PLATFORM")
                                                     : "offscreen")};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("QT_QPA_PLATFORM="))
            env.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(self.c_str()),
                            const_cast<char*>(childArgument.c_str()), nullptr};
    long peakKib = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("the child did not start");
            return;
        }
        const std::optional<int> status = WaitForChild(pid);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(wall.count());
        if (!status) {
            state.SkipWithError("the child did not end within a minute (a message box shown?)");
            return;
        }
        if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
            state.SkipWithError("the child failed");
            return;
        }
        std::ifstream(peakFile) >> peakKib;
    }
    state.counters["peak_KiB"] = static_cast<double>(peakKib);
}

void BM_StartProgram(benchmark::State& state) {
    StartChild(state, "program");
}
void BM_StartBareForm(benchmark::State& state) {
    StartChild(state, "bare");
}
void ShapeOf(benchmark::internal::Benchmark* b, std::initializer_list<std::int64_t> items) {
    b->ArgName("items");
    for (const std::int64_t count : items)
        b->Arg(count);
    tarven::bench::WithMinMax(b)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
void Shape(benchmark::internal::Benchmark* b) {
    ShapeOf(b, {0, 10'000, 100'000});
}
void ShapeWithList(benchmark::internal::Benchmark* b) {
    ShapeOf(b, {10'000, 100'000});
}
// To the working list loaded and shown: against the bare form, which shows
// its list before its first frame.
void BM_StartProgramToTheListLoaded(benchmark::State& state) {
    StartChild(state, "loaded");
}
BENCHMARK(BM_StartProgram)->Apply(Shape);
BENCHMARK(BM_StartProgramToTheListLoaded)->Apply(ShapeWithList);
BENCHMARK(BM_StartBareForm)->Apply(Shape);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--child="))
            return RunChild(argument.substr(8), argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
