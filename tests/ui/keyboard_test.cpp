// The keyboard: Enter calculates, the first Down picks the first entry, designations typed with
// either x, refilled lists at their start, and a focus that shows.
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QFocusFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>

namespace tarven::test {
namespace {

using namespace complete;

// Drives the main window by key presses and checks what the user would then see. The Enter cases
// each pair a family key with a function that fills in complete inputs, then press Enter in one
// field and compare the element mass. The later tests cover the check that comes before a
// calculation, picking list entries by arrow or by typing, the scroll position of long lists after
// a refill, and the focus ring. The long-list fixture writes its own data files in its
// constructor, so they are in place before a test calls open().
struct EnterCase {
    const char* name;
    int familyKey;
    std::function<void(WindowTest&)> enter; // complete inputs
    const char* field;                      // where Enter is pressed
    const char* element;
};

class FrmMainEnter : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(FrmMainEnter, CalculatesFromAnyInputOrList) {
    const EnterCase& c = GetParam();
    for (const Qt::KeyboardModifiers keypad : {Qt::NoModifier, Qt::KeypadModifier}) {
        open();
        press(c.familyKey);
        c.enter(*this);
        // The focus is set after the inputs are filled, so that Enter comes from the field under
        // test and not from the one filled last.
        find<QWidget>(c.field)->setFocus();
        // NoModifier converts to false, so the first round sends Return and the second sends the
        // keypad's Enter with its modifier.
        press(keypad ? Qt::Key_Enter : Qt::Key_Return, keypad);
        EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
        EXPECT_EQ(text("TxtMassaEl"), QString::fromUtf8(c.element)) << c.field;
        // Calculating must leave the focus where Enter was pressed.
        EXPECT_EQ(focusName(), c.field);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainEnter,
    ::testing::Values(EnterCase{"Length", Qt::Key_F2, Section, "TxtDlinaFas", "73,8"},
                      EnterCase{"Count", Qt::Key_F2, Section, "TxtKolvo", "73,8"},
                      EnterCase{"SectionCategory", Qt::Key_F2, Section, "cmbfason", "73,8"},
                      EnterCase{"SectionSize", Qt::Key_F2, Section, "cmbFprofile", "73,8"},
                      EnterCase{"SheetThickness", Qt::Key_F3, FlatSheet, "CmbList", "706,5"},
                      EnterCase{"SheetWidth", Qt::Key_F3, FlatSheet, "TxtShir", "706,5"},
                      EnterCase{"SheetLength", Qt::Key_F3, FlatSheet, "TxtDlina", "706,5"},
                      EnterCase{"CheckeredKind", Qt::Key_F4, Checkered, "CmbRifl", "412,2"},
                      EnterCase{"CheckeredThickness", Qt::Key_F4, Checkered, "CmbRifProfile",
                                "412,2"},
                      EnterCase{"CheckeredWidth", Qt::Key_F4, Checkered, "Text1", "412,2"},
                      EnterCase{"CheckeredLength", Qt::Key_F4, Checkered, "Text2", "412,2"},
                      EnterCase{"BarClass", Qt::Key_F5, Bar, "CmbArm", "10,39"},
                      EnterCase{"BarSize", Qt::Key_F5, Bar, "CmbArmProfile", "10,39"},
                      EnterCase{"ProfiledSheet", Qt::Key_F6, Profiled, "cmbProfList", "22,825"},
                      EnterCase{"Area", Qt::Key_F6, Profiled, "txtDlinaProf", "22,825"}),
    RowName{});

class FrmMainKeyboard : public WindowTest {};

// Key by key, as a keyboard of any layout sends them.
void TypeText(QWidget* target, const QString& text) {
    // The key code is taken from the upper-case character, as Qt numbers its letter keys, while
    // the event's text keeps the character as given.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Enter runs the check that leaving the field would run, first.
TEST_F(FrmMainKeyboard, EnterChecksTheFieldBeforeItCalculates) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    typeInto("TxtDlinaFas", "6.0");
    press(Qt::Key_Return);
    // The comma was not typed, so it shows that the check ran; the mass shows that the same key
    // press went on to calculate.
    EXPECT_EQ(text("TxtDlinaFas"), "6,0");
    EXPECT_EQ(text("TxtMassaEl"), "73,8");

    typeInto("TxtDlinaFas", "abc");
    press(Qt::Key_Return);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "TxtDlinaFas");
    // The 73,8 of the first calculation must not stay beside an input that failed its check.
    EXPECT_EQ(text("TxtMassaEl"), "");

    // Messages pile up in the service, so the first one is dropped before the next case. A valid
    // length is put back as well, so that leaving the field through F3 has nothing to report.
    services_.messages.clear();
    edit("TxtDlinaFas")->setText("6");
    press(Qt::Key_F3);
    typeInto("TxtShir", "1000");
    typeInto("TxtDlina", "1000");
    pick("CmbList", 2); // "0.5": the check finds no number
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "CmbList");
    EXPECT_EQ(text("TxtMassaEl"), "");
}

// Qt gives a list that the Tab key enters a current row without picking it.
TEST_F(FrmMainKeyboard, TheFirstDownPicksTheFirstEntry) {
    open();
    pick("cmbfason", 0);
    list("cmbfason")->setFocus();
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "cmbFprofile");
    // Needed for the next step to prove anything: with an entry already picked, Down would rightly
    // move on to the second.
    ASSERT_TRUE(list("cmbFprofile")->selectedItems().isEmpty());
    // Row 0 is already current though not picked, so Qt's plain arrow handling would go to row 1
    // and skip 50x5.
    press(Qt::Key_Down);
    EXPECT_EQ(selectedText("cmbFprofile"), "50x5");
    EXPECT_EQ(text("TxtMassaPM"), "3,77");
    press(Qt::Key_Down);
    EXPECT_EQ(selectedText("cmbFprofile"), "63x6");

    // The same rule for a list that gets the focus from a family key instead of Tab; the pick must
    // also fill the list of sizes that depends on it.
    press(Qt::Key_F5);
    ASSERT_EQ(focusName(), "CmbArm");
    press(Qt::Key_Down);
    EXPECT_EQ(selectedText("CmbArm"), "A-I");
    EXPECT_EQ(items("CmbArmProfile"), QStringList({"10", "12"}));
}

// A designation is typed as it reads: «63x6», with the Latin or the Cyrillic x.
TEST_F(FrmMainKeyboard, TypingADesignationPicksIt) {
    open();
    pick("cmbfason", 0);
    for (const QString& typed :
         {QStringLiteral("63x6"), QStringLiteral("75х8"), QStringLiteral("63Х6")}) {
        list("cmbFprofile")->setFocus();
        // Qt joins keys typed within this interval into one search string. Without the pause the
        // second designation would be added to the first, and no entry starts with the two
        // together.
        QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search
        TypeText(list("cmbFprofile"), typed);
        // The entries are spelled with the Latin x, so both Cyrillic forms are mapped to it:
        // «63Х6» must pick 63x6.
        EXPECT_EQ(selectedText("cmbFprofile"),
                  QString(typed).replace(u'х', u'x').replace(u'Х', u'x'))
            << typed.toStdString();
    }
    // The loop ends on 63x6. Its 12,3 kg per metre also explains the Enter tests, where 6 m give 6
    // × 12,3 = 73,8.
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    EXPECT_EQ(find<QLabel>("LblMassaPM")->text(), "12,3 кг/м");
}

class FrmMainLongLists : public WindowTest {
public:
    FrmMainLongLists() {
        std::string names;
        std::string masses;
        for (int i = 1; i <= 60; ++i) {
            names += std::to_string(i) + "x1\r\n";
            masses += std::to_string(i) + "\r\n";
        }
        tree_.write("\\DATA\\01FASON\\KAT0\\prof_N.txt", names);
        tree_.write("\\DATA\\01FASON\\KAT0\\prof_M.txt", masses);
        tree_.write("\\DATA\\01FASON\\KAT1\\prof_N.txt", names);
        tree_.write("\\DATA\\01FASON\\KAT1\\prof_M.txt", masses);
        std::string categories = "Уголок\r\nШвеллер\r\n";
        // Two named categories and eighteen numbered ones make twenty, so the last is row 19.
        for (int i = 3; i <= 20; ++i)
            categories += "Category " + std::to_string(i) + "\r\n";
        tree_.write("\\DATA\\01FASON\\KAT_FAS.TXT",
                    Cp1251(QString::fromStdString(categories).toStdU16String()));
    }

    bool inView(std::string_view name, int row) const {
        const QListWidget* box = list(name);
        // The whole row must lie inside the viewport; one cut off at the edge does not count as in
        // view.
        return box->viewport()->rect().contains(box->visualItemRect(box->item(row)));
    }
};

TEST_F(FrmMainLongLists, ARefilledListShowsItsFirstEntriesAndThePickedHeadStaysInView) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 59);
    // Makes sure the list really was scrolled down, or the zero expected after the refill would
    // prove nothing.
    ASSERT_GT(list("cmbFprofile")->verticalScrollBar()->value(), 0);
    pick("cmbfason", 1);
    EXPECT_EQ(list("cmbFprofile")->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(inView("cmbFprofile", 0));
    EXPECT_TRUE(inView("cmbfason", 1));

    pick("cmbfason", 19);
    EXPECT_TRUE(inView("cmbfason", 19));
    list("cmbfason")->setFocus();
    // The way back goes by key instead of by pick, and must bring the head into view just the
    // same.
    press(Qt::Key_Home);
    EXPECT_TRUE(inView("cmbfason", 0));
    EXPECT_EQ(list("cmbFprofile")->verticalScrollBar()->value(), 0);
}

// The list or button with the focus has a ring in the highlight colour around it.
TEST_F(FrmMainKeyboard, TheFocusedListAndButtonShowTheirFocus) {
    open();
    // Samples one pixel just left of the control at half its height. The grabbed image is in
    // device pixels, so the window position is multiplied by the pixel ratio first: x = 20 is read
    // at 40 when the ratio is 2.
    const auto ringAround = [this](std::string_view name) {
        const QWidget* control = find<QWidget>(name);
        const QImage shot = window().grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QPoint left = control->mapTo(&window(), QPoint(-1, control->height() / 2));
        const QColor seen = shot.pixelColor((left.toPointF() * ratio).toPoint());
        const QColor highlight = window().palette().color(QPalette::Highlight);
        // The three channel differences are added up and must stay below 60: 10, 20 and 25 make 55
        // and pass, three times 20 does not.
        return std::abs(seen.red() - highlight.red()) + std::abs(seen.green() - highlight.green()) +
                   std::abs(seen.blue() - highlight.blue()) <
               60;
    };
    const auto* ring = find<QFocusFrame>("FocusFrame");
    for (const char* name : {"cmbfason", "CmdFasRas", "Command3", "cmbFprofile"}) {
        find<QWidget>(name)->setFocus();
        EXPECT_TRUE(ring->isVisible()) << name;
        EXPECT_EQ(ring->widget(), find<QWidget>(name)) << name;
        EXPECT_TRUE(ringAround(name)) << name;
    }
    // A text box gets no ring, and the places where the ring was drawn before must be clear again.
    edit("TxtKolvo")->setFocus();
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(ringAround("cmbfason"));
    EXPECT_FALSE(ringAround("CmdFasRas"));
}

} // namespace
} // namespace tarven::test
