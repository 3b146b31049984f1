// «В ведомость», Insert and F9: a calculation goes into the list with exactly its results.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace tarven::test {
namespace {

// No list window is made until one is needed.
bool AListWindowExists() {
    // Goes through the application's top-level widgets, hidden ones included, so a window that was
    // made but not shown is found as well. The tests that expect no list ask here instead of
    // reaching for list().
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("BillWindow"))
            return true;
    }
    return false;
}

// The function is run by the test after open(), when the controls exist. The expected values are
// UTF-8 texts, compared as shown, decimal comma included, so a change of rounding or format fails
// as well as a wrong mass.
struct AddCase {
    const char* name;
    std::function<void(WindowTest&)> enter; // the family, picks and typing
    const char* product;
    const char* size;
    const char* element;
    const char* total;
};

// The window fixture is joined with the parameter interface, so the tests below share one check of
// the newest item against the case.
class BillAdd : public BillWindowTest, public ::testing::WithParamInterface<AddCase> {
public:
    // The item in the list against what the main window shows.
    void expectAdded(std::size_t rows) {
        const AddCase& c = GetParam();
        // Guards the index below. A failed ASSERT leaves just this helper; the calling test goes
        // on with its next line.
        ASSERT_EQ(list().bill().size(), rows);
        // The newest item is the last one; earlier rows are not looked at again.
        const BillItem& item = list().bill()[rows - 1];
        EXPECT_EQ(ToQString(item.product()), QString::fromUtf8(c.product));
        EXPECT_EQ(ToQString(item.Text(BillColumn::Size)), QString::fromUtf8(c.size));
        EXPECT_EQ(ToQString(item.elementMass()), QString::fromUtf8(c.element));
        EXPECT_EQ(ToQString(item.totalMass()), QString::fromUtf8(c.total));
        // The masses are checked twice, against the case's own numbers and against the main
        // window's fields, so the list and the window cannot agree on a wrong value or differ on a
        // right one.
        EXPECT_EQ(ToQString(item.elementMass()), text("TxtMassaEl"));
        EXPECT_EQ(ToQString(item.totalMass()), text("TxtTotalM"));
        EXPECT_TRUE(list().isVisible());
        // The user goes on with the next piece in the main window.
        QTRY_COMPARE(QApplication::activeWindow(), &window());
        // The focus widget may be null, so this comes before it is dereferenced.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), &window());
    }
};

TEST_P(BillAdd, TheButtonAddsTheCalculationAsTheWindowShowsIt) {
    open();
    GetParam().enter(*this);
    click("CmdVedom");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    expectAdded(1);
    // The button keeps the focus, so it can be pressed again at once.
    EXPECT_EQ(focusName(), "CmdVedom");
}

// Insert acts wherever the focus is, like the family keys; a second press
// adds a second item.
TEST_P(BillAdd, InsertAddsFromAnyControl) {
    open();
    GetParam().enter(*this);
    // The press has to come from a control that can hold the focus. Where the list of sections is
    // hidden, as it may be in other families, the count field serves instead.
    if (list("cmbfason")->isVisible())
        list("cmbfason")->setFocus();
    else
        edit("TxtKolvo")->setFocus();
    press(Qt::Key_Insert);
    expectAdded(1);
    // The second press comes from the count field, a different control for the cases that began in
    // the list of sections. Nothing is typed in between, so the second item must match the same
    // case.
    edit("TxtKolvo")->setFocus();
    press(Qt::Key_Insert);
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    expectAdded(2);
}

// The empty first argument leaves the test names without a prefix; RowName supplies the last part.
INSTANTIATE_TEST_SUITE_P(
    , BillAdd,
    ::testing::Values(AddCase{"ShapedSection",
                              [](WindowTest& w) {
                                  // 12,3 kg/m × 6 m = 73,8 kg, and two pieces make 147,6 kg.
                                  w.pick("cmbfason", 0);
                                  w.pick("cmbFprofile", 1); // 12,3 kg/m
                                  w.typeInto("TxtKolvo", "2");
                                  w.typeInto("TxtDlinaFas", "6");
                              },
                              "Уголок", "63x6", "73,8", "147,6"},
                      AddCase{"FlatSheet",
                              [](WindowTest& w) {
                                  // The family key comes first, since the picks after it are made
                                  // in that family's lists. No count is typed here, and the total
                                  // equals the mass of one sheet: 706,5 kg.
                                  w.press(Qt::Key_F3);
                                  w.pick("CmbList", 1); // 10 mm
                                  w.typeInto("TxtShir", "1500");
                                  w.typeInto("TxtDlina", "6000");
                              },
                              "Лист горячекатаный ГОСТ 19903-2015", "10", "706,5", "706,5"},
                      AddCase{"CheckeredSheet",
                              [](WindowTest& w) {
                                  // This family has its own fields for the sides: 45,8 kg/m² × 1,5
                                  // m × 6 m = 412,2 kg, twice that 824,4 kg.
                                  w.press(Qt::Key_F4);
                                  w.pick("CmbRifl", 1);
                                  w.pick("CmbRifProfile", 1); // 45,8 kg/m2
                                  w.typeInto("Text1", "1500");
                                  w.typeInto("Text2", "6000");
                                  w.typeInto("TxtKolvo", "2");
                              },
                              "Ромб", "5", "412,2", "824,4"},
                      AddCase{"ReinforcingBar",
                              [](WindowTest& w) {
                                  w.press(Qt::Key_F5);
                                  w.pick("CmbArm", 0);
                                  w.pick("CmbArmProfile", 1); // 0,888 kg/m
                                  // Typed with a point, while the results show a comma. 0,888 ×
                                  // 11,7 = 10,3896, expected as 10,39; the expected total is ten
                                  // times that rounded mass, 103,9, and not 103,896.
                                  w.typeInto("TxtDlinaFas", "11.7");
                                  w.typeInto("TxtKolvo", "10");
                              },
                              "A-I", "12", "10,39", "103,9"},
                      AddCase{"ProfiledSheet",
                              [](WindowTest& w) {
                                  // 8,3 kg/m² over 2,75 m gives 22,825 kg, which holds for a sheet
                                  // 1 m wide; two make 45,65 kg.
                                  w.press(Qt::Key_F6);
                                  w.pick("cmbProfList", 1); // 8,3 kg/m2
                                  w.typeInto("txtDlinaProf", "2.75");
                                  w.typeInto("TxtKolvo", "2");
                              },
                              "Профилированный лист", "НС35-1000-0,7", "22,825", "45,65"}),
    RowName{});

// The message is the full text, line break included, since the test compares it whole.
struct RefusedCase {
    const char* name;
    std::function<void(WindowTest&)> enter;
    const char* message;
};

class BillAddRefused : public BillWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

// The calculation's own checks and messages; nothing goes into the list.
TEST_P(BillAddRefused, ACalculationEndingInAMessageAddsNothing) {
    open();
    GetParam().enter(*this);
    // Drops whatever the entering itself brought up, so the comparison below is about the click
    // alone: exactly one message, with exactly this text.
    services_.messages.clear();
    click("CmdVedom");
    EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_FALSE(AListWindowExists());
    // No working list has been written either. is_empty throws on a path that does not exist, so
    // the directory itself has to be there.
    EXPECT_TRUE(std::filesystem::is_empty(services_.userDataDirectory()));
}

INSTANTIATE_TEST_SUITE_P(, BillAddRefused,
                         ::testing::Values(RefusedCase{"NoSize",
                                                       [](WindowTest& w) {
                                                           // The product and the length are given, so the size
                                                           // is the one thing the message can ask for.
                                                           w.pick("cmbfason", 0);
                                                           w.typeInto("TxtDlinaFas", "6");
                                                       },
                                                       "Введены не все данные!\nВыберите размер "
                                                       "профиля"},
                                           RefusedCase{"NoSheetSides",
                                                       [](WindowTest& w) {
                                                           w.press(Qt::Key_F3);
                                                           w.pick("CmbList", 1);
                                                       },
                                                       "Введите размеры листа\nВведите ширину "
                                                       "листа"},
                                           RefusedCase{"NegativeCount",
                                                       [](WindowTest& w) {
                                                           w.pick("cmbfason", 0);
                                                           w.pick("cmbFprofile", 1);
                                                           w.typeInto("TxtDlinaFas", "6");
                                                           w.typeInto("TxtKolvo", "-2");
                                                       },
                                                       "Значение не может быть отрицательным"},
                                           RefusedCase{"ZeroLength",
                                                       [](WindowTest& w) {
                                                           w.pick("cmbfason", 0);
                                                           w.pick("cmbFprofile", 1);
                                                           // A zero that was typed is not a missing value: the
                                                           // calculation goes through, 12,3 × 0 = 0, and it is
                                                           // the zero mass that keeps the item out.
                                                           w.typeInto("TxtDlinaFas", "0");
                                                       },
                                                       "Масса равна нулю — в ведомость не "
                                                       "добавлено"},
                                           RefusedCase{"ClearedCount",
                                                       [](WindowTest& w) {
                                                           w.press(Qt::Key_F3);
                                                           w.pick("CmbList", 1);
                                                           w.typeInto("TxtShir", "1500");
                                                           w.typeInto("TxtDlina", "6000");
                                                           // Clearing the count differs from leaving it alone:
                                                           // the flat sheet added above, with its count
                                                           // untouched, weighs as one piece, while an emptied
                                                           // field makes the mass zero.
                                                           w.typeInto("TxtKolvo", "");
                                                       },
                                                       "Масса равна нулю — в ведомость не "
                                                       "добавлено"}),
                         RowName{});

class BillAddItem : public BillWindowTest {};

// The user is taken to the field that made the mass zero.
TEST_F(BillAddItem, AZeroMassPutsTheFocusOnItsField) {
    open();
    press(Qt::Key_F3);
    pick("CmbList", 1);
    typeInto("TxtShir", "0");
    typeInto("TxtDlina", "6000");
    press(Qt::Key_Insert);
    EXPECT_EQ(messageTexts(), QStringList{"Масса равна нулю — в ведомость не добавлено"});
    // The zero is in the width but the length is entered after it, so the width having the focus
    // shows that the refusal moved it there.
    EXPECT_EQ(focusName(), "TxtShir");
    EXPECT_FALSE(AListWindowExists());
}

// Pieces of one element come one after another: each added piece takes the
// element given last.
TEST_F(BillAddItem, EachPieceTakesTheElementGivenLast) {
    openWith(ThreeItems());
    activateList();
    selectRows({1});
    // The answer is queued before the action that asks for it is triggered.
    services_.texts.push_back("Колонны");
    triggerInList("actElement");
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    typeInto("TxtDlinaFas", "2");
    click("CmdVedom");
    // Three items from the start and the added one; the ASSERT guards the index 3 below.
    ASSERT_EQ(list().bill().size(), 4u);
    EXPECT_EQ(ToQString(list().bill()[3].element()), "Колонны");
    // Row 0 was neither selected nor added, so it stays without an element: giving one changes the
    // selected row and what is added later, not the rest of the list.
    EXPECT_EQ(ToQString(list().bill()[0].element()), "");
}

class BillAddByMass : public BillWindowTest {};

// «В ведомость» of the calculation by mass adds its whole pieces to the same
// list; the user goes on in the window of the calculation by mass.
TEST_F(BillAddByMass, TheWholePiecesGoIntoTheList) {
    open();
    pick("cmbfason", 0);
    // The size is picked before F7, so the calculation by mass has its 3,77 kg/m to work with.
    pick("cmbFprofile", 0); // 50x5, 3,77 kg/m
    press(Qt::Key_F7);
    auto* byMass = window().findChild<QDialog*>();
    // The dialog is looked up by type among the main window's children; the null check has to
    // precede its use.
    ASSERT_NE(byMass, nullptr);
    byMass->activateWindow();
    // Activation comes through the window system and may take a moment, so the test waits for it
    // before typing.
    QTRY_COMPARE(QApplication::activeWindow(), byMass);
    // 3,77 kg/m × 11,7 m = 44,109 kg a piece. 2 t hold 2000 / 44,109 = 45,3 pieces, so 45 whole
    // ones are added, weighing 1984,905 kg; a 46th would go over the 2 t asked for.
    typeInto("ByMassMass", "2");
    typeInto("ByMassPieceLength", "11,7");
    click("ByMassAddToList");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    ASSERT_EQ(list().bill().size(), 1u);
    const BillItem& item = list().bill()[0];
    EXPECT_EQ(ToQString(item.product()), "Уголок");
    EXPECT_EQ(ToQString(item.Text(BillColumn::Length)), "11,7");
    EXPECT_EQ(ToQString(item.Text(BillColumn::Count)), "45");
    EXPECT_EQ(ToQString(item.totalMass()), "1984,905");
    EXPECT_TRUE(list().isVisible());
    // Showing the list must not leave it in front: the dialog is the active window again.
    QTRY_COMPARE(QApplication::activeWindow(), byMass);
}

class BillWindowOpening : public BillWindowTest {};

// The first item or F9 brings the window about, so merely starting the program must leave none
// behind, not even a hidden one.
TEST_F(BillWindowOpening, StartUpMakesNoListWindowWithoutAWorkingList) {
    open();
    EXPECT_FALSE(AListWindowExists());
}

TEST_F(BillWindowOpening, F9ShowsTheListInFrontWithTheFocus) {
    open();
    press(Qt::Key_F9);
    EXPECT_TRUE(list().isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &list());
    // windowTitle() returns the title as it was set, with Qt's placeholder [*], which marks where
    // the modified sign goes. An empty new list has nothing to save, so the sign is off.
    EXPECT_EQ(list().windowTitle(), "Ведомость металлопроката — без имени[*]");
    EXPECT_FALSE(list().isWindowModified());
}

TEST_F(BillWindowOpening, AClosedListOpensAgainWithTheNextItem) {
    openWith(ThreeItems());
    list().close();
    // Makes sure the window really was hidden, or the check after the click would prove nothing.
    ASSERT_FALSE(list().isVisible());
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    typeInto("TxtDlinaFas", "2");
    click("CmdVedom");
    EXPECT_TRUE(list().isVisible());
    // Closing the window did not drop the list: the three earlier items are there along with the
    // new one.
    EXPECT_EQ(list().bill().size(), 4u);
    // The new item is selected and in view.
    const QModelIndexList selected = table()->selectionModel()->selectedRows();
    // The selection must be the new row alone; the ASSERT also guards front(). Rows count from 0,
    // so the fourth item is row 3.
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 3);
}

// The main window can be closed with the list open: the program ends, and
// the working list keeps what was in it.
TEST_F(BillWindowOpening, TheListWindowDoesNotKeepTheProgramRunning) {
    openWith(ThreeItems());
    // Qt ends the application when the last visible window with WA_QuitOnClose is closed. The list
    // goes without the attribute and the main window has it, so closing the main window is enough
    // even while the list is still open.
    EXPECT_FALSE(list().testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(window().testAttribute(Qt::WA_QuitOnClose));
}

} // namespace
} // namespace tarven::test
