// The tip beside a size list, made once and kept.
#include "tarven/ui/main_window/typed_size_tip.h"

#include "tarven/ui/common/control_text.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QListWidget>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace tarven {

namespace {

// The tool tip's label keeps a pixel of indent before its text.
constexpr int Indent = 1;

} // namespace

TypedSizeTip::TypedSizeTip(QWidget* window)
    : QWidget(window, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
    setObjectName(QStringLiteral("TypedSizeTip"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    ensurePolished();
    margin_ = 1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    // The text after the typed part is always the same: measured once.
    const QString empty = NoSuchSizeText(QString());
    suffixWidth_ = QFontMetricsF(font()).horizontalAdvance(empty);
}

void TypedSizeTip::showBelow(QListWidget* list, const QString& typed) {
    if (typed != typed_) {
        typed_ = typed;
        text_ = NoSuchSizeText(typed);
        const QFontMetricsF metrics(font());
        const int textWidth =
            static_cast<int>(std::ceil(metrics.horizontalAdvance(typed) + suffixWidth_));
        const QFontMetrics whole(font());
        // A pixel more than the text, as the tool tip; two high on fonts with a small descent.
        const int extraHeight = whole.descent() == 2 && whole.ascent() >= 11 ? 1 : 0;
        resize(textWidth + 2 * margin_ + Indent + 1, whole.height() + 2 * margin_ + extraHeight);
        update();
    }
    move(placed(list->mapToGlobal(QPoint(0, list->height()))));
    if (!isVisible())
        show();
}

// Where the tool tip would sit for that point: below and right of it as of a
// pointer there (taken as 16 pixels of the device high), kept on its screen.
QPoint TypedSizeTip::placed(QPoint below) const {
    const QScreen* screen = QGuiApplication::screenAt(below);
    if (!screen)
        screen = this->screen();
    const QSize pointer = QSize(16, 16) / screen->devicePixelRatio();
    QPoint at = below + QPoint(2, pointer.height());
    const QRect area = screen->geometry();
    if (at.x() + width() > area.right() + 1)
        at.rx() -= 4 + width();
    if (at.y() + height() > area.bottom() + 1)
        at.ry() -= 24 + height();
    at.setY(std::max(at.y(), area.top()));
    at.setX(std::max(std::min(at.x(), area.right() + 1 - width()), area.left()));
    at.setY(std::min(at.y(), area.bottom() + 1 - height()));
    return at;
}

bool TypedSizeTip::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Close:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (watched != this)
            hide();
        break;
    default:
        break;
    }
    return false;
}

void TypedSizeTip::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    const QRect textArea = rect().adjusted(margin_ + Indent, margin_, -margin_, -margin_);
    painter.drawItemText(textArea, QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft),
                         palette(), isEnabled(), text_, foregroundRole());
}

void TypedSizeTip::resizeEvent(QResizeEvent* event) {
    QStyleHintReturnMask frame;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &frame))
        setMask(frame.region);
    QWidget::resizeEvent(event);
}

// Watching the whole program only while shown.
void TypedSizeTip::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void TypedSizeTip::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

} // namespace tarven
