// Which of the form's controls make each family's panel.
#include "tarven/ui/main_window/family_panel.h"

#include "tarven/bill/bill_item.h"

#include <QLineEdit>
#include <QListWidget>

namespace tarven {

namespace {

// The fields come as pairs, so a family names just the inputs it has a control for; for the others
// FrmMain::InputControl falls back to the length and count of the calculation frame. A null head
// means that the family has a single list, and a null unitMass that it has no edit for the unit
// mass.
FamilyPanel Panel(Family family, QGroupBox* frame, QListWidget* head, QListWidget* sizes,
                  QLineEdit* unitMass, QLabel* unitMassLabel,
                  std::initializer_list<std::pair<Input, QWidget*>> fields) {
    FamilyPanel panel;
    panel.family = family;
    panel.frame = frame;
    panel.head = head;
    panel.sizes = sizes;
    panel.unitMass = unitMass;
    panel.unitMassLabel = unitMassLabel;
    // The input's enum value is the index into the array, so the order of the pairs is free; an
    // input given twice would keep its last control.
    for (const auto& [input, control] : fields)
        panel.fields[static_cast<std::size_t>(input)] = control;
    return panel;
}

} // namespace

FamilyPanels MakeFamilyPanels(const MainForm& f) {
    using enum Input;
    FamilyPanel section =
        Panel(Family::Section, f.sectionFrame, f.sectionCategoryList, f.sectionSizeList,
              f.sectionUnitMassEdit, f.sectionUnitMassLabel,
              {{SizePicked, f.sectionSizeList}, {UnitMass, f.sectionUnitMassEdit}});

    FamilyPanel sheet = Panel(Family::FlatSheet, f.sheetFrame, nullptr, f.sheetThicknessList,
                              nullptr, f.sheetUnitMassLabel,
                              {{SheetThickness, f.sheetThicknessList},
                               {SheetWidth, f.sheetWidthEdit},
                               {SheetLength, f.sheetLengthEdit}});
    // The list is checked along with the two edits, but FrmMain::CheckNumberField lets it pass
    // while nothing is picked in it.
    sheet.checkedFields = {f.sheetThicknessList, f.sheetWidthEdit, f.sheetLengthEdit};
    // The thickness is the size, and it gives the mass of a square metre.
    sheet.pickedSize = SheetThickness;
    sheet.pickedUnitMass = SheetThickness;
    sheet.product = FlatSheetProduct;

    FamilyPanel checkered =
        Panel(Family::CheckeredSheet, f.checkeredFrame, f.checkeredKindList,
              f.checkeredThicknessList, f.checkeredUnitMassEdit, f.checkeredUnitMassLabel,
              {{SizePicked, f.checkeredThicknessList},
               {UnitMass, f.checkeredUnitMassEdit},
               {SheetWidth, f.checkeredWidthEdit},
               {SheetLength, f.checkeredLengthEdit}});
    checkered.checkedFields = {f.checkeredWidthEdit, f.checkeredLengthEdit};

    FamilyPanel bar =
        Panel(Family::Bar, f.barFrame, f.barClassList, f.barSizeList, f.barUnitMassEdit,
              f.barUnitMassLabel, {{SizePicked, f.barSizeList}, {UnitMass, f.barUnitMassEdit}});

    // The area is normalised by the calculation, not checked when left.
    FamilyPanel profiled =
        Panel(Family::ProfiledSheet, f.profiledFrame, nullptr, f.profiledSheetList,
              f.profiledUnitMassEdit, f.profiledUnitMassLabel,
              {{SizePicked, f.profiledSheetList},
               {UnitMass, f.profiledUnitMassEdit},
               {Area, f.areaEdit}});
    profiled.product = ProfiledSheetProduct;

    // The shape is picked from a list the window fills itself; the size is
    // typed, and the unit mass worked out from it.
    FamilyPanel dimensions = Panel(Family::ByDimensions, f.dimensionsFrame, nullptr, f.shapeList,
                                   nullptr, f.dimensionsUnitMassLabel, {{SizePicked, f.shapeList}});
    // Were this true, FrmMain::switchFamily could treat the shapes as a catalogue list, to be
    // cleared and loaded again on a switch.
    dimensions.fromCatalogue = false;
    // These edits are checked but stand in no entry of fields: FrmMain::calculate hands this
    // family to calculateByDimensions before it would call ReadInputs.
    dimensions.checkedFields = {f.dimension1Edit, f.dimension2Edit, f.dimension3Edit,
                                f.densityEdit};

    FamilyPanels panels{};
    // FamilyIndex decides the place, so the order in the braces is free. A family left out would
    // keep an empty panel, and FrmMain::startUp calls setVisible on the frame of each panel. The
    // copies still refer to the same widgets, as panels hold them by pointer.
    for (const FamilyPanel& panel : {section, sheet, checkered, bar, profiled, dimensions})
        panels[FamilyIndex(panel.family)] = panel;
    return panels;
}

} // namespace tarven
