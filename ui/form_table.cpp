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
#include <map>

namespace tarven {

using enum ControlKind;

// clang-format off
const std::array<FormRow, 52> FormControls = std::to_array<FormRow>({
    // name            kind            inside         caption or initial text  left  top   width height fits
    {"FraFason",      Frame,          "",            "Фасонный прокат",        120,    0, 6975, 2475},
    {"FraList",       Frame,          "",            "Плоский лист",             0,    0, 6975, 2475},
    {"FraRif",        Frame,          "",            "Рифленый лист",            0,    0, 6975, 2475},
    {"FraArm",        Frame,          "",            "Арматура",                 0,    0, 6975, 2475},
    {"FraProfList",   Frame,          "",            "Профилированный лист",     0,    0, 6975, 2475},
    {"Frame1",        Frame,          "",            "Расчет",                 120, 2520, 5115, 1215},
    {"CmdFasRas",     Button,         "",            "Вычислить",             5280, 2640, 1755,  495},
    {"Command3",      Button,         "",            "Выход",                 5280, 3240, 1755,  435},
    {"TxtMassaPM",    TextBox,        "",            "TxtMassaPM",            7320, 1920, 1095,  315},
    {"TxtMassaArm",   TextBox,        "",            "TxtMassaArm",           7320, 2400, 1095,  315},

    {"cmbfason",      ListBox,        "FraFason",    "",                       120,  240, 5055, 2010},
    {"cmbFprofile",   ListBox,        "FraFason",    "",                      5280,  240, 1455, 2010},

    {"Label1",        Label,          "FraList",     "Толщина",                180,  300,  690,  195, true},
    {"CmbList",       ListBox,        "FraList",     "",                       960,  240, 1095, 1815},
    {"Label8",        Label,          "FraList",     "мм",                    2160,  300,  240,  195, true},
    {"Label2",        Label,          "FraList",     "Ширина",                2760,  300,  585,  195, true},
    {"TxtShir",       TextBox,        "FraList",     "",                      3420,  180,  795,  285},
    {"Label9",        Label,          "FraList",     "мм",                    4320,  240,  240,  195, true},
    {"Label3",        Label,          "FraList",     "Длина",                 2760,  660,  495,  195, true},
    {"TxtDlina",      TextBox,        "FraList",     "",                      3420,  540,  795,  285},
    {"Label13",       Label,          "FraList",     "мм",                    4320,  600,  495,  195},

    {"CmbRifl",       ListBox,        "FraRif",      "",                       120,  240, 2775,  645},
    {"TxtMassaRif",   TextBox,        "FraRif",      "TxtMassaRif",           1080, 1320, 1155,  285},
    {"Label18",       Label,          "FraRif",      "Толщина",               3120,  240,  690,  195, true},
    {"CmbRifProfile", ListBox,        "FraRif",      "",                      3960,  240, 1095, 1620},
    {"Label14",       Label,          "FraRif",      "Ширина",                5160,  300,  585,  195, true},
    {"Text1",         TextBox,        "FraRif",      "",                      5820,  240,  675,  315},
    {"Label16",       Label,          "FraRif",      "мм",                    6600,  300,  240,  195, true},
    {"Label15",       Label,          "FraRif",      "Длина",                 5220,  660,  495,  195, true},
    {"Text2",         TextBox,        "FraRif",      "",                      5820,  600,  675,  315},
    {"Label17",       Label,          "FraRif",      "мм",                    6600,  660,  240,  195, true},

    {"CmbArm",        ListBox,        "FraArm",      "",                       120,  360, 5175, 2010},
    {"CmbArmProfile", ListBox,        "FraArm",      "",                      5520,  360, 1215, 2010},

    {"cmbProfList",   ListBox,        "FraProfList", "",                       120,  240, 3255, 2010},
    {"txtMassaProf",  TextBox,        "FraProfList", "txtMassaProf",          3600,  240,  855,  285},
    {"Label19",       Label,          "FraProfList", "Площадь",               4680,  300,  735,  255},
    {"txtDlinaProf",  TextBox,        "FraProfList", "",                      5640,  240,  735,  285},
    {"Label20",       Label,          "FraProfList", "м",                     6480,  300,  255,  255},
    {"Label21",       Label,          "FraProfList", "2",                     6650,  200,  135,  255},

    {"Label6",        Label,          "Frame1",      "Длина",                  120,  300,  495,  195, true},
    {"TxtDlinaFas",   TextBox,        "Frame1",      "",                      1020,  240,  615,  315},
    {"Label7",        Label,          "Frame1",      "м",                     1680,  300,  120,  195, true},
    {"Label5",        Label,          "Frame1",      "Количество",              60,  660,  885,  195, true},
    {"TxtKolvo",      TextBox,        "Frame1",      "1",                     1020,  600,  615,  315},
    {"Label4",        Label,          "Frame1",      "Масса элемента",        2100,  300, 1275,  195, true},
    {"TxtMassaEl",    TextBox,        "Frame1",      "",                      3420,  240,  795,  315},
    {"Label10",       Label,          "Frame1",      "кг",                    4260,  300,  165,  195, true},
    {"Command1",      PictureButton,  "Frame1",      "",                      4500,  240,  495,  315},
    {"Label11",       Label,          "Frame1",      "Общая масса",           2100,  660, 1050,  195, true},
    {"TxtTotalM",     TextBox,        "Frame1",      "",                      3420,  600,  795,  315},
    {"Label12",       Label,          "Frame1",      "кг",                    4260,  660,  165,  195, true},
    {"Command2",      PictureButton,  "Frame1",      "",                      4500,  600,  495,  315},
});

const std::array<std::string_view, 25> KeyboardOrder{
    "TxtMassaRif", "TxtShir",     "TxtDlina",     "TxtMassaEl",   "TxtKolvo",
    "TxtTotalM",   "Command1",    "Command2",     "CmdFasRas",    "TxtDlinaFas",
    "Command3",    "Text1",       "Text2",        "txtDlinaProf", "txtMassaProf",
    "TxtMassaPM",  "TxtMassaArm", "cmbfason",     "cmbFprofile",  "CmbList",
    "CmbRifl",     "CmbRifProfile", "cmbProfList", "CmbArm",      "CmbArmProfile",
};
// clang-format on

namespace {

constexpr double TwipsPerPixel = 15.0;

QWidget* CreateControl(const FormRow& row, QWidget* parent) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Frame:
        return new QGroupBox(caption, parent);
    case TextBox:
        return new QLineEdit(caption, parent);
    case ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        return list;
    }
    case Label: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Button:
    case PictureButton: {
        auto* button = new QPushButton(caption, parent);
        // A click must take the focus on every platform, so that the field
        // being left is checked before the button acts.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        return button;
    }
    }
    return nullptr;
}

} // namespace

double MeasureTwipScale(const QFont& font) {
    const QFontMetrics metrics(font);
    double scale = 1.0;
    for (const FormRow& row : FormControls) {
        if (!row.fits)
            continue;
        const double width = metrics.horizontalAdvance(QString::fromUtf8(row.caption));
        scale = std::max(scale, width / (row.width / TwipsPerPixel));
        scale = std::max(scale, metrics.height() / (row.height / TwipsPerPixel));
    }
    return scale;
}

int TwipsToPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel * scale));
}

QRect TwipsToPixels(const FormRow& row, double scale) {
    return {TwipsToPixels(row.left, scale), TwipsToPixels(row.top, scale),
            TwipsToPixels(row.width, scale), TwipsToPixels(row.height, scale)};
}

void BuildForm(QWidget* window, double scale) {
    std::map<std::string_view, QWidget*> frames;
    for (const FormRow& row : FormControls) {
        QWidget* parent = row.inside.empty() ? window : frames.at(row.inside);
        QWidget* control = CreateControl(row, parent);
        control->setObjectName(QString::fromLatin1(row.name.data(), row.name.size()));
        control->setGeometry(TwipsToPixels(row, scale));
        if (row.kind == Frame)
            frames.emplace(row.name, control);
    }
}

} // namespace tarven
