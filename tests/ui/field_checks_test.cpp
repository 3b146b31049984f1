// The leave check of the numeric fields.
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTest>

namespace tarven::test {
namespace {

// One field, the text typed into it and what leaving it should do. The field must be visible in
// the family that familyKey shows.
struct LeaveCase {
    const char* name;
    const char* field;
    int familyKey;
    const char* typed;
    // Differs from the typed text where the check rewrites it, which can happen to a rejected text
    // as well: "1.2.3" is shown as "1,2,3" and still fails.
    const char* shown; // after leaving
    bool message;
};

class FrmMainLeaveCheck : public WindowTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FrmMainLeaveCheck, LeavingByTab) {
    const LeaveCase& c = GetParam();
    open();
    // The family comes first, because a field in a hidden frame could not take the focus and so
    // could not lose it.
    press(c.familyKey);
    edit(c.field)->setFocus();
    // Setting the text does not trigger the check. It is the Tab below, moving the focus away,
    // that does.
    edit(c.field)->setText(QString::fromUtf8(c.typed));
    press(Qt::Key_Tab);
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.shown));
    if (c.message) {
        ASSERT_EQ(messageTexts(), QStringList{"Введите число"});
        EXPECT_EQ(services_.messages[0].title, "Ошибка!");
        EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
        EXPECT_EQ(services_.messages[0].buttons, DesktopServices::Buttons::Ok);
        // A failing field gets the focus back, so the user is left where the correction is needed.
        EXPECT_EQ(focusName(), c.field);
    } else {
        EXPECT_TRUE(services_.messages.empty());
        EXPECT_NE(focusName(), c.field);
    }
}

// The rows mark the borders of what counts as a number: blank text turns into 0, a sign and a
// separator are enough if a digit follows ("-.5" passes as "-,5"), and a separator alone is
// refused and left as typed.
INSTANTIATE_TEST_SUITE_P(
    , FrmMainLeaveCheck,
    ::testing::Values(LeaveCase{"PointBecomesComma", "TxtDlinaFas", Qt::Key_F2, "12.5", "12,5",
                                false},
                      LeaveCase{"EmptyBecomesZero", "TxtDlinaFas", Qt::Key_F2, "", "0", false},
                      LeaveCase{"SpacesBecomeZero", "TxtKolvo", Qt::Key_F2, "   ", "0", false},
                      LeaveCase{"LettersStay", "TxtKolvo", Qt::Key_F2, "abc", "abc", true},
                      LeaveCase{"TwoPoints", "TxtDlinaFas", Qt::Key_F5, "1.2.3", "1,2,3", true},
                      LeaveCase{"LeadingPoint", "TxtShir", Qt::Key_F3, "-.5", "-,5", false},
                      LeaveCase{"PointWithoutDigit", "TxtShir", Qt::Key_F3, ".", ".", true},
                      LeaveCase{"Negative", "TxtDlina", Qt::Key_F3, "-3", "-3", false},
                      LeaveCase{"Zero", "Text1", Qt::Key_F4, "0", "0", false},
                      LeaveCase{"CheckeredLength", "Text2", Qt::Key_F4, "6000.5", "6000,5", false},
                      LeaveCase{"CheckeredLetters", "Text2", Qt::Key_F4, "x1", "x1", true}),
    RowName{});

class FrmMainFieldChecks : public WindowTest {};

TEST_F(FrmMainFieldChecks, LeavingByMouseChecksBeforeTheClickedControlActs) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    typeInto("TxtKolvo", "2");
    typeInto("TxtDlinaFas", "6.0");
    // The click takes the focus from the length before the button acts, so the calculation sees
    // "6,0". The results fit 12.3 kg/m: 6 m weigh 73,8 and two pieces 147,6.
    click("CmdFasRas");
    EXPECT_EQ(text("TxtDlinaFas"), "6,0");
    EXPECT_EQ(text("TxtMassaEl"), "73,8");
    EXPECT_EQ(text("TxtTotalM"), "147,6");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainFieldChecks, AClickAwayFromAFailingFieldDoesNotAct) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    typeInto("TxtDlinaFas", "abc");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "TxtDlinaFas");
    // The result is still empty: the failed check stopped the button's action, not just the move
    // of the focus.
    EXPECT_EQ(text("TxtMassaEl"), "");
    // The press was interrupted by the message and the returning focus, and the button must not
    // stay drawn as pressed.
    EXPECT_FALSE(find<QAbstractButton>("CmdFasRas")->isDown());
}

// F3 brings the focus to the thickness list; the user may type the sheet's
// size before picking it, and Вычислить asks for the thickness.
TEST_F(FrmMainFieldChecks, ThicknessWithoutSelectionLetsGo) {
    open();
    press(Qt::Key_F3);
    ASSERT_EQ(focusName(), "CmbList");
    press(Qt::Key_Tab);
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(focusName(), "TxtShir");
    EXPECT_TRUE(list("CmbList")->selectedItems().isEmpty());
    // Going to another family and back puts the focus on the thickness list again, so that leaving
    // it by mouse is tried from the same state as leaving it by Tab.
    press(Qt::Key_F2);
    press(Qt::Key_F3);
    click("TxtDlina");
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(focusName(), "TxtDlina");
}

TEST_F(FrmMainFieldChecks, ThicknessThatIsANumberPasses) {
    open();
    press(Qt::Key_F3);
    for (const int row : {0, 3}) {
        pick("CmbList", row);
        press(Qt::Key_Tab);
        EXPECT_TRUE(services_.messages.empty()) << row;
        // The check writes the chosen text back to the list. For these rows it matches the same
        // item, so the pick survives.
        EXPECT_EQ(list("CmbList")->currentRow(), row);
        EXPECT_EQ(list("CmbList")->selectedItems().size(), 1);
    }
}

TEST_F(FrmMainFieldChecks, ThicknessWithAPointFailsWhateverTheWriteBackSelects) {
    open();
    press(Qt::Key_F3);
    pick("CmbList", 2); // "0.5": the write-back "0,5" matches no item
    press(Qt::Key_Tab);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "CmbList");
    // Since "0,5" is not among the items, the write-back leaves the list without a selection, and
    // the thickness has to be picked again.
    EXPECT_TRUE(list("CmbList")->selectedItems().isEmpty());
}

// A thickness written with a point and a width that is no number: each would
// take the focus back from the other for ever.
TEST_F(FrmMainFieldChecks, TwoFailingFieldsDoNotAlternate) {
    open();
    press(Qt::Key_F3);
    // Set without giving the field the focus, so the bad width is not checked yet.
    edit("TxtShir")->setText("abc");
    pick("CmbList", 2); // "0.5"
    // The click moves the focus to the width, and the failing thickness takes it back at once. The
    // width loses the focus in that moment too, but this must not count as leaving it: one
    // message, not two.
    click("TxtShir");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "CmbList");
    // The width is checked when it really loses the focus.
    services_.messages.clear();
    // Row 0 passes the check, so this time the focus really stays in the width and its own check
    // can be seen alone.
    pick("CmbList", 0);
    click("TxtShir");
    ASSERT_EQ(focusName(), "TxtShir");
    press(Qt::Key_Tab);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "TxtShir");
}

// A failing field and the switch that hides it. focusAfter is the first list of the family
// switched to.
struct HiddenCase {
    const char* name;
    int fromKey;
    const char* field;
    int toKey;
    const char* focusAfter;
};

class FrmMainHiddenFieldCheck : public WindowTest,
                                public ::testing::WithParamInterface<HiddenCase> {};

// A family switch that hides the field being left still checks it, once; the
// focus then goes to the first list of the family shown.
TEST_P(FrmMainHiddenFieldCheck, FocusGoesToTheFirstShownControl) {
    const HiddenCase& c = GetParam();
    open();
    press(c.fromKey);
    edit(c.field)->setFocus();
    edit(c.field)->setText("abc");
    press(c.toKey);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    // A hidden field cannot keep the focus, so after the message it goes to the new family instead
    // of back to the bad text.
    EXPECT_EQ(focusName(), c.focusAfter);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    // The focus passed through no other field on its way: none was rewritten.
    for (const char* field : {"TxtShir", "TxtDlina", "Text1", "Text2", "TxtDlinaFas"}) {
        if (field != std::string_view(c.field)) {
            // Leaving an empty checked field turns it into "0". A field that is still empty
            // therefore shows that the focus did not stop there in passing.
            EXPECT_EQ(text(field), "") << field;
        }
    }
}

// A field still in view that fails keeps the focus, with one message.
TEST_F(FrmMainFieldChecks, AFailingFieldStillInViewKeepsTheFocusAtASwitch) {
    open();
    // The quantity is shared by the families and stays visible after the switch, unlike the fields
    // of the hidden cases.
    edit("TxtKolvo")->setFocus();
    edit("TxtKolvo")->setText("abc");
    press(Qt::Key_F3);
    // The bad quantity does not block the switch. The new family is shown, and just the focus goes
    // back to the field.
    EXPECT_EQ(static_cast<int>(window().family()), 2);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "TxtKolvo");
}

INSTANTIATE_TEST_SUITE_P(, FrmMainHiddenFieldCheck,
                         ::testing::Values(HiddenCase{"WidthToShapedSections", Qt::Key_F3,
                                                      "TxtShir", Qt::Key_F2, "cmbfason"},
                                           HiddenCase{"LengthToFlatSheet", Qt::Key_F2,
                                                      "TxtDlinaFas", Qt::Key_F3, "CmbList"},
                                           HiddenCase{"CheckeredWidthToBars", Qt::Key_F4, "Text1",
                                                      Qt::Key_F5, "CmbArm"}),
                         RowName{});

TEST_F(FrmMainFieldChecks, NoCheckWhenTheWindowLosesActivation) {
    open();
    edit("TxtDlinaFas")->setFocus();
    edit("TxtDlinaFas")->setText("abc");
    QWidget other;
    other.show();
    other.activateWindow();
    // Waits for the real change of the active window. Without it the field might not have lost the
    // focus yet and the test would pass without trying anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Coming back must find the text and the focus as they were, so switching to another program
    // in the middle of typing does no harm.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(text("TxtDlinaFas"), "abc");
    EXPECT_EQ(focusName(), "TxtDlinaFas");
}

TEST_F(FrmMainFieldChecks, NoCheckWhenAMenuOpens) {
    open();
    edit("TxtKolvo")->setFocus();
    edit("TxtKolvo")->setText("abc");
    auto* menu = find<QMenu>("mnuTip");
    // popup() returns at once, whereas exec() would hold the test until the menu closed. The wait
    // below makes sure that the menu was really on screen.
    menu->popup(window().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->close();
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(text("TxtKolvo"), "abc");
}

TEST_F(FrmMainFieldChecks, TheAreaAndTheResultsHaveNoLeaveCheck) {
    open();
    // The area field lies in the frame of the profiled sheets, so this family must be shown for it
    // to take the focus.
    press(Qt::Key_F6);
    for (const char* field : {"txtDlinaProf", "TxtMassaEl", "TxtTotalM"}) {
        edit(field)->setFocus();
        edit(field)->setText("2.75");
        press(Qt::Key_Tab);
        // A checked field would show "2,75" here. The point that stays proves that no check ran.
        EXPECT_EQ(text(field), "2.75") << field;
    }
    EXPECT_TRUE(services_.messages.empty());
}

} // namespace
} // namespace tarven::test
