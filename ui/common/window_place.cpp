// Two windows side by side where the screen allows, one under the other where it does not.
#include "tarven/ui/common/window_place.h"

#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace tarven {

namespace {

// At the height wanted where the screen has it, the top as near to `top` as
// keeps the whole window on the screen.
QRect AtHeight(int left, int top, QSize wanted, const QRect& available) {
    const int height = std::min(wanted.height(), available.height());
    const int at = std::clamp(top, available.top(), available.bottom() + 1 - height);
    return {left, at, wanted.width(), height};
}

} // namespace

std::optional<WindowsPlace> PlaceBeside(const QRect& first, QSize wanted, int leastHeight,
                                        const QRect& available) {
    wanted = wanted.boundedTo(available.size());
    if (available.right() - first.right() >= wanted.width())
        return WindowsPlace{AtHeight(first.right() + 1, first.top(), wanted, available), {}};
    if (first.left() - available.left() >= wanted.width())
        return WindowsPlace{AtHeight(first.left() - wanted.width(), first.top(), wanted, available),
                            {}};
    if (first.width() + wanted.width() <= available.width()) {
        const QPoint moved(available.left(), first.top());
        return WindowsPlace{
            AtHeight(available.left() + first.width(), first.top(), wanted, available), moved};
    }
    const int below = available.height() - first.height();
    if (below >= leastHeight) {
        const QPoint moved(first.left(), available.top());
        return WindowsPlace{QRect(available.left(), available.top() + first.height(),
                                  wanted.width(), std::min(wanted.height(), below)),
                            moved};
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
