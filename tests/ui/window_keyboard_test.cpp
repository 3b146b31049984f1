// Both windows by the keyboard alone: a letter for every menu and item, Ctrl+Tab and F9
// between the windows, Tab through the list window.
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <optional>

namespace tarven::test {
namespace {

// The letter after the single '&' of a caption; none when there is no such
// letter or more than one.
std::optional<QChar> Mnemonic(const QString& caption) {
    std::optional<QChar> letter;
    // Stops one short of the end so that caption[i + 1] exists; a lone '&' at the very end
    // therefore counts as no letter.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            // "&&" shows a plain ampersand. The second one is stepped over, or it would be read as
            // the start of a mnemonic: "A && &B" gives "b".
            ++i;
            continue;
        }
        // Reached at a single '&'. A letter already found makes this the second one, and a space
        // or a sign after it is no key to press; both spoil the caption.
        if (letter || !caption[i + 1].isLetterOrNumber())
            return std::nullopt;
        // Lower case, so that "&A" and "&a" are seen to clash.
        letter = caption[i + 1].toLower();
    }
    return letter;
}

// Every caption of the menu's items has a letter, none taken twice; the
// sub-menus likewise. The faults, one a line.
QStringList MnemonicFaults(const QString& where, const QList<QAction*>& actions) {
    QStringList faults;
    // From each letter to the caption that took it first, which the fault then names. Every call
    // starts a new map, so a letter need be unique only within one menu.
    QMap<QChar, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text();
        const std::optional<QChar> letter = Mnemonic(caption);
        if (!letter)
            faults.append(QStringLiteral("%1: «%2» has no letter").arg(where, caption));
        else if (taken.contains(*letter))
            faults.append(QStringLiteral("%1: «%2» and «%3» share «%4»")
                              .arg(where, caption, taken[*letter], QString(*letter)));
        else
            taken.insert(*letter, caption);
        // An item with a sub-menu has had its own letter checked above; now its items are checked,
        // with the path grown by its caption.
        if (action->menu())
            faults.append(MnemonicFaults(QStringLiteral("%1 › %2").arg(where, caption),
                                         action->menu()->actions()));
    }
    return faults;
}

class WindowKeyboard : public BillWindowTest {};

TEST_F(WindowKeyboard, EveryMenuAndItemOfBothWindowsHasALetterOfItsOwn) {
    openWith(ThreeItems());
    // The type is spelled out because the two addresses are of different classes, from which no
    // common element type could be deduced.
    for (QMainWindow* shown : std::initializer_list<QMainWindow*>{&window(), &list()}) {
        const QStringList faults = MnemonicFaults(shown->objectName(), shown->menuBar()->actions());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

TEST_F(WindowKeyboard, EveryToolbarButtonOfTheListIsInAMenu) {
    openWith(ThreeItems());
    QList<QAction*> inMenus;
    // findChildren() goes down through all levels, so the items of sub-menus are gathered as well.
    for (const QMenu* menu : list().menuBar()->findChildren<QMenu*>())
        inMenus.append(menu->actions());
    const auto* tools = list().findChild<QToolBar*>(QStringLiteral("BillToolBar"));
    ASSERT_NE(tools, nullptr);
    for (QAction* action : tools->actions()) {
        if (!action->isSeparator()) {
            // Compares pointers: the button and the menu must share one QAction, not merely look
            // alike.
            EXPECT_TRUE(inMenus.contains(action)) << action->objectName().toStdString();
        }
    }
}

struct SwitchCase {
    const char* name;
    QKeyCombination key; // pressed in the main window
};

class WindowSwitch : public BillWindowTest, public ::testing::WithParamInterface<SwitchCase> {};

// And back by Ctrl+Tab, with the focus where it was in the list.
TEST_P(WindowSwitch, TheKeyBringsTheListInFrontAndCtrlTabTheMainWindowAgain) {
    openWith(ThreeItems());
    edit("TxtDlinaFas")->setFocus();
    // Fatal, since without an active window there is no focus widget, and the key would not start
    // from the field chosen above.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    press(GetParam().key.key(), GetParam().key.keyboardModifiers());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list()));
    EXPECT_EQ(QApplication::focusWidget(), table());

    QTest::keyClick(table(), Qt::Key_Tab, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(focusName(), "TxtDlinaFas");
    // Ctrl+Tab in both cases, also after F9: the way back to the list does not depend on the key
    // that first opened it.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&list()));
}

INSTANTIATE_TEST_SUITE_P(, WindowSwitch,
                         ::testing::Values(SwitchCase{"CtrlTab", Qt::CTRL | Qt::Key_Tab},
                                           SwitchCase{"F9", QKeyCombination(Qt::Key_F9)}),
                         RowName{});

TEST_F(WindowKeyboard, TabGoesFromTheTableToTheTotalsAndBack) {
    openWith(ThreeItems());
    activateList();
    const auto* totals = list().findChild<QTreeWidget*>(QStringLiteral("BillTotals"));
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        // Noted before the press, so the four names are the places the focus left; where the
        // fourth press lands is checked after the loop.
        visited.append(QApplication::focusWidget()->objectName());
        pressInList(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"BillTable", "BillTotals", "BillTable", "BillTotals"}));
    EXPECT_EQ(QApplication::focusWidget(), table());
    // Qt reports Shift+Tab as Key_Backtab with Shift held. With only two stops, going back from
    // the table also ends at the totals.
    pressInList(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), totals);
}

} // namespace
} // namespace tarven::test
