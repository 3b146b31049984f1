// The list's files: Сохранить, Открыть, Новая and their question, the working list after
// every change and at start-up, and nothing written into the program's directory.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QAction>
#include <QDate>
#include <QTest>
#include <fstream>
#include <set>

namespace tarven::test {
namespace {

namespace fs = std::filesystem;

// Gives the exact bytes the program would write for these items, so a test can put a valid file on
// disk or compare against one. With no items it gives the header alone, and the bad-file test
// counts on that.
std::string FileOf(const std::vector<BillItem>& items) {
    Bill bill;
    for (const BillItem& item : items)
        bill.Append(item);
    return WriteBillFile(bill);
}

// Binary mode keeps "\r\n" and the UTF-8 bytes as given on every platform. The stream is closed on
// return, so the program can read the file at once. The folder must exist already, since ofstream
// does not create it.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Folders go into the set along with files, so even a new empty folder makes a before-and-after
// comparison fail. The root must exist, or the iterator throws.
std::set<fs::path> FilesBelow(const fs::path& root) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files.insert(entry.path());
    return files;
}

class BillFiles : public BillWindowTest {
public:
    QString path(std::string_view name) const { return PathText(userFile(name)); }
    QString title() { return list().windowTitle(); }
};

TEST_F(BillFiles, SaveAsWritesTheFileAndNamesTheWindow) {
    openWith(ThreeItems());
    EXPECT_TRUE(list().isWindowModified());
    // Names queued here answer the file dialogs in order. With none left, a dialog counts as
    // cancelled.
    services_.fileNames.push_back(path("Заказ 17")); // typed without its extension
    triggerInList("actSaveAs");
    ASSERT_EQ(services_.dialogs.size(), 1u);
    EXPECT_EQ(services_.dialogs[0].start, "Ведомость.csv");
    EXPECT_EQ(services_.dialogs[0].detail, "Ведомость (*.csv)");
    // The program adds the extension itself: "Заказ 17" was typed and "Заказ 17.csv" is on disk,
    // with the same bytes WriteBillFile gives for the list in the window.
    EXPECT_EQ(ReadBytes(userFile("Заказ 17.csv")), WriteBillFile(list().bill()));
    // The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it unreplaced.
    // The title is therefore the same text for a saved and a changed list, and isWindowModified()
    // has to be checked separately.
    EXPECT_EQ(title(), "Ведомость металлопроката — Заказ 17.csv[*]");
    EXPECT_FALSE(list().isWindowModified());

    // Сохранить writes to the named file without asking.
    activateList();
    editCell(0, BillColumn::Count, "5");
    EXPECT_TRUE(list().isWindowModified());
    pressInList(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(services_.dialogs.size(), 1u);
    EXPECT_EQ(ReadBytes(userFile("Заказ 17.csv")), WriteBillFile(list().bill()));
    EXPECT_FALSE(list().isWindowModified());
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
}

TEST_F(BillFiles, SaveOfAnUnnamedListAsksForAName) {
    openWith(ThreeItems());
    triggerInList("actSave"); // the dialog is cancelled
    ASSERT_EQ(services_.dialogs.size(), 1u);
    EXPECT_TRUE(list().isWindowModified());
    // A cancelled dialog must leave no trace, not even an empty file under the suggested name.
    EXPECT_TRUE(fs::is_empty(documents_.root()));
}

TEST_F(BillFiles, AFileThatCannotBeWrittenIsToldAndTheListStaysUnsaved) {
    openWith(ThreeItems());
    // The parent folder does not exist and is not created, which makes the write fail without
    // touching any permissions.
    services_.fileNames.push_back(path("нет такой папки/Заказ.csv"));
    triggerInList("actSaveAs");
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_TRUE(messageTexts()[0].startsWith("Не удалось сохранить файл:\n" +
                                             path("нет такой папки/Заказ.csv")));
    EXPECT_TRUE(list().isWindowModified());
    // The list takes a file's name only after a successful write. If it took the name here, the
    // title would point at a file that does not exist.
    EXPECT_EQ(title(), "Ведомость металлопроката — без имени[*]");
}

TEST_F(BillFiles, OpenMakesTheFileTheListWithAHistoryOfItsOwn) {
    std::vector<BillItem> items{FlatSheetItem(u"4", u"1000", u"2000", u"3")};
    WriteBytes(userFile("Заказ.csv"), FileOf(items));
    open();
    press(Qt::Key_F9);
    services_.fileNames.push_back(path("Заказ.csv"));
    triggerInList("actOpen");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    ASSERT_EQ(list().bill().size(), 1u);
    // The mass follows from the sizes: 4 x 1000 x 2000 mm of steel at 7850 kg/m³ is 62,8 kg, and
    // three sheets make 188,4.
    EXPECT_EQ(cell(0, BillColumn::TotalMass), "188,4");
    EXPECT_EQ(title(), "Ведомость металлопроката — Заказ.csv[*]");
    EXPECT_FALSE(list().isWindowModified());
    // Opening is not a step of the old list's history, so there is nothing to undo right after it.
    EXPECT_FALSE(list().findChild<QAction*>(QStringLiteral("actUndo"))->isEnabled());
    // The opened file came from WriteBillFile, so writing the same list again as the working list
    // must give identical bytes.
    EXPECT_EQ(workingFile(), ReadBytes(userFile("Заказ.csv")));
}

struct BadFileCase {
    // Becomes part of the test's name through RowName.
    const char* name;
    const char* line; // the second line of a file with the bill's header
    const char* where;
};

class BillBadFile : public BillFiles, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BillBadFile, IsToldByLineAndColumnAndTheListStaysAsItWas) {
    std::string bytes = FileOf({});
    bytes += GetParam().line;
    bytes += "\r\n";
    WriteBytes(userFile("чужой.csv"), bytes);
    openWith(ThreeItems());
    services_.fileNames.push_back(path("чужой.csv"));
    // The three items were never saved, so the question comes before the file is read. That is why
    // the message about the file is the second of the two.
    services_.answers.push_back(DesktopServices::Answer::No); // the list is not saved first
    triggerInList("actOpen");
    ASSERT_EQ(services_.messages.size(), 2u);
    EXPECT_EQ(services_.messages[0].text, "Сохранить изменения?");
    const QString told = services_.messages[1].text;
    EXPECT_TRUE(told.startsWith("Файл не открыт:\n" + path("чужой.csv") + "\n"))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(GetParam().where))) << told.toStdString();
    // The sizes of ThreeItems() in their order show that a failed read replaced no part of the
    // list.
    EXPECT_EQ(column(BillColumn::Size), QStringList({"63x6", "10", "50x5"}));
    EXPECT_EQ(title(), "Ведомость металлопроката — без имени[*]");
}

// Each case breaks one thing. "два" stands in the twelfth field, where the count belongs; a line
// of five fields is reported at the sixth, the first one absent; "Труба" stands in the third,
// where the family belongs.
INSTANTIATE_TEST_SUITE_P(
    , BillBadFile,
    ::testing::Values(
        BadFileCase{"NotANumber", "1;;Фасонный прокат;Уголок;50x5;;6;;;;3,77;два;22,62;45,24;;;;",
                    "строка 2, столбец 12"},
        BadFileCase{"TooFewFields", "1;;Фасонный прокат;Уголок;50x5", "строка 2, столбец 6"},
        BadFileCase{"UnknownFamily", "1;;Труба;Уголок;50x5;;6;;;;3,77;2;22,62;45,24;;;;",
                    "строка 2, столбец 3"}),
    RowName{});

TEST_F(BillFiles, AnotherHeaderIsNoBill) {
    WriteBytes(userFile("таблица.csv"), "Имя;Возраст\r\nИван;30\r\n");
    open();
    press(Qt::Key_F9);
    services_.fileNames.push_back(path("таблица.csv"));
    triggerInList("actOpen");
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("строка 1, столбец 1"))
        << messageTexts()[0].toStdString();
    EXPECT_TRUE(list().bill().empty());
}

// A file edited by hand: its inputs are the truth, and the user is told
// which rows were calculated anew.
TEST_F(BillFiles, MassesEditedByHandAreCalculatedAnewAndTheRowsNamed) {
    std::string bytes = FileOf(ThreeItems());
    // The second item's count is one, so its mass and total mass are equal and stand side by side.
    // If the written format changes, find() returns npos and replace() throws, so the test cannot
    // pass without having edited anything.
    const std::string written = ";\"706,5\";\"706,5\";";
    bytes.replace(bytes.find(written), written.size(), ";700;700;");
    WriteBytes(userFile("правленый.csv"), bytes);
    open();
    press(Qt::Key_F9);
    services_.fileNames.push_back(path("правленый.csv"));
    triggerInList("actOpen");
    EXPECT_EQ(messageTexts(),
              QStringList{"Массы не совпадали с рассчитанными по размерам и пересчитаны в "
                          "строках: 2."});
    EXPECT_EQ(column(BillColumn::TotalMass), QStringList({"147,6", "706,5", "150,8"}));
    EXPECT_TRUE(list().isWindowModified()) << "the file holds other masses than the list";
}

struct QuestionCase {
    const char* name;
    const char* action;
    DesktopServices::Answer answer;
    bool named;      // the list has a file
    bool proceeds;   // the list is replaced
    bool savedFirst; // its file holds the list as it was
};

class BillUnsavedQuestion : public BillFiles, public ::testing::WithParamInterface<QuestionCase> {};

// Each case leaves unsaved changes, starts New or Open, and answers the one question. The test
// then checks three things: whether the list was replaced, what its own file holds, and that the
// working list matches the window.
TEST_P(BillUnsavedQuestion, AsksBeforeTheListIsReplaced) {
    const QuestionCase& c = GetParam();
    WriteBytes(userFile("другой.csv"), FileOf({FlatSheetItem(u"4", u"1000", u"2000", u"3")}));
    openWith(ThreeItems());
    if (c.named) {
        services_.fileNames.push_back(path("Заказ.csv"));
        triggerInList("actSaveAs");
        activateList();
        editCell(0, BillColumn::Count, "5"); // a change not saved to it
    }
    // Taken before the action, since afterwards the window may hold another list and the old one
    // could no longer be compared with its file.
    const std::string edited = WriteBillFile(list().bill());
    services_.answers.push_back(c.answer);
    // Yes on an unnamed list needs a name to save under, and that dialog comes before the one for
    // opening. Its name must therefore be queued first.
    if (c.answer == DesktopServices::Answer::Yes && !c.named)
        services_.fileNames.push_back(path("Заказ.csv"));
    // Only Open takes this name. For New, or after Cancel, it stays in the queue unused.
    services_.fileNames.push_back(path("другой.csv"));
    services_.dialogs.clear();
    triggerInList(c.action);

    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, "Сохранить изменения?");
    EXPECT_EQ(services_.messages[0].buttons, DesktopServices::Buttons::YesNoCancel);
    // Three items means the old list is still there: New leaves none, and Open brings the single
    // sheet of the other file.
    EXPECT_EQ(list().bill().size() == 3, !c.proceeds);
    // A file saved earlier but not now still holds the count from before the edit, so it must
    // differ. An unnamed list that was not saved must have made no file at all.
    if (c.savedFirst)
        EXPECT_EQ(ReadBytes(userFile("Заказ.csv")), edited);
    else if (c.named)
        EXPECT_NE(ReadBytes(userFile("Заказ.csv")), edited);
    else
        EXPECT_FALSE(fs::exists(userFile("Заказ.csv")));
    EXPECT_EQ(workingFile(), WriteBillFile(list().bill()));
}

using Answer = DesktopServices::Answer;

// For example, NewSavedUnderANewName starts unnamed and answers Yes: the save dialog takes
// "Заказ.csv", the file gets the three items, and only then is the list emptied.
INSTANTIATE_TEST_SUITE_P(
    , BillUnsavedQuestion,
    ::testing::Values(QuestionCase{"NewCancelled", "actNew", Answer::Cancel, false, false, false},
                      QuestionCase{"NewNotSaved", "actNew", Answer::No, false, true, false},
                      QuestionCase{"NewSavedUnderANewName", "actNew", Answer::Yes, false, true,
                                   true},
                      QuestionCase{"NewSavedToItsFile", "actNew", Answer::Yes, true, true, true},
                      QuestionCase{"OpenCancelled", "actOpen", Answer::Cancel, true, false, false},
                      QuestionCase{"OpenNotSaved", "actOpen", Answer::No, true, true, false},
                      QuestionCase{"OpenSavedToItsFile", "actOpen", Answer::Yes, true, true, true}),
    RowName{});

TEST_F(BillFiles, NoQuestionWhenTheListIsSaved) {
    openWith(ThreeItems());
    services_.fileNames.push_back(path("Заказ.csv"));
    triggerInList("actSaveAs");
    // No answer is queued, because a saved list is replaced without a question. The new list also
    // drops the file's name, so a later save cannot overwrite the old file.
    triggerInList("actNew");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_TRUE(list().bill().empty());
    EXPECT_EQ(title(), "Ведомость металлопроката — без имени[*]");
    EXPECT_FALSE(list().isWindowModified());
}

// The working list holds the list after every change, whatever made it.
TEST_F(BillFiles, TheWorkingListFollowsEveryChange) {
    open();
    // Compares the file on disk with the list in the window right after a step. The label names
    // the step that failed, since all of them share this one check.
    const auto expectWorking = [this](const char* after) {
        EXPECT_EQ(workingFile(), WriteBillFile(list().bill())) << "after " << after;
    };
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    typeInto("TxtDlinaFas", "6");
    click("CmdVedom");
    expectWorking("an item added");
    press(Qt::Key_Insert);
    expectWorking("another added");
    activateList();
    editCell(1, BillColumn::Length, "3");
    expectWorking("an edit");
    selectRows({0});
    pressInList(Qt::Key_Delete);
    expectWorking("a removal");
    pressInList(Qt::Key_Z, Qt::ControlModifier);
    expectWorking("an undo");
    // The list has items and no file, so New asks first, and No lets it go on.
    services_.answers.push_back(DesktopServices::Answer::No);
    triggerInList("actNew");
    expectWorking("a new list");
    EXPECT_TRUE(list().bill().empty());
}

struct RestartCase {
    const char* name;
    bool saved;        // the list was saved to a file
    // Has a meaning only together with saved: a list without a file counts as modified in any
    // case.
    bool changedAfter; // and changed after that
    const char* title;
};

class BillRestart : public BillFiles, public ::testing::WithParamInterface<RestartCase> {};

// The program ends in any way and starts again: the list is back, in view,
// with its file's name and whether it holds changes not saved there.
TEST_P(BillRestart, TheListComesBackAtStartUp) {
    const RestartCase& c = GetParam();
    openWith(ThreeItems());
    if (c.saved) {
        services_.fileNames.push_back(path("Заказ.csv"));
        triggerInList("actSaveAs");
    }
    if (c.changedAfter) {
        activateList();
        editCell(2, BillColumn::SteelGrade, "С345");
    }
    const std::string before = WriteBillFile(list().bill());
    // Destroying the window stands for the program's end. The next open() builds a new window that
    // can know the list only from what was left on disk.
    window_.reset();
    open();
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(WriteBillFile(list().bill()), before);
    EXPECT_EQ(list().windowTitle(), QString::fromUtf8(c.title));
    // The unsaved state must survive the restart too, or the user could replace the list without
    // being asked.
    EXPECT_EQ(list().isWindowModified(), !c.saved || c.changedAfter);
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    // The list comes into view but must not take the focus from the main window. Activation
    // arrives through the event loop, so the check is repeated until it holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), &window());
}

INSTANTIATE_TEST_SUITE_P(, BillRestart,
                         ::testing::Values(RestartCase{"Unnamed", false, false,
                                                       "Ведомость металлопроката — без имени[*]"},
                                           RestartCase{"Saved", true, false,
                                                       "Ведомость металлопроката — Заказ.csv[*]"},
                                           RestartCase{"ChangedAfterSaving", true, true,
                                                       "Ведомость металлопроката — Заказ.csv[*]"}),
                         RowName{});

TEST_F(BillFiles, AnUnreadableWorkingListIsPutAsideAndTheUserTold) {
    // No window has run yet in this test, so the working list's folder has to be made by hand.
    fs::create_directories(workingPath().parent_path());
    // The cut is made by bytes, and a stray quote follows it, so the result is no complete bill.
    const std::string torn = FileOf(ThreeItems()).substr(0, 300) + "\"";
    WriteBytes(workingPath(), torn);
    open();
    ASSERT_EQ(services_.messages.size(), 1u);
    const QString told = services_.messages[0].text;
    EXPECT_TRUE(told.startsWith("Не удалось прочитать рабочую ведомость: Файл не является "
                                "ведомостью: строка"))
        << told.toStdString();
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(workingPath().parent_path())) {
        // The lock file and a working list may stand in the same folder. Anything else there must
        // be the copy put aside.
        if (entry.path() != workingPath() && entry.path().extension() != ".lock")
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    const QString name = PathText(aside[0].filename());
    EXPECT_TRUE(name.startsWith("bill unreadable " + QDate::currentDate().toString("yyyy-MM-dd")))
        << name.toStdString();
    EXPECT_TRUE(told.contains(PathText(aside[0]))) << told.toStdString();
    // The unreadable file is kept byte for byte, so whatever can still be recovered from it is not
    // lost.
    EXPECT_EQ(ReadBytes(aside[0]), torn);
    // The list starts anew; the next change writes a working list of its own.
    EXPECT_FALSE(fs::exists(workingPath()));
    list().addItem(ThreeItems()[0]);
    EXPECT_EQ(workingFile(), WriteBillFile(list().bill()));
    // Checked again after a save, since the new working list must not replace the copy put aside.
    EXPECT_EQ(ReadBytes(aside[0]), torn);
}

TEST_F(BillFiles, NothingIsWrittenIntoTheProgramDirectory) {
    const std::set<fs::path> before = FilesBelow(tree_.root());
    openWith(ThreeItems());
    // The names are in the order of the actions below: save, export, PDF. Printing asks for no
    // file name.
    services_.fileNames = {path("Заказ.csv"), path("Заказ.xlsx"), path("Заказ.pdf")};
    triggerInList("actSaveAs");
    triggerInList("actExport");
    triggerInList("actPdf");
    triggerInList("actPrint");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(FilesBelow(tree_.root()), before);
    // Exactly these three and nothing more: neither printing nor the working list may leave a file
    // among the user's documents.
    EXPECT_EQ(
        FilesBelow(documents_.root()),
        (std::set<fs::path>{userFile("Заказ.csv"), userFile("Заказ.xlsx"), userFile("Заказ.pdf")}));
}

} // namespace
} // namespace tarven::test
