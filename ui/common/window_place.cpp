// Two windows side by side where the screen allows, one under the other where it does not.
#include "tarven/ui/common/window_place.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tarven {

namespace {

// At the height wanted where the screen has it, the top as near to `top` as
// keeps the whole window on the screen.
QRect AtHeight(int left, int top, int width, int height, const QRect& available) {
    const int at = std::clamp(top, available.top(), available.bottom() + 1 - height);
    return {left, at, width, height};
}

} // namespace

WindowsPlace PlaceBeside(const QRect& first, QSize wanted, QSize least, const QRect& available) {
    wanted = wanted.boundedTo(available.size());
    const int height = wanted.height();
    const int right = available.right() - first.right();
    if (right >= least.width()) {
        const int width = std::min(wanted.width(), right);
        return WindowsPlace{AtHeight(first.right() + 1, first.top(), width, height, available), {}};
    }
    const int left = first.left() - available.left();
    if (left >= least.width()) {
        const int width = std::min(wanted.width(), left);
        return WindowsPlace{AtHeight(first.left() - width, first.top(), width, height, available),
                            {}};
    }
    const int beside = available.width() - first.width();
    if (beside >= least.width()) {
        const int width = std::min(wanted.width(), beside);
        return WindowsPlace{
            AtHeight(available.left() + first.width(), first.top(), width, height, available),
            QPoint(available.left(), first.top())};
    }
    const int below = available.height() - first.height();
    if (below >= least.height()) {
        // The screen's whole width: a list's columns want it.
        return WindowsPlace{QRect(available.left(), available.top() + first.height(),
                                  available.width(), std::min(height, below)),
                            QPoint(first.left(), available.top())};
    }
    // Too small a screen for both: the second as large as the screen, so that
    // every column of a list shows whole when it is in front, and the first
    // in the top right corner, which leaves the start of the list's rows and
    // the foot of the second in view while the first is in front.
    return WindowsPlace{available, QPoint(available.right() + 1 - first.width(), available.top())};
}

namespace {

// Waits for the window system to tell the frame, then puts the frame where
// it was meant to be. The frame is known once the window is shown and drawn,
// which need not move or resize it: its native window's events are watched too.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, const QRect& frame)
        : QObject(&window), window_(window), frame_(frame) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* const native = window_.windowHandle();
        if (watched == &window_ && event->type() == QEvent::Show && native)
            native->installEventFilter(this);
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                            event->type() == QEvent::Expose;
        if (placed && native && !native->frameMargins().isNull()) {
            window_.removeEventFilter(this);
            native->removeEventFilter(this);
            deleteLater();
            const QRect inner = frame_.marginsRemoved(native->frameMargins());
            if (window_.geometry() != inner)
                window_.setGeometry(inner);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QRect frame_;
};

} // namespace

void SetFrameGeometry(QWidget& window, const QRect& frame, const QMargins& likely) {
    window.setGeometry(frame.marginsRemoved(likely));
    new FrameWatch(window, frame);
}

void KeepWindowPlace(const QWidget& window, const QString& key) {
    QSettings().setValue(key, window.saveGeometry());
}

bool RestoreWindowPlace(QWidget& window, const QString& key) {
    const QByteArray kept = QSettings().value(key).toByteArray();
    return !kept.isEmpty() && window.restoreGeometry(kept);
}

} // namespace tarven
