// Start-up of the window and the switch between the product families.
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

    family_ = Family::Section;
    for (const FamilyPanel& panel : panels_)
        panel.frame->setVisible(panel.family == family_);
    CheckFamilyItem();

    form_.countEdit->setText(QStringLiteral("1"));
    form_.lengthEdit->clear();
    form_.elementMassEdit->clear();
    form_.totalMassEdit->clear();
    for (const FamilyPanel& panel : panels_) {
        for (QWidget* field : panel.fields) {
            if (auto* box = qobject_cast<QLineEdit*>(field); box && box != panel.unitMass)
                box->clear();
        }
    }
    for (const Family family : StartUpFills) {
        const FamilyPanel& panel = panels_[FamilyIndex(family)];
        if (panel.head)
            ClearList(panel.sizes);
        ClearList(panel.firstList());
        LoadHeadList(panel);
    }
}

void FrmMain::CheckFamilyItem() {
    for (const Family family : Families)
        familyItems_[FamilyIndex(family)]->setChecked(family == family_);
}

void FrmMain::switchFamily(Family family) {
    QWidget* left = QApplication::focusWidget();
    family_ = family;
    CheckFamilyItem();
    const bool byLength = ReadsLength();
    // Hiding the frame that holds the focus moves the focus on by itself: that
    // is no leaving of the field, nor of the one it lands in.
    leaveCheck_.hold([&] {
        for (const FamilyPanel& panel : panels_)
            panel.frame->setVisible(panel.family == family);
        form_.lengthEdit->setVisible(byLength);
        form_.lengthLabel->setVisible(byLength);
        form_.lengthUnitLabel->setVisible(byLength);
    });

    if (Shown().fromCatalogue && std::ranges::find(StartUpFills, family) == StartUpFills.end()) {
        const FamilyPanel& panel = Shown();
        ClearList(panel.firstList());
        if (panel.head)
            ClearList(panel.sizes);
        LoadHeadList(panel);
    }
    if (family == Family::ByDimensions)
        LoadMaterials();
    inputChanged();
    reportSizePick();

    // Typing goes to the family just shown. The field left is checked first,
    // as when the user leaves it: one still in view that fails keeps the focus;
    // one the switch has hidden is checked all the same, and the focus goes on.
    QListWidget* first = Shown().firstList();
    if (left && !left->isVisibleTo(this)) {
        if (IsCheckedField(left))
            CheckNumberField(left);
        leaveCheck_.hold([first] { first->setFocus(Qt::OtherFocusReason); });
    } else {
        first->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tarven
