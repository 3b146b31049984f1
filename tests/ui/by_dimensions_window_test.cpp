// «По размерам» in the window: the shape's fields, the material and its density
// kept across runs, the calculation, its messages, «В ведомость» and «Расчёт по массе».
#include "tarven/catalogue/catalogue.h"
#include "tarven/ui/by_mass/by_mass_dialog.h"
#include "tarven/ui/common/control_text.h"
#include "tests/ui/bill_window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace tarven::test {
namespace {

// Drives «По размерам» through its controls, by name, as a user would. The constructor writes the
// material files before a test opens the window, so the names and densities expected below are the
// fixture's own. A test then calls show(), picks a shape, types its sizes and reads the labels,
// the results or the list; dropping window_ and calling show() again stands for a restart. The
// tests of bad sizes and of the calculation by mass build on the same fixture.
class ByDimensionsWindow : public BillWindowTest {
public:
    ByDimensionsWindow() {
        // Names and densities are paired by line: index 0 is 7850, 1 is 7900, 2 is 2660. The tests
        // choose materials by these indices, and the window adds the entry for a typed density
        // after them.
        write(MaterialFiles.NamesPath, {u"Сталь углеродистая", u"12Х18Н10Т", u"АМг3"});
        write(MaterialFiles.MassPath, {u"7850", u"7900", u"2660"});
    }

    // The family shown by its key, as a user does.
    void show() {
        open();
        press(Qt::Key_F11);
    }
    QComboBox* materials() { return find<QComboBox>("CmbMaterial"); }
    QString label(std::string_view name) { return find<QLabel>(name)->text(); }

    // Tube 159 × 8, 6 m, 10 pieces.
    void typeTube() {
        // The shape comes first, because it decides which size fields are shown and what they
        // mean. Index 5 is the round tube. The sizes are in millimetres, the length in metres.
        pick("CmbRazmerForma", 5);
        typeInto("TxtRazmer1", "159");
        typeInto("TxtRazmer2", "8");
        typeInto("TxtDlinaFas", "6");
        typeInto("TxtKolvo", "10");
    }
};

TEST_F(ByDimensionsWindow, TheKeyShowsTheFamilyWithTheShapesFocused) {
    show();
    EXPECT_TRUE(find<QWidget>("FraRazmer")->isVisible());
    EXPECT_FALSE(find<QWidget>("FraFason")->isVisible());
    EXPECT_TRUE(find<QAction>("mnuRazmer")->isChecked());
    EXPECT_EQ(focusName(), "CmbRazmerForma");
    // The order matters beyond this test: the others pick shapes by index, such as 4 for the
    // sheet, 6 for the profile tube and 7 for the angle.
    EXPECT_EQ(items("CmbRazmerForma"),
              QStringList({"Круг", "Квадрат", "Шестигранник", "Полоса", "Лист (плита)",
                           "Труба круглая", "Труба профильная", "Уголок"}));
    EXPECT_EQ(materials()->itemText(0), "Сталь углеродистая — 7850 кг/м³");
    EXPECT_EQ(materials()->itemText(materials()->count() - 1), "Другая плотность…");
    EXPECT_EQ(label("LblPlotnostRo"), "ρ = 7850 кг/м³");
}

// As ГОСТ 8732 prints 159x8 in carbon steel, and the same tube in 12Х18Н10Т.
TEST_F(ByDimensionsWindow, TubeInCarbonAndInStainlessSteel) {
    show();
    typeTube();
    // The section is π · (159 − 8) · 8 = 3795,04 mm², which at 7850 kg/m³ gives 29,791 kg/m. It is
    // shown before anything is calculated.
    EXPECT_EQ(label("LblMassaRazmer"), "29,79 кг/м");
    press(Qt::Key_Return);
    // Six metres of the unrounded 29,7911 kg/m give 178,747; the 29,79 on the label would give
    // 178,74. The total is ten times the rounded piece, 1787,47, where the unrounded one would be
    // 1787,466.
    EXPECT_EQ(text("TxtMassaEl"), "178,747");
    EXPECT_EQ(text("TxtTotalM"), "1787,47");

    // Changing the material refreshes the density and the unit mass at once, while the piece mass
    // stays blank until the next calculation.
    materials()->setCurrentIndex(1);
    EXPECT_EQ(text("TxtMassaEl"), ""); // no longer the inputs' results
    EXPECT_EQ(label("LblPlotnostRo"), "ρ = 7900 кг/м³");
    EXPECT_EQ(label("LblMassaRazmer"), "29,98 кг/м");
    click("CmdFasRas");
    // The same section at 7900 kg/m³ is 29,9808 kg/m, so 179,885 kg for 6 m and ten times that in
    // total.
    EXPECT_EQ(text("TxtMassaEl"), "179,885");
    EXPECT_EQ(text("TxtTotalM"), "1798,85");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();

    click("CmdVedom");
    // An ASSERT, since the next line reads the first item and must not run on an empty list.
    ASSERT_EQ(list().bill().size(), 1u);
    const BillItem& item = list().bill()[0];
    EXPECT_EQ(item.family(), Family::ByDimensions);
    EXPECT_EQ(ToQString(item.product()), "Труба 159 × 8, 12Х18Н10Т, ρ 7900 кг/м³");
    EXPECT_EQ(ToQString(item.Text(BillColumn::Size)), "труба 159x8, ρ 7900");
    EXPECT_EQ(ToQString(item.Text(BillColumn::UnitMass)), "29,98");
    EXPECT_EQ(ToQString(item.totalMass()), "1798,85");
}

// One row of the bad size tests. The fields are filled in the order of the pairs, and a field not
// named stays blank, which is how a missing wall is tested.
struct BadSize {
    const char* name;
    int shape;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* message;
    const char* focus;
};

class ByDimensionsBadSize : public ByDimensionsWindow,
                            public ::testing::WithParamInterface<BadSize> {};

// The message names the field, the focus goes there, and no mass is shown.
TEST_P(ByDimensionsBadSize, NamesTheFieldAndGivesNoMass) {
    const BadSize& c = GetParam();
    show();
    pick("CmbRazmerForma", c.shape);
    // The length is valid in each case, so the size is the only thing left to complain about.
    typeInto("TxtDlinaFas", "6");
    for (const auto& [field, text] : c.typed)
        typeInto(field, QString::fromUtf8(text));
    click("CmdFasRas");
    // The whole list of messages is compared: typing the bad size must not have raised one of its
    // own before the button was clicked.
    EXPECT_EQ(messageTexts(), QStringList({QString::fromUtf8(c.message)}));
    EXPECT_EQ(focusName(), c.focus);
    EXPECT_EQ(text("TxtMassaEl"), "");
    EXPECT_EQ(label("LblMassaRazmer"), "");
}

// The limits are just crossed. A wall of 80 is over half of 159, which is 79,5; a wall of 6 gives
// corners of R = 12, over half of the side of 20, which is 10. The names become parts of test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , ByDimensionsBadSize,
    ::testing::Values(
        BadSize{"WallOfHalfTheDiameter",
                5,
                {{"TxtRazmer1", "159"}, {"TxtRazmer2", "80"}},
                "Стенка t должна быть меньше половины наружного диаметра D",
                "TxtRazmer2"},
        BadSize{"NoWall",
                5,
                {{"TxtRazmer1", "159"}},
                "Введены не все данные!\nВведите стенку t",
                "TxtRazmer2"},
        BadSize{"ZeroSide",
                1,
                {{"TxtRazmer1", "0"}},
                "Размер должен быть больше нуля: сторона a",
                "TxtRazmer1"},
        BadSize{"CornerBeyondHalfTheSide",
                6,
                {{"TxtRazmer1", "20"}, {"TxtRazmer2", "20"}, {"TxtRazmer3", "6"}},
                "Наружный радиус углов R = 12 мм больше половины меньшей стороны: уменьшите "
                "стенку t или отметьте «острые углы»",
                "TxtRazmer3"}),
    [](const auto& row) { return std::string(row.param.name); });

// The sheet is weighed whole: no length; the equal angle leaves b blank.
TEST_F(ByDimensionsWindow, EachShapeShowsItsOwnFields) {
    show();
    // The sheet's third size is its length, so the field for the length of a piece is hidden.
    pick("CmbRazmerForma", 4);
    EXPECT_FALSE(edit("TxtDlinaFas")->isVisible());
    EXPECT_EQ(label("LblRazmer1"), "Толщина t");
    EXPECT_EQ(label("LblRazmer3"), "Длина");
    EXPECT_TRUE(edit("TxtRazmer3")->isVisible());
    EXPECT_FALSE(find<QCheckBox>("ChkOstrye")->isVisible());

    pick("CmbRazmerForma", 6);
    EXPECT_TRUE(edit("TxtDlinaFas")->isVisible());
    EXPECT_TRUE(find<QCheckBox>("ChkOstrye")->isVisible());

    pick("CmbRazmerForma", 7);
    typeInto("TxtRazmer1", "50");
    typeInto("TxtRazmer3", "5");
    typeInto("TxtDlinaFas", "6");
    press(Qt::Key_Tab); // the blank second leg is left blank
    EXPECT_EQ(text("TxtRazmer2"), "");
    click("CmdFasRas");
    // A blank second leg counts as equal to the first: 5 · (50 + 50 − 5) = 475 mm², or 3,72875
    // kg/m at 7850 kg/m³. Six metres are 22,3725 kg, and the tie rounds up.
    EXPECT_EQ(text("TxtMassaEl"), "22,373");

    pick("CmbRazmerForma", 0);
    EXPECT_EQ(label("LblRazmer1"), "Диаметр d");
    EXPECT_FALSE(edit("TxtRazmer2")->isVisible());
}

// The material and a density typed in stay chosen for the next run.
TEST_F(ByDimensionsWindow, TheChoiceIsKeptAcrossRestarts) {
    show();
    // The last entry, after the materials of the file, opens the field for a density of one's own.
    materials()->setCurrentIndex(materials()->count() - 1);
    EXPECT_TRUE(edit("TxtPlotnost")->isVisible());
    typeInto("TxtPlotnost", "7600");
    EXPECT_EQ(label("LblPlotnostRo"), "ρ = 7600 кг/м³");
    pick("CmbRazmerForma", 0);
    typeInto("TxtRazmer1", "47");
    typeInto("TxtDlinaFas", "1");
    // Clicked without calculating first and without a count typed; the item is expected all the
    // same.
    click("CmdVedom");
    ASSERT_EQ(list().bill().size(), 1u);
    EXPECT_EQ(ToQString(list().bill()[0].product()), "Круг Ø47, ρ 7600 кг/м³");

    // The new window can know the choice only from what the old one stored. The list is checked
    // before this, while its window is still there.
    window_.reset();
    show();
    EXPECT_EQ(materials()->currentText(), "Другая плотность…");
    EXPECT_EQ(text("TxtPlotnost"), "7600");
    materials()->setCurrentIndex(2);
    window_.reset();
    show();
    EXPECT_EQ(materials()->currentText(), "АМг3 — 2660 кг/м³");
    EXPECT_EQ(selectedText("CmbRazmerForma"), "Круг");
}

// F7 for the size typed; the window active, its results read.
class ByDimensionsByMass : public ByDimensionsWindow {
public:
    // The dialog is a child of the main window and is found by its type. The wait goes on until
    // the dialog itself is the active window, so that the keys that follow are meant for it.
    ByMassDialog& openByMass() {
        press(Qt::Key_F7);
        auto* dialog = window_->findChild<ByMassDialog*>();
        EXPECT_NE(dialog, nullptr);
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        return *dialog;
    }
    // The order is that of the expected lists: length or area, the same per tonne, whole pieces,
    // their mass, the remainder, pieces per tonne.
    QStringList results() {
        QStringList texts;
        for (const char* field : {"ByMassExtent", "ByMassExtentPerTonne", "ByMassPieces",
                                  "ByMassPiecesMass", "ByMassRemainder", "ByMassPiecesPerTonne"})
            texts.append(text(field));
        return texts;
    }
    bool visible(std::string_view name) { return find<QWidget>(name)->isVisible(); }
};

// 1 t of the tube 159 × 8 in 12Х18Н10Т, 29,9808… kg/m, in pieces of 6 m of
// 179,885 kg: the unit mass shown as in the main window, the pieces weighed
// as the main window weighs them.
TEST_F(ByDimensionsByMass, TheTubeByTheMetre) {
    show();
    typeTube();
    materials()->setCurrentIndex(1);
    openByMass();
    EXPECT_FALSE(visible("ByMassHint"));
    EXPECT_EQ(label("ByMassProduct"), "Труба 159 × 8, 12Х18Н10Т, ρ 7900 кг/м³");
    EXPECT_EQ(label("ByMassSize"), "труба 159x8, ρ 7900");
    EXPECT_EQ(label("ByMassUnitMassCaption"), "Масса 1 м");
    EXPECT_EQ(label("ByMassUnitMass"), "29,98 кг/м");
    EXPECT_TRUE(visible("ByMassPieceLength"));
    EXPECT_FALSE(visible("ByMassSheetWidth"));
    // Taken over from the length that typeTube entered in the main window.
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "6");
    typeInto("ByMassMass", "1");
    press(Qt::Key_Return);
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    // 1000 / 29,9808 = 33,355 m. A piece weighs 179,885 kg, so 5 whole ones fit, 899,425 kg, with
    // 100,575 kg left over; 1000 / 179,885 = 5,559. The first two results agree because the mass
    // is exactly one tonne.
    EXPECT_EQ(results(), (QStringList{"33,355", "33,355", "5", "899,425", "100,575", "5,559"}));
    EXPECT_EQ(label("ByMassExtentUnit"), "м");

    click("ByMassAddToList");
    ASSERT_EQ(list().bill().size(), 1u);
    const BillItem& item = list().bill()[0];
    EXPECT_EQ(ToQString(item.product()), "Труба 159 × 8, 12Х18Н10Т, ρ 7900 кг/м³");
    EXPECT_EQ(ToQString(item.Text(BillColumn::Size)), "труба 159x8, ρ 7900");
    // The list gets the mass of the five whole pieces, not the tonne that was asked for.
    EXPECT_EQ(ToQString(item.totalMass()), "899,425");
}

// 1 t of 12 mm steel sheet, 94,2 kg/m², in sheets of 1250 × 2500 (294,375 kg)
// as typed in the main window, then of 1000 × 2000 (188,4 kg) typed here.
TEST_F(ByDimensionsByMass, TheSheetByTheSquareMetre) {
    show();
    pick("CmbRazmerForma", 4);
    typeInto("TxtRazmer1", "12");
    typeInto("TxtRazmer2", "1250");
    typeInto("TxtRazmer3", "2500");
    ByMassDialog& dialog = openByMass();
    EXPECT_FALSE(visible("ByMassHint"));
    EXPECT_EQ(label("ByMassProduct"), "Лист 12 × 1250 × 2500, Сталь углеродистая, ρ 7850 кг/м³");
    EXPECT_EQ(label("ByMassUnitMassCaption"), "Масса 1 м²");
    EXPECT_EQ(label("ByMassUnitMass"), "94,2 кг/м²");
    EXPECT_FALSE(visible("ByMassPieceLength"));
    EXPECT_EQ(text("ByMassSheetWidth"), "1250");
    EXPECT_EQ(text("ByMassSheetLength"), "2500");
    EXPECT_EQ(label("ByMassExtentCaption"), "Площадь");
    EXPECT_EQ(label("ByMassExtentUnit"), "м²");
    typeInto("ByMassMass", "1");
    press(Qt::Key_Return);
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    // 1000 / 94,2 = 10,616 m². A sheet of 3,125 m² weighs 294,375 kg: 3 whole ones are 883,125 kg
    // and leave 116,875 kg, and 1000 / 294,375 = 3,397.
    EXPECT_EQ(results(), (QStringList{"10,616", "10,616", "3", "883,125", "116,875", "3,397"}));

    typeInto("ByMassSheetWidth", "1000");
    typeInto("ByMassSheetLength", "2000");
    // Adding calculates afresh, with no Enter after the new size: 2 m² weigh 188,4 kg, so 5 sheets
    // go into a tonne and weigh 942 kg. The item is named after the size typed here, not the main
    // window's 1250 × 2500.
    click("ByMassAddToList");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(text("ByMassPieces"), "5");
    ASSERT_EQ(list().bill().size(), 1u);
    const BillItem& item = list().bill()[0];
    EXPECT_EQ(ToQString(item.product()), "Лист 12 × 1000 × 2000, Сталь углеродистая, ρ 7850 кг/м³");
    EXPECT_EQ(ToQString(item.Text(BillColumn::Size)), "лист 12x1000x2000, ρ 7850");
    EXPECT_EQ(ToQString(item.totalMass()), "942");

    // The window follows the size as it is typed: another thickness, another
    // sheet, and the material's density.
    dialog.activateWindow();
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window().isActiveWindow(); }));
    typeInto("TxtRazmer1", "10");
    EXPECT_EQ(label("ByMassUnitMass"), "78,5 кг/м²");
    // The results belonged to the 12 mm sheet and are taken away with the new thickness.
    EXPECT_EQ(results(), QStringList(6, QString()));
    materials()->setCurrentIndex(2);
    EXPECT_EQ(label("ByMassUnitMass"), "26,6 кг/м²");
    // The name is built from the main window's 1250 × 2500; the 1000 × 2000 typed in the dialog
    // went only into the item added.
    EXPECT_EQ(label("ByMassProduct"), "Лист 10 × 1250 × 2500, АМг3, ρ 2660 кг/м³");
}

} // namespace
} // namespace tarven::test
