// Long work on the list's files: the workbook, the PDFs, the print, Открыть. Each shows its
// dialog with «Отмена»; cancelled, no file is written or changed and the list stays as it was.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_workbook.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/long_work.h"
#include "tests/support/bill_of_many.h"
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QAction>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

namespace tarven::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as given, and truncation drops whatever the file held
// before. The stream closes on return, so a later ReadBytes reads the finished file.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bare names without the folder, sorted because directory_iterator gives no fixed order; two
// listings can then be compared with ==.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// The work's dialog shown at once, and «Отмена» pressed in it as soon as it shows.
class CancelledAtOnce {
public:
    CancelledAtOnce() {
        // The delay is shared by the whole process, so it must be set before the work starts.
        LongWork::setShowAfter(std::chrono::milliseconds(0));
        QObject::connect(&looking_, &QTimer::timeout, [this] {
            // The test is given no pointer to the dialog, so it is looked for among the
            // application's open windows.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(window);
                // The timer keeps firing, so a dialog already cancelled is passed over.
                if (dialog && dialog->isVisible() && !dialog->wasCanceled()) {
                    shown = dialog->labelText() + u'|' + dialog->findChild<QPushButton*>()->text();
                    dialog->cancel();
                }
            }
        });
        // A zero interval fires on each pass of the event loop, so the press comes while the work
        // itself lets events through.
        looking_.start(0);
    }
    // Puts back one second for the tests that follow in the same process.
    ~CancelledAtOnce() { LongWork::setShowAfter(std::chrono::milliseconds(1000)); }
    CancelledAtOnce(const CancelledAtOnce&) = delete;
    CancelledAtOnce& operator=(const CancelledAtOnce&) = delete;

    // Stays empty when no dialog was seen, which fails the comparison in the tests.
    QString shown; // the dialog's text and its button's

private:
    QTimer looking_;
};

struct OutputCase {
    const char* name;
    const char* action;
    const char* shown;
    const char* file; // in the user's folder; none for the printer
};

class BillLongOutput : public BillWindowTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(BillLongOutput, CancelledLeavesNoFileAndTheOldOneAsItWas) {
    const OutputCase& c = GetParam();
    openWith(ThreeItems());
    const std::string working = workingFile();
    const bool printing = std::string_view(c.file).empty();
    if (!printing) {
        // These bytes are neither a workbook nor a PDF, so even a partial write over them would
        // show.
        WriteBytes(userFile(c.file), "the old file");
        services_.fileNames.push_back(PathText(userFile(c.file)));
    }
    // Listed after the old file is in place, so a temporary left behind would be the one extra
    // name.
    const std::vector<fs::path> before = FilesIn(documents_.root());
    {
        const CancelledAtOnce cancelled;
        triggerInList(c.action);
        EXPECT_EQ(cancelled.shown, QString::fromUtf8(c.shown) + QStringLiteral("|Отмена"));
    }
    // A cancellation is the user's own choice and is not reported as a failure.
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(FilesIn(documents_.root()), before) << "nothing left beside the file";
    if (printing)
        EXPECT_TRUE(services_.printed.empty());
    else
        EXPECT_EQ(ReadBytes(userFile(c.file)), "the old file");
    EXPECT_EQ(workingFile(), working);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , BillLongOutput,
    testing::Values(OutputCase{"Workbook", "actExport", "Экспорт в Excel…", "Заказ.xlsx"},
                    OutputCase{"ListPdf", "actPdf", "Сохранение в PDF…", "Заказ.pdf"},
                    OutputCase{"SchedulePdf", "actPdfSpec", "Сохранение в PDF…", "Заказ.pdf"},
                    OutputCase{"ListPrint", "actPrint", "Подготовка страниц…", ""},
                    OutputCase{"SchedulePrint", "actPrintSpec", "Подготовка страниц…", ""}),
    RowName{});

TEST_F(BillWindowTest, AnOpeningCancelledLeavesTheListAsItWas) {
    Bill other;
    other.Append(FlatSheetItem(u"10", u"1500", u"3000", u"2"));
    // A readable list of one row: if the cancellation were ignored, it would replace the three
    // rows and the checks below would fail.
    WriteBytes(userFile("Другая.csv"), WriteBillFile(other));
    openWith(ThreeItems());
    const QStringList sizes = column(BillColumn::Size);
    const std::string working = workingFile();
    const QString title = list().windowTitle();
    const QString undo = list().findChild<QAction*>(QStringLiteral("actUndo"))->text();
    services_.fileNames.push_back(PathText(userFile("Другая.csv")));
    // Without this answer the opening would not get as far as reading the file.
    services_.answers.push_back(DesktopServices::Answer::No); // «Сохранить изменения?»
    {
        const CancelledAtOnce cancelled;
        triggerInList("actOpen");
        EXPECT_EQ(cancelled.shown, QStringLiteral("Чтение ведомости…|Отмена"));
    }
    Settle();
    // The one message is the question about saving; a second would mean the cancelled reading was
    // reported as an error.
    EXPECT_EQ(services_.messages.size(), 1u) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(column(BillColumn::Size), sizes);
    EXPECT_EQ(list().windowTitle(), title);
    EXPECT_EQ(list().findChild<QAction*>(QStringLiteral("actUndo"))->text(), undo);
    EXPECT_EQ(workingFile(), working);
}

// The workbook stopped part way, while its rows are written and once they
// are packed: the file of that name stays as it was, and no other is left.
TEST(BillWorkbookStopped, LeavesTheOldFileAndNothingBeside) {
    const Bill bill = BillOfMany(200);
    const QTemporaryDir folder;
    const fs::path path = folder.filePath(QStringLiteral("Заказ.xlsx")).toStdString();
    WriteBytes(path, "the old file");
    std::size_t told = 0;
    WorkbookOptions options;
    // The first run is never stopped and counts the progress calls, which gives the stopping
    // points for the runs below.
    options.progress = [&told](std::size_t, std::size_t) {
        ++told;
        return true;
    };
    // No value returned means success. This finished workbook stays in the folder, so the listing
    // below expects it.
    ASSERT_FALSE(
        WriteBillWorkbook(bill, PathText(folder.filePath("Другой.xlsx").toStdString()), options));
    const std::size_t all = told;
    // Enough calls for the middle one to fall well inside the work.
    ASSERT_GT(all, 100u);
    // The first call, the middle one and the last: with 400 calls, the work is stopped at call 1,
    // 200 or 400.
    for (const std::size_t stop : {std::size_t{1}, all / 2, all}) {
        std::size_t seen = 0;
        options.progress = [&seen, stop](std::size_t, std::size_t) {
            // With stop at 3 the calls return true, true, false; with stop at 1 the very first
            // returns false.
            return ++seen < stop;
        };
        const auto reason = WriteBillWorkbook(bill, PathText(path), options);
        // A stopped run returns a reason with an empty text, which sets it apart both from
        // success, with no reason, and from a failure that has something to tell.
        ASSERT_TRUE(reason) << stop;
        EXPECT_TRUE(reason->isEmpty()) << reason->toStdString();
        EXPECT_EQ(ReadBytes(path), "the old file") << stop;
        // In the sorted order FilesIn gives: Д comes before З.
        EXPECT_EQ(FilesIn(path.parent_path()),
                  (std::vector<fs::path>{"Другой.xlsx", path.filename()}))
            << stop;
    }
}

} // namespace
} // namespace tarven::test
