// The controls of the main window, one typed member each, as the form table binds them.
#pragma once

#include <variant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tarven {

// Each member is set by the row of FormControls that creates its control;
// the comment gives the control's objectName.
struct MainForm {
    // The six family frames, all at one place, and the calculation frame.
    QGroupBox* sectionFrame;    // FraFason
    QGroupBox* sheetFrame;      // FraList
    QGroupBox* checkeredFrame;  // FraRif
    QGroupBox* barFrame;        // FraArm
    QGroupBox* profiledFrame;   // FraProfList
    QGroupBox* dimensionsFrame; // FraRazmer
    QGroupBox* calcFrame;       // Frame1

    QPushButton* calculateButton;       // CmdFasRas
    QPushButton* exitButton;            // Command3
    QPushButton* billButton;            // CmdVedom
    QPushButton* copyElementMassButton; // Command1
    QPushButton* copyTotalMassButton;   // Command2

    // Shaped sections.
    QListWidget* sectionCategoryList; // cmbfason
    QListWidget* sectionSizeList;     // cmbFprofile
    QLineEdit* sectionUnitMassEdit;   // TxtMassaPM
    QLabel* sectionUnitMassLabel;     // LblMassaPM

    // Flat sheet.
    QLabel* sheetThicknessLabel;     // Label1
    QListWidget* sheetThicknessList; // CmbList
    QLabel* sheetThicknessUnitLabel; // Label8
    QLabel* sheetWidthLabel;         // Label2
    QLineEdit* sheetWidthEdit;       // TxtShir
    QLabel* sheetWidthUnitLabel;     // Label9
    QLabel* sheetLengthLabel;        // Label3
    QLineEdit* sheetLengthEdit;      // TxtDlina
    QLabel* sheetLengthUnitLabel;    // Label13
    QLabel* sheetUnitMassLabel;      // LblMassaList

    // Checkered sheet.
    QListWidget* checkeredKindList;      // CmbRifl
    QLineEdit* checkeredUnitMassEdit;    // TxtMassaRif
    QLabel* checkeredThicknessLabel;     // Label18
    QListWidget* checkeredThicknessList; // CmbRifProfile
    QLabel* checkeredThicknessUnitLabel; // Label22
    QLabel* checkeredWidthLabel;         // Label14
    QLineEdit* checkeredWidthEdit;       // Text1
    QLabel* checkeredWidthUnitLabel;     // Label16
    QLabel* checkeredLengthLabel;        // Label15
    QLineEdit* checkeredLengthEdit;      // Text2
    QLabel* checkeredLengthUnitLabel;    // Label17
    QLabel* checkeredUnitMassLabel;      // LblMassaRif

    // Reinforcing bar.
    QListWidget* barClassList;  // CmbArm
    QListWidget* barSizeList;   // CmbArmProfile
    QLineEdit* barUnitMassEdit; // TxtMassaArm
    QLabel* barUnitMassLabel;   // LblMassaArm

    // Profiled sheet.
    QListWidget* profiledSheetList;  // cmbProfList
    QLineEdit* profiledUnitMassEdit; // txtMassaProf
    QLabel* areaLabel;               // Label19
    QLineEdit* areaEdit;             // txtDlinaProf
    QLabel* areaUnitLabel;           // Label20
    QLabel* profiledUnitMassLabel;   // LblMassaProf

    // A piece by its dimensions: the shape, up to three dimensions, the material.
    QListWidget* shapeList;          // CmbRazmerForma
    QLabel* dimension1Label;         // LblRazmer1
    QLineEdit* dimension1Edit;       // TxtRazmer1
    QLabel* dimension1UnitLabel;     // LblRazmerMm1
    QLabel* dimension2Label;         // LblRazmer2
    QLineEdit* dimension2Edit;       // TxtRazmer2
    QLabel* dimension2UnitLabel;     // LblRazmerMm2
    QLabel* dimension3Label;         // LblRazmer3
    QLineEdit* dimension3Edit;       // TxtRazmer3
    QLabel* dimension3UnitLabel;     // LblRazmerMm3
    QCheckBox* sharpCornersBox;      // ChkOstrye
    QLabel* materialLabel;           // LblMaterial
    QComboBox* materialList;         // CmbMaterial
    QLabel* densityLabel;            // LblPlotnost
    QLineEdit* densityEdit;          // TxtPlotnost
    QLabel* densityUnitLabel;        // LblPlotnostEd
    QLabel* densityInUseLabel;       // LblPlotnostRo
    QLabel* dimensionsUnitMassLabel; // LblMassaRazmer

    // The calculation frame.
    QLabel* lengthLabel;          // Label6
    QLineEdit* lengthEdit;        // TxtDlinaFas
    QLabel* lengthUnitLabel;      // Label7
    QLabel* countLabel;           // Label5
    QLineEdit* countEdit;         // TxtKolvo
    QLabel* elementMassLabel;     // Label4
    QLineEdit* elementMassEdit;   // TxtMassaEl
    QLabel* elementMassUnitLabel; // Label10
    QLabel* totalMassLabel;       // Label11
    QLineEdit* totalMassEdit;     // TxtTotalM
    QLabel* totalMassUnitLabel;   // Label12
};

// A member of MainForm; its type is the kind of control the form table creates.
template <class Widget> using Slot = Widget* MainForm::*;

using ControlSlot = std::variant<Slot<QGroupBox>, Slot<QPushButton>, Slot<QListWidget>,
                                 Slot<QLineEdit>, Slot<QLabel>, Slot<QComboBox>, Slot<QCheckBox>>;

// A text box, a list box or a drop-down list: a field that a caption label names.
using FieldSlot = std::variant<Slot<QLineEdit>, Slot<QListWidget>, Slot<QComboBox>>;

// The control a member holds. The conversion to QWidget needs the widget
// classes complete: only callers that include them can instantiate this.
template <class Slots> QWidget* ControlAt(const MainForm& form, const Slots& slot) {
    return std::visit([&form](auto member) -> QWidget* { return form.*member; }, slot);
}

} // namespace tarven
