// The keyboard in the inputs and lists: Enter calculates, the first Down picks, typing a
// designation picks that size; where the focus goes after a family switch, and how it shows.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace tarven {

namespace {

bool IsEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Returns true when the key has been dealt with here.
bool FrmMain::keyInField(QWidget* field, const QKeyEvent* key) {
    auto* list = qobject_cast<QListWidget*>(field);
    // A designation typed on keeps its tip, only its text changed.
    const bool sizeList = list && std::ranges::any_of(panels_, [list](const FamilyPanel& panel) {
                              return panel.findsTypedSize(list);
                          });
    if (sizeList && typeAhead_.type(list, key))
        return true;
    typeAhead_.keyPressed();
    if (IsEnter(key)) {
        calculateFrom(field);
        return true;
    }
    if (!list)
        return false;
    // Qt gives a list entered by Tab a current row without picking it; the
    // first Down picks the first entry, not the one after it.
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && list->count() > 0 &&
        list->selectedItems().isEmpty()) {
        list->setCurrentRow(0);
        return true;
    }
    return false;
}

// Enter runs Вычислить after the check that leaving the field would run; a
// field that fails it keeps the focus with its message, and nothing is calculated.
void FrmMain::calculateFrom(QWidget* field) {
    if (IsCheckedField(field) && !CheckNumberField(field))
        return;
    calculate();
}

void FrmMain::showFocus(QWidget* now) {
    const bool ringed = now && now->window() == this &&
                        (qobject_cast<QListWidget*>(now) || qobject_cast<QPushButton*>(now));
    focusFrame_->setWidget(ringed ? now : nullptr);
}

} // namespace tarven
