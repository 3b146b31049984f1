// The command «Найти профиль…»: its window, made on first use, and the pick of the size found,
// made as the user would make it by hand.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/find_profile/find_profile_dialog.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QListWidget>
#include <algorithm>

namespace tarven {

void FrmMain::openFindProfile() {
    if (!findProfileDialog_) {
        findProfileDialog_ = new FindProfileDialog(programDir_, this);
        connect(findProfileDialog_, &FindProfileDialog::sizeChosen, this, &FrmMain::pickFound);
    }
    findProfileDialog_->showForSearch();
}

namespace {

// The entry of the found size: at its place, or, where the list has changed
// since the catalogue was indexed, wherever the designation now is.
QListWidgetItem* FoundItem(const QListWidget* sizes, const FoundSize& size) {
    QListWidgetItem* atPlace = sizes->item(static_cast<int>(size.position));
    if (atPlace && ItemEntry(atPlace) == size.designation)
        return atPlace;
    for (int row = 0; row < sizes->count(); ++row) {
        if (ItemEntry(sizes->item(row)) == size.designation)
            return sizes->item(row);
    }
    return nullptr;
}

} // namespace

// The family is switched, the category and the size picked, each by the
// handlers a pick by hand runs; then the focus goes where the user types next.
void FrmMain::pickFound(const FoundSize& size) {
    switchFamily(size.family);
    if (size.dimensions) {
        typeDimensions(*size.dimensions);
        return;
    }
    FamilyPanel& panel = Shown();
    if (panel.head && size.head) {
        const int row = static_cast<int>(*size.head);
        if (row >= panel.head->count())
            return;
        panel.head->setCurrentRow(row);
        panel.head->scrollToItem(panel.head->item(row));
    }
    QListWidgetItem* item = FoundItem(panel.sizes, size);
    if (!item) {
        ShowError(NoSuchSizeText(size.designation));
        return;
    }
    if (item->isSelected()) {
        // Picked again: read again, as a click on the picked entry does.
        if (panel.unitMass)
            pickSize(panel);
        inputChanged();
        reportSizePick();
    } else {
        panel.sizes->setCurrentItem(item);
    }
    panel.sizes->scrollToItem(item);
    const auto inputs = FamilyInputs(size.family);
    const auto typed = std::find_if(inputs.begin(), inputs.end(), [](Input input) {
        return input != Input::SizePicked && input != Input::UnitMass &&
               input != Input::SheetThickness;
    });
    if (QWidget* first = typed == inputs.end() ? nullptr : InputControl(*typed))
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace tarven
