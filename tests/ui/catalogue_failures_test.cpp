// What the window shows when the catalogue cannot give a list or a unit mass.
#include "tarven/ui/common/control_text.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarven::test {
namespace {

// Checks what the window shows when catalogue files are missing, unreadable, too large, empty or
// out of step with each other. A test spoils files in the fixture's tree, drives the window by
// keys and clicks, then compares the recorded messages as a whole list, so a repeated message
// fails as surely as a missing one. The moment of the damage matters: open() reads the section,
// flat sheet and checkered head lists, F5 and F6 read theirs when pressed, and sizes and unit
// masses are read at each pick. The parameterised suites derive from this fixture to share its
// path and message helpers.
class FrmMainCatalogueFailures : public WindowTest {
public:
    // Goes through the same DataPath and PathText calls for every expected message, because the
    // tree's root differs from the relative paths the tests are written in.
    QString fullPath(std::string_view relativePath) const {
        return PathText(DataPath(tree_.root(), relativePath));
    }
    QString cannotRead(std::string_view relativePath) const {
        return "Не удалось прочитать файл справочника:\n" + fullPath(relativePath);
    }
};

// Two of the three head files read at start-up are gone. The expected list fixes the order of the
// messages too: sections before flat sheets.
TEST_F(FrmMainCatalogueFailures, EachFailedFillAtStartUpShowsOnce) {
    remove("\\DATA\\01FASON\\KAT_FAS.TXT");
    remove("\\DATA\\03PL\\PlList.txt");
    open();
    EXPECT_EQ(messageTexts(), QStringList({cannotRead("\\DATA\\01FASON\\KAT_FAS.TXT"),
                                           cannotRead("\\DATA\\03PL\\PlList.txt")}));
    for (const auto& message : services_.messages) {
        EXPECT_EQ(message.title, "Ошибка!");
        EXPECT_EQ(message.icon, DesktopServices::Icon::Critical);
        EXPECT_EQ(message.buttons, DesktopServices::Buttons::Ok);
    }
    EXPECT_EQ(list("cmbfason")->count(), 0);
    EXPECT_EQ(list("CmbList")->count(), 0);
    // The third head list still fills, so one failed read does not stop those after it.
    EXPECT_EQ(list("CmbRifl")->count(), 3);
    // The window stays usable.
    press(Qt::Key_F4);
    pick("CmbRifl", 0);
    EXPECT_EQ(items("CmbRifProfile"), QStringList({"2,5", "3"}));
    // Still the two messages from start-up: neither F4 nor a good pick repeats them.
    EXPECT_EQ(services_.messages.size(), 2u);
}

TEST_F(FrmMainCatalogueFailures, AFileThatCannotBeReadIsNamed) {
    remove("\\DATA\\05RIF\\rifl_names.txt");
    // A directory under the file's name exists but cannot be read as a file. The file has to be
    // removed first, since the name must be free for the directory.
    std::filesystem::create_directory(DataPath(tree_.root(), "\\DATA\\05RIF\\rifl_names.txt"));
    open();
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\05RIF\\rifl_names.txt")});
    EXPECT_EQ(list("CmbRifl")->count(), 0);
}

TEST_F(FrmMainCatalogueFailures, AFileOfTooManyLines) {
    tree_.write("\\DATA\\05RIF\\rifl_names.txt", [] {
        std::string lines;
        // The bound is inclusive, so the file gets MaxLines + 1 lines, the smallest count that
        // breaks the limit.
        for (int i = 0; i <= MaxLines; ++i)
            lines += "x\r\n";
        return lines;
    }());
    open();
    EXPECT_EQ(messageTexts(), QStringList{"Файл справочника содержит больше 32767 строк:\n" +
                                          fullPath("\\DATA\\05RIF\\rifl_names.txt")});
    EXPECT_EQ(list("CmbRifl")->count(), 0);
}

// Category 0 is picked first to put three sizes in the list. Without them the final count of 0
// would also hold if the failed read had left the list untouched.
TEST_F(FrmMainCatalogueFailures, AMissingSizeListLeavesTheSizeListEmpty) {
    remove("\\DATA\\01FASON\\KAT1\\prof_N.txt");
    open();
    pick("cmbfason", 0);
    ASSERT_EQ(list("cmbFprofile")->count(), 3);
    pick("cmbfason", 1);
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\01FASON\\KAT1\\prof_N.txt")});
    EXPECT_EQ(list("cmbFprofile")->count(), 0);
}

// One row of the out-of-step suite: which file to rewrite, how to reach the size list, and the two
// paths and line counts the message must give. The rewritten path is also one of namesPath and
// massPath, and its count is the one after the rewrite.
struct OutOfStepCase {
    const char* name;
    const char* rewritten; // a file of the fixture tree, a line more or less
    const char* bytes;
    int familyKey;
    const char* head; // the head list to pick from, none where the head list holds the sizes
    int headRow;
    const char* sizes; // the list that stays empty
    const char* namesPath;
    int nameLines;
    const char* massPath;
    int massLines;
};

class FrmMainOutOfStep : public FrmMainCatalogueFailures,
                         public ::testing::WithParamInterface<OutOfStepCase> {};

// Every size after the gap would get the mass of another: no size is offered.
TEST_P(FrmMainOutOfStep, NamesBothFilesAndOffersNoSizes) {
    const OutOfStepCase& c = GetParam();
    // Written before open() and as raw bytes, so the row controls the line ends and the encoding
    // itself.
    tree_.write(c.rewritten, c.bytes);
    open();
    press(c.familyKey);
    if (c.head)
        pick(c.head, c.headRow);
    // One message names both files with their counts, names first, whichever of the two was
    // rewritten.
    EXPECT_EQ(
        messageTexts(),
        QStringList{QString("Файлы справочника не согласованы:\n%1 (строк: %2)\n%3 (строк: %4)")
                        .arg(fullPath(c.namesPath))
                        .arg(c.nameLines)
                        .arg(fullPath(c.massPath))
                        .arg(c.massLines)});
    EXPECT_EQ(list(c.sizes)->count(), 0);
}

// The rows cover a gap on either side. With the mass line gone there are 3 names to 2 masses; with
// the extra one, 2 names to 3 masses, where each name would still find a line, yet no size may be
// offered. In the last row the character after \xD1 is an escape too, because a hex escape takes
// in every hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    , FrmMainOutOfStep,
    ::testing::Values(
        OutOfStepCase{"MassLineGoneInSections", "\\DATA\\01FASON\\KAT0\\prof_M.txt",
                      "3,77\r\n12,3\r\n", Qt::Key_F2, "cmbfason", 0, "cmbFprofile",
                      "\\DATA\\01FASON\\KAT0\\prof_N.txt", 3, "\\DATA\\01FASON\\KAT0\\prof_M.txt",
                      2},
        OutOfStepCase{"NameLineGoneInBars", "\\DATA\\06ARM\\AI.txt", "10\r\n", Qt::Key_F5, "CmbArm",
                      0, "CmbArmProfile", "\\DATA\\06ARM\\AI.txt", 1, "\\DATA\\06ARM\\AI_mass.txt",
                      2},
        OutOfStepCase{"ExtraMassLineInCheckeredSheet", "\\DATA\\05RIF\\List_romb_mass.txt",
                      "33,4\r\n45,8\r\n50\r\n", Qt::Key_F4, "CmbRifl", 1, "CmbRifProfile",
                      "\\DATA\\05RIF\\List_romb.txt", 2, "\\DATA\\05RIF\\List_romb_mass.txt", 3},
        OutOfStepCase{"NameLineGoneInProfiledSheets", "\\DATA\\04PROF\\Nprof.txt",
                      "\xD1\x38-1150-0,6\r\n", Qt::Key_F6, nullptr, 0, "cmbProfList",
                      "\\DATA\\04PROF\\Nprof.txt", 1, "\\DATA\\04PROF\\prof_mass.txt", 2}),
    RowName{});

// A file edited after the list was filled: the unit mass of the size picked
// before must not be used for this one.
TEST_F(FrmMainCatalogueFailures, AnEditBeforeThePickEmptiesTheUnitMass) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    ASSERT_EQ(text("TxtMassaPM"), "12,3");
    // Drops the third mass while the list still shows three sizes. Row 2 now has no line, and the
    // box still holds 12,3 from row 1.
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", u"12,3"});
    pick("cmbFprofile", 2);
    EXPECT_EQ(messageTexts(),
              QStringList{"Файлы справочника не согласованы:\n" +
                          fullPath("\\DATA\\01FASON\\KAT0\\prof_N.txt") + " (строк: 3)\n" +
                          fullPath("\\DATA\\01FASON\\KAT0\\prof_M.txt") + " (строк: 2)"});
    EXPECT_EQ(text("TxtMassaPM"), "");
    // Cleared so that the next comparison sees only what the calculation reports.
    services_.messages.clear();
    typeInto("TxtDlinaFas", "6");
    click("CmdFasRas");
    // The emptied unit mass stops the calculation with a message of its own, and the result box
    // stays empty.
    EXPECT_EQ(messageTexts(), QStringList{"Не удалось прочитать массу из справочника"});
    EXPECT_EQ(text("TxtMassaEl"), "");
}

TEST_F(FrmMainCatalogueFailures, AFileTooLargeIsNamed) {
    // Grows the existing file to one byte over the limit. The message is about size, not about
    // lines or content.
    std::filesystem::resize_file(DataPath(tree_.root(), "\\DATA\\05RIF\\rifl_names.txt"),
                                 MaxFileBytes + 1);
    open();
    press(Qt::Key_F4);
    // A single message although F4 was pressed after open(): showing this family does not read its
    // head file again.
    EXPECT_EQ(messageTexts(), QStringList{"Файл справочника слишком велик:\n" +
                                          fullPath("\\DATA\\05RIF\\rifl_names.txt")});
    EXPECT_EQ(list("CmbRifl")->count(), 0);
}

#ifndef _WIN32
// A FIFO would block the window until something wrote to it.
TEST_F(FrmMainCatalogueFailures, AFifoIsNamedAndDoesNotBlock) {
    const auto path = DataPath(tree_.root(), "\\DATA\\01FASON\\KAT_FAS.TXT");
    // mkfifo fails if the name is taken, so the regular file goes first.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    open();
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\01FASON\\KAT_FAS.TXT")});
    EXPECT_EQ(list("cmbfason")->count(), 0);
}
#endif

// Picking the row that is already selected must run the read again; otherwise the user would have
// to pick another size to recover from a mended file.
TEST_F(FrmMainCatalogueFailures, ClickingTheSizeAgainAfterTheFileIsMendedReadsIt) {
    remove("\\DATA\\01FASON\\KAT0\\prof_M.txt");
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    ASSERT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\01FASON\\KAT0\\prof_M.txt")});
    ASSERT_EQ(text("TxtMassaPM"), "");
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", u"12,3", u"9,02"});
    pick("cmbFprofile", 1);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    EXPECT_EQ(services_.messages.size(), 1u);
}

TEST_F(FrmMainCatalogueFailures, AMissingMassFileOfCheckeredSheet) {
    remove("\\DATA\\05RIF\\List_romb_mass.txt");
    open();
    press(Qt::Key_F4);
    pick("CmbRifl", 0);
    pick("CmbRifProfile", 0);
    // Gives the box a value from a good kind, so that the empty text below proves the failed pick
    // cleared it.
    ASSERT_EQ(text("TxtMassaRif"), "20");
    pick("CmbRifl", 1);
    pick("CmbRifProfile", 0);
    // The size list filled without its mass file, since row 0 could be picked; the missing file is
    // reported once, at the size pick.
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\05RIF\\List_romb_mass.txt")});
    EXPECT_EQ(text("TxtMassaRif"), "");
    // Checkered sheet tests the thickness, not its unit mass, for presence.
    services_.messages.clear();
    typeInto("Text1", "1000");
    typeInto("Text2", "1000");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"Не удалось прочитать массу из справочника"});
}

// One row of the empty-file suite. With no head, opening the window or pressing the family key is
// enough to read the file; otherwise the head pick reads it.
struct EmptyFileCase {
    const char* name;
    const char* file;
    int familyKey;
    const char* head; // the head list to pick from, none where the file is a head file
    int headRow;
    const char* list; // the list that stays empty
};

class FrmMainEmptyFile : public FrmMainCatalogueFailures,
                         public ::testing::WithParamInterface<EmptyFileCase> {};

// An empty list alone would leave the user guessing.
TEST_P(FrmMainEmptyFile, IsNamed) {
    const EmptyFileCase& c = GetParam();
    tree_.write(c.file, "");
    open();
    press(c.familyKey);
    if (c.head)
        pick(c.head, c.headRow);
    // Messages are not cleared after open(), so this holds both for files read at start-up and for
    // those read at the key press or pick, and it shows that none is named twice.
    EXPECT_EQ(messageTexts(), QStringList{"Файл справочника пуст:\n" + fullPath(c.file)});
    EXPECT_EQ(list(c.list)->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainEmptyFile,
    ::testing::Values(EmptyFileCase{"SectionCategories", "\\DATA\\01FASON\\KAT_FAS.TXT", Qt::Key_F2,
                                    nullptr, 0, "cmbfason"},
                      EmptyFileCase{"SheetThicknesses", "\\DATA\\03PL\\PlList.txt", Qt::Key_F3,
                                    nullptr, 0, "CmbList"},
                      EmptyFileCase{"CheckeredKinds", "\\DATA\\05RIF\\rifl_names.txt", Qt::Key_F4,
                                    nullptr, 0, "CmbRifl"},
                      EmptyFileCase{"BarClasses", "\\DATA\\06ARM\\ARM_KAT.txt", Qt::Key_F5, nullptr,
                                    0, "CmbArm"},
                      EmptyFileCase{"ProfiledSheets", "\\DATA\\04PROF\\Nprof.txt", Qt::Key_F6,
                                    nullptr, 0, "cmbProfList"},
                      EmptyFileCase{"SectionSizes", "\\DATA\\01FASON\\KAT1\\prof_N.txt", Qt::Key_F2,
                                    "cmbfason", 1, "cmbFprofile"},
                      EmptyFileCase{"CheckeredThicknesses", "\\DATA\\05RIF\\List_chich.txt",
                                    Qt::Key_F4, "CmbRifl", 2, "CmbRifProfile"},
                      EmptyFileCase{"BarSizes", "\\DATA\\06ARM\\AII.txt", Qt::Key_F5, "CmbArm", 1,
                                    "CmbArmProfile"}),
    RowName{});

struct EmptyThicknessCase {
    const char* name;
    // Takes the fixture as an argument because the rows are built before any test object exists.
    std::function<void(FrmMainCatalogueFailures&)> spoil;
    const char* message; // the catalogue's, before the path
};

class FrmMainEmptyThicknessList : public FrmMainCatalogueFailures,
                                  public ::testing::WithParamInterface<EmptyThicknessCase> {};

// An empty list has nothing to pick: its file was named when it was filled,
// and leaving the list asks for no number, nor holds the focus there.
TEST_P(FrmMainEmptyThicknessList, LeavingItIsNoTrap) {
    // Must run before open(), which is when the thickness list is read.
    GetParam().spoil(*this);
    open();
    ASSERT_EQ(messageTexts(), QStringList{QString::fromUtf8(GetParam().message) + "\n" +
                                          fullPath("\\DATA\\03PL\\PlList.txt")});
    // Drops the start-up message, so the last check covers only entering and leaving the list.
    services_.messages.clear();
    press(Qt::Key_F3);
    click("CmbList");
    ASSERT_EQ(focusName(), "CmbList");
    click("TxtShir");
    EXPECT_EQ(focusName(), "TxtShir");
    // Second way out: the list was left by mouse above and is now left by Tab, which could be held
    // back separately.
    list("CmbList")->setFocus();
    press(Qt::Key_Tab);
    EXPECT_NE(focusName(), "CmbList");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainEmptyThicknessList,
    ::testing::Values(EmptyThicknessCase{"FileMissing",
                                         [](FrmMainCatalogueFailures& fixture) {
                                             fixture.remove("\\DATA\\03PL\\PlList.txt");
                                         },
                                         "Не удалось прочитать файл справочника:"},
                      EmptyThicknessCase{"FileEmpty",
                                         [](FrmMainCatalogueFailures& fixture) {
                                             fixture.tree_.write("\\DATA\\03PL\\PlList.txt", "");
                                         },
                                         "Файл справочника пуст:"},
                      EmptyThicknessCase{"FileUnreadable",
                                         [](FrmMainCatalogueFailures& fixture) {
                                             // Same message as for a missing file: the directory
                                             // put in its place cannot be read either.
                                             fixture.remove("\\DATA\\03PL\\PlList.txt");
                                             std::filesystem::create_directory(DataPath(
                                                 fixture.tree_.root(), "\\DATA\\03PL\\PlList.txt"));
                                         },
                                         "Не удалось прочитать файл справочника:"}),
    RowName{});

TEST_F(FrmMainCatalogueFailures, BarsAndProfiledSheets) {
    remove("\\DATA\\06ARM\\ARM_KAT.txt");
    remove("\\DATA\\04PROF\\prof_mass.txt");
    open();
    // Neither damaged file is touched at start-up, so opening the window stays silent.
    EXPECT_TRUE(services_.messages.empty());
    press(Qt::Key_F5);
    // The second press reads the head file again and reports it again, unlike the lists filled
    // once by open().
    press(Qt::Key_F5);
    EXPECT_EQ(messageTexts(), QStringList({cannotRead("\\DATA\\06ARM\\ARM_KAT.txt"),
                                           cannotRead("\\DATA\\06ARM\\ARM_KAT.txt")}));
    EXPECT_EQ(list("CmbArm")->count(), 0);
    services_.messages.clear();
    press(Qt::Key_F6);
    // The names filled the list without the mass file; its absence shows only when a sheet is
    // picked.
    pick("cmbProfList", 0);
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\04PROF\\prof_mass.txt")});
    EXPECT_EQ(text("txtMassaProf"), "");
}

} // namespace
} // namespace tarven::test
