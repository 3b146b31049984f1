// Sharp at any scale: every list keeps its frame, the icons are drawn for their pixels. Run at
// every scale of the desktop too (tests/ui/CMakeLists.txt).
#include "tests/ui/window_test.h"

#include <QPushButton>
#include <cmath>
#include <set>

namespace tarven::test {
namespace {

class FrmMainOnScreen : public WindowTest {};

// A line of the frame within a device pixel or two of each edge, along the
// edge: at a fractional device pixel ratio the items or the scroll bar of a
// list would cover one.
TEST_F(FrmMainOnScreen, EveryListKeepsAllFourBorders) {
    open();
    const auto dark = [](const QImage& shot, QPoint at) {
        return shot.rect().contains(at) && qGray(shot.pixel(at)) < 0xd0;
    };
    for (const int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) {
        press(key);
        edit("TxtKolvo")->setFocus(); // no focus ring around a list
        const QImage shot = window().grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        for (const QListWidget* box : window().findChildren<QListWidget*>()) {
            if (!box->isVisible())
                continue;
            const QRectF r(QPointF(box->mapTo(&window(), QPoint(0, 0))) * ratio,
                           QSizeF(box->size()) * ratio);
            // At a fifth, the middle and four fifths of the edge, where neither
            // the arrows nor the handle of a scroll bar at its start can be.
            const auto lineNear = [&](double edge, bool vertical) {
                const int at = static_cast<int>(std::floor(edge));
                for (const double along : {0.2, 0.5, 0.8}) {
                    const int across = static_cast<int>(vertical ? r.top() + along * r.height()
                                                                 : r.left() + along * r.width());
                    bool found = false;
                    for (int d = -2; d <= 2 && !found; ++d)
                        found =
                            dark(shot, vertical ? QPoint(at + d, across) : QPoint(across, at + d));
                    if (!found)
                        return false;
                }
                return true;
            };
            const std::string name = box->objectName().toStdString();
            EXPECT_TRUE(lineNear(r.top(), false)) << name << " top";
            EXPECT_TRUE(lineNear(r.bottom() - 0.5, false)) << name << " bottom";
            EXPECT_TRUE(lineNear(r.left(), true)) << name << " left";
            EXPECT_TRUE(lineNear(r.right() - 0.5, true)) << name << " right";
        }
    }
}

std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return colours;
}

// Drawn for the device pixels, a symbol has no blend of two colours at its
// edges: that blend is what a drawing scaled to the pixels blurs into.
TEST_F(FrmMainOnScreen, TheCopySymbolIsDrawnForTheDevicePixels) {
    open();
    const qreal ratio = window().devicePixelRatioF();
    for (const char* name : {"Command1", "Command2"}) {
        const auto* button = find<QPushButton>(name);
        const QImage symbol = button->icon().pixmap(button->iconSize(), ratio).toImage();
        EXPECT_EQ(symbol.size(), QSize(static_cast<int>(std::lround(16 * ratio)),
                                       static_cast<int>(std::lround(15 * ratio))))
            << name;
        EXPECT_LE(Colours(symbol).size(), 5u) << name << ": four colours and the clear ground";
    }
}

// The window manager is given the icon in each size it offers, as Qt hands
// them out at the device pixel ratio, and shows the one nearest to its own:
// each comes as drawn, and the 16-pixel drawing is among them.
TEST_F(FrmMainOnScreen, TheProgramIconIsHandedOutAsDrawn) {
    open();
    const QIcon icon = window().windowIcon();
    const std::set<int> drawn{16, 24, 32, 48, 64, 128, 256};
    std::set<int> given;
    for (const QSize size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_TRUE(drawn.count(image.width()) && image.width() == image.height())
            << size.width() << " gave " << image.width();
        given.insert(image.width());
        if (image.width() == 16) {
            EXPECT_LE(Colours(image).size(), 5u) << "the 16-pixel drawing has four colours";
        }
    }
    EXPECT_EQ(given, drawn);
}

} // namespace
} // namespace tarven::test
