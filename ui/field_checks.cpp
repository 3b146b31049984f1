// TARVEN: mass calculator of rolled steel products.
// The check of a numeric field that the focus leaves, and the answer to a text that is not a
// number.
#include "tarven/ui/form_table.h"
#include "tarven/ui/frm_main.h"
#include "tarven/ui/number_field.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarven {

bool FrmMain::CheckNumberField(QWidget* control) {
    // A list without entries has nothing to pick: its file was reported when
    // it was filled, and holding the focus on it would trap the user there.
    if (const auto* list = qobject_cast<const QListWidget*>(control); list && list->count() == 0)
        return true;
    if (NormaliseNumberField(control))
        return true;
    ReportNotANumber(control);
    return false;
}

void FrmMain::ReportNotANumber(QWidget* control) {
    leaveCheck_.report([this, control] {
        ShowNotANumber(services_);
        // A family switch may just have hidden the field.
        QWidget* target = control->isVisibleTo(this) ? control : FirstInKeyboardOrder();
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    });
}

QWidget* FrmMain::FirstInKeyboardOrder() const {
    for (const ControlSlot& member : KeyboardOrder) {
        QWidget* widget = ControlAt(form_, member);
        if (widget->isVisibleTo(this) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

} // namespace tarven
