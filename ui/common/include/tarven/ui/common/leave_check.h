// The check a field gets when the focus leaves it for another control.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tarven {

// Watches fields for the focus leaving them. When it moves to another control
// of the window, the field first finishes its own leave handling, then the
// check runs. A check that fails reports the field through report(); while a
// report is up and gives the focus back, no other field's check answers, so
// two failing fields cannot take the focus from each other for ever. After a
// failed check that a click caused, the click itself is dropped.
// Losing the focus to another program, a message box or a menu is not
// leaving the field.
class LeaveCheck final : public QObject {
public:
    // True when the field passes.
    using Check = std::function<bool(QWidget* field)>;

    explicit LeaveCheck(Check check, QObject* parent = nullptr);

    void watch(QWidget* field);

    // Runs `show`, which tells the user and gives the focus back, with the
    // leave checks held off.
    void report(const std::function<void()>& show);

    // Runs `change` with the leave checks held off: a change of the window
    // that moves the focus without the user leaving a field.
    void hold(const std::function<void()>& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Check check_;
    // The field whose own leave handling is being run before its check.
    QObject* leaving_ = nullptr;
    bool held_ = false;
};

} // namespace tarven
