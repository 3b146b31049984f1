// The check of a numeric field that the focus leaves, and the answer to a text that is not a
// number.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/number_field.h"
#include "tarven/ui/main_window/form_table.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace tarven {

bool FrmMain::IsCheckedField(const QWidget* control) const {
    return std::ranges::find(checkedFields_, control) != checkedFields_.end();
}

bool FrmMain::CheckNumberField(QWidget* control) {
    // A thickness list with nothing picked holds nothing the user entered;
    // Вычислить asks for the thickness. The focus comes to the list after F3,
    // and the user may well type the sheet's size first. A list without
    // entries has nothing to pick at all: its file was reported when it was filled.
    if (const auto* list = qobject_cast<const QListWidget*>(control);
        list && !SelectedPosition(list))
        return true;
    // A dimension or density left blank stays blank: «Вычислить» asks for
    // it by name, and an equal angle's second leg is left blank on purpose.
    const auto edits = DimensionEdits();
    if ((std::ranges::find(edits, control) != edits.end() || control == form_.densityEdit) &&
        ControlText(control).trimmed().isEmpty())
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
        QWidget* target = control->isVisibleTo(this) ? control : Shown().firstList();
        target->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace tarven
