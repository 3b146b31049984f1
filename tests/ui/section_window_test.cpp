// The window «Характеристики сечения» on the shipped data: the size picked in the main
// window with its drawing, dimensions, surface and printed properties, following the picks.
#include "tarven/ui/main_window/frm_main.h"
#include "tarven/ui/section/section_drawing.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

// Each test builds its own main window on the shipped data with faked desktop services, picks a
// category and then a size in its lists, and triggers the menu action that shows the section
// window. That window is searched for below the main one, so findChild on main_ reaches the
// widgets of both. What the labels, table and clipboard hold is compared as text, with decimal
// commas as the user sees them.
class SectionWindowTest : public ::testing::Test {
public:
    SectionWindowTest() : services_(ShippedProgramDir()), main_(services_) { main_.show(); }

    QListWidget* list(const char* name) { return main_.findChild<QListWidget*>(name); }
    void pick(const char* name, int row) { list(name)->setCurrentRow(row); }
    // The category goes first because it fills the list of sizes. A missing or repeated size fails
    // the assertion, which leaves this helper only: the calling test runs on.
    void pickSize(const char* head, int p, const char* sizes, const char* size) {
        pick(head, p);
        const auto found = list(sizes)->findItems(QString::fromUtf8(size), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << size;
        list(sizes)->setCurrentItem(found.front());
    }
    QWidget* open() {
        main_.findChild<QAction*>("mnuSection")->trigger();
        return main_.findChild<QWidget*>("FrmSection");
    }
    QTableWidget* table() { return main_.findChild<QTableWidget*>("SectionTable"); }
    // The value, unit and note of the row named `name`; empty when there is none.
    QStringList row(const char* name) {
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (table()->item(r, 0)->text() == QString::fromUtf8(name))
                return {table()->item(r, 1)->text(), table()->item(r, 2)->text(),
                        table()->item(r, 3)->text()};
        }
        // A row that was found gives three strings even when they are blank, so isEmpty() on the
        // result means that the row is absent.
        return {};
    }
    QString note() { return main_.findChild<QLabel*>("SectionNote")->text(); }

    // Declared before main_, which is built from it and destroyed ahead of it.
    FakeDesktopServices services_;
    FrmMain main_;
};

TEST_F(SectionWindowTest, ShowsTheEqualAngleWithItsPrintedProperties) {
    pickSize("cmbfason", 0, "cmbFprofile", "63x63x5");
    EXPECT_EQ(main_.findChild<QLabel*>("LblMassaPM")->text(), "4,81 кг/м · 0,247 м²/м");
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    // Not modal, so that the main window still takes picks while this one is open.
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Характеристики сечения");
    EXPECT_EQ(main_.findChild<QLabel*>("SectionDesignation")->text(),
              "63x63x5 — Уголок равнополочный ГОСТ 8509-93");
    // Each name is wrapped in a list only because both halves of an entry are QStringList. The
    // surface per tonne follows from two other rows: 0,247 / 4,81 × 1000 = 51,35.
    const QStringList expected[][2] = {
        {{"A"}, {"6,13", "см²", ""}},
        {{"Ix"}, {"23,1", "см⁴", ""}},
        {{"z0"}, {"1,74", "см", ""}},
        {{"Ix0"}, {"36,6", "см⁴", "по одному источнику"}},
        {{"b"}, {"63", "мм", ""}},
        {{"R"}, {"7", "мм", ""}},
        {{"r"}, {"2,3", "мм", ""}},
        {{"Масса 1 м"}, {"4,81", "кг/м", ""}},
        {{"Поверхность 1 м"}, {"0,247", "м²/м", ""}},
        {{"Поверхность 1 т"}, {"51,35", "м²/т", ""}},
    };
    for (const auto& [name, values] : expected)
        EXPECT_EQ(row(name.front().toUtf8().constData()), values) << name.front().toStdString();
    EXPECT_TRUE(note().contains("по одному источнику"));
}

TEST_F(SectionWindowTest, FollowsThePicksOfTheMainWindow) {
    pickSize("cmbfason", 0, "cmbFprofile", "63x63x5");
    open();
    // The window is not opened again: the pick alone has to refresh it.
    pickSize("cmbfason", 5, "cmbFprofile", "20");
    EXPECT_EQ(main_.findChild<QLabel*>("SectionDesignation")->text(),
              "20 — Двутавр с уклоном полок ГОСТ 8239-89");
    EXPECT_EQ(row("Ix"), (QStringList{"1840", "см⁴", ""}));
    EXPECT_EQ(row("Поверхность 1 м"), (QStringList{"0,751", "м²/м", ""}));
    list("cmbfason")->setCurrentRow(1); // a new category, no size yet
    EXPECT_EQ(main_.findChild<QLabel*>("SectionDesignation")->text(), "Размер не выбран");
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(main_.findChild<QPushButton*>("SectionCopy")->isEnabled());
}

// Where the tree has no properties or no surface, the window says so and shows the rest.
TEST_F(SectionWindowTest, SaysWhatTheDataHasNot) {
    pickSize("cmbfason", 31, "cmbFprofile", "10Э");
    open();
    EXPECT_EQ(row("h"), (QStringList{"100", "мм", ""}));
    EXPECT_FALSE(row("Поверхность 1 м").isEmpty());
    // No row at all is wanted here, whereas a missing surface further down keeps its row and says
    // so in the value cell.
    EXPECT_TRUE(row("A").isEmpty());
    EXPECT_TRUE(note().contains("не приведены"));

    main_.findChild<QAction*>("mnuPrlist")->trigger();
    // This list has no list of sizes beside it, so one row is a complete pick.
    pick("cmbProfList", 1);
    EXPECT_EQ(row("Поверхность 1 м"), (QStringList{"нет данных", "", ""}));

    main_.findChild<QAction*>("mnuPlist")->trigger();
    list("CmbList")->setCurrentItem(list("CmbList")->findItems("10,0", Qt::MatchExactly).front());
    EXPECT_EQ(row("Масса 1 м²"), (QStringList{"78,5", "кг/м²", ""}));
    // Two faces of one square metre make 2,0; the edges appear in the note, not in the figure.
    EXPECT_EQ(row("Поверхность 1 м² (обе стороны)"),
              (QStringList{"2,0", "м²/м²", "и кромки листа"}));
}

TEST_F(SectionWindowTest, CopiesItsTableAsTabSeparatedText) {
    pickSize("cmbfason", 0, "cmbFprofile", "63x63x5");
    open();
    // Emptied so that the count below is of this click alone.
    services_.clipboard.clear();
    QTest::mouseClick(main_.findChild<QPushButton*>("SectionCopy"), Qt::LeftButton);
    ASSERT_EQ(services_.clipboard.size(), 2u);
    const QStringList lines = services_.clipboard.back().split('\n');
    EXPECT_EQ(lines.front(), "63x63x5 — Уголок равнополочный ГОСТ 8509-93");
    // contains() compares whole lines, so a row without a note must end at its unit, with no
    // trailing tab.
    EXPECT_TRUE(lines.contains("A\t6,13\tсм²"));
    EXPECT_TRUE(lines.contains("Ix0\t36,6\tсм⁴\tпо одному источнику"));
    EXPECT_TRUE(lines.contains("Поверхность 1 м\t0,247\tм²/м"));
}

} // namespace
} // namespace tarven::test
