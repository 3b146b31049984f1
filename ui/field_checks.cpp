// TARVEN: mass calculator of rolled steel products.
// The leave check of the seven numeric fields, and the answer to a text that is not a number.
#include "tarven/calc/number_text.h"
#include "tarven/ui/control_text.h"
#include "tarven/ui/form_table.h"
#include "tarven/ui/frm_main.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

namespace tarven {

namespace {

// The focus moves to another control of the window. Losing it because the
// window was deactivated (another program, a message box) or because a menu
// opened is not leaving the field.
bool LeavesForAnotherControl(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// When a click took the focus from a field that failed its check, the press
// is still on its way to the clicked control. It is dropped: the control the
// user clicked does not act until the field is corrected, and a button is not
// left pressed without ever seeing the release that the message box took.
class PressDropper final : public QObject {
public:
    explicit PressDropper(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        // Gone after this round of events, whether or not the press came.
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        return true;
    }
};

} // namespace

// The seven numeric fields: each is checked when the focus leaves it.
std::array<QWidget*, 7> FrmMain::checkedFields() const {
    return {ui_.TxtDlinaFas, ui_.TxtKolvo, ui_.CmbList, ui_.TxtShir,
            ui_.TxtDlina,    ui_.Text1,    ui_.Text2};
}

bool FrmMain::LeaveField(QObject* watched, QFocusEvent* event) {
    if (watched == leaving_)
        return false;
    const std::array<QWidget*, 7> fields = checkedFields();
    if (std::ranges::find(fields, watched) == fields.end())
        return false;
    const Qt::FocusReason reason = event->reason();
    if (!LeavesForAnotherControl(reason))
        return false;
    // The field finishes its own leave handling first; run after the check, it
    // would hide the cursor of a field that the check has just given the focus back.
    leaving_ = watched;
    QCoreApplication::sendEvent(watched, event);
    leaving_ = nullptr;
    CheckNumberField(static_cast<QWidget*>(watched), reason);
    return true;
}

void FrmMain::CheckNumberField(QWidget* control, Qt::FocusReason reason) {
    if (reportingNotANumber_)
        return;
    std::u16string text = ToText(ControlText(control));
    T_Zpt(text);
    SetControlText(control, ToQString(text));
    if (IsNumberText(ToText(ControlText(control)), DecimalComma))
        return;
    ReportNotANumber(control);
    if (reason == Qt::MouseFocusReason)
        new PressDropper(this);
}

void FrmMain::ReportNotANumber(QWidget* control) {
    const QScopedValueRollback reporting(reportingNotANumber_, true);
    services_.showMessage(QStringLiteral("Введите число"), QStringLiteral("Ошибка!"),
                          DesktopServices::Icon::Critical, DesktopServices::Buttons::Ok);
    // A family switch may just have hidden the field.
    QWidget* target = control->isVisibleTo(this) ? control : FirstInKeyboardOrder();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

QWidget* FrmMain::FirstInKeyboardOrder() const {
    for (const std::string_view name : KeyboardOrder) {
        auto* widget = findChild<QWidget*>(QLatin1StringView(name.data(), name.size()));
        if (widget->isVisibleTo(this) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

} // namespace tarven
