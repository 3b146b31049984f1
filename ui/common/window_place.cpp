// Two windows side by side where the screen allows, one under the other where it does not.
#include "tarven/ui/common/window_place.h"

#include <QSettings>
#include <QWidget>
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

std::optional<WindowsPlace> PlaceBeside(const QRect& first, QSize wanted, QSize least,
                                        const QRect& available) {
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
    return std::nullopt;
}

void KeepWindowPlace(const QWidget& window, const QString& key) {
    QSettings().setValue(key, window.saveGeometry());
}

bool RestoreWindowPlace(QWidget& window, const QString& key) {
    const QByteArray kept = QSettings().value(key).toByteArray();
    return !kept.isEmpty() && window.restoreGeometry(kept);
}

} // namespace tarven
