// Picks in the lists: size lists and unit masses, by mouse and by keyboard.
#include "tarven/catalogue/catalogue.h"
#include "tests/ui/window_test.h"

#include <QTest>

namespace tarven::test {
namespace {

class FrmMainCascade : public WindowTest {};

TEST_F(FrmMainCascade, ShapedSectionsByMouse) {
    open();
    pick("cmbfason", 0);
    EXPECT_EQ(items("cmbFprofile"), QStringList({"50x5", "63x6", "75x8"}));
    EXPECT_TRUE(list("cmbFprofile")->selectedItems().isEmpty());
    EXPECT_EQ(text("TxtMassaPM"), "TxtMassaPM");
    pick("cmbFprofile", 2);
    EXPECT_EQ(text("TxtMassaPM"), "9,02");
    // Another category: new sizes, nothing picked, the unit mass stays until a size is.
    pick("cmbfason", 1);
    EXPECT_EQ(items("cmbFprofile"), QStringList({"10П", "12П"}));
    EXPECT_EQ(text("TxtMassaPM"), "9,02");
    pick("cmbFprofile", 0);
    EXPECT_EQ(text("TxtMassaPM"), "8,59");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainCascade, ShapedSectionsByKeyboard) {
    open();
    // Reaching a list by Tab picks nothing, although Qt gives it a current row.
    list("cmbFprofile")->setFocus();
    press(Qt::Key_Backtab);
    ASSERT_EQ(focusName(), "cmbfason");
    EXPECT_TRUE(list("cmbfason")->selectedItems().isEmpty());
    EXPECT_EQ(list("cmbFprofile")->count(), 0);

    press(Qt::Key_End);
    EXPECT_EQ(selectedText("cmbfason"), "Швеллер");
    EXPECT_EQ(items("cmbFprofile"), QStringList({"10П", "12П"}));
    press(Qt::Key_Home);
    EXPECT_EQ(items("cmbFprofile"), QStringList({"50x5", "63x6", "75x8"}));

    // Entered by Tab, the list shows its cursor on the first size without
    // picking it; Space picks it.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "cmbFprofile");
    EXPECT_EQ(text("TxtMassaPM"), "TxtMassaPM");
    press(Qt::Key_Space);
    EXPECT_EQ(text("TxtMassaPM"), "3,77");
    press(Qt::Key_Down);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    press(Qt::Key_PageDown);
    EXPECT_EQ(text("TxtMassaPM"), "9,02");
    press(Qt::Key_Up);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    press(Qt::Key_PageUp);
    EXPECT_EQ(text("TxtMassaPM"), "3,77");
    press(Qt::Key_End);
    EXPECT_EQ(text("TxtMassaPM"), "9,02");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainCascade, TypeAheadPicks) {
    open();
    list("cmbfason")->setFocus();
    QTest::sendKeyEvent(QTest::Click, list("cmbfason"), Qt::Key(u'Ш'), QStringLiteral("Ш"),
                        Qt::NoModifier);
    EXPECT_EQ(selectedText("cmbfason"), "Швеллер");
    EXPECT_EQ(items("cmbFprofile"), QStringList({"10П", "12П"}));
}

TEST_F(FrmMainCascade, EachPickRunsTheHandlerOnce) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    // Every size pick reads its mass file: an edit shows at the next pick, and
    // exactly one read follows each pick.
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,80", u"12,4", u"9,1"});
    pick("cmbFprofile", 1);
    EXPECT_EQ(text("TxtMassaPM"), "12,4");
    remove("\\DATA\\01FASON\\KAT0\\prof_M.txt");
    list("cmbFprofile")->setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(services_.messages.size(), 1u);
}

// The same item clicked again is a pick like any other: the size reads its
// mass file again, and the head refills its sizes with nothing picked.
TEST_F(FrmMainCascade, AClickOnThePickedItemPicksItAgain) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    ASSERT_EQ(text("TxtMassaPM"), "12,3");
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,80", u"12,4", u"9,1"});
    pick("cmbFprofile", 1);
    EXPECT_EQ(text("TxtMassaPM"), "12,4");
    pick("cmbfason", 0);
    EXPECT_EQ(items("cmbFprofile"), QStringList({"50x5", "63x6", "75x8"}));
    EXPECT_TRUE(list("cmbFprofile")->selectedItems().isEmpty());
    EXPECT_EQ(text("TxtMassaPM"), "12,4");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainCascade, ADoubleClickIsOnePick) {
    open();
    pick("cmbfason", 0);
    remove("\\DATA\\01FASON\\KAT0\\prof_M.txt");
    QListWidget* sizes = list("cmbFprofile");
    QTest::mouseDClick(sizes->viewport(), Qt::LeftButton, {},
                       sizes->visualItemRect(sizes->item(1)).center());
    EXPECT_EQ(services_.messages.size(), 1u);
}

TEST_F(FrmMainCascade, CheckeredSheet) {
    open();
    press(Qt::Key_F4);
    pick("CmbRifl", 1);
    EXPECT_EQ(items("CmbRifProfile"), QStringList({"4", "5"}));
    pick("CmbRifProfile", 1);
    EXPECT_EQ(text("TxtMassaRif"), "45,8");
    list("CmbRifl")->setFocus();
    press(Qt::Key_End);
    EXPECT_EQ(items("CmbRifProfile"), QStringList({"6"}));
    EXPECT_EQ(text("TxtMassaRif"), "45,8");
}

TEST_F(FrmMainCascade, ReinforcingBar) {
    open();
    press(Qt::Key_F5);
    pick("CmbArm", 1);
    EXPECT_EQ(items("CmbArmProfile"), QStringList({"14"}));
    pick("CmbArmProfile", 0);
    EXPECT_EQ(text("TxtMassaArm"), "1,21");
    list("CmbArm")->setFocus();
    press(Qt::Key_Home);
    EXPECT_EQ(items("CmbArmProfile"), QStringList({"10", "12"}));
    list("CmbArmProfile")->setFocus();
    press(Qt::Key_End);
    EXPECT_EQ(text("TxtMassaArm"), "0,888");
}

TEST_F(FrmMainCascade, ProfiledSheet) {
    open();
    press(Qt::Key_F6);
    pick("cmbProfList", 0);
    EXPECT_EQ(text("txtMassaProf"), "5");
    press(Qt::Key_Down);
    EXPECT_EQ(text("txtMassaProf"), "8,3");
}

TEST_F(FrmMainCascade, FlatSheetThicknessHasNoPickHandler) {
    open();
    press(Qt::Key_F3);
    pick("CmbList", 1);
    EXPECT_EQ(selectedText("CmbList"), "10");
    for (const char* name : {"TxtMassaPM", "TxtMassaArm", "TxtMassaRif", "txtMassaProf"})
        EXPECT_EQ(text(name), name);
}

TEST_F(FrmMainCascade, AnEmptyNameLinePicksTheSameMassLine) {
    write("\\DATA\\01FASON\\KAT0\\prof_N.txt", {u"50x5", u"", u"75x8"});
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
}

// A head file longer than its index table offers a category that selects no
// row: the size list is emptied, so no size of the category before can be
// picked against it with a stale unit mass.
TEST_F(FrmMainCascade, AHeadPickBeyondTheIndexTableEmptiesTheSizeList) {
    const int beyond = static_cast<int>(SectionFiles.size());
    tree_.write("\\DATA\\01FASON\\KAT_FAS.TXT", [beyond] {
        std::string lines;
        for (int i = 0; i <= beyond; ++i)
            lines += "Category " + std::to_string(i + 1) + "\r\n";
        return lines;
    }());
    open();
    ASSERT_EQ(list("cmbfason")->count(), beyond + 1);
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    ASSERT_EQ(text("TxtMassaPM"), "12,3");
    pick("cmbfason", beyond);
    EXPECT_EQ(list("cmbFprofile")->count(), 0);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainCascade, DeselectingTheHeadEmptiesTheSizeList) {
    open();
    pick("cmbfason", 0);
    ASSERT_EQ(list("cmbFprofile")->count(), 3);
    QListWidget* head = list("cmbfason");
    QTest::mouseClick(head->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      head->visualItemRect(head->item(0)).center());
    ASSERT_TRUE(head->selectedItems().isEmpty());
    EXPECT_EQ(list("cmbFprofile")->count(), 0);
}

} // namespace
} // namespace tarven::test
