// TARVEN: mass calculator of rolled steel products.
// The main window's controls in twips, and the loop that builds them.
#include "tarven/ui/form_table.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace tarven {

// The rows bind members of this form.
using Form = MainForm;

// clang-format off
constexpr std::array<FormRow, 52> FormControls = std::to_array<FormRow>({
    // name           member                           inside                 caption                 left   top width height fits  names
    {"FraFason",      &Form::sectionFrame,             nullptr,               "Фасонный прокат",       120,    0, 6975, 2475},
    {"FraList",       &Form::sheetFrame,               nullptr,               "Плоский лист",            0,    0, 6975, 2475},
    {"FraRif",        &Form::checkeredFrame,           nullptr,               "Рифленый лист",           0,    0, 6975, 2475},
    {"FraArm",        &Form::barFrame,                 nullptr,               "Арматура",                0,    0, 6975, 2475},
    {"FraProfList",   &Form::profiledFrame,            nullptr,               "Профилированный лист",    0,    0, 6975, 2475},
    {"Frame1",        &Form::calcFrame,                nullptr,               "Расчет",                120, 2520, 5115, 1215},
    {"CmdFasRas",     &Form::calculateButton,          nullptr,               "Вычислить",            5280, 2640, 1755,  495},
    {"Command3",      &Form::exitButton,               nullptr,               "Выход",                5280, 3240, 1755,  435},
    {"TxtMassaPM",    &Form::sectionUnitMassEdit,      nullptr,               "TxtMassaPM",           7320, 1920, 1095,  315},
    {"TxtMassaArm",   &Form::barUnitMassEdit,          nullptr,               "TxtMassaArm",          7320, 2400, 1095,  315},

    {"cmbfason",      &Form::sectionCategoryList,      &Form::sectionFrame,   "Категория профиля",     120,  240, 5055, 2010},
    {"cmbFprofile",   &Form::sectionSizeList,          &Form::sectionFrame,   "Размер профиля",       5280,  240, 1455, 2010},

    {"Label1",        &Form::sheetThicknessLabel,      &Form::sheetFrame,     "Толщина",               180,  300,  690,  195, true,  &Form::sheetThicknessList},
    {"CmbList",       &Form::sheetThicknessList,       &Form::sheetFrame,     "",                      960,  240, 1095, 1815},
    {"Label8",        &Form::sheetThicknessUnitLabel,  &Form::sheetFrame,     "мм",                   2160,  300,  240,  195, true},
    {"Label2",        &Form::sheetWidthLabel,          &Form::sheetFrame,     "Ширина",               2760,  300,  585,  195, true,  &Form::sheetWidthEdit},
    {"TxtShir",       &Form::sheetWidthEdit,           &Form::sheetFrame,     "",                     3420,  180,  795,  285},
    {"Label9",        &Form::sheetWidthUnitLabel,      &Form::sheetFrame,     "мм",                   4320,  240,  240,  195, true},
    {"Label3",        &Form::sheetLengthLabel,         &Form::sheetFrame,     "Длина",                2760,  660,  495,  195, true,  &Form::sheetLengthEdit},
    {"TxtDlina",      &Form::sheetLengthEdit,          &Form::sheetFrame,     "",                     3420,  540,  795,  285},
    {"Label13",       &Form::sheetLengthUnitLabel,     &Form::sheetFrame,     "мм",                   4320,  600,  495,  195},

    {"CmbRifl",       &Form::checkeredKindList,        &Form::checkeredFrame, "Вид листа",             120,  240, 2775,  645},
    {"TxtMassaRif",   &Form::checkeredUnitMassEdit,    &Form::checkeredFrame, "TxtMassaRif",          1080, 1320, 1155,  285},
    {"Label18",       &Form::checkeredThicknessLabel,  &Form::checkeredFrame, "Толщина",              3120,  240,  690,  195, true,  &Form::checkeredThicknessList},
    {"CmbRifProfile", &Form::checkeredThicknessList,   &Form::checkeredFrame, "",                     3960,  240, 1095, 1620},
    {"Label14",       &Form::checkeredWidthLabel,      &Form::checkeredFrame, "Ширина",               5160,  300,  585,  195, true,  &Form::checkeredWidthEdit},
    {"Text1",         &Form::checkeredWidthEdit,       &Form::checkeredFrame, "",                     5820,  240,  675,  315},
    {"Label16",       &Form::checkeredWidthUnitLabel,  &Form::checkeredFrame, "мм",                   6600,  300,  240,  195, true},
    {"Label15",       &Form::checkeredLengthLabel,     &Form::checkeredFrame, "Длина",                5220,  660,  495,  195, true,  &Form::checkeredLengthEdit},
    {"Text2",         &Form::checkeredLengthEdit,      &Form::checkeredFrame, "",                     5820,  600,  675,  315},
    {"Label17",       &Form::checkeredLengthUnitLabel, &Form::checkeredFrame, "мм",                   6600,  660,  240,  195, true},

    {"CmbArm",        &Form::barClassList,             &Form::barFrame,       "Класс арматуры",        120,  360, 5175, 2010},
    {"CmbArmProfile", &Form::barSizeList,              &Form::barFrame,       "Диаметр стержня",      5520,  360, 1215, 2010},

    {"cmbProfList",   &Form::profiledSheetList,        &Form::profiledFrame,  "Марка листа",           120,  240, 3255, 2010},
    {"txtMassaProf",  &Form::profiledUnitMassEdit,     &Form::profiledFrame,  "txtMassaProf",         3600,  240,  855,  285},
    {"Label19",       &Form::areaLabel,                &Form::profiledFrame,  "Площадь",              4680,  300,  735,  255, false, &Form::areaEdit},
    {"txtDlinaProf",  &Form::areaEdit,                 &Form::profiledFrame,  "",                     5640,  240,  735,  285},
    {"Label20",       &Form::areaUnitLabel,            &Form::profiledFrame,  "м",                    6480,  300,  255,  255},
    {"Label21",       &Form::areaUnitExponentLabel,    &Form::profiledFrame,  "2",                    6650,  200,  135,  255},

    {"Label6",        &Form::lengthLabel,              &Form::calcFrame,      "Длина",                 120,  300,  495,  195, true,  &Form::lengthEdit},
    {"TxtDlinaFas",   &Form::lengthEdit,               &Form::calcFrame,      "",                     1020,  240,  615,  315},
    {"Label7",        &Form::lengthUnitLabel,          &Form::calcFrame,      "м",                    1680,  300,  120,  195, true},
    {"Label5",        &Form::countLabel,               &Form::calcFrame,      "Количество",             60,  660,  885,  195, true,  &Form::countEdit},
    {"TxtKolvo",      &Form::countEdit,                &Form::calcFrame,      "1",                    1020,  600,  615,  315},
    {"Label4",        &Form::elementMassLabel,         &Form::calcFrame,      "Масса элемента",       2100,  300, 1275,  195, true,  &Form::elementMassEdit},
    {"TxtMassaEl",    &Form::elementMassEdit,          &Form::calcFrame,      "",                     3420,  240,  795,  315},
    {"Label10",       &Form::elementMassUnitLabel,     &Form::calcFrame,      "кг",                   4260,  300,  165,  195, true},
    {"Command1",      &Form::copyElementMassButton,    &Form::calcFrame,      "",                     4500,  240,  495,  315},
    {"Label11",       &Form::totalMassLabel,           &Form::calcFrame,      "Общая масса",          2100,  660, 1050,  195, true,  &Form::totalMassEdit},
    {"TxtTotalM",     &Form::totalMassEdit,            &Form::calcFrame,      "",                     3420,  600,  795,  315},
    {"Label12",       &Form::totalMassUnitLabel,       &Form::calcFrame,      "кг",                   4260,  660,  165,  195, true},
    {"Command2",      &Form::copyTotalMassButton,      &Form::calcFrame,      "",                     4500,  600,  495,  315},
});

// Both the Tab chain made by setUpControls and the search in FirstInKeyboardOrder follow this
// order. The list holds controls of all families, and hidden ones are passed over: with sections
// shown the first that can take the focus is elementMassEdit, with flat sheet it is
// sheetWidthEdit. Labels and frames have no place here. The array size must match the entries, as
// a larger one would end in a null member pointer.
constexpr std::array<ControlSlot, 25> KeyboardOrder{
    &Form::checkeredUnitMassEdit, &Form::sheetWidthEdit, &Form::sheetLengthEdit,
    &Form::elementMassEdit, &Form::countEdit, &Form::totalMassEdit, &Form::copyElementMassButton,
    &Form::copyTotalMassButton, &Form::calculateButton, &Form::lengthEdit, &Form::exitButton,
    &Form::checkeredWidthEdit, &Form::checkeredLengthEdit, &Form::areaEdit,
    &Form::profiledUnitMassEdit, &Form::sectionUnitMassEdit, &Form::barUnitMassEdit,
    &Form::sectionCategoryList, &Form::sectionSizeList, &Form::sheetThicknessList,
    &Form::checkeredKindList, &Form::checkeredThicknessList, &Form::profiledSheetList,
    &Form::barClassList, &Form::barSizeList,
};
// clang-format on

namespace {

// Every member of the form is bound by exactly one row; a row's frame is
// built before it; only labels name a field.
consteval bool BindsEveryMemberOnce() {
    // Compares each row with the rows before it, which covers every pair once and also shows which
    // frames exist by the time the row is built.
    for (std::size_t i = 0; i < FormControls.size(); ++i) {
        const FormRow& row = FormControls[i];
        // A row without a frame sits directly in the window and has nothing to wait for.
        bool insideBuilt = row.inside == nullptr;
        for (std::size_t j = 0; j < i; ++j) {
            // Two slots are equal only when both the kind of control and the member agree, so a
            // second row for the same member is caught here.
            if (FormControls[j].control == row.control)
                return false;
            // BuildForm takes the parent from the form while filling it. A frame listed after its
            // contents would still be null then, and the control would become a separate top-level
            // window.
            insideBuilt = insideBuilt || FormControls[j].control == ControlSlot(row.inside);
        }
        // The second pass of BuildForm takes the member of a naming row as a label with std::get,
        // which throws for any other kind.
        if (!insideBuilt || (row.names && !std::holds_alternative<Slot<QLabel>>(row.control)))
            return false;
    }
    // With duplicates ruled out, equal sizes mean that no member lacks a row: 52 rows stand for 52
    // pointers, or 416 bytes where a pointer takes 8. This counts correctly as long as MainForm
    // holds nothing but widget pointers.
    return sizeof(MainForm) == FormControls.size() * sizeof(QWidget*);
}
static_assert(BindsEveryMemberOnce());

// A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 1440 / 96 = 15 twips. Being a
// double, it also keeps the divisions below from dropping fractions.
constexpr double TwipsPerPixel = 15.0;

// One function per kind of control: the member's type chooses it.
QWidget* Create(MainForm& form, Slot<QGroupBox> member, const QString& caption, QWidget* parent) {
    // The new widget is stored in the form through the member pointer and returned for the common
    // set-up in BuildForm. Its Qt parent owns it; the form merely points to it.
    return form.*member = new QGroupBox(caption, parent);
}

// For a field the caption is its starting text: countEdit begins with "1", and a unit mass box
// with its own name until something replaces it.
QWidget* Create(MainForm& form, Slot<QLineEdit> member, const QString& caption, QWidget* parent) {
    return form.*member = new QLineEdit(caption, parent);
}

// A list without a caption label is named by its caption; it shows none.
QWidget* Create(MainForm& form, Slot<QListWidget> member, const QString& caption, QWidget* parent) {
    auto* list = form.*member = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets Qt measure one entry and use its size for all, which requires that the entries stay
    // equally high.
    list->setUniformItemSizes(true);
    // The two thickness lists have an empty caption here; they get their accessible name from
    // their label in the second pass of BuildForm.
    if (!caption.isEmpty())
        list->setAccessibleName(caption);
    return list;
}

QWidget* Create(MainForm& form, Slot<QLabel> member, const QString& caption, QWidget* parent) {
    auto* label = form.*member = new QLabel(caption, parent);
    // Qt centres label text vertically by default. Aligned to the top, the text starts at the
    // position given in the table, however high the box becomes.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* Create(MainForm& form, Slot<QPushButton> member, const QString& caption, QWidget* parent) {
    auto* button = form.*member = new QPushButton(caption, parent);
    // A click must take the focus on every platform, so that the field
    // being left is checked before the button acts.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Finds the smallest common scale, not below 1, at which each row marked `fits` holds its caption
// in this font. Scaling the whole form by one factor keeps its proportions. For the length label,
// 495 by 195 twips are 33 by 13 pixels; a font that draws the word 40 pixels wide and 16 high asks
// for 40 / 33 = 1.21 and 16 / 13 = 1.23, so the scale becomes at least 1.23.
double MeasureTwipScale(const QFont& font) {
    const QFontMetrics metrics(font);
    double scale = 1.0;
    for (const FormRow& row : FormControls) {
        // Unmarked rows do not push the scale up, so their captions are not guaranteed to fit
        // their boxes.
        if (!row.fits)
            continue;
        const double width = metrics.horizontalAdvance(QString::fromUtf8(row.caption));
        scale = std::max(scale, width / (row.width / TwipsPerPixel));
        scale = std::max(scale, metrics.height() / (row.height / TwipsPerPixel));
    }
    return scale;
}

// Scales before rounding, so that a single rounding is made: 315 twips at 1.25 are 21 * 1.25 =
// 26.25, hence 26 pixels.
int TwipsToPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel * scale));
}

// Position and size are rounded independently. At 1.25 the length field (1020, 240, 615, 315)
// becomes 85, 20, 51 and 26 pixels.
QRect TwipsToPixels(const FormRow& row, double scale) {
    return {TwipsToPixels(row.left, scale), TwipsToPixels(row.top, scale),
            TwipsToPixels(row.width, scale), TwipsToPixels(row.height, scale)};
}

// Builds the controls in table order, then joins labels to their fields. The returned form is a
// set of plain pointers, valid as long as `window` keeps its children.
MainForm BuildForm(QWidget* window, double scale) {
    // The braces set every pointer to null before the rows fill them in.
    MainForm form{};
    for (const FormRow& row : FormControls) {
        // The frame is already there, because the compile-time check requires its row to come
        // earlier.
        QWidget* parent = row.inside ? form.*row.inside : window;
        // The visitor receives the member pointer with its exact type, and that selects the Create
        // overload. A new kind of control in ControlSlot therefore needs an overload of its own.
        QWidget* control = std::visit(
            [&](auto member) {
                return Create(form, member, QString::fromUtf8(row.caption), parent);
            },
            row.control);
        // The length is passed along with the pointer, so the name does not have to end in a null
        // character.
        control->setObjectName(QString::fromLatin1(row.name.data(), row.name.size()));
        // Coordinates count from the parent: the length field at 1020 twips inside a frame at 120
        // lies 1140 twips, or 76 pixels at scale 1, from the left edge of `window`.
        control->setGeometry(TwipsToPixels(row, scale));
    }
    // A caption label may come before its field.
    for (const FormRow& row : FormControls) {
        if (!row.names)
            continue;
        QWidget* field = ControlAt(form, *row.names);
        QLabel* label = form.*std::get<Slot<QLabel>>(row.control);
        label->setBuddy(field);
        // The field is announced by the text of its label, so a list with an empty caption also
        // gets a name, such as «Толщина» for the sheet thickness.
        field->setAccessibleName(QString::fromUtf8(row.caption));
    }
    return form;
}

} // namespace tarven
