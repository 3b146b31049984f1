// The five family items and their keys F2 to F6.
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QAction>
#include <QTest>

namespace tarven::test {
namespace {

// One row per family: the key that shows it and the state of the window expected afterwards. The
// same rows serve as test parameters and as the starting families of the first test.
struct SwitchCase {
    const char* name;
    int key;
    const char* frame;
    // Compared with the numeric value of the window's Family, so renumbering that enumeration
    // breaks these rows.
    int familyNumber;
    bool lengthShown;
    const char* item;      // of «Тип профиля»
    const char* firstList; // where typing goes after the switch
};

// The complete set of family items, so that expectFamily can also see that the other four are
// unchecked. A new family has to be added here and to the frames listed there.
constexpr const char* FamilyItems[] = {"mnuFason", "mnuPlist", "mnuRlist", "mnuArm", "mnuPrlist"};

class FrmMainFamilySwitch : public WindowTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // Checks the whole visible state after a switch. The checks are non-fatal, so one wrong switch
    // reports each control that disagrees, with the row's name.
    void expectFamily(const SwitchCase& c) {
        for (const char* frame : {"FraFason", "FraList", "FraRif", "FraArm", "FraProfList"})
            EXPECT_EQ(find<QWidget>(frame)->isVisible(), std::string_view(frame) == c.frame)
                << c.name << ": " << frame;
        EXPECT_EQ(static_cast<int>(window().family()), c.familyNumber) << c.name;
        for (const char* name : {"TxtDlinaFas", "Label6", "Label7"})
            EXPECT_EQ(find<QWidget>(name)->isVisible(), c.lengthShown) << c.name << ": " << name;
        // These controls are shared by the families and must stay visible whichever one is shown.
        for (const char* name : {"Frame1", "CmdFasRas", "Command3"})
            EXPECT_TRUE(find<QWidget>(name)->isVisible()) << c.name << ": " << name;
        for (const char* item : FamilyItems)
            EXPECT_EQ(find<QAction>(item)->isChecked(), std::string_view(item) == c.item)
                << c.name << ": " << item;
        EXPECT_EQ(focusName(), c.firstList) << c.name;
    }
};

const SwitchCase Switches[] = {
    {"Fason", Qt::Key_F2, "FraFason", 1, true, "mnuFason", "cmbfason"},
    {"List", Qt::Key_F3, "FraList", 2, false, "mnuPlist", "CmbList"},
    {"Rif", Qt::Key_F4, "FraRif", 3, false, "mnuRlist", "CmbRifl"},
    {"Arm", Qt::Key_F5, "FraArm", 4, true, "mnuArm", "CmbArm"},
    {"ProfList", Qt::Key_F6, "FraProfList", 5, false, "mnuPrlist", "cmbProfList"},
};

TEST_P(FrmMainFamilySwitch, TheKeyShowsItsFamilyFromEveryOther) {
    open();
    // The window stays open through the loop, so with five parameters all 25 pairs of families are
    // covered. Where both are the same, the key is pressed for a family already shown and must
    // leave it in place.
    for (const SwitchCase& from : Switches) {
        press(from.key);
        expectFamily(from);
        press(GetParam().key);
        expectFamily(GetParam());
    }
    // Moving the focus between families may run the leave checks of fields, and none of these
    // switches may produce a message.
    EXPECT_TRUE(services_.messages.empty());
}

TEST_P(FrmMainFamilySwitch, TheKeyActsWhereverTheFocusIs) {
    open();
    for (const char* holder : {"TxtKolvo", "cmbfason", "CmdFasRas", "TxtTotalM"}) {
        // Returns to the shaped sections before each holder: cmbfason lies in their frame, and a
        // hidden widget cannot take the focus.
        press(Qt::Key_F2);
        find<QWidget>(holder)->setFocus();
        press(GetParam().key);
        expectFamily(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(, FrmMainFamilySwitch, ::testing::ValuesIn(Switches), RowName{});

class FrmMainFamilySwitchEffects : public WindowTest {};

TEST_F(FrmMainFamilySwitchEffects, ShapedSectionsKeepTheirPicksAndUnitMassAcrossSwitches) {
    open();
    pick("cmbfason", 1);
    pick("cmbFprofile", 1);
    // Guards the loop below, which would prove little if no unit mass had been filled in by the
    // picks.
    ASSERT_EQ(text("TxtMassaPM"), "10,24");
    // F2 comes last, so the values are checked while their frame is hidden and once more when it
    // is shown again.
    for (const int key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F2}) {
        press(key);
        EXPECT_EQ(selectedText("cmbfason"), "Швеллер");
        EXPECT_EQ(selectedText("cmbFprofile"), "12П");
        EXPECT_EQ(text("TxtMassaPM"), "10,24");
    }
}

TEST_F(FrmMainFamilySwitchEffects, BarsReloadTheirClassesAtEverySwitch) {
    open();
    press(Qt::Key_F5);
    EXPECT_EQ(items("CmbArm"), QStringList({"A-I", "A-II"}));
    pick("CmbArm", 0);
    pick("CmbArmProfile", 1);
    ASSERT_EQ(text("TxtMassaArm"), "0,888");
    // The class file changes while the window is open. F5 is then pressed with the bars already
    // shown, so the new third class can appear only if the key reads the file again.
    write("\\DATA\\06ARM\\ARM_KAT.txt", {u"A-I", u"A-II", u"A-III"});
    press(Qt::Key_F5);
    EXPECT_EQ(items("CmbArm"), QStringList({"A-I", "A-II", "A-III"}));
    EXPECT_TRUE(list("CmbArm")->selectedItems().isEmpty());
    // The sizes belong to a class, and the reload leaves no class selected, so their list is
    // emptied. The unit mass is not reset with them and keeps the 0,888 of the old pick.
    EXPECT_EQ(list("CmbArmProfile")->count(), 0);
    EXPECT_EQ(text("TxtMassaArm"), "0,888");
}

TEST_F(FrmMainFamilySwitchEffects, ProfiledSheetsReloadTheirListAtEverySwitch) {
    open();
    press(Qt::Key_F6);
    EXPECT_EQ(items("cmbProfList"), QStringList({"С8-1150-0,6", "НС35-1000-0,7"}));
    pick("cmbProfList", 1);
    ASSERT_EQ(text("txtMassaProf"), "8,3");
    press(Qt::Key_F6);
    // Still two items and not four: the list is cleared before it is filled again.
    EXPECT_EQ(list("cmbProfList")->count(), 2);
    EXPECT_TRUE(list("cmbProfList")->selectedItems().isEmpty());
    EXPECT_EQ(text("txtMassaProf"), "8,3");
}

TEST_F(FrmMainFamilySwitchEffects, TheMenuItemsSwitchLikeTheirKeys) {
    open();
    // The shaped sections come last, so each entry, theirs included, is a real change from another
    // family.
    const std::pair<const char*, int> items[] = {
        {"mnuPlist", 2}, {"mnuRlist", 3}, {"mnuArm", 4}, {"mnuPrlist", 5}, {"mnuFason", 1}};
    for (const auto& [item, familyNumber] : items) {
        trigger(item);
        EXPECT_EQ(static_cast<int>(window().family()), familyNumber) << item;
        EXPECT_TRUE(find<QAction>(item)->isChecked()) << item;
        // A checkable action outside an exclusive group toggles when triggered, so a second choice
        // would remove the check mark unless the window set it again.
        trigger(item); // chosen again: shown, and checked, still
        EXPECT_TRUE(find<QAction>(item)->isChecked()) << item;
    }
    // A check mark, not the dot of a choice among radio buttons.
    EXPECT_EQ(find<QAction>("mnuFason")->actionGroup(), nullptr);
}

} // namespace
} // namespace tarven::test
