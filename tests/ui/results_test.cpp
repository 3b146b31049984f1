// The results stand only beside the inputs they came from; the unit mass in use is shown.
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QLabel>
#include <QTest>
#include <functional>

namespace tarven::test {
namespace {

using namespace complete;

// One row of the stale results test. The family key is pressed first, as enter fills the fields of
// that family; change then makes one single alteration, so a failing row points at the one input
// whose change went unnoticed.
struct StaleCase {
    const char* name;
    int familyKey;
    std::function<void(WindowTest&)> enter;  // inputs that calculate without a message
    std::function<void(WindowTest&)> change; // something the results depend on
};

// WindowTest already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class FrmMainStaleResults : public WindowTest, public ::testing::WithParamInterface<StaleCase> {};

// The results are calculated first and proved to be there, then one change is made. Both fields
// must go together, whichever of them the changed input bears on: a new count, for instance, may
// not clear the total alone.
TEST_P(FrmMainStaleResults, AreEmptiedWhenAnInputChanges) {
    open();
    press(GetParam().familyKey);
    GetParam().enter(*this);
    click("CmdFasRas");
    // A message would mean that the inputs were refused, and the row would then test nothing; the
    // texts of the messages are printed to show why.
    ASSERT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    // Without these two checks, fields that were never filled would pass the comparisons with an
    // empty text below.
    ASSERT_NE(text("TxtMassaEl"), "");
    ASSERT_NE(text("TxtTotalM"), "");
    GetParam().change(*this);
    EXPECT_EQ(text("TxtMassaEl"), "");
    EXPECT_EQ(text("TxtTotalM"), "");
}

INSTANTIATE_TEST_SUITE_P(, FrmMainStaleResults,
                         ::testing::Values(StaleCase{"FamilySwitch", Qt::Key_F2, Section,
                                                     [](WindowTest& w) {
                                                         // Leaving the family is enough: none of the
                                                         // section's own inputs is altered here.
                                                         w.press(Qt::Key_F3);
                                                     }},
                                           StaleCase{"MenuFamilySwitch", Qt::Key_F5, Bar,
                                                     [](WindowTest& w) {
                                                         // The same switch by way of the menu instead of a
                                                         // function key, this time from the bars to the
                                                         // sections.
                                                         w.trigger("mnuFason");
                                                     }},
                                           StaleCase{"SizePick", Qt::Key_F2, Section,
                                                     [](WindowTest& w) {
                                                         w.pick("cmbFprofile", 0);
                                                     }},
                                           StaleCase{"SameSizeClickedAgain", Qt::Key_F2, Section,
                                                     [](WindowTest& w) {
                                                         // This row picks entry 1 and the row before it entry
                                                         // 0. Whichever of the two was selected for the
                                                         // calculation, one of the rows picks it again, so
                                                         // clearing must not hang on the selection having
                                                         // moved.
                                                         w.pick("cmbFprofile", 1);
                                                     }},
                                           StaleCase{"HeadPick", Qt::Key_F2, Section,
                                                     [](WindowTest& w) {
                                                         // Another head entry offers other sizes with none
                                                         // picked, so the results would stand beside a size
                                                         // that is gone.
                                                         w.pick("cmbfason", 1);
                                                     }},
                                           StaleCase{"LengthTyped", Qt::Key_F2, Section,
                                                     [](WindowTest& w) {
                                                         w.typeInto("TxtDlinaFas", "7");
                                                     }},
                                           StaleCase{"CountTyped", Qt::Key_F2, Section,
                                                     [](WindowTest& w) {
                                                         // Both fields are expected to empty here too, not
                                                         // only the total.
                                                         w.typeInto("TxtKolvo", "3");
                                                     }},
                                           StaleCase{"ThicknessPick", Qt::Key_F3, FlatSheet,
                                                     [](WindowTest& w) {
                                                         w.pick("CmbList", 0);
                                                     }},
                                           StaleCase{"SheetWidthTyped", Qt::Key_F3, FlatSheet,
                                                     [](WindowTest& w) {
                                                         w.typeInto("TxtShir", "1250");
                                                     }},
                                           StaleCase{"SheetLengthTyped", Qt::Key_F3, FlatSheet,
                                                     [](WindowTest& w) {
                                                         w.typeInto("TxtDlina", "3000");
                                                     }},
                                           StaleCase{"CheckeredKindPick", Qt::Key_F4, Checkered,
                                                     [](WindowTest& w) {
                                                         w.pick("CmbRifl", 0);
                                                     }},
                                           StaleCase{"CheckeredThicknessPick", Qt::Key_F4,
                                                     Checkered,
                                                     [](WindowTest& w) {
                                                         // The thickness is changed with the kind left alone,
                                                         // so the second list has to clear the results by
                                                         // itself and not through the first.
                                                         w.pick("CmbRifProfile", 0);
                                                     }},
                                           StaleCase{"CheckeredWidthTyped", Qt::Key_F4, Checkered,
                                                     [](WindowTest& w) {
                                                         w.typeInto("Text1", "1000");
                                                     }},
                                           StaleCase{"CheckeredLengthTyped", Qt::Key_F4, Checkered,
                                                     [](WindowTest& w) {
                                                         w.typeInto("Text2", "1000");
                                                     }},
                                           StaleCase{"BarSizeByKeyboard", Qt::Key_F5, Bar,
                                                     [](WindowTest& w) {
                                                         // The focus comes first, so that the key reaches the
                                                         // list. Up moves the selection only if the current
                                                         // row is not the first one, so Bar has to leave a
                                                         // later size picked.
                                                         w.list("CmbArmProfile")->setFocus();
                                                         w.press(Qt::Key_Up);
                                                     }},
                                           StaleCase{"ProfiledSheetPick", Qt::Key_F6, Profiled,
                                                     [](WindowTest& w) {
                                                         w.pick("cmbProfList", 0);
                                                     }},
                                           StaleCase{"AreaTyped", Qt::Key_F6, Profiled,
                                                     [](WindowTest& w) {
                                                         w.typeInto("txtDlinaProf", "3");
                                                     }}),
                         RowName{});

class FrmMainResults : public WindowTest {};

// Typing into a result is not a change of an input: neither field may clear the other, and the
// edited values last until something they depend on changes.
TEST_F(FrmMainResults, AResultEditedByHandStaysUntilAnInputChanges) {
    open();
    // No family key is pressed before this, so the window has to open with the sections; the check
    // of 73,8 below stops the test if it does not.
    Section(*this);
    click("CmdFasRas");
    ASSERT_EQ(text("TxtMassaEl"), "73,8");
    // The typed values differ from the calculated 73,8, so the checks below can tell a kept edit
    // from a result that was calculated again.
    typeInto("TxtMassaEl", "74");
    typeInto("TxtTotalM", "148");
    // Neither this button nor moving the focus away changes an input, so the edited values must
    // outlast both.
    click("Command2");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("TxtMassaEl"), "74");
    EXPECT_EQ(text("TxtTotalM"), "148");
    // Values typed by hand are cleared just as calculated ones are: what counts is that an input
    // was touched, not where the results came from.
    typeInto("TxtKolvo", "2");
    EXPECT_EQ(text("TxtMassaEl"), "");
    EXPECT_EQ(text("TxtTotalM"), "");
}

// One row of the unit mass test: label is the object name of the family's QLabel and shown the
// exact text expected in it, where an empty text means that no mass may be displayed. The pickSize
// step may do more than pick, such as switch families or take a catalogue file away.
struct UnitMassCase {
    const char* name;
    int familyKey;
    std::function<void(WindowTest&)> pickSize;
    const char* label;
    const char* shown;
};

class FrmMainUnitMass : public WindowTest, public ::testing::WithParamInterface<UnitMassCase> {};

// Nothing is shown until a size is picked, and nothing once another head
// entry offers sizes none of which is picked yet.
TEST_P(FrmMainUnitMass, TheMassThatTheCalculationUsesStandsBesideTheSizes) {
    const UnitMassCase& c = GetParam();
    open();
    press(c.familyKey);
    const auto* label = find<QLabel>(c.label);
    // The label has to start empty, or a text left there from the start could pass for the effect
    // of the pick.
    EXPECT_EQ(label->text(), "");
    c.pickSize(*this);
    // This holds for the rows that expect no text as well: the label is emptied, not hidden.
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromUtf8(c.shown));
    // The label only informs, so neither Tab nor a click may stop at it.
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

// The sheet masses follow from steel at 7,85 kg/m² for each millimetre: 78,5 is 10 mm and 19,625
// is 2,5 mm, shown with all its decimals. The 2,0 m²/m² beside them is the two faces of the sheet.
// A thickness that cannot be read as a number gives an empty label, not a zero.
INSTANTIATE_TEST_SUITE_P(
    , FrmMainUnitMass,
    ::testing::Values(UnitMassCase{"ShapedSection", Qt::Key_F2,
                                   [](WindowTest& w) {
                                       // The head goes first, because it decides which sizes the
                                       // second list offers.
                                       w.pick("cmbfason", 0);
                                       w.pick("cmbFprofile", 0);
                                   },
                                   "LblMassaPM", "3,77 кг/м"},
                      UnitMassCase{"FlatSheetFromItsThickness", Qt::Key_F3,
                                   [](WindowTest& w) { w.pick("CmbList", 1); }, "LblMassaList",
                                   "78,5 кг/м² · 2,0 м²/м²"},
                      UnitMassCase{"FlatSheetThinAndThick", Qt::Key_F3,
                                   [](WindowTest& w) { w.pick("CmbList", 3); }, "LblMassaList",
                                   "19,625 кг/м² · 2,0 м²/м²"},
                      UnitMassCase{"FlatSheetThicknessThatIsNoNumber", Qt::Key_F3,
                                   [](WindowTest& w) { w.pick("CmbList", 2); }, "LblMassaList", ""},
                      UnitMassCase{"CheckeredSheet", Qt::Key_F4,
                                   [](WindowTest& w) {
                                       w.pick("CmbRifl", 1);
                                       w.pick("CmbRifProfile", 1);
                                   },
                                   "LblMassaRif", "45,8 кг/м² · 2,0 м²/м²"},
                      UnitMassCase{"ReinforcingBar", Qt::Key_F5,
                                   [](WindowTest& w) {
                                       w.pick("CmbArm", 0);
                                       w.pick("CmbArmProfile", 1);
                                   },
                                   "LblMassaArm", "0,888 кг/м"},
                      UnitMassCase{"ProfiledSheet", Qt::Key_F6,
                                   [](WindowTest& w) { w.pick("cmbProfList", 1); }, "LblMassaProf",
                                   "8,3 кг/м²"},
                      UnitMassCase{"GoneWithANewCategory", Qt::Key_F2,
                                   [](WindowTest& w) {
                                       w.pick("cmbfason", 0);
                                       w.pick("cmbFprofile", 0);
                                       // The first two picks are those of the ShapedSection row,
                                       // so 3,77 кг/м stood here before; it must not remain beside
                                       // the sizes of another head.
                                       w.pick("cmbfason", 1);
                                   },
                                   "LblMassaPM", ""},
                      UnitMassCase{"GoneWhenTheCatalogueGivesNone", Qt::Key_F2,
                                   [](WindowTest& w) {
                                       w.pick("cmbfason", 0);
                                       w.pick("cmbFprofile", 0);
                                       // Removed only after a first pick has filled the label:
                                       // were the file gone from the start, the label would be
                                       // empty anyway and nothing would show that an old mass is
                                       // cleared. The next pick has to look the mass up anew and
                                       // find none.
                                       w.remove("\\DATA\\01FASON\\KAT0\\prof_M.txt");
                                       w.pick("cmbFprofile", 1);
                                       // The failed lookup may have brought up a message; this row
                                       // is about the label alone.
                                       w.services_.messages.clear();
                                   },
                                   "LblMassaPM", ""},
                      UnitMassCase{"KeptAcrossAFamilySwitch", Qt::Key_F2,
                                   [](WindowTest& w) {
                                       w.pick("cmbfason", 1);
                                       w.pick("cmbFprofile", 1);
                                       // Away to the checkered sheets and back. The same kind of
                                       // switch empties the results in FrmMainStaleResults, but
                                       // the picked size stays, and so its mass must still stand
                                       // beside it.
                                       w.press(Qt::Key_F4);
                                       w.press(Qt::Key_F2);
                                   },
                                   "LblMassaPM", "10,24 кг/м"}),
    RowName{});

} // namespace
} // namespace tarven::test
