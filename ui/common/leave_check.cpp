// The leave check: the focus-out filter, the re-sent focus-out and the dropped click.
#include "tarven/ui/common/leave_check.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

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

LeaveCheck::LeaveCheck(Check check, QObject* parent) : QObject(parent), check_(std::move(check)) {}

void LeaveCheck::watch(QWidget* field) {
    field->installEventFilter(this);
}

void LeaveCheck::report(const std::function<void()>& show) {
    hold(show);
}

void LeaveCheck::hold(const std::function<void()>& change) {
    const QScopedValueRollback held(held_, true);
    change();
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || watched == leaving_)
        return false;
    auto* focusOut = static_cast<QFocusEvent*>(event);
    const Qt::FocusReason reason = focusOut->reason();
    if (!LeavesForAnotherControl(reason))
        return false;
    // The field finishes its own leave handling first; run after the check, it
    // would hide the cursor of a field that the check has just given the focus back.
    leaving_ = watched;
    QCoreApplication::sendEvent(watched, focusOut);
    leaving_ = nullptr;
    if (!held_ && !check_(static_cast<QWidget*>(watched)) && reason == Qt::MouseFocusReason)
        new PressDropper(this);
    return true;
}

} // namespace tarven
