// TARVEN: mass calculator of rolled steel products.
// Renders the SVG drawings of the resources into icons.
#include "tarven/ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <initializer_list>

namespace tarven {

namespace {

// Rendered here rather than left to an icon-engine plugin, so the pictures
// show wherever the program runs, also without the plugin.
QPixmap Render(QSvgRenderer& svg, QSize size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon RenderIcon(const QString& resource, std::initializer_list<QSize> sizes) {
    QSvgRenderer svg(resource);
    QIcon icon;
    for (const QSize size : sizes)
        icon.addPixmap(Render(svg, size));
    return icon;
}

} // namespace

QIcon CopyIcon() {
    return RenderIcon(QStringLiteral(":/tarven/copy.svg"), {CopySymbolSize});
}

QIcon ProgramIcon() {
    return RenderIcon(QStringLiteral(":/tarven/tarven.svg"),
                      {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}});
}

} // namespace tarven
