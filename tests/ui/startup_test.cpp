// The window right after start-up: controls, texts, lists, menus, keyboard order.
#include "tarven/config.h"
#include "tarven/ui/main_window/form_table.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace tarven::test {
namespace {

// Checks the main window as it stands once open() has returned, with no data entered. The tests
// look controls, actions and menus up by object name and compare them with the form table, with
// the short lists that the fixture writes to its data tree, and with the menu rows spelled out
// here. Two expectations, the caption and the site item, are worked out from build-time macros, so
// the tests hold whether or not those are set. The last suite runs once per profile family: it
// switches by the family's key and walks round the window with Tab.
class FrmMainStartup : public WindowTest {};

TEST_F(FrmMainStartup, EveryControlOfTheFormExistsWithItsKind) {
    open();
    for (const FormRow& row : FormControls) {
        QWidget* control = find<QWidget>(row.name);
        // Fatal, unlike the checks after it, because they use the pointer.
        ASSERT_NE(control, nullptr) << row.name;
        // The row's variant says which class is wanted: the lambda takes Widget from the Slot it
        // holds, and qobject_cast gives null for a control of another class. A subclass of Widget
        // passes too.
        std::visit([&]<class Widget>(
                       Slot<Widget>) { EXPECT_TRUE(qobject_cast<Widget*>(control)) << row.name; },
                   row.control);
        if (const auto* list = qobject_cast<QListWidget*>(control)) {
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection) << row.name;
        }
        if (qobject_cast<QPushButton*>(control)) {
            // StrongFocus takes the focus by Tab and by click alike; the keyboard order tested
            // below counts on the Tab half.
            EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus) << row.name;
        }
        EXPECT_TRUE(control->isEnabled()) << row.name;
    }
    EXPECT_EQ(window().objectName(), "FrmMain");
}

// No address of an example reaches the user: the caption names the e-mail
// address only when one was set at configuration.
TEST_F(FrmMainStartup, TheCaptionNamesTheContactAddressWhenThereIsOne) {
    open();
    // QStringLiteral needs a literal, so the macro must expand to a quoted string even when no
    // address is set.
    const QString email = QStringLiteral(TARVEN_CONTACT_EMAIL);
    EXPECT_EQ(window().windowTitle(),
              email.isEmpty() ? QStringLiteral("TARVEN") : "TARVEN (" + email + ")");
}

TEST_F(FrmMainStartup, OnlyTheShapedSectionsAndTheCalculationAreInView) {
    open();
    QStringList inView;
    for (const FormRow& row : FormControls) {
        // Rows with `inside` set are left out here; a few of them are checked by name below. The
        // names are gathered in table order, so the expected list fixes the order of these rows as
        // well.
        if (!row.inside && find<QWidget>(row.name)->isVisible())
            inView.append(QString::fromLatin1(row.name.data(), row.name.size()));
    }
    EXPECT_EQ(inView, QStringList({"FraFason", "Frame1", "CmdFasRas", "Command3", "CmdVedom"}));
    // isVisible() is true only when every parent is shown too, so this also proves that the frames
    // around these controls are in view.
    for (const char* name : {"TxtDlinaFas", "Label6", "Label7", "TxtKolvo", "TxtMassaEl"})
        EXPECT_TRUE(find<QWidget>(name)->isVisible()) << name;
    for (const char* name : {"TxtMassaPM", "TxtMassaArm", "TxtMassaRif", "txtMassaProf"}) {
        // isVisibleTo() leaves the window's own state out of the question: false means that the
        // field, or a parent between it and the window, is hidden.
        EXPECT_FALSE(find<QWidget>(name)->isVisibleTo(&window())) << name;
        EXPECT_EQ(find<QWidget>(name)->focusPolicy(), Qt::NoFocus) << name;
    }
    // Family 1 goes with FraFason, the one family frame in the list above.
    EXPECT_EQ(static_cast<int>(window().family()), 1);
    EXPECT_EQ(focusName(), "TxtMassaEl");
}

TEST_F(FrmMainStartup, TextsAndListsAreThoseOfStartUp) {
    open();
    EXPECT_EQ(text("TxtKolvo"), "1");
    for (const char* name : {"TxtDlinaFas", "TxtMassaEl", "TxtTotalM", "TxtDlina", "TxtShir",
                             "Text1", "Text2", "txtDlinaProf"})
        EXPECT_EQ(text(name), "") << name;
    // These four are the hidden fields of the test before; each holds its own object name as its
    // text.
    for (const char* name : {"TxtMassaPM", "TxtMassaArm", "TxtMassaRif", "txtMassaProf"})
        EXPECT_EQ(text(name), name);
    // The same lines, in the same order, as the fixture's constructor writes to its files. The
    // thicknesses stay as spelled there, "0.5" with a point and "2,5" with a comma.
    EXPECT_EQ(items("cmbfason"), QStringList({"Уголок", "Швеллер"}));
    EXPECT_EQ(items("CmbRifl"), QStringList({"Просечной", "Ромб", "Чечевица"}));
    EXPECT_EQ(items("CmbList"), QStringList({"4", "10", "0.5", "2,5"}));
    // Empty although the fixture has written data files for profiles and bars: at start-up these
    // lists are not filled yet.
    for (const char* name :
         {"cmbFprofile", "CmbRifProfile", "CmbArm", "CmbArmProfile", "cmbProfList"})
        EXPECT_EQ(list(name)->count(), 0) << name;
    for (const char* name : {"cmbfason", "CmbRifl", "CmbList"})
        EXPECT_TRUE(list(name)->selectedItems().isEmpty()) << name;
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainStartup, TheWindowHasAFixedSizeAndNoMaximiseButton) {
    open();
    // Qt fixes a window's size by making its least and greatest size equal.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window().windowIcon().isNull());
}

// The five family frames lie one over the other, at the left margin of the
// calculation frame below them.
TEST_F(FrmMainStartup, TheFramesStandAtOneLeftMargin) {
    open();
    const QPoint fason = find<QWidget>("FraFason")->pos();
    EXPECT_GT(fason.x(), 0);
    // pos() is relative to the parent, so equal values mean one place only for frames of the same
    // parent. Frame1 is compared by x alone, as it lies lower down.
    for (const char* name : {"FraList", "FraRif", "FraArm", "FraProfList"})
        EXPECT_EQ(find<QWidget>(name)->pos(), fason) << name;
    EXPECT_EQ(find<QWidget>("Frame1")->x(), fason.x());
}

// Each thickness list has its unit beside it, and the area's unit is one label.
TEST_F(FrmMainStartup, TheUnitsStandBesideTheirFields) {
    open();
    for (const auto& [unit, list] :
         {std::pair{"Label8", "CmbList"}, std::pair{"Label22", "CmbRifProfile"}}) {
        const auto* label = find<QLabel>(unit);
        const QRect box = find<QWidget>(list)->geometry();
        EXPECT_EQ(label->text(), "мм") << unit;
        // The same parent is needed for the two checks below, since x and y count from the
        // parent's corner.
        EXPECT_EQ(label->parentWidget(), find<QWidget>(list)->parentWidget()) << unit;
        // QRect::right() is the last column inside the box: for x 10 and width 50 it is 59, so the
        // label may start at 60 at the earliest.
        EXPECT_GT(label->x(), box.right()) << unit;
        EXPECT_EQ(label->y(), box.y()) << unit;
    }
    EXPECT_EQ(find<QLabel>("Label20")->text(), "м²");
    // Asked of the window directly, because here null is the right answer.
    EXPECT_EQ(window().findChild<QWidget*>("Label21"), nullptr);
}

TEST_F(FrmMainStartup, ThePictureButtonsShowTheCopySymbolAndTellWhatTheyCopy) {
    open();
    for (const auto& [name, accessible] : {std::pair{"Command1", "Копировать массу элемента"},
                                           std::pair{"Command2", "Копировать общую массу"}}) {
        const auto* button = find<QPushButton>(name);
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(accessible)) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_EQ(button->iconSize(), QSize(16, 15)) << name;
        // With no text on the button, the accessible name is what a screen reader has to say.
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(accessible)) << name;
    }
}

// One expected item; the rows of one menu must stand in the order in which that menu shows them.
struct MenuItem {
    const char* menu;
    const char* name;
    const char* caption;
    // Left empty for an item without a shortcut, which equals the empty sequence the action then
    // returns.
    QKeySequence shortcut;
    bool family; // an item of a family, which bears the check mark when shown
};

TEST_F(FrmMainStartup, TheMenuBarHoldsItsItemsInOrder) {
    open();
    const QList<QAction*> bar = window().menuBar()->actions();
    const bool site = !QStringLiteral(TARVEN_SITE_ADDRESS).isEmpty();
    // Fatal, because the entries are taken by index below, up to bar[3] when there is a site
    // address.
    ASSERT_EQ(bar.size(), site ? 4 : 3);
    EXPECT_EQ(bar[0]->menu()->objectName(), "mnuTip");
    EXPECT_EQ(bar[0]->text(), "&Тип профиля");
    EXPECT_EQ(bar[1]->menu()->objectName(), "mnuCalc");
    EXPECT_EQ(bar[1]->text(), "&Расчёт");
    EXPECT_EQ(bar[2]->menu()->objectName(), "helpTot");
    EXPECT_EQ(bar[2]->text(), "&Справка");
    if (site) {
        EXPECT_EQ(bar[3]->objectName(), "mnuSite");
        EXPECT_EQ(bar[3]->text(), "С&айт автора");
        EXPECT_EQ(bar[3]->menu(), nullptr);
    }
    // Searches the whole window, so without an address the action must not exist at all, not
    // merely be missing from the bar.
    EXPECT_EQ(window().findChild<QAction*>("mnuSite") != nullptr, site);

    // The documents are named after what they hold.
    const MenuItem expected[] = {
        {"mnuTip", "mnuFason", "&Фасонный прокат", Qt::Key_F2, true},
        {"mnuTip", "mnuPlist", "&Плоский лист", Qt::Key_F3, true},
        {"mnuTip", "mnuRlist", "&Рифленый лист", Qt::Key_F4, true},
        {"mnuTip", "mnuArm", "&Арматура", Qt::Key_F5, true},
        {"mnuTip", "mnuPrlist", "Пр&офилированный лист", Qt::Key_F6, true},
        {"mnuTip", "mnuRazmer", "По ра&змерам", Qt::Key_F11, true},
        {"mnuTip", "mnuQuit", "&Выход", Qt::Key_F8, false},
        {"mnuCalc", "mnuFindProfile", "&Найти профиль…", QKeySequence(Qt::CTRL | Qt::Key_F), false},
        {"mnuCalc", "mnuByMass", "Расчёт по &массе…", Qt::Key_F7, false},
        {"mnuCalc", "mnuVedomAdd", "&Добавить в ведомость", Qt::Key_Insert, false},
        {"mnuCalc", "mnuVedomShow", "П&оказать ведомость", Qt::Key_F9, false},
        {"mnuCalc", "mnuSection", "&Характеристики сечения…", Qt::Key_F12, false},
        {"mnuNorma",
         "mnuGost1",
         "&Механические свойства сталей для строительных конструкций (ГОСТ 27772)",
         {},
         false},
        {"mnuNorma", "mnuGost2", "&Сортамент металлопроката: размеры и массы", {}, false},
        {"helpTot", "mnuAbout", "&О программе", {}, false},
    };
    // Keyed by std::string so that menus are told apart by their text; a const char* key would
    // compare addresses.
    std::map<std::string, QStringList> names;
    for (const MenuItem& item : expected) {
        const auto* action = find<QAction>(item.name);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
        EXPECT_EQ(action->isCheckable(), item.family) << item.name;
        EXPECT_TRUE(action->isEnabled()) << item.name;
        names[item.menu].append(item.name);
    }
    for (const auto& [menu, inOrder] : names) {
        QStringList actual;
        // Sub-menus are skipped here and checked below. A separator is not skipped: it would add
        // an entry of its own and fail the comparison.
        for (const QAction* action : find<QMenu>(menu)->actions())
            if (!action->menu())
                actual.append(action->objectName());
        EXPECT_EQ(actual, inOrder) << menu;
    }
    const QList<QAction*> help = find<QMenu>("helpTot")->actions();
    // The sub-menu that the loop above passed over must come first, with mnuAbout after it.
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0]->menu()->objectName(), "mnuNorma");
    EXPECT_EQ(help[0]->text(), "&Нормативы");
}

// The order names the starting field twice, first and last, so that the walk has to close into a
// ring.
struct TabOrderCase {
    const char* name;
    int familyKey;
    QStringList order; // from TxtMassaEl round to it again
};

class FrmMainKeyboardOrder : public WindowTest,
                             public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(FrmMainKeyboardOrder, TabVisitsTheShownControlsInOrder) {
    open();
    press(GetParam().familyKey);
    // Set after the family is switched, so the walk starts from a known field wherever the switch
    // left the focus.
    edit("TxtMassaEl")->setFocus();
    QStringList visited{focusName()};
    // The start is already noted, so n names take n - 1 presses: the twelve of "Fason" take
    // eleven.
    for (qsizetype i = 1; i < GetParam().order.size(); ++i) {
        press(Qt::Key_Tab);
        visited.append(focusName());
    }
    EXPECT_EQ(visited, GetParam().order);
    EXPECT_TRUE(services_.messages.empty());
}

// The start of the ring in all five families. TxtDlinaFas follows it only for "Fason" and "Arm",
// which share that field.
const QStringList CalculationPart{"TxtMassaEl", "TxtKolvo", "TxtTotalM",
                                  "Command1",   "Command2", "CmdFasRas"};

INSTANTIATE_TEST_SUITE_P(
    , FrmMainKeyboardOrder,
    ::testing::Values(
        TabOrderCase{"Fason", Qt::Key_F2,
                     CalculationPart + QStringList{"TxtDlinaFas", "Command3", "CmdVedom",
                                                   "cmbfason", "cmbFprofile", "TxtMassaEl"}},
        TabOrderCase{"List", Qt::Key_F3,
                     CalculationPart + QStringList{"Command3", "CmdVedom", "CmbList", "TxtShir",
                                                   "TxtDlina", "TxtMassaEl"}},
        TabOrderCase{"Rif", Qt::Key_F4,
                     CalculationPart + QStringList{"Command3", "CmdVedom", "Text1", "Text2",
                                                   "CmbRifl", "CmbRifProfile", "TxtMassaEl"}},
        TabOrderCase{"Arm", Qt::Key_F5,
                     CalculationPart + QStringList{"TxtDlinaFas", "Command3", "CmdVedom", "CmbArm",
                                                   "CmbArmProfile", "TxtMassaEl"}},
        TabOrderCase{"ProfList", Qt::Key_F6,
                     CalculationPart + QStringList{"Command3", "CmdVedom", "txtDlinaProf",
                                                   "cmbProfList", "TxtMassaEl"}}),
    RowName{});

} // namespace
} // namespace tarven::test
