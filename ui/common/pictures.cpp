// The copy symbol drawn on the device pixel grid, and the program icon from its SVG drawings.
#include "tarven/ui/common/pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarven {

namespace {

// Two sheets, the front one with a folded corner and three lines of text, on
// a grid of 16 × 15 cells. Every edge falls on a whole device pixel and every
// line is as many pixels wide as the ratio allows: no blend of colours, which
// is what blurs a small symbol drawn at a fractional ratio.
QPixmap DrawCopySymbol(qreal ratio) {
    const QColor outline(0x34, 0x49, 0x5e);
    const QColor backSheet(0xdd, 0xe5, 0xee);
    const QColor frontSheet(Qt::white);
    const QColor textLines(0x7f, 0x8c, 0x9b);
    const auto at = [ratio](int cells) {
        return static_cast<int>(std::lround(cells * ratio));
    };
    const int line = std::max(1, static_cast<int>(std::floor(ratio + 0.25)));

    QImage image(at(CopySymbolSize.width()), at(CopySymbolSize.height()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image); // device pixels, no antialiasing
    // A sheet over the cells from (x0, y0) to (x1, y1), its outline on their outer edge.
    const auto sheet = [&](int x0, int y0, int x1, int y1, const QColor& fill) {
        const QRect outer(QPoint(at(x0), at(y0)), QPoint(at(x1 + 1) - 1, at(y1 + 1) - 1));
        painter.fillRect(outer, outline);
        painter.fillRect(outer.adjusted(line, line, -line, -line), fill);
    };
    sheet(1, 0, 9, 10, backSheet);
    sheet(5, 4, 14, 14, frontSheet);

    // The folded corner: the cells above its diagonal cut away, then the fold.
    const QPoint foldTop(at(12), at(4));
    const QPoint foldEnd(at(15) - 1, at(7) - 1);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({foldTop, QPoint(at(15), at(4)), QPoint(at(15), foldEnd.y())}));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(foldTop.x(), foldTop.y(), line, at(7) - at(4)), outline);
    painter.fillRect(QRect(foldTop.x(), at(7) - line, at(15) - foldTop.x(), line), outline);
    painter.setPen(QPen(outline, line, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(foldTop, foldEnd);

    for (const auto& [row, lastCell] : {std::pair{8, 11}, std::pair{10, 12}, std::pair{12, 12}})
        painter.fillRect(QRect(at(7), at(row), at(lastCell + 1) - at(7), line), textLines);
    painter.end();

    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap RenderSvg(const QString& resource, int size) {
    QSvgRenderer svg(resource);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return QPixmap::fromImage(image);
}

// Hands out the largest drawing that is not larger than the size asked for,
// as it was drawn. A window manager is given the icon in each size the icon
// offers and shows the one nearest to its own; scaled down from a larger one,
// the 16-pixel icon would blur.
class DrawnSizesIconEngine final : public QIconEngine {
public:
    explicit DrawnSizesIconEngine(std::vector<QPixmap> drawings) : drawings_(std::move(drawings)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap* best = &drawings_.front();
        for (const QPixmap& drawing : drawings_) {
            if (drawing.width() <= size.width() && drawing.height() <= size.height())
                best = &drawing;
        }
        return *best;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // Qt multiplies a size asked for by the device pixel ratio: each size
    // offered here is asked for as its drawing's own.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        QList<QSize> sizes;
        for (const QPixmap& drawing : drawings_) {
            const int side = static_cast<int>(std::ceil(drawing.width() / ratio));
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawnSizesIconEngine(drawings_); }

private:
    std::vector<QPixmap> drawings_; // by ascending size
};

} // namespace

QIcon CopyIcon() {
    return QIcon(DrawCopySymbol(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
}

QIcon ProgramIcon() {
    std::vector<QPixmap> drawings{RenderSvg(QStringLiteral(":/tarven/tarven-16.svg"), 16)};
    for (const int size : {24, 32, 48, 64, 128, 256})
        drawings.push_back(RenderSvg(QStringLiteral(":/tarven/tarven.svg"), size));
    return QIcon(new DrawnSizesIconEngine(std::move(drawings)));
}

} // namespace tarven
