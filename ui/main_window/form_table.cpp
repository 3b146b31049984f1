// The main window's controls in twips, and the loop that builds them.
#include "tarven/ui/main_window/form_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace tarven {

// The rows bind members of this form.
using Form = MainForm;

// clang-format off
constexpr std::array<FormRow, 77> FormControls = std::to_array<FormRow>({
    // name           member                             inside                 caption                 left   top width height fits  names
    {"FraFason",      &Form::sectionFrame,               nullptr,               "Фасонный прокат",       120,    0, 6975, 2475},
    {"FraList",       &Form::sheetFrame,                 nullptr,               "Плоский лист",          120,    0, 6975, 2475},
    {"FraRif",        &Form::checkeredFrame,             nullptr,               "Рифленый лист",         120,    0, 6975, 2475},
    {"FraArm",        &Form::barFrame,                   nullptr,               "Арматура",              120,    0, 6975, 2475},
    {"FraProfList",   &Form::profiledFrame,              nullptr,               "Профилированный лист",  120,    0, 6975, 2475},
    {"FraRazmer",     &Form::dimensionsFrame,            nullptr,               "По размерам",           120,    0, 6975, 2475},
    {"Frame1",        &Form::calcFrame,                  nullptr,               "Расчет",                120, 2520, 5115, 1440},
    {"CmdFasRas",     &Form::calculateButton,            nullptr,               "Вычислить",            5280, 2640, 1755,  495},
    {"Command3",      &Form::exitButton,                 nullptr,               "Выход",                5280, 3240, 1755,  435},
    {"CmdVedom",      &Form::billButton,                 nullptr,               "В ведомость",          5280, 3720, 1755,  435},
    {"TxtMassaPM",    &Form::sectionUnitMassEdit,        nullptr,               "TxtMassaPM",           7320, 1920, 1095,  315},
    {"TxtMassaArm",   &Form::barUnitMassEdit,            nullptr,               "TxtMassaArm",          7320, 2400, 1095,  315},

    {"cmbfason",      &Form::sectionCategoryList,        &Form::sectionFrame,   "Категория профиля",     120,  240, 5055, 1695},
    {"cmbFprofile",   &Form::sectionSizeList,            &Form::sectionFrame,   "Размер профиля",       5280,  240, 1455, 1695},
    {"LblMassaPM",    &Form::sectionUnitMassLabel,       &Form::sectionFrame,   "",                     2760, 1995, 3975,  285},

    {"Label1",        &Form::sheetThicknessLabel,        &Form::sheetFrame,     "Толщина",               180,  240,  690,  285, true,  &Form::sheetThicknessList},
    {"CmbList",       &Form::sheetThicknessList,         &Form::sheetFrame,     "",                      960,  240, 1095, 1695},
    {"Label8",        &Form::sheetThicknessUnitLabel,    &Form::sheetFrame,     "мм",                   2160,  240,  240,  285, true},
    {"Label2",        &Form::sheetWidthLabel,            &Form::sheetFrame,     "Ширина",               2760,  240,  585,  285, true,  &Form::sheetWidthEdit},
    {"TxtShir",       &Form::sheetWidthEdit,             &Form::sheetFrame,     "",                     3420,  240,  795,  285},
    {"Label9",        &Form::sheetWidthUnitLabel,        &Form::sheetFrame,     "мм",                   4320,  240,  240,  285, true},
    {"Label3",        &Form::sheetLengthLabel,           &Form::sheetFrame,     "Длина",                2760,  600,  495,  285, true,  &Form::sheetLengthEdit},
    {"TxtDlina",      &Form::sheetLengthEdit,            &Form::sheetFrame,     "",                     3420,  600,  795,  285},
    {"Label13",       &Form::sheetLengthUnitLabel,       &Form::sheetFrame,     "мм",                   4320,  600,  240,  285, true},
    {"LblMassaList",  &Form::sheetUnitMassLabel,         &Form::sheetFrame,     "",                      960, 1995, 3300,  285},

    {"CmbRifl",       &Form::checkeredKindList,          &Form::checkeredFrame, "Вид листа",             120,  240, 2535,  645},
    {"TxtMassaRif",   &Form::checkeredUnitMassEdit,      &Form::checkeredFrame, "TxtMassaRif",          1080, 1320, 1155,  285},
    {"Label18",       &Form::checkeredThicknessLabel,    &Form::checkeredFrame, "Толщина",              2760,  240,  690,  285, true,  &Form::checkeredThicknessList},
    {"CmbRifProfile", &Form::checkeredThicknessList,     &Form::checkeredFrame, "",                     3540,  240, 1095, 1695},
    {"Label22",       &Form::checkeredThicknessUnitLabel,&Form::checkeredFrame, "мм",                   4740,  240,  240,  285, true},
    {"Label14",       &Form::checkeredWidthLabel,        &Form::checkeredFrame, "Ширина",               5220,  240,  585,  315, true,  &Form::checkeredWidthEdit},
    {"Text1",         &Form::checkeredWidthEdit,         &Form::checkeredFrame, "",                     5865,  240,  675,  315},
    {"Label16",       &Form::checkeredWidthUnitLabel,    &Form::checkeredFrame, "мм",                   6600,  240,  240,  315, true},
    {"Label15",       &Form::checkeredLengthLabel,       &Form::checkeredFrame, "Длина",                5220,  600,  495,  315, true,  &Form::checkeredLengthEdit},
    {"Text2",         &Form::checkeredLengthEdit,        &Form::checkeredFrame, "",                     5865,  600,  675,  315},
    {"Label17",       &Form::checkeredLengthUnitLabel,   &Form::checkeredFrame, "мм",                   6600,  600,  240,  315, true},
    {"LblMassaRif",   &Form::checkeredUnitMassLabel,     &Form::checkeredFrame, "",                     3540, 1995, 3195,  285},

    {"CmbArm",        &Form::barClassList,               &Form::barFrame,       "Класс арматуры",        120,  240, 5175, 1695},
    {"CmbArmProfile", &Form::barSizeList,                &Form::barFrame,       "Диаметр стержня",      5520,  240, 1215, 1695},
    {"LblMassaArm",   &Form::barUnitMassLabel,           &Form::barFrame,       "",                     2760, 1995, 3975,  285},

    {"cmbProfList",   &Form::profiledSheetList,          &Form::profiledFrame,  "Марка листа",           120,  240, 3255, 1695},
    {"txtMassaProf",  &Form::profiledUnitMassEdit,       &Form::profiledFrame,  "txtMassaProf",         3600,  240,  855,  285},
    {"Label19",       &Form::areaLabel,                  &Form::profiledFrame,  "Площадь",              4680,  240,  735,  285, true,  &Form::areaEdit},
    {"txtDlinaProf",  &Form::areaEdit,                   &Form::profiledFrame,  "",                     5640,  240,  735,  285},
    {"Label20",       &Form::areaUnitLabel,              &Form::profiledFrame,  "м²",                   6480,  240,  255,  285, true},
    {"LblMassaProf",  &Form::profiledUnitMassLabel,      &Form::profiledFrame,  "",                      120, 1995, 3255,  285},

    {"CmbRazmerForma", &Form::shapeList,                 &Form::dimensionsFrame, "Форма",                 120,  240, 1695, 2010},
    {"LblRazmer1",    &Form::dimension1Label,            &Form::dimensionsFrame, "Наружный диаметр D",   1920,  240, 2100,  315, true,  &Form::dimension1Edit},
    {"TxtRazmer1",    &Form::dimension1Edit,             &Form::dimensionsFrame, "",                     4080,  240,  735,  315},
    {"LblRazmerMm1",  &Form::dimension1UnitLabel,        &Form::dimensionsFrame, "мм",                   4860,  240,  255,  315, true},
    {"LblRazmer2",    &Form::dimension2Label,            &Form::dimensionsFrame, "Размер под ключ s",    1920,  600, 2100,  315, true,  &Form::dimension2Edit},
    {"TxtRazmer2",    &Form::dimension2Edit,             &Form::dimensionsFrame, "",                     4080,  600,  735,  315},
    {"LblRazmerMm2",  &Form::dimension2UnitLabel,        &Form::dimensionsFrame, "мм",                   4860,  600,  255,  315, true},
    {"LblRazmer3",    &Form::dimension3Label,            &Form::dimensionsFrame, "Толщина t",            1920,  960, 2100,  315, true,  &Form::dimension3Edit},
    {"TxtRazmer3",    &Form::dimension3Edit,             &Form::dimensionsFrame, "",                     4080,  960,  735,  315},
    {"LblRazmerMm3",  &Form::dimension3UnitLabel,        &Form::dimensionsFrame, "мм",                   4860,  960,  255,  315, true},
    {"ChkOstrye",     &Form::sharpCornersBox,            &Form::dimensionsFrame, "острые углы",          1920, 1320, 2100,  315},
    {"LblMassaRazmer", &Form::dimensionsUnitMassLabel,   &Form::dimensionsFrame, "",                     5220,  240, 1635,  315},
    {"LblPlotnostRo", &Form::densityInUseLabel,          &Form::dimensionsFrame, "",                     5220,  600, 1635,  315},
    {"LblMaterial",   &Form::materialLabel,              &Form::dimensionsFrame, "Материал",             1920, 1680,  900,  315, true,  &Form::materialList},
    {"CmbMaterial",   &Form::materialList,               &Form::dimensionsFrame, "",                     2880, 1680, 3975,  315},
    {"LblPlotnost",   &Form::densityLabel,               &Form::dimensionsFrame, "Плотность",            1920, 2040,  900,  315, true,  &Form::densityEdit},
    {"TxtPlotnost",   &Form::densityEdit,                &Form::dimensionsFrame, "",                     2880, 2040,  855,  315},
    {"LblPlotnostEd", &Form::densityUnitLabel,           &Form::dimensionsFrame, "кг/м³",                3780, 2040,  495,  315, true},

    {"Label6",        &Form::lengthLabel,                &Form::calcFrame,      "Длина",                 120,  240,  495,  315, true,  &Form::lengthEdit},
    {"TxtDlinaFas",   &Form::lengthEdit,                 &Form::calcFrame,      "",                     1440,  240,  615,  315},
    {"Label7",        &Form::lengthUnitLabel,            &Form::calcFrame,      "м",                    2100,  240,  120,  315, true},
    {"Label5",        &Form::countLabel,                 &Form::calcFrame,      "Количество",           2640,  240,  885,  315, true,  &Form::countEdit},
    {"TxtKolvo",      &Form::countEdit,                  &Form::calcFrame,      "1",                    3600,  240,  615,  315},
    {"Label4",        &Form::elementMassLabel,           &Form::calcFrame,      "Масса элемента",        120,  600, 1275,  315, true,  &Form::elementMassEdit},
    {"TxtMassaEl",    &Form::elementMassEdit,            &Form::calcFrame,      "",                     1440,  600, 2775,  315},
    {"Label10",       &Form::elementMassUnitLabel,       &Form::calcFrame,      "кг",                   4260,  600,  165,  315, true},
    {"Command1",      &Form::copyElementMassButton,      &Form::calcFrame,      "",                     4500,  600,  495,  315},
    {"Label11",       &Form::totalMassLabel,             &Form::calcFrame,      "Общая масса",           120,  960, 1050,  315, true,  &Form::totalMassEdit},
    {"TxtTotalM",     &Form::totalMassEdit,              &Form::calcFrame,      "",                     1440,  960, 2775,  315},
    {"Label12",       &Form::totalMassUnitLabel,         &Form::calcFrame,      "кг",                   4260,  960,  165,  315, true},
    {"Command2",      &Form::copyTotalMassButton,        &Form::calcFrame,      "",                     4500,  960,  495,  315},
});

// Lists once each the 33 controls of the table that are neither frames nor labels. The length is
// written out: one entry too many fails to compile, but one too few compiles and leaves an empty
// slot at the end, so the number has to change together with the list.
constexpr std::array<ControlSlot, 33> KeyboardOrder{
    &Form::checkeredUnitMassEdit, &Form::sheetWidthEdit, &Form::sheetLengthEdit,
    &Form::elementMassEdit, &Form::countEdit, &Form::totalMassEdit, &Form::copyElementMassButton,
    &Form::copyTotalMassButton, &Form::calculateButton, &Form::lengthEdit, &Form::exitButton,
    &Form::billButton, &Form::checkeredWidthEdit, &Form::checkeredLengthEdit, &Form::areaEdit,
    &Form::shapeList, &Form::dimension1Edit, &Form::dimension2Edit, &Form::dimension3Edit, &Form::sharpCornersBox,
    &Form::materialList, &Form::densityEdit,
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
    // Each row is compared with the rows above it, which finds a member bound twice and, in the
    // same pass, whether the row's frame has already come. For instance, the row of
    // sectionCategoryList passes because sectionFrame stands in the first row.
    for (std::size_t i = 0; i < FormControls.size(); ++i) {
        const FormRow& row = FormControls[i];
        bool insideBuilt = row.inside == nullptr;
        for (std::size_t j = 0; j < i; ++j) {
            if (FormControls[j].control == row.control)
                return false;
            // The frame is wrapped in a ControlSlot because control is a variant: two of them are
            // equal only when they hold the same kind of member and the same member. A row
            // directly in the window starts with insideBuilt true and needs no match.
            insideBuilt = insideBuilt || FormControls[j].control == ControlSlot(row.inside);
        }
        if (!insideBuilt || (row.names && !std::holds_alternative<Slot<QLabel>>(row.control)))
            return false;
    }
    // With no member bound twice, equal sizes mean that no member lacks a row. Where a pointer
    // takes 8 bytes, 77 rows call for 616; a control added to MainForm without a row makes it 624
    // and the check fails. This counts on MainForm holding nothing but widget pointers, so any
    // other kind of member would upset it.
    return sizeof(MainForm) == FormControls.size() * sizeof(QWidget*);
}
// The function is consteval, so the check costs nothing at run time, and BuildForm can rely on the
// order of the rows without testing for null frames.
static_assert(BindsEveryMemberOnce());

// There are 1440 twips to an inch, and at 96 pixels to the inch that makes 15 to a pixel: a field
// 315 twips high is 21 pixels high at scale 1.
constexpr double TwipsPerPixel = 15.0;

// One function per kind of control: the member's type chooses it.
QWidget* Create(MainForm& form, Slot<QGroupBox> member, const QString& caption, QWidget* parent) {
    // The assignment stores the new widget in the form, and its value is what is returned. The
    // parent owns the widget; the form merely points to it.
    return form.*member = new QGroupBox(caption, parent);
}

// For an edit the caption is its first text, not a label: the count starts as "1", and the unit
// mass edits start with the text of their row.
QWidget* Create(MainForm& form, Slot<QLineEdit> member, const QString& caption, QWidget* parent) {
    return form.*member = new QLineEdit(caption, parent);
}

// The lists' frames are a pixel wider than the line the style draws. At a
// fractional device pixel ratio the items and the scroll bars, placed on whole
// device pixels, would otherwise cover a line of the frame; the pixel between
// has the colour of the items' ground.
class ListFrameStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // The base style is asked first and only the frame width is changed, so the other metrics
        // stay as the platform's style gives them. A frame of 1 pixel becomes 2.
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_DefaultFrameWidth ? pixels + 1 : pixels;
    }
};

// A list without a caption label is named by its caption; it shows none.
QWidget* Create(MainForm& form, Slot<QListWidget> member, const QString& caption, QWidget* parent) {
    auto* list = form.*member = new QListWidget(parent);
    // These two calls paint the list's own ground in the colour of the items, which is what fills
    // the spare pixel that ListFrameStyle leaves inside the frame.
    list->setBackgroundRole(QPalette::Base);
    list->setAutoFillBackground(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt may then measure one item and take its size for the rest, which keeps long lists quick to
    // lay out. It holds only while the items are equally high.
    list->setUniformItemSizes(true);
    // The two thickness lists have an empty caption here; BuildForm names them later from the
    // label that stands beside them.
    if (!caption.isEmpty())
        list->setAccessibleName(caption);
    return list;
}

QWidget* Create(MainForm& form, Slot<QComboBox> member, const QString& caption, QWidget* parent) {
    auto* list = form.*member = new QComboBox(parent);
    // A combo box has no caption to show either, so a caption could serve only as its accessible
    // name. The material list has none and takes its name from its label in BuildForm.
    if (!caption.isEmpty())
        list->setAccessibleName(caption);
    return list;
}

QWidget* Create(MainForm& form, Slot<QCheckBox> member, const QString& caption, QWidget* parent) {
    return form.*member = new QCheckBox(caption, parent);
}

QWidget* Create(MainForm& form, Slot<QLabel> member, const QString& caption, QWidget* parent) {
    auto* label = form.*member = new QLabel(caption, parent);
    // Drawn as high as the field it stands beside, the caption or unit is
    // centred on the field's height.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget* Create(MainForm& form, Slot<QPushButton> member, const QString& caption, QWidget* parent) {
    auto* button = form.*member = new QPushButton(caption, parent);
    // A click must take the focus on every platform, so that the field
    // being left is checked before the button acts.
    button->setFocusPolicy(Qt::StrongFocus);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter typed in a field
    // could then press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Finds how much the drawn form must grow for its captions to fit in this font. Only rows marked
// fits are measured, and the greatest ratio wins, for width and height alike, so the form keeps
// its proportions. The result is never below 1: a small font does not shrink the form.
double MeasureTwipScale(const QFont& font) {
    const QFontMetrics metrics(font);
    double scale = 1.0;
    for (const FormRow& row : FormControls) {
        if (!row.fits)
            continue;
        // The caption of lengthUnitLabel has 120 twips, which is 8 pixels; if the font draws it 10
        // pixels wide, the scale becomes at least 1.25.
        const double width = metrics.horizontalAdvance(QString::fromUtf8(row.caption));
        scale = std::max(scale, width / (row.width / TwipsPerPixel));
        // The font's height is the same for each row, so the lowest marked rows decide: 285 twips
        // are 19 pixels, and a font 22 pixels high asks for a scale of about 1.16.
        scale = std::max(scale, metrics.height() / (row.height / TwipsPerPixel));
    }
    return scale;
}

// Gives the smallest step, in logical pixels, that covers a whole number of device pixels, so that
// edges placed on multiples of it fall between device pixels. At a ratio of 1.25 the step is 4,
// making 5 device pixels; at 1.5 it is 2, making 3; at a whole ratio it is 1.
int DevicePixelGrid(double devicePixelRatio) {
    for (int grid = 1; grid <= 8; ++grid) {
        const double devicePixels = grid * devicePixelRatio;
        // The product of a fractional ratio may miss the whole number by a rounding error, so it
        // is compared within a tolerance and not for equality.
        if (std::abs(devicePixels - std::round(devicePixels)) < 1e-6)
            return grid;
    }
    // No step up to 8 fits, as with a ratio of 1.1, which would need 10; edges then go to plain
    // logical pixels instead of a coarser grid.
    return 1;
}

namespace {

// Gives the nearest multiple of grid at or below the value: 10 pixels on a grid of 4 become 8. The
// small term is for a quotient that should be whole but came out a hair less; without it the edge
// would drop a full step.
int FloorToGrid(double pixels, int grid) {
    return static_cast<int>(std::floor(pixels / grid + 1e-9)) * grid;
}

// The counterpart of FloorToGrid: 10 pixels on a grid of 4 become 12, while 12 stay 12. Here the
// small term is taken off, so that a quotient a hair above a whole number does not gain a step.
int CeilToGrid(double pixels, int grid) {
    return static_cast<int>(std::ceil(pixels / grid - 1e-9)) * grid;
}

} // namespace

// A single length is rounded up, so it never comes out shorter than drawn: 315 twips at scale 1
// are 21 pixels, or 24 on a grid of 4.
int TwipsToPixels(int twips, double scale, int grid) {
    return CeilToGrid(twips / TwipsPerPixel * scale, grid);
}

// The edges move outwards to the grid, so that no box ends up smaller than drawn.
QRect TwipsToPixels(const FormRow& row, double scale, int grid) {
    // Traced for lengthEdit at scale 1.25 on a grid of 4: the left edge is 120 and the top 20,
    // both on the grid already; the right edge, 171.25, goes to 172 and the bottom, 46.25, to 48.
    // The box is 52 by 28 pixels where 51.25 by 26.25 were asked for.
    const double pixelsPerTwip = scale / TwipsPerPixel;
    const int left = FloorToGrid(row.left * pixelsPerTwip, grid);
    const int top = FloorToGrid(row.top * pixelsPerTwip, grid);
    // The far edges are rounded themselves, not the width and height. A box from 6 to 14 on a grid
    // of 4 starts at 4; a width of 8 added to that would end at 12 and cut it short, while
    // rounding the edge gives 16.
    const int right = CeilToGrid((row.left + row.width) * pixelsPerTwip, grid);
    const int bottom = CeilToGrid((row.top + row.height) * pixelsPerTwip, grid);
    // QRect takes a width and a height here, not the far corner, hence the differences. Both are
    // multiples of the grid, as the edges are.
    return {left, top, right - left, bottom - top};
}

// Both sides are rounded up as single lengths are, so the form's size is a whole number of grid
// steps too.
QSize FormSizeToPixels(double scale, int grid) {
    return {TwipsToPixels(FormWidthTwips, scale, grid),
            TwipsToPixels(FormHeightTwips, scale, grid)};
}

// Works in two passes: the first creates, names and places the controls in the order of the table,
// the second ties labels to their fields once these exist. The same scale and grid must serve the
// whole form, or frames and the controls in them would no longer match.
MainForm BuildForm(QWidget* window, double scale, int grid) {
    MainForm form{};
    // Made before the controls, it is deleted before them, which let go of it.
    auto* listStyle = new ListFrameStyle;
    // QWidget::setStyle does not take ownership, so the window is made the owner of the one style
    // that the lists share.
    listStyle->setParent(window);
    for (const FormRow& row : FormControls) {
        // The frame's pointer is already set, since BindsEveryMemberOnce demands that its row come
        // first. A null parent would make the control a window of its own.
        QWidget* parent = row.inside ? form.*row.inside : window;
        // The lambda is compiled for each kind of member that the variant can hold, and overload
        // resolution picks the matching Create. A new kind without its own Create therefore stops
        // the build here.
        QWidget* control = std::visit(
            [&](auto member) {
                return Create(form, member, QString::fromUtf8(row.caption), parent);
            },
            row.control);
        control->setObjectName(QString::fromLatin1(row.name.data(), row.name.size()));
        // The position counts from the parent's corner, as the table's figures do: controls in a
        // frame are given relative to that frame. With both on the grid, their sum is on it as
        // well.
        control->setGeometry(TwipsToPixels(row, scale, grid));
        if (auto* list = qobject_cast<QListWidget*>(control))
            list->setStyle(listStyle);
    }
    // A caption label may come before its field.
    for (const FormRow& row : FormControls) {
        // In the table the labels that name a field come before it, so during the first pass the
        // field's pointer would still have been null.
        if (!row.names)
            continue;
        QWidget* field = ControlAt(form, *row.names);
        // std::get would throw for any other kind of control; BindsEveryMemberOnce admits a names
        // entry on label rows only.
        QLabel* label = form.*std::get<Slot<QLabel>>(row.control);
        label->setBuddy(field);
        // A screen reader then announces the field by the text that stands beside it, such as
        // "Толщина" for a thickness list. This would replace an accessible name that Create had
        // set from the field's own caption.
        field->setAccessibleName(QString::fromUtf8(row.caption));
    }
    // The form is returned by value, which copies pointers only; the widgets stay with the window,
    // and the pointers are good for as long as it lives.
    return form;
}

} // namespace tarven
