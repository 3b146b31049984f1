// Where a second window goes so that it leaves the first one in view, and the places kept.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace tarven {

// The second window's frame, and where the first window's frame goes when it
// has to make room.
struct WindowsPlace {
    QRect second;
    std::optional<QPoint> first;
};

// Beside the first window, right or left, where the screen has room for the
// second at no less than the least width (up to the wanted one); else after
// moving the first to the left edge; else under the first, moved to the top,
// as wide as the screen and no less high than the least height; on a screen
// with room for none of these, over the whole screen, the first moved to the
// top right corner. All rectangles are frames, in the screen's coordinates.
WindowsPlace PlaceBeside(const QRect& first, QSize wanted, QSize least, const QRect& available);

// The window's frame there: by the likely frame margins now, and by its own
// once the window is shown and the window system has told them (they may be
// told late, and a resizable window's may differ from another's).
void SetFrameGeometry(QWidget& window, const QRect& frame, const QMargins& likely);

// A window's place and size as the user left them, under the settings' key.
void KeepWindowPlace(const QWidget& window, const QString& key);
// Back where it was kept, and on a screen; false where nothing was kept.
bool RestoreWindowPlace(QWidget& window, const QString& key);

} // namespace tarven
