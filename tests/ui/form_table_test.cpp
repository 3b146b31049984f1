// The form table binds what it creates; every input and list is named by its caption.
#include "tarven/ui/main_window/form_table.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <set>

namespace tarven::test {
namespace {

// Checks the main form from two sides. The first test walks the form's row table and compares each
// row with the control that was built from it: its slot, its object name and its parent. The
// caption table then drives one parameterised test per field, which opens the window and compares
// the accessible name with the caption. The cover test reads the same caption table as a complete
// list and compares it with what the open window contains, so the two must change together.
TEST(FormTable, EachRowBindsTheControlItCreates) {
    QWidget window;
    const MainForm form = BuildForm(&window, 1.0);
    for (const FormRow& row : FormControls) {
        QWidget* bound = ControlAt(form, row.control);
        // A null slot ends the test here, because the lines below dereference the control.
        ASSERT_NE(bound, nullptr) << row.name;
        EXPECT_EQ(bound->objectName().toStdString(), row.name);
        // An inside that tests false means the control sits directly in the window; otherwise it
        // is converted to a slot and looked up like the control itself.
        const QWidget* frame = row.inside ? ControlAt(form, ControlSlot(row.inside)) : &window;
        EXPECT_EQ(bound->parentWidget(), frame) << row.name;
    }
}

struct CaptionCase {
    const char* name;
    const char* field;
    const char* accessibleName;
    const char* label; // its caption label, if it has one
};

class FrmMainCaptions : public WindowTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(FrmMainCaptions, TheFieldIsNamedByItsCaption) {
    const CaptionCase& c = GetParam();
    open();
    QWidget* field = find<QWidget>(c.field);
    EXPECT_EQ(field->accessibleName(), QString::fromUtf8(c.accessibleName));
    // Lists under a frame have no caption label of their own, so only their accessible name is
    // checked.
    if (c.label) {
        const auto* label = find<QLabel>(c.label);
        EXPECT_EQ(label->buddy(), field);
        EXPECT_EQ(label->text(), field->accessibleName());
    }
}

// The cover test takes this table as complete: a new input or list needs a row here, and a row
// with nullptr adds a field but no caption.
const CaptionCase Captions[] = {
    {"Length", "TxtDlinaFas", "Длина", "Label6"},
    {"Count", "TxtKolvo", "Количество", "Label5"},
    {"ElementMass", "TxtMassaEl", "Масса элемента", "Label4"},
    {"TotalMass", "TxtTotalM", "Общая масса", "Label11"},
    {"SheetThickness", "CmbList", "Толщина", "Label1"},
    {"SheetWidth", "TxtShir", "Ширина", "Label2"},
    {"SheetLength", "TxtDlina", "Длина", "Label3"},
    {"CheckeredThickness", "CmbRifProfile", "Толщина", "Label18"},
    {"CheckeredWidth", "Text1", "Ширина", "Label14"},
    {"CheckeredLength", "Text2", "Длина", "Label15"},
    {"Area", "txtDlinaProf", "Площадь", "Label19"},
    {"SectionCategory", "cmbfason", "Категория профиля", nullptr},
    {"SectionSize", "cmbFprofile", "Размер профиля", nullptr},
    {"CheckeredKind", "CmbRifl", "Вид листа", nullptr},
    {"BarClass", "CmbArm", "Класс арматуры", nullptr},
    {"BarSize", "CmbArmProfile", "Диаметр стержня", nullptr},
    {"ProfiledSheet", "cmbProfList", "Марка листа", nullptr},
    // A piece by its dimensions: each field is named as the shape picked at
    // start-up (a round) or, while hidden, as drawn.
    {"Shape", "CmbRazmerForma", "Форма", nullptr},
    {"Dimension1", "TxtRazmer1", "Диаметр d", "LblRazmer1"},
    {"Dimension2", "TxtRazmer2", "Размер под ключ s", "LblRazmer2"},
    {"Dimension3", "TxtRazmer3", "Толщина t", "LblRazmer3"},
    {"Material", "CmbMaterial", "Материал", "LblMaterial"},
    {"Density", "TxtPlotnost", "Плотность", "LblPlotnost"},
};

INSTANTIATE_TEST_SUITE_P(, FrmMainCaptions, ::testing::ValuesIn(Captions), RowName{});

class FrmMainCaptionCover : public WindowTest {};

// The unit-mass boxes are never in view nor reachable: they need no name.
TEST_F(FrmMainCaptionCover, EveryInputAndListTheUserReachesIsNamedAndOnlyCaptionsHaveBuddies) {
    open();
    std::set<std::string> named;
    std::set<std::string> captions;
    for (const CaptionCase& c : Captions) {
        named.insert(c.field);
        if (c.label)
            captions.insert(c.label);
    }
    std::set<std::string> reachable;
    for (const QWidget* control : window().findChildren<QWidget*>()) {
        // The focus policy decides what is reachable, not visibility, so fields of groups hidden
        // at start-up count too.
        if ((qobject_cast<const QLineEdit*>(control) || qobject_cast<const QListWidget*>(control) ||
             qobject_cast<const QComboBox*>(control)) &&
            control->focusPolicy() != Qt::NoFocus)
            reachable.insert(control->objectName().toStdString());
    }
    // Whole sets are compared, so this fails for a reachable control without a row as well as for
    // a row whose field can no longer take the focus.
    EXPECT_EQ(reachable, named);
    std::set<std::string> buddies;
    for (const QLabel* label : window().findChildren<QLabel*>()) {
        if (label->buddy())
            buddies.insert(label->objectName().toStdString());
    }
    EXPECT_EQ(buddies, captions);
}

} // namespace
} // namespace tarven::test
