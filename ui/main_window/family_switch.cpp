// Start-up of the window and the switch between the five product families.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace tarven {

void FrmMain::startUp() {
    applyWindowSize();

    form_.sectionFrame->show();
    form_.barFrame->hide();
    form_.checkeredFrame->hide();
    form_.sheetFrame->hide();
    form_.profiledFrame->hide();

    family_ = Family::Section;
    CheckFamilyItem();

    form_.countEdit->setText(QStringLiteral("1"));
    form_.lengthEdit->clear();
    form_.elementMassEdit->clear();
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

void FrmMain::CheckFamilyItem() {
    for (const Family family : Families)
        familyItems_[FamilyIndex(family)]->setChecked(family == family_);
}

void FrmMain::switchFamily(Family family) {
    QWidget* left = QApplication::focusWidget();
    family_ = family;
    CheckFamilyItem();
    const bool byLength = WeighedByMetre(family);
    // Hiding the frame that holds the focus moves the focus on by itself: that
    // is no leaving of the field, nor of the one it lands in.
    leaveCheck_.hold([&] {
        for (const auto& [frame, shows] : {std::pair{form_.sectionFrame, Family::Section},
                                           std::pair{form_.sheetFrame, Family::FlatSheet},
                                           std::pair{form_.checkeredFrame, Family::CheckeredSheet},
                                           std::pair{form_.barFrame, Family::Bar},
                                           std::pair{form_.profiledFrame, Family::ProfiledSheet}})
            frame->setVisible(shows == family);
        form_.lengthEdit->setVisible(byLength);
        form_.lengthLabel->setVisible(byLength);
        form_.lengthUnitLabel->setVisible(byLength);
    });

    if (family == Family::Bar) {
        ClearList(form_.barClassList);
        ClearList(form_.barSizeList);
        LoadHeadList(Family::Bar, form_.barClassList);
    } else if (family == Family::ProfiledSheet) {
        ClearList(form_.profiledSheetList);
        LoadHeadList(Family::ProfiledSheet, form_.profiledSheetList);
    }
    inputChanged();
    reportSizePick();

    // Typing goes to the family just shown. The field left is checked first,
    // as when the user leaves it: one still in view that fails keeps the focus;
    // one the switch has hidden is checked all the same, and the focus goes on.
    const std::array<QWidget*, 7> checked = CheckedFields();
    if (left && !left->isVisibleTo(this)) {
        if (std::find(checked.begin(), checked.end(), left) != checked.end())
            CheckNumberField(left);
        leaveCheck_.hold([this] { FirstList()->setFocus(Qt::OtherFocusReason); });
    } else {
        FirstList()->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tarven
