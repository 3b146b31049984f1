// «Найти профиль» over the shipped tree: the size found is picked in the main window as by hand.
#include "tarven/ui/find_profile/find_profile_dialog.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

// Each test gets a fresh main window over the shipped catalogue. A typical test types a query
// through search(), accepts or rejects a match and then reads the main window's own controls,
// since those are what the user goes on with.
class FindProfile : public ::testing::Test {
public:
    // The members are initialised in the order of their declaration, so services_ must stay
    // declared before window_, which is built on it.
    FindProfile() : services_(ShippedProgramDir()), window_(services_) {
        window_.show();
        window_.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so tests
        // about the focus need this wait. EXPECT is used because a fatal assertion returns from
        // its function and does not compile in a constructor.
        EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isActiveWindow(); }));
    }

    // Null if no descendant has the name and the type. The search covers the dialog's controls as
    // well, because the dialog is a descendant of the main window.
    template <class Widget> Widget* find(const char* name) {
        return window_.findChild<Widget*>(QLatin1StringView(name));
    }
    // An empty string stands for no selection, so a comparison with the expected text fails
    // cleanly instead of dereferencing a missing item.
    QString selected(const char* list) {
        const QList<QListWidgetItem*> items = find<QListWidget>(list)->selectedItems();
        return items.isEmpty() ? QString() : items.front()->text();
    }
    QString focusName() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    FindProfileDialog* dialog() { return find<FindProfileDialog>("FindProfileDialog"); }

    // Ctrl+F, then the text typed into the field.
    void search(const QString& text) {
        // The key goes to the focused widget, as from a keyboard, so the shortcut must work from
        // there. Some widget has to have the focus before search() is called.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(dialog(), nullptr);
        // The characters are sent to the field directly, but the dialog must also have focused it
        // by itself, or a user's typing would go elsewhere.
        EXPECT_TRUE(QTest::qWaitFor([this] { return focusName() == "FindProfileEdit"; }));
        type(text);
    }
    // Key by key, as a keyboard of any layout sends them.
    void type(const QString& text) {
        // Each character travels as the text of the key event with an unknown key code. The line
        // edit inserts that text, so Cyrillic letters need no key of their own. What is typed
        // joins what the field already holds, unless that is selected.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, find<QLineEdit>("FindProfileEdit"), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }

protected:
    FakeDesktopServices services_;
    FrmMain window_;
};

TEST_F(FindProfile, EnterPicksTheFirstMatchInTheMainWindow) {
    // A leftover result, planted to see that picking a new size clears it.
    find<QLineEdit>("TxtMassaEl")->setText("1");
    search(QStringLiteral("20Ш1"));
    QListWidget* matches = find<QListWidget>("FindProfileList");
    // Guards the two items read below, as item() returns null for a row outside the list.
    ASSERT_GT(matches->count(), 2);
    // The same designation exists in two standards with equal mass. Their order matters, because
    // Enter in the field takes the first one without asking.
    EXPECT_EQ(matches->item(0)->text(),
              "20Ш1 — Двутавр широкополочный (Ш) ГОСТ Р 57837-2017 — 30,6 кг/м");
    EXPECT_EQ(matches->item(1)->text(),
              "20Ш1 — Двутавр широкополочный (Ш) СТО АСЧМ 20-93 — 30,6 кг/м");
    QTest::keyClick(find<QLineEdit>("FindProfileEdit"), Qt::Key_Return);
    EXPECT_FALSE(dialog()->isVisible());
    // The focus is read further down and is reported once the main window is active again after
    // the dialog closes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isActiveWindow(); }));
    EXPECT_EQ(window_.family(), Family::Section);
    EXPECT_EQ(selected("cmbfason"), "Двутавр широкополочный (Ш) ГОСТ Р 57837-2017");
    EXPECT_EQ(selected("cmbFprofile"), "20Ш1");
    EXPECT_EQ(find<QLineEdit>("TxtMassaPM")->text(), "30,6");
    EXPECT_TRUE(find<QLabel>("LblMassaPM")->text().startsWith("30,6 кг/м"));
    EXPECT_EQ(find<QLineEdit>("TxtMassaEl")->text(), "");
    EXPECT_EQ(focusName(), "TxtDlinaFas");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FindProfile, EscapeChangesNothing) {
    // The category is chosen before the size, since choosing it fills the list of sizes that the
    // next line picks from.
    find<QListWidget>("cmbfason")->setCurrentRow(0);
    find<QListWidget>("cmbFprofile")->setCurrentRow(3);
    find<QLineEdit>("TxtMassaEl")->setText("1");
    const QString size = selected("cmbFprofile");
    search(QStringLiteral("20Ш1"));
    QTest::keyClick(find<QLineEdit>("FindProfileEdit"), Qt::Key_Escape);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isActiveWindow(); }));
    EXPECT_EQ(selected("cmbfason"), "Уголок равнополочный ГОСТ 8509-93");
    EXPECT_EQ(selected("cmbFprofile"), size);
    // In contrast to Enter, Escape keeps even the old result, because the size it belongs to is
    // unchanged.
    EXPECT_EQ(find<QLineEdit>("TxtMassaEl")->text(), "1");
}

// Every family, by Enter in the list or a double click, the focus where the
// user types next.
TEST_F(FindProfile, EachFamilyIsSwitchedToAndItsSizePicked) {
    struct Row {
        const char* query;
        Family family;
        // Flat and profiled sheets have a single list, so head and category are null for them and
        // the check of the category is skipped.
        const char* head;      // objectName, or null without a head list
        const char* category;  // its entry picked
        const char* sizes;     // objectName
        const char* size;      // its entry picked
        const char* unitLabel; // the unit mass shown
        const char* unitMass;
        const char* focus;
    };
    // The queries are shorter or ordered differently than the catalogue's names: "63x5" finds the
    // equal angle 63x63x5, "лист 10" the thickness "10,0", and "12 А500С" gives the size before
    // the class.
    const Row rows[] = {
        {"63x5", Family::Section, "cmbfason", "Уголок равнополочный ГОСТ 8509-93", "cmbFprofile",
         "63x63x5", "LblMassaPM", "4,81 кг/м", "TxtDlinaFas"},
        {"лист 10", Family::FlatSheet, nullptr, nullptr, "CmbList", "10,0", "LblMassaList",
         "78,5 кг/м²", "TxtShir"},
        {"ПВЛ 406", Family::CheckeredSheet, "CmbRifl", "Просечно-вытяжной лист", "CmbRifProfile",
         "ПВЛ 406", "LblMassaRif", "15,7 кг/м²", "Text1"},
        {"12 А500С", Family::Bar, "CmbArm", "А500С ГОСТ Р 52544-2006", "CmbArmProfile", "12",
         "LblMassaArm", "0,888 кг/м", "TxtDlinaFas"},
        {"НС35-1000-0,7", Family::ProfiledSheet, nullptr, nullptr, "cmbProfList", "НС35-1000-0,7",
         "LblMassaProf", "7,4 кг/м²", "txtDlinaProf"},
    };
    // Alternates the way of accepting: the first, third and fifth rows use Enter in the list, the
    // second and fourth a double click.
    bool byDoubleClick = false;
    for (const Row& row : rows) {
        // The dialog is opened again for each row, so the query typed has to replace the previous
        // one and not be added to it.
        search(QString::fromUtf8(row.query));
        QListWidget* matches = find<QListWidget>("FindProfileList");
        ASSERT_GT(matches->count(), 0) << row.query;
        if (byDoubleClick) {
            matches->doItemsLayout(); // a list lays its items out when it is next painted
            // visualItemRect is in the coordinates of the viewport, which is why the mouse events
            // go to the viewport and not to the list itself.
            const QPoint at = matches->visualItemRect(matches->item(0)).center();
            // The second press of a double click, as the desktop reports it.
            QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, at);
            QMouseEvent twice(QEvent::MouseButtonDblClick, at, matches->viewport()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers the event before it returns, so an event object on the stack is
            // enough.
            QApplication::sendEvent(matches->viewport(), &twice);
        } else {
            // Enter is tried here with the focus in the list. The other tests press it in the
            // search field.
            matches->setFocus();
            QTest::keyClick(matches, Qt::Key_Return);
        }
        byDoubleClick = !byDoubleClick;
        EXPECT_FALSE(dialog()->isVisible()) << row.query;
        EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isActiveWindow(); }));
        EXPECT_EQ(window_.family(), row.family) << row.query;
        if (row.head) {
            EXPECT_EQ(selected(row.head), QString::fromUtf8(row.category)) << row.query;
        }
        EXPECT_EQ(selected(row.sizes), QString::fromUtf8(row.size)) << row.query;
        EXPECT_TRUE(find<QLabel>(row.unitLabel)->text().startsWith(QString::fromUtf8(row.unitMass)))
            << row.query;
        EXPECT_EQ(focusName(), row.focus) << row.query;
    }
    EXPECT_TRUE(services_.messages.empty());
}

// A size by its dimensions, offered after the catalogue's sizes of that
// designation or alone, is typed into «По размерам» in carbon steel, or in
// the density it names.
TEST_F(FindProfile, ASizeByItsDimensionsFillsTheShapeAndItsFields) {
    // One query by dimensions, the match it must offer and the state of the controls after that
    // match is accepted.
    struct Row {
        const char* query;
        int at; // the match by dimensions, after the catalogue's of the designation
        const char* match;
        const char* shape;
        // In the order of the fields TxtRazmer1 to TxtRazmer3. A shape with fewer dimensions hides
        // the rest, which null stands for.
        std::array<const char*, 3> fields; // null: not shown
        bool sharpCorners;
        const char* unitMass;
        const char* density;
        const char* focus;
    };
    // The unit masses follow from the geometry and the density: a sheet of 12 mm gives 0.012 ×
    // 7850 = 94,2 kg/m², and a 60x40x4 tube with sharp corners has 60·40 − 52·32 = 736 mm², so
    // 5,78 kg/m. A sheet already has its length, so the focus goes to the quantity. The other
    // shapes still need the length.
    const Row rows[] = {
        {"круг 47",
         1,
         "круг 47 — По размерам — Круг",
         "Круг",
         {"47", nullptr, nullptr},
         false,
         "13,62 кг/м",
         "ρ = 7850 кг/м³",
         "TxtDlinaFas"},
        {"лист 12x1250x2500",
         0,
         "лист 12x1250x2500 — По размерам — Лист (плита)",
         "Лист (плита)",
         {"12", "1250", "2500"},
         false,
         "94,2 кг/м²",
         "ρ = 7850 кг/м³",
         "TxtKolvo"},
        {"труба 159x7",
         0,
         "труба 159x7 — По размерам — Труба круглая",
         "Труба круглая",
         {"159", "7", nullptr},
         false,
         "26,24 кг/м",
         "ρ = 7850 кг/м³",
         "TxtDlinaFas"},
        {"Труба 60х40х4, острые углы",
         0,
         "труба профильная 60x40x4, острые углы — По размерам — Труба профильная",
         "Труба профильная",
         {"60", "40", "4"},
         true,
         "5,78 кг/м",
         "ρ = 7850 кг/м³",
         "TxtDlinaFas"},
        {"уголок 50x5",
         1,
         "уголок 50x50x5 — По размерам — Уголок",
         "Уголок",
         {"50", "50", "5"},
         false,
         "3,73 кг/м",
         "ρ = 7850 кг/м³",
         "TxtDlinaFas"},
        {"полоса 45x7",
         0,
         "полоса 45x7 — По размерам — Полоса",
         "Полоса",
         {"45", "7", nullptr},
         false,
         "2,47 кг/м",
         "ρ = 7850 кг/м³",
         "TxtDlinaFas"},
        {"круг 47, ρ 2700",
         0,
         "круг 47, ρ 2700 — По размерам — Круг",
         "Круг",
         {"47", nullptr, nullptr},
         false,
         "4,68 кг/м",
         "ρ = 2700 кг/м³",
         "TxtDlinaFas"},
    };
    for (const Row& row : rows) {
        search(QString::fromUtf8(row.query));
        QListWidget* matches = find<QListWidget>("FindProfileList");
        // Strictly greater, because at is an index: the match at position 1 needs at least two
        // entries.
        ASSERT_GT(matches->count(), row.at) << row.query;
        EXPECT_EQ(matches->item(row.at)->text(), QString::fromUtf8(row.match)) << row.query;
        // The catalogue's sizes come first, so none of the entries above the expected one may be a
        // match by dimensions.
        for (int i = 0; i < row.at; ++i)
            EXPECT_FALSE(matches->item(i)->text().contains("По размерам")) << row.query;
        // Enter in the search field accepts the current row, which need not be the first.
        matches->setCurrentRow(row.at);
        QTest::keyClick(find<QLineEdit>("FindProfileEdit"), Qt::Key_Return);
        EXPECT_FALSE(dialog()->isVisible()) << row.query;
        EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isActiveWindow(); }));
        EXPECT_EQ(window_.family(), Family::ByDimensions) << row.query;
        EXPECT_TRUE(find<QWidget>("FraRazmer")->isVisible()) << row.query;
        EXPECT_EQ(selected("CmbRazmerForma"), QString::fromUtf8(row.shape)) << row.query;
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            // The fields are numbered from 1 and the array from 0. The temporary byte array behind
            // constData() lives until the end of the full expression, so find() may use the
            // pointer but must not keep it.
            const auto* edit =
                find<QLineEdit>(QStringLiteral("TxtRazmer%1").arg(i + 1).toLatin1().constData());
            // Compares both ways: a field with an expected text must be visible, and one without
            // must be hidden.
            EXPECT_EQ(edit->isVisible(), row.fields[i] != nullptr) << row.query << i;
            if (row.fields[i]) {
                EXPECT_EQ(edit->text(), QString::fromUtf8(row.fields[i])) << row.query << i;
            }
        }
        EXPECT_EQ(find<QCheckBox>("ChkOstrye")->isChecked(), row.sharpCorners) << row.query;
        EXPECT_EQ(find<QLabel>("LblMassaRazmer")->text(), QString::fromUtf8(row.unitMass))
            << row.query;
        EXPECT_EQ(find<QLabel>("LblPlotnostRo")->text(), QString::fromUtf8(row.density))
            << row.query;
        EXPECT_EQ(focusName(), row.focus) << row.query;
    }
    EXPECT_TRUE(services_.messages.empty());
}

// Picked from the search, the size weighs as typed by hand: ГОСТ 8732's 159x8.
TEST_F(FindProfile, ASizeFoundByItsDimensionsIsCalculated) {
    search(QStringLiteral("труба 159x8"));
    QListWidget* matches = find<QListWidget>("FindProfileList");
    ASSERT_EQ(matches->item(0)->text(),
              "159x8 — Труба бесшовная горячедеформированная ГОСТ 8732-78 — 29,79 кг/м");
    // Both matches must be there in this order, since the single Down below counts on the entry by
    // dimensions being second.
    ASSERT_EQ(matches->item(1)->text(), "труба 159x8 — По размерам — Труба круглая");
    // Down is pressed in the search field and moves the choice in the list, so the user need not
    // leave the field.
    QTest::keyClick(find<QLineEdit>("FindProfileEdit"), Qt::Key_Down);
    QTest::keyClick(find<QLineEdit>("FindProfileEdit"), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isActiveWindow(); }));
    ASSERT_EQ(focusName(), "TxtDlinaFas");
    QTest::keyClicks(find<QLineEdit>("TxtDlinaFas"), "6");
    find<QLineEdit>("TxtKolvo")->setFocus();
    // The quantity may already hold a text. Selecting it lets the typed 10 replace it instead of
    // joining it.
    find<QLineEdit>("TxtKolvo")->selectAll();
    QTest::keyClicks(find<QLineEdit>("TxtKolvo"), "10");
    QTest::keyClick(find<QLineEdit>("TxtKolvo"), Qt::Key_Return);
    // The length multiplies the unrounded unit mass: about 29.7911 kg/m × 6 m gives 178,747, while
    // the displayed 29,79 would give 178,74. Ten pieces then weigh 1787,47.
    EXPECT_EQ(find<QLineEdit>("TxtMassaEl")->text(), "178,747");
    EXPECT_EQ(find<QLineEdit>("TxtTotalM")->text(), "1787,47");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FindProfile, SaysWhatIsNotShownOrNotFound) {
    search(QStringLiteral("1"));
    // The list stops at 200 entries, and the status line tells how many more there are, so a short
    // query does not fill the window without end.
    EXPECT_EQ(find<QListWidget>("FindProfileList")->count(), 200);
    EXPECT_TRUE(find<QLabel>("FindProfileStatus")->text().startsWith("… и ещё "));
    // Typed without a new search(), so it extends the "1" already in the field. The message below
    // therefore names "1x9q".
    type(QStringLiteral("x9q"));
    EXPECT_EQ(find<QListWidget>("FindProfileList")->count(), 0);
    EXPECT_EQ(find<QLabel>("FindProfileStatus")->text(), "1x9q — нет такого размера");
    // Enter with no match picks nothing and keeps the window.
    QTest::keyClick(find<QLineEdit>("FindProfileEdit"), Qt::Key_Return);
    EXPECT_TRUE(dialog()->isVisible());
}

} // namespace
} // namespace tarven::test
