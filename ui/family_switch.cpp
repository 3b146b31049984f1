// TARVEN: mass calculator of rolled steel products.
// Start-up of the window and the switch between the five product families.
#include "tarven/ui/control_text.h"
#include "tarven/ui/frm_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tarven {

// Puts the form into its opening state and then shows the frame of whichever product family is
// picked. The head lists of sections, checkered sheet and flat sheet are loaded at start-up, while
// those of bars and profiled sheet are reloaded on every switch to them. Both methods keep the
// visible frame and family_ in step. Start-up needs the controls and the twip scale to exist
// already, since it begins by sizing the window.
void FrmMain::startUp() {
    applyWindowSize();

    form_.sectionFrame->show();
    form_.barFrame->hide();
    form_.checkeredFrame->hide();
    form_.sheetFrame->hide();
    form_.profiledFrame->hide();

    family_ = Family::Section;

    for (QGroupBox* frame :
         {form_.barFrame, form_.checkeredFrame, form_.sheetFrame, form_.profiledFrame})
        frame->move(0, 0);

    form_.countEdit->setText(QStringLiteral("1"));
    form_.lengthEdit->clear();
    form_.elementMassEdit->clear();
    // The other three unit mass boxes are hidden by setUpControls; this one is hidden here.
    form_.checkeredUnitMassEdit->hide();
    for (QLineEdit* box : {form_.totalMassEdit, form_.sheetLengthEdit, form_.sheetWidthEdit,
                           form_.checkeredWidthEdit, form_.checkeredLengthEdit})
        box->clear();
    SetControlText(form_.barSizeList, QString());
    SetControlText(form_.checkeredThicknessList, QString());

    ClearList(form_.sectionCategoryList);
    ClearList(form_.sectionSizeList);
    LoadHeadList(Family::Section, form_.sectionCategoryList);
    ClearList(form_.barClassList);
    ClearList(form_.checkeredKindList);
    LoadHeadList(Family::CheckeredSheet, form_.checkeredKindList);
    ClearList(form_.sheetThicknessList);
    LoadHeadList(Family::FlatSheet, form_.sheetThicknessList);
}

void FrmMain::switchFamily(Family family) {
    // One frame after another in this order: hiding the frame that holds the
    // focus moves it on, and that runs the field's leave check.
    const std::pair<QGroupBox*, Family> frames[] = {
        {form_.sectionFrame, Family::Section},          {form_.barFrame, Family::Bar},
        {form_.checkeredFrame, Family::CheckeredSheet}, {form_.sheetFrame, Family::FlatSheet},
        {form_.profiledFrame, Family::ProfiledSheet},
    };
    for (const auto& [frame, shows] : frames)
        frame->setVisible(shows == family);

    // Changed after the frames, so whatever a focus move runs during the loop still reads the
    // family being left.
    family_ = family;

    // Sections and bars are measured by length in the shared calculation frame; the sheet families
    // have size or area fields in their own frames, so the count stays while the length row goes.
    const bool byLength = family == Family::Section || family == Family::Bar;
    form_.lengthEdit->setVisible(byLength);
    form_.lengthLabel->setVisible(byLength);
    form_.lengthUnitLabel->setVisible(byLength);

    if (family == Family::Bar) {
        ClearList(form_.barClassList);
        ClearList(form_.barSizeList);
        LoadHeadList(Family::Bar, form_.barClassList);
    } else if (family == Family::ProfiledSheet) {
        ClearList(form_.profiledSheetList);
        LoadHeadList(Family::ProfiledSheet, form_.profiledSheetList);
    }
    reportSizePick();
}

} // namespace tarven
