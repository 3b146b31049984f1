// The list's files when the disk, the folder or another window works against
// them: a full disk, a link, a FIFO, a save cut short, a second window.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_working_file.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/file_failure.h"
#include "tarven/ui/common/save_file.h"
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QAction>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace tarven::test {
namespace {

namespace fs = std::filesystem;

// No file grows beyond `bytes` while it lives: a write past it fails with
// EFBIG, as on a full disk, instead of the signal ending the program. CTest
// runs each test in a process of its own, so the limit touches no other.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, ignored_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*ignored_)(int);
};

// Ends the test program when the test outlives `seconds`: a read that blocks
// would otherwise hang the whole run.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : thread_([this, seconds] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "the test hung for %d s\n", seconds);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

void WriteBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileOf(const std::vector<BillItem>& items) {
    Bill bill;
    for (const BillItem& item : items)
        bill.Append(item);
    return WriteBillFile(bill);
}

std::vector<BillItem> ManyItems(int count) {
    std::vector<BillItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back(SectionItem(u"Уголок", u"50x5", u"3,77", u"6", u"2", u"С255"));
    return items;
}

// The files of a folder other than the list, the name file and the lock.
std::vector<fs::path> OthersIn(const fs::path& folder) {
    std::vector<fs::path> others;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "bill.csv" && name != "bill-file-name.txt" && !name.ends_with(".lock"))
            others.push_back(entry.path());
    }
    return others;
}

struct CauseRow {
    const char* name;
    int error;
    const char* text;
};

class FileFailureTexts : public testing::TestWithParam<CauseRow> {};

TEST_P(FileFailureTexts, NameTheCauseInRussian) {
    EXPECT_EQ(FileFailureText(GetParam().error, QStringLiteral("/home/user/Документы/Заказ.csv")),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileFailureTexts,
    testing::Values(
        CauseRow{"NoSpace", ENOSPC, "Недостаточно места на диске"},
        CauseRow{"Quota", EDQUOT, "Недостаточно места на диске"},
        CauseRow{"NoPermission", EACCES, "Нет прав на запись в папку /home/user/Документы"},
        CauseRow{"ReadOnly", EROFS, "Папка /home/user/Документы только для чтения"},
        CauseRow{"TooLarge", EFBIG, "Файл больше, чем разрешено записывать на этот диск"},
        CauseRow{"Other", 9999, "Системная ошибка 9999"}),
    RowName{});

// A buffered writer reported none of this under 16 KB and renamed a cut file over the old one.
TEST(SaveFileOnAFullDisk, KeepsTheOldFileAndLeavesNoTemporary) {
    const TempTree folder;
    const fs::path file = folder.root() / "Заказ.csv";
    WriteBytes(file, "прежний");
    const std::string bytes(10000, 'x');
    std::optional<QString> error;
    {
        const FileSizeLimit limit(4096);
        error = SaveFile(PathText(file), QByteArrayView(bytes.data(), qsizetype{10000}));
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, FileFailureText(EFBIG, PathText(file)));
    EXPECT_EQ(ReadBytes(file), "прежний");
    EXPECT_EQ(OthersIn(folder.root()), std::vector<fs::path>{file});
}

TEST(SaveFileOnAFullDisk, WritesWhatFits) {
    const TempTree folder;
    const fs::path file = folder.root() / "Заказ.csv";
    const FileSizeLimit limit(4096);
    EXPECT_FALSE(SaveFile(PathText(file), QByteArrayView("новый", 10)).has_value());
    EXPECT_EQ(ReadBytes(file), "новый");
}

TEST(SaveFileInAFolderWithoutPermission, NamesTheFolder) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    const TempTree folder;
    const fs::path locked = folder.root() / "закрытая";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const auto error = SaveFile(PathText(locked / "Заказ.csv"), QByteArrayView("x", 1));
    fs::permissions(locked, fs::perms::owner_all);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Нет прав на запись в папку " + PathText(locked));
}

class BillSafety : public BillWindowTest {
public:
    QString path(std::string_view name) const { return PathText(userFile(name)); }
    bool modified() { return list().isWindowModified(); }
};

// Each output written on a full disk: the old file stays, the user reads the
// file and the cause, and the list stays unsaved.
struct OutputCase {
    const char* name;
    const char* action;
    const char* file;
};

class BillOnAFullDisk : public BillSafety, public testing::WithParamInterface<OutputCase> {};

TEST_P(BillOnAFullDisk, KeepsTheOldFileAndSaysWhy) {
    const OutputCase& c = GetParam();
    openWith(ManyItems(30));
    services_.fileNames = {path("Заказ.csv"), path("Заказ.xlsx"), path("Заказ.pdf")};
    triggerInList("actSaveAs");
    triggerInList("actExport");
    triggerInList("actPdf");
    ASSERT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    list().addItem(ThreeItems()[0]); // unsaved now
    list().finishSaving();
    const std::string before = ReadBytes(userFile(c.file));
    services_.fileNames = {path(c.file)};
    {
        const FileSizeLimit limit(1024);
        triggerInList(c.action);
    }
    ASSERT_EQ(services_.messages.size(), 1u) << messageTexts().join(" | ").toStdString();
    const QString told = services_.messages[0].text;
    EXPECT_TRUE(told.startsWith("Не удалось сохранить файл:\n" + path(c.file) + "\n"))
        << told.toStdString();
    EXPECT_TRUE(told.contains(FileFailureText(EFBIG, path(c.file))) ||
                told.contains("во временной папке"))
        << told.toStdString();
    EXPECT_EQ(ReadBytes(userFile(c.file)), before);
    EXPECT_TRUE(modified());
    EXPECT_EQ(OthersIn(documents_.root()).size(), 3u) << "a temporary was left";
}

INSTANTIATE_TEST_SUITE_P(, BillOnAFullDisk,
                         testing::Values(OutputCase{"SaveAs", "actSaveAs", "Заказ.csv"},
                                         OutputCase{"Save", "actSave", "Заказ.csv"},
                                         OutputCase{"Workbook", "actExport", "Заказ.xlsx"},
                                         OutputCase{"Pdf", "actPdf", "Заказ.pdf"}),
                         RowName{});

// The working list on a full disk: the list before the change stays on disk,
// the user is told, and ending the program asks to save the list first.
TEST_F(BillSafety, AWorkingListNotWrittenIsToldAndEndingAsksToSave) {
    openWith(ManyItems(30));
    const std::string before = workingFile();
    {
        const FileSizeLimit limit(1024);
        activateList();
        selectRows({0});
        pressInList(Qt::Key_Delete);
        list().finishSaving();
        Settle();
    }
    ASSERT_EQ(services_.messages.size(), 1u) << messageTexts().join(" | ").toStdString();
    const QString told = services_.messages[0].text;
    EXPECT_TRUE(told.startsWith("Не удалось записать рабочую копию ведомости:\n" +
                                PathText(workingPath()) + "\n" +
                                FileFailureText(EFBIG, PathText(workingPath()))))
        << told.toStdString();
    EXPECT_EQ(ReadBytes(workingPath()), before);
    EXPECT_EQ(OthersIn(workingPath().parent_path()), std::vector<fs::path>{});

    // F8, «Завершить работу?» Да, then the question of the list: Отмена stays.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    services_.answers = {DesktopServices::Answer::Yes, DesktopServices::Answer::Cancel};
    press(Qt::Key_F8);
    ASSERT_EQ(services_.messages.size(), 3u) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(services_.messages[2].text,
              "Рабочая копия ведомости не записана. Сохранить ведомость в файл?");
    EXPECT_EQ(services_.messages[2].buttons, DesktopServices::Buttons::YesNoCancel);
    EXPECT_EQ(services_.ends, 0);
    // Да saves the list to a file, then the program ends.
    services_.answers = {DesktopServices::Answer::Yes, DesktopServices::Answer::Yes};
    services_.fileNames = {path("Заказ.csv")};
    press(Qt::Key_F8);
    EXPECT_EQ(services_.ends, 1);
    EXPECT_EQ(ReadBytes(userFile("Заказ.csv")), WriteBillFile(list().bill()));
}

TEST_F(BillSafety, EndingAsksNothingMoreWhenTheWorkingListIsWritten) {
    openWith(ThreeItems());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    services_.answers = {DesktopServices::Answer::Yes};
    press(Qt::Key_F8);
    EXPECT_EQ(messageTexts(), QStringList{"Завершить работу?"});
    EXPECT_EQ(services_.ends, 1);
}

// A link to the user's own file is set aside; that file is never written.
TEST_F(BillSafety, ASymbolicLinkAsTheWorkingListIsSetAside) {
    const std::string order = FileOf(ThreeItems());
    WriteBytes(userFile("order.csv"), order);
    fs::create_directories(workingPath().parent_path());
    fs::create_symlink(userFile("order.csv"), workingPath());
    open();
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith(
        "Не удалось прочитать рабочую ведомость: на месте файла символическая ссылка"))
        << messageTexts()[0].toStdString();
    list().addItem(ThreeItems()[0]);
    list().finishSaving();
    EXPECT_EQ(ReadBytes(userFile("order.csv")), order);
    EXPECT_FALSE(fs::is_symlink(workingPath()));
    EXPECT_EQ(workingFile(), WriteBillFile(list().bill()));
    const auto aside = OthersIn(workingPath().parent_path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_symlink(aside[0]));
}

// A save cut short after its bytes were written, before the rename: the
// newer complete list is offered, and every temporary goes.
TEST_F(BillSafety, TheNewestCompleteTemporaryIsOfferedAndAllAreRemoved) {
    const fs::path folder = workingPath().parent_path();
    WriteBytes(workingPath(), FileOf(ThreeItems()));
    const auto old = fs::last_write_time(workingPath());
    const std::string newer = FileOf(ManyItems(5));
    WriteBytes(folder / "bill.csv.a1B2c3", newer);
    WriteBytes(folder / "bill.csv.Z9y8X7", newer.substr(0, newer.size() / 2));
    WriteBytes(folder / "bill-file-name.txt.q1w2e3", "x");
    fs::last_write_time(folder / "bill.csv.a1B2c3", old + std::chrono::seconds(5));
    fs::last_write_time(folder / "bill.csv.Z9y8X7", old + std::chrono::seconds(9));
    services_.answers = {DesktopServices::Answer::Yes};
    open();
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(
        messageTexts()[0].startsWith("Найдена более новая копия рабочей ведомости (строк: 5"))
        << messageTexts()[0].toStdString();
    EXPECT_EQ(list().bill().size(), 5u);
    EXPECT_TRUE(list().isWindowModified());
    EXPECT_EQ(OthersIn(folder), std::vector<fs::path>{});
}

TEST_F(BillSafety, ATemporaryOlderThanTheListIsRemovedWithoutAQuestion) {
    const fs::path folder = workingPath().parent_path();
    WriteBytes(folder / "bill.csv.a1B2c3", FileOf(ManyItems(5)));
    WriteBytes(workingPath(), FileOf(ThreeItems()));
    fs::last_write_time(folder / "bill.csv.a1B2c3",
                        fs::last_write_time(workingPath()) - std::chrono::seconds(5));
    open();
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(list().bill().size(), 3u);
    EXPECT_EQ(OthersIn(folder), std::vector<fs::path>{});
}

// A FIFO with no writer, or a device without end, where a list's file is
// expected: opened without blocking, refused for what it is.
struct SpecialFileCase {
    const char* name;
    const char* fifo; // in the data folder; the last saved file where "saved"
};

class BillSpecialFiles : public BillSafety, public testing::WithParamInterface<SpecialFileCase> {};

TEST_P(BillSpecialFiles, StartUpNeverHangs) {
    const fs::path folder = workingPath().parent_path();
    fs::create_directories(folder);
    const std::string where = GetParam().fifo;
    if (where != "bill.csv")
        WriteBytes(workingPath(), FileOf(ThreeItems()));
    fs::path fifo = folder / where;
    if (where == "saved") {
        fifo = userFile("Заказ.csv");
        WriteBytes(folder / "bill-file-name.txt", PathText(fifo).toStdString());
    }
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Watchdog dog(20);
    open();
    if (where == "bill.csv") {
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(messageTexts()[0].contains("это не обычный файл"))
            << messageTexts()[0].toStdString();
    } else {
        EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
        EXPECT_EQ(list().bill().size(), 3u);
        EXPECT_TRUE(list().isWindowModified()) << "no file holds the list";
    }
}

INSTANTIATE_TEST_SUITE_P(, BillSpecialFiles,
                         testing::Values(SpecialFileCase{"WorkingList", "bill.csv"},
                                         SpecialFileCase{"NameFile", "bill-file-name.txt"},
                                         SpecialFileCase{"LastSavedFile", "saved"}),
                         RowName{});

TEST_F(BillSafety, OpenRefusesAFifoAndAnEndlessDevice) {
    ASSERT_EQ(::mkfifo(userFile("канал.csv").c_str(), 0600), 0);
    openWith(ThreeItems());
    const Watchdog dog(20);
    for (const QString& file : {path("канал.csv"), QStringLiteral("/dev/zero")}) {
        services_.messages.clear();
        services_.answers = {DesktopServices::Answer::No};
        services_.fileNames = {file};
        triggerInList("actOpen");
        ASSERT_EQ(services_.messages.size(), 2u) << messageTexts().join(" | ").toStdString();
        EXPECT_EQ(services_.messages[1].text,
                  "Не удалось открыть файл:\n" + file +
                      "\nэто не обычный файл (канал, устройство или папка)");
        EXPECT_EQ(list().bill().size(), 3u);
    }
}

// QUndoStack::clear() on an empty history kept the unsaved state of the
// list it replaced.
TEST_F(BillSafety, AListThatReplacesARestoredUnsavedOneIsClean) {
    WriteBytes(workingPath(), FileOf(ThreeItems()));
    WriteBytes(userFile("другой.csv"), FileOf({ThreeItems()[1]}));
    open();
    ASSERT_TRUE(list().isWindowModified());
    services_.answers = {DesktopServices::Answer::No};
    triggerInList("actNew");
    EXPECT_FALSE(list().isWindowModified());
    triggerInList("actNew");
    EXPECT_EQ(messageTexts(), QStringList{"Сохранить изменения?"}) << "asked again";

    // The window's saves in flight land before the list of the next start is put there.
    window_.reset();
    WriteBytes(workingPath(), FileOf(ThreeItems()));
    WriteBytes(workingPath().parent_path() / "bill-file-name.txt", "");
    services_.messages.clear();
    open();
    ASSERT_TRUE(list().isWindowModified());
    services_.answers = {DesktopServices::Answer::No};
    services_.fileNames = {path("другой.csv")};
    triggerInList("actOpen");
    EXPECT_FALSE(list().isWindowModified());
}

TEST_F(BillSafety, AnEmptyWorkingListIsToldAsSuch) {
    WriteBytes(workingPath(), "");
    open();
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith(
        "Не удалось прочитать рабочую ведомость: Рабочая ведомость пуста."))
        << messageTexts()[0].toStdString();
}

// One line that makes no item: the others load, the user is told, and the
// file as it was is kept, since the next change writes the list without it.
TEST_F(BillSafety, ABadLineOfTheWorkingListLeavesOnlyThatLineOut) {
    std::string bytes = FileOf(ThreeItems());
    bytes += "4;;Фасонный прокат;Уголок;50x5;;шесть;;;;\"3,77\";2;;;;;;\r\n";
    WriteBytes(workingPath(), bytes);
    open();
    EXPECT_EQ(list().bill().size(), 3u);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith("Не загружены строки файла:\nстрока 5, столбец 7"))
        << messageTexts()[0].toStdString();
    // The list without that line is written in the background: its temporary
    // is no file kept.
    list().finishSaving();
    const auto kept = OthersIn(workingPath().parent_path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(messageTexts()[0].contains(PathText(kept[0])));
    EXPECT_EQ(ReadBytes(kept[0]), bytes);
    EXPECT_EQ(workingFile(), FileOf(ThreeItems()));
}

// Another window of the program holds the working list: this one is told,
// and keeps a list of its own that the other never writes over.
TEST_F(BillSafety, ASecondWindowKeepsAWorkingListOfItsOwn) {
    WorkingFile first(services_.userDataDirectory());
    Bill firsts;
    firsts.Append(ThreeItems()[0]);
    ASSERT_FALSE(first.save(firsts).has_value());
    first.finishSaving();
    openWith(ThreeItems());
    ASSERT_GE(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith("Ведомость уже открыта в другом окне программы."))
        << messageTexts()[0].toStdString();
    list().finishSaving();
    const fs::path own = workingPath().parent_path() / "bill-2.csv";
    EXPECT_TRUE(messageTexts()[0].contains(PathText(own)));
    EXPECT_EQ(ReadBytes(own), WriteBillFile(list().bill()));
    EXPECT_EQ(ReadBytes(workingPath()), WriteBillFile(firsts));
}

// Long work shows the wait cursor while it runs, and never over a question
// or a message, which wait for the user.
TEST_F(BillSafety, TheWaitCursorIsUpWhileRowsGoAndNeverOverAMessage) {
    openWith(ManyItems(50));
    bool waiting = false;
    QObject::connect(table()->model(), &QAbstractItemModel::rowsRemoved,
                     [&waiting] { waiting = QApplication::overrideCursor() != nullptr; });
    activateList();
    selectRows({0, 1, 2});
    pressInList(Qt::Key_Delete);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    services_.fileNames = {path("нет такой папки/Заказ.xlsx"), path("нет такой папки/Заказ.pdf"),
                           path("нет такой папки/Заказ.csv"), path("нет/Заказ.csv")};
    triggerInList("actExport");
    triggerInList("actPdf");
    triggerInList("actSaveAs");
    WriteBytes(userFile("Заказ.csv"), "");
    services_.fileNames = {path("Заказ.csv")};
    services_.answers = {DesktopServices::Answer::No};
    triggerInList("actOpen");
    ASSERT_EQ(services_.messages.size(), 5u) << messageTexts().join(" | ").toStdString();
    for (const auto& message : services_.messages)
        EXPECT_FALSE(message.waitCursorWhileShown) << message.text.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tarven::test
