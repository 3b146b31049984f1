// The modules the program loads on first use: the real ones, in the program
// directory under test (an installed one too), work through their entries; a
// missing, broken or foreign module gives a message, never a crash.
#include "tarven/ui/bill_window/workbook_module.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/print_module.h"
#include "tarven/ui/common/program_module.h"
#include "tarven/ui/cutting/cutting_run.h"
#include "tarven/ui/cutting/cutting_window.h"
#include "tests/support/cutting_list.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_tree.h"
#include "tests/ui/bill_window_test.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(ProgramModule, TheSolverModulePlansThroughItsEntry) {
    const auto solver = LoadCuttingSolver(ShippedProgramDir());
    // The load gives a variant: a pointer to the module, or the text for the user. The text is
    // streamed only when the assertion fails, so std::get<QString> is not run on a loaded module;
    // and as ASSERT leaves the test, the std::get of the module further down cannot throw.
    ASSERT_TRUE(std::holds_alternative<const cut::SolverModule*>(solver))
        << std::get<QString>(solver).toStdString();
    // The pieces come to 24 × 1200 + 8 × 2700 = 50 400, which is 4,2 stock lengths of 12 000, so
    // no plan can do with fewer than five. The module has to reach that bound and report the plan
    // as optimal.
    const cut::Problem problem{{{1200, 24, {}}, {2700, 8, {}}}, {{12000, {}, {}}}, 3, 0};
    const auto outcome = std::get<const cut::SolverModule*>(solver)->solve(problem, {});
    ASSERT_TRUE(std::holds_alternative<cut::Plan>(outcome));
    EXPECT_EQ(std::get<cut::Plan>(outcome).value, 5);
    EXPECT_TRUE(std::get<cut::Plan>(outcome).optimal());
}

TEST(ProgramModule, TheWorkbookModuleWritesThroughItsEntry) {
    const auto workbook = LoadWorkbookModule(ShippedProgramDir());
    ASSERT_TRUE(std::holds_alternative<const WorkbookModule*>(workbook))
        << std::get<QString>(workbook).toStdString();
    const TempTree folder;
    const QString path = PathText(folder.root() / "Заказ.xlsx");
    // The write gives an optional text: none means success, so the error is dereferenced only in
    // the message of a failed check.
    const auto error =
        std::get<const WorkbookModule*>(workbook)->write(CuttingExample(), path, {}, SheetRowLimit);
    EXPECT_FALSE(error.has_value()) << error->toStdString();
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_TRUE(book.read(4).startsWith("PK")); // a zip, as every workbook is
}

// Its preview is driven by the tests of the desktop services, from the build's modules.
TEST(ProgramModule, ThePrintModuleLoadsWhole) {
    const auto printing = LoadPrintModule(ShippedProgramDir());
    ASSERT_TRUE(std::holds_alternative<const PrintModule*>(printing))
        << std::get<QString>(printing).toStdString();
    // The pointer is checked but not called: a call would bring up the preview, which waits for a
    // user.
    EXPECT_NE(std::get<const PrintModule*>(printing)->print, nullptr);
}

// Each row gets one step further in loading than the row before: no file, a file that is no
// library, a library without the entry, and an entry of another interface number.
TEST(ProgramModule, AModuleThatCannotServeIsAMessage) {
    const TempTree broken;
    // The file bears the name the loader looks for, the base name with .so, so the attempt gets
    // past the search and fails on the contents.
    broken.write("tarven-cutting.so", "no library at all");
    const TempTree empty;
    const auto real = ShippedProgramDir();
    struct Case {
        const char* what;
        std::filesystem::path directory;
        const char* entry;
        int interface;
        const char* reason;
    };
    // The last two rows take the real solver module. Asking for SolverInterface + 1 makes a module
    // of this very build look like one of another version.
    for (const Case& c : {
             Case{"missing", empty.root(), cut::SolverEntryName, cut::SolverInterface,
                  "Файл не найден."},
             Case{"no library", broken.root(), cut::SolverEntryName, cut::SolverInterface,
                  "Переустановите программу."},
             Case{"no such entry", real, "tarven_no_such_entry", cut::SolverInterface,
                  "В нём нет входа tarven_no_such_entry."},
             Case{"another build", real, cut::SolverEntryName, cut::SolverInterface + 1,
                  "от другой версии программы"},
         }) {
        SCOPED_TRACE(c.what);
        const auto loaded =
            LoadModule<cut::SolverModule>(c.directory, QStringLiteral("tarven-cutting"), c.entry,
                                          c.interface, QStringLiteral("Раскрой"));
        ASSERT_TRUE(std::holds_alternative<QString>(loaded));
        const std::string text = std::get<QString>(loaded).toStdString();
        EXPECT_THAT(text, AllOf(HasSubstr("«Раскрой»"), HasSubstr(c.reason),
                                HasSubstr((c.directory / "tarven-cutting.so").string())));
    }
}

TEST(ProgramModule, TheCuttingWindowWithoutItsModuleSaysSoAndSolvesNothing) {
    const TempTree withoutModules;
    FakeDesktopServices services(ShippedProgramDir());
    // Set before the click, since the module is looked for only when a solve is asked for. The
    // services keep the shipped program directory; the modules alone are missing.
    services.moduleDir = withoutModules.root();
    CuttingWindow window(services, CuttingExample(), {}, [](std::vector<BillItem>) {});
    // The button counts as visible in the last check only while its window is shown.
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    EXPECT_FALSE(window.solving());
    EXPECT_TRUE(window.plans().empty());
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].icon, DesktopServices::Icon::Critical);
    EXPECT_EQ(services.messages[0].title, u"Раскрой");
    EXPECT_THAT(
        services.messages[0].text.toStdString(),
        AllOf(HasSubstr("Не удалось загрузить модуль «Раскрой»"), Not(HasSubstr("длины прутков"))));
    // The window stays as it was: the user may try again once the module is back.
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("btnSolve"))->isVisible());
}

// A GoogleTest suite has one fixture class, so a test that needs the list window cannot join the
// plain ProgramModule suite.
class ProgramModuleOfTheList : public BillWindowTest {};

TEST_F(ProgramModuleOfTheList, TheExportWithoutItsModuleSaysSoAndAsksForNoFile) {
    openWith(ThreeItems());
    const TempTree withoutModules;
    // The list is already open when its modules vanish, so the failure comes from the export
    // itself.
    services_.moduleDir = withoutModules.root();
    triggerInList("actExport");
    // The module is loaded before a file name is asked for: the user does not choose a file that
    // could not be written.
    EXPECT_TRUE(services_.dialogs.empty());
    ASSERT_EQ(services_.messages.size(), 1U);
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
    EXPECT_THAT(services_.messages[0].text.toStdString(),
                HasSubstr("Не удалось загрузить модуль «Экспорт в Excel»"));
}

} // namespace
} // namespace tarven::test
