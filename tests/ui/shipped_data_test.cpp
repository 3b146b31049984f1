// The window on the data tree that ships with the program.
#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_window/bill_offering_delegate.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tarven/ui/main_window/typed_size_tip.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace tarven::test {
namespace {

// Runs the main window on the shipped data and holds its lists, mass boxes and labels against what
// the reading functions give for the same directory, or against fixed figures. Picks are made by
// key, by click, by typing a designation or by setting the row, and the window must be active
// first because keys go to the widget with the focus. Most window tests end by checking that
// services_.messages is still empty, so a message raised anywhere on the way fails them. The steel
// grades at the end are read without a window.
class FrmMainShippedData : public ::testing::Test {
public:
    FrmMainShippedData() : services_(ShippedProgramDir()), window_(services_) {
        window_.show();
        window_.activateWindow();
        // Waits for the activation to take effect: until then focusWidget() can be null, and
        // press() sends its key there.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    QListWidget* list(const char* name) { return window_.findChild<QListWidget*>(name); }
    QLineEdit* edit(const char* name) { return window_.findChild<QLineEdit*>(name); }
    QStringList items(const char* name) {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row)
            texts.append(list(name)->item(row)->text());
        return texts;
    }
    // std::get throws when the result holds anything but a LineList, so a failed read ends the
    // test instead of passing as an empty list.
    static QStringList texts(const ListResult& lines) {
        QStringList result;
        for (const Text& line : std::get<LineList>(lines))
            result.append(ToQString(line));
        return result;
    }
    // Goes to whichever widget has the focus, so a test that means a certain list calls setFocus()
    // on it first.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The tip beside a size list while the text typed designates no size.
    TypedSizeTip* tip() { return window_.findChild<TypedSizeTip*>("TypedSizeTip"); }
    void typeAnew(QListWidget* sizes, const QString& typed) {
        sizes->setFocus();
        // Keys that come within the interval of each other join into one text. Without the pause,
        // «63x» typed after «63x5» would be read as «63x563x».
        QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search
        // The key code is that of the capital letter, as Qt::Key has it, while the text carries
        // the character as typed, Latin or Cyrillic.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, sizes, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }

    // Picks every head entry and every size of it by keyboard; each size's
    // unit mass must reach its box as a number.
    void pickEverything(Family family, const char* head, const char* sizes, const char* unitMass) {
        const std::filesystem::path dir = ShippedProgramDir();
        for (int p = 0; p < list(head)->count(); ++p) {
            list(head)->setFocus();
            list(head)->setCurrentRow(p);
            // Read from the data directly and compared in order, so that row s of the list is
            // known to be size s of the file before any mass is looked at.
            const std::optional<ListResult> expected =
                SizeList(dir, family, static_cast<std::size_t>(p));
            ASSERT_TRUE(expected.has_value()) << head << " row " << p;
            ASSERT_EQ(items(sizes), texts(*expected)) << head << " row " << p;
            list(sizes)->setFocus();
            // Space picks the first size, and each Down in the loop picks the next one after the
            // box has been checked for size s. The Down on the last row has nowhere to go.
            press(Qt::Key_Space);
            for (int s = 0; s < list(sizes)->count(); ++s) {
                EXPECT_TRUE(IsNumberText(ToText(edit(unitMass)->text()), DecimalComma))
                    << head << " row " << p << " size " << s;
                press(Qt::Key_Down);
            }
        }
        EXPECT_TRUE(services_.messages.empty());
    }

    // Declared before window_, which is built from it, so that the services outlive the window.
    FakeDesktopServices services_;
    FrmMain window_;
};

TEST_F(FrmMainShippedData, StartUpFillsTheHeadListsWithoutAMessage) {
    const std::filesystem::path dir = ShippedProgramDir();
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(items("cmbfason"), texts(HeadList(dir, Family::Section)));
    EXPECT_EQ(items("CmbRifl"), texts(HeadList(dir, Family::CheckeredSheet)));
    EXPECT_EQ(items("CmbList"), texts(HeadList(dir, Family::FlatSheet)));
    // The comparisons above read the same tree on both sides and would still agree if an entry
    // were lost from it; the fixed counts would not.
    EXPECT_EQ(list("cmbfason")->count(), 33);
    EXPECT_EQ(list("CmbRifl")->count(), 3);
}

TEST_F(FrmMainShippedData, EveryShapedSectionHasANumericUnitMass) {
    // No function key is needed first: the window starts with the lists of this family.
    pickEverything(Family::Section, "cmbfason", "cmbFprofile", "TxtMassaPM");
}

// The same designation stands for other sections in other standards: 20Б1 of
// СТО АСЧМ 20-93 is 21,3 kg/m, of ГОСТ 26020-83 22,4 kg/m.
TEST_F(FrmMainShippedData, A20B1IsWeighedByTheStandardPicked) {
    const auto pickItem = [this](const char* name, const QString& text) {
        const QList<QListWidgetItem*> found = list(name)->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name << ": " << text.toStdString();
        // visualItemRect() is in viewport coordinates, so an entry further down the list must be
        // scrolled into view before its centre can be clicked.
        list(name)->scrollToItem(found.front());
        QTest::mouseClick(list(name)->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list(name)->visualItemRect(found.front()).center());
    };
    pickItem("cmbfason", "Двутавр нормальный (Б) СТО АСЧМ 20-93");
    pickItem("cmbFprofile", "20Б1");
    EXPECT_EQ(edit("TxtMassaPM")->text().toStdString(), "21,3");
    pickItem("cmbfason", "Двутавр нормальный (Б) ГОСТ 26020-83");
    pickItem("cmbFprofile", "20Б1");
    EXPECT_EQ(edit("TxtMassaPM")->text().toStdString(), "22,4");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainShippedData, EveryCheckeredSheetHasANumericUnitMass) {
    // Brings up the lists of this family: a hidden list cannot take the focus that
    // pickEverything() relies on.
    press(Qt::Key_F4);
    pickEverything(Family::CheckeredSheet, "CmbRifl", "CmbRifProfile", "TxtMassaRif");
}

TEST_F(FrmMainShippedData, EveryBarHasANumericUnitMass) {
    press(Qt::Key_F5);
    // The loops of pickEverything() would pass on a shorter list too, so its length is settled
    // first.
    ASSERT_EQ(list("CmbArm")->count(), 10);
    pickEverything(Family::Bar, "CmbArm", "CmbArmProfile", "TxtMassaArm");
}

TEST_F(FrmMainShippedData, EveryProfiledSheetHasANumericUnitMass) {
    press(Qt::Key_F6);
    // The profiles stand in a single list with no head entry above them, so it is walked here by
    // the same Space and Down as in pickEverything().
    list("cmbProfList")->setFocus();
    press(Qt::Key_Space);
    for (int s = 0; s < list("cmbProfList")->count(); ++s) {
        EXPECT_TRUE(IsNumberText(ToText(edit("txtMassaProf")->text()), DecimalComma)) << s;
        press(Qt::Key_Down);
    }
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainShippedData, EveryThicknessOfFlatSheetIsANumber) {
    // The entry itself is the number here, so no pick is needed.
    for (const QString& thickness : items("CmbList"))
        EXPECT_TRUE(IsNumberText(ToText(thickness), DecimalComma)) << thickness.toStdString();
}

// Every entry of every list shows whole, at every scale: the head lists and
// the sizes of every head entry.
TEST_F(FrmMainShippedData, EveryEntryIsReadableWhole) {
    const auto entriesFit = [this](const char* name) {
        QListWidget* box = list(name);
        QCoreApplication::processEvents(); // the scroll bars as the entries need them
        // Qt's common style leaves this margin plus one pixel on each side of an item's text. With
        // a metric of 2 that is 3 a side, so an entry needs its own width plus 6.
        const int margin =
            box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1;
        for (int row = 0; row < box->count(); ++row) {
            const QString entry = box->item(row)->text();
            // The viewport is what remains inside the frame and beside a vertical scroll bar, so a
            // list long enough to scroll has less room for its entries.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(entry) + 2 * margin,
                      box->viewport()->width())
                << name << ": " << entry.toStdString();
        }
    };
    // A null second name marks a family that has one list only; the loop below tests it before it
    // touches a list of sizes.
    const std::pair<Qt::Key, std::pair<const char*, const char*>> families[] = {
        {Qt::Key_F2, {"cmbfason", "cmbFprofile"}},
        {Qt::Key_F3, {"CmbList", nullptr}},
        {Qt::Key_F4, {"CmbRifl", "CmbRifProfile"}},
        {Qt::Key_F5, {"CmbArm", "CmbArmProfile"}},
        {Qt::Key_F6, {"cmbProfList", nullptr}}};
    for (const auto& [key, lists] : families) {
        press(key);
        const auto& [head, sizes] = lists;
        entriesFit(head);
        for (int p = 0; sizes && p < list(head)->count(); ++p) {
            // Each head entry refills the list of sizes, so the sizes are measured again for every
            // row.
            list(head)->setCurrentRow(p);
            entriesFit(sizes);
        }
    }
    EXPECT_TRUE(services_.messages.empty());
}

// 1,458 sizes of ГОСТ 8734 and 424 of ГОСТ 30245: a size is found by typing
// it, with the Latin x of the designations or the Cyrillic х of a Russian
// keyboard, and picked as by a click.
TEST_F(FrmMainShippedData, TypingADesignationPicksItInTheLongestLists) {
    // The category, then the text to type and the number of sizes the category must have.
    const std::pair<const char*, std::pair<const char*, int>> cases[] = {
        {"Труба бесшовная холоднодеформированная ГОСТ 8734-75", {"108x3", 1458}},
        {"Труба бесшовная холоднодеформированная ГОСТ 8734-75", {"108х3", 1458}},
        {"Труба профильная прямоугольная ГОСТ 30245-2003", {"180х140х7", 424}},
        {"Труба профильная прямоугольная ГОСТ 30245-2003", {"80x40x4", 424}},
    };
    const std::filesystem::path dir = ShippedProgramDir();
    for (const auto& [category, typed] : cases) {
        const auto& [designation, count] = typed;
        const QList<QListWidgetItem*> found =
            list("cmbfason")->findItems(QString::fromUtf8(category), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << category;
        // The row doubles as the index of the category in the data, as s below does for the size.
        const int p = list("cmbfason")->row(found.front());
        list("cmbfason")->setCurrentRow(p);
        ASSERT_EQ(list("cmbFprofile")->count(), count) << category;
        list("cmbFprofile")->setCurrentRow(0); // so that the size typed is a new pick
        // Put there by hand, so that the pick can be seen to empty it.
        window_.findChild<QLineEdit*>("TxtMassaEl")->setText("1");
        list("cmbFprofile")->setFocus();
        QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search
        for (const QChar c : QString::fromUtf8(designation))
            QTest::sendKeyEvent(QTest::Click, list("cmbFprofile"), Qt::Key(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
        // The lists write the Latin x, so the text typed is brought to that form for the
        // comparison: «180х140х7» typed in Cyrillic must pick «180x140x7».
        const QString latin = QString::fromUtf8(designation).replace(u'х', u'x');
        const QList<QListWidgetItem*> picked = list("cmbFprofile")->selectedItems();
        ASSERT_EQ(picked.size(), 1) << designation;
        EXPECT_EQ(picked.front()->text(), latin);
        const int s = list("cmbFprofile")->row(picked.front());
        const std::optional<MassResult> mass = UnitMass(
            dir, Family::Section, static_cast<std::size_t>(p), static_cast<std::size_t>(s));
        // Checks both that there is a result and that it is a text, before std::get takes it out.
        ASSERT_TRUE(mass && std::holds_alternative<Text>(*mass));
        EXPECT_EQ(edit("TxtMassaPM")->text(), ToQString(std::get<Text>(*mass))) << designation;
        const SizeData data = ReadSizeData(dir, Family::Section, static_cast<std::size_t>(p),
                                           static_cast<std::size_t>(list("cmbFprofile")->count()));
        EXPECT_EQ(window_.findChild<QLabel*>("LblMassaPM")->text(),
                  ToQString(std::get<Text>(*mass)) + " кг/м · " +
                      ToQString(data.surfaces.at(static_cast<std::size_t>(s))) + " м²/м");
        EXPECT_EQ(edit("TxtMassaEl")->text(), "") << "a pick empties the results";
        const QListWidget* sizes = list("cmbFprofile");
        // The pick jumps from row 0 to one that may be hundreds of rows below, so the list must
        // have scrolled until the whole entry is in view.
        EXPECT_TRUE(sizes->viewport()->rect().contains(sizes->visualItemRect(picked.front())));
    }
    EXPECT_TRUE(services_.messages.empty());
}

// An estimator writes the equal angle 63x63x5 as «63x5»: typed so, or in
// full, it is that size that is picked, never the 63x63x4 that begins alike.
// A text that designates no size, or still several, picks nothing and says so
// beside the list until the next key.
TEST_F(FrmMainShippedData, TypingPicksOnlyTheSizeTyped) {
    list("cmbfason")->setCurrentRow(0);
    ASSERT_NE(list("cmbfason")->currentItem(), nullptr) << "no shipped data tree";
    ASSERT_EQ(list("cmbfason")->currentItem()->text(), "Уголок равнополочный ГОСТ 8509-93");
    QListWidget* sizes = list("cmbFprofile");
    const auto type = [this, sizes](const QString& typed) {
        typeAnew(sizes, typed);
    };
    // Four ways to write one size: short with either letter, in full, and short with spaces and a
    // capital letter.
    for (const QString& typed : {QStringLiteral("63x5"), QStringLiteral("63х5"),
                                 QStringLiteral("63x63x5"), QStringLiteral("63 Х 5")}) {
        // Moves the pick away, so that each spelling has to make it anew and cannot pass on the
        // result of the one before.
        sizes->setCurrentRow(0);
        type(typed);
        ASSERT_EQ(sizes->selectedItems().size(), 1) << typed.toStdString();
        EXPECT_EQ(sizes->selectedItems().front()->text(), "63x63x5") << typed.toStdString();
        EXPECT_EQ(edit("TxtMassaPM")->text(), "4,81");
        EXPECT_EQ(window_.findChild<QLabel*>("LblMassaPM")->text(), "4,81 кг/м · 0,247 м²/м");
    }
    // A pick empties this box, so the 1 still standing after «63x» shows that none was made, not
    // even of the size already picked.
    edit("TxtMassaEl")->setText("1");
    // Both 63x63x4 and 63x63x5 begin this way, so the text settles on neither, and the earlier
    // pick stays.
    type(QStringLiteral("63x"));
    EXPECT_EQ(sizes->selectedItems().front()->text(), "63x63x5");
    EXPECT_EQ(edit("TxtMassaPM")->text(), "4,81");
    EXPECT_EQ(edit("TxtMassaEl")->text(), "1") << "nothing was picked";
    ASSERT_TRUE(tip());
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->text(), "63x — нет такого размера");
    // Sent without the pause of typeAnew(), so it adds to the text already there: «63x» becomes
    // «63x7», and the tip stays up with the new text.
    QTest::sendKeyEvent(QTest::Click, sizes, Qt::Key_7, QStringLiteral("7"), Qt::NoModifier);
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->text(), "63x7 — нет такого размера");
    EXPECT_EQ(sizes->selectedItems().front()->text(), "63x63x5");
    // A new search that does designate a size makes its pick and takes the tip away.
    type(QStringLiteral("70x5"));
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_EQ(sizes->selectedItems().front()->text(), "70x70x5");
    EXPECT_TRUE(services_.messages.empty());
}

// The tip is kept from key to key, yet looks, sits and goes as the desktop's
// tool tip of that text there would: whatever else the user does, it goes.
TEST_F(FrmMainShippedData, TheTypedSizeTipIsTheToolTipsLookAndGoesAsItDoes) {
    list("cmbfason")->setCurrentRow(0);
    QListWidget* sizes = list("cmbFprofile");
    typeAnew(sizes, QStringLiteral("63x7"));
    ASSERT_TRUE(tip() && tip()->isVisible());
    // Taken before the real tool tip comes up, so that the tip is measured as it placed itself.
    const QRect shown = tip()->geometry();
    // The model to compare with: Qt's own tool tip with the same text, asked for at the lower left
    // corner of the list.
    QToolTip::showText(sizes->mapToGlobal(QPoint(0, sizes->height())), tip()->text(), sizes);
    ASSERT_TRUE(QToolTip::isVisible());
    // QToolTip does not hand out its widget, so it is looked for among the top-level windows by
    // the object name Qt gives it. The list is kept in a variable because the iterator found must
    // be compared with the end of the same list.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto toolTip = std::ranges::find_if(windows, [](const QWidget* w) {
        return w->objectName() == "qtooltip_label" && w->isVisible();
    });
    ASSERT_NE(toolTip, windows.end());
    EXPECT_EQ(shown, (*toolTip)->geometry());
    EXPECT_EQ(tip()->font(), (*toolTip)->font());
    EXPECT_EQ(tip()->palette(), (*toolTip)->palette());
    // Cleared away so that only the typed-size tip is on screen in the rounds below.
    QToolTip::hideText();

    // The text names the action in a failure message.
    const std::vector<std::pair<const char*, std::function<void()>>> elsewhere = {
        {"a click in another list",
         [&] {
             QTest::mouseClick(list("cmbfason")->viewport(), Qt::LeftButton);
         }},
        {"the focus moved",
         [&] {
             edit("TxtMassaEl")->setFocus();
         }},
        {"Down in the list",
         [&] {
             QTest::keyClick(sizes, Qt::Key_Down);
         }},
    };
    for (const auto& [what, action] : elsewhere) {
        // The click lands in the middle of the category list and may pick another category, so the
        // first one is set again before each round brings the tip back.
        list("cmbfason")->setCurrentRow(0);
        typeAnew(sizes, QStringLiteral("63x"));
        ASSERT_TRUE(tip()->isVisible()) << what;
        action();
        EXPECT_FALSE(tip()->isVisible()) << what;
    }
}

TEST_F(FrmMainShippedData, TheDocumentsAreThere) {
    window_.findChild<QAction*>("mnuGost1")->trigger();
    window_.findChild<QAction*>("mnuGost2")->trigger();
    EXPECT_TRUE(services_.messages.empty());
    // One request to open for each of the two actions, as the fake services record them.
    EXPECT_EQ(services_.opened.size(), 2u);
}

} // namespace
} // namespace tarven::test

namespace tarven::test {
namespace {

// The grades estimators use are offered with their standards.
TEST(ShippedSteelGrades, OfferTheCommonGradesWithTheirStandards) {
    const std::vector<Offer> grades = ReadSteelGrades(ShippedProgramDir());
    const auto find = [&](const char* grade) {
        // The whole text must match, so «45» is not satisfied by a longer grade that contains it.
        const auto at = std::find_if(grades.begin(), grades.end(), [&](const Offer& offer) {
            return offer.text == QString::fromUtf8(grade);
        });
        // A grade that is not offered gives an empty string, which fails the comparison with its
        // standard and keeps end() from being dereferenced.
        return at == grades.end() ? QString() : at->note;
    };
    EXPECT_EQ(find("С255"), "ГОСТ 27772-2021");
    EXPECT_EQ(find("С590К"), "ГОСТ 27772-2021");
    EXPECT_EQ(find("09Г2С"), "ГОСТ 19281-2014");
    EXPECT_EQ(find("10ХСНД"), "ГОСТ 19281-2014");
    EXPECT_EQ(find("Ст3сп"), "ГОСТ 535-2005");
    EXPECT_EQ(find("45"), "ГОСТ 1050-2013");
}

} // namespace
} // namespace tarven::test
