/*
 * Draws the plans of all groups in one column, asking GroupHeight for the room each one needs and
 * PaintGroup to fill it. The view keeps just a pointer to the caller's vector, so the vector must
 * outlive its use here, and setPlans has to be called again whenever its contents change.
 * Measuring and painting use the same font, width and margins, so the two stay in step.
 */
#include "tarven/ui/cutting/cutting_plan_view.h"

#include "tarven/ui/cutting/cutting_drawing.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace tarven {

namespace {

constexpr int Margin = 8;

} // namespace

CuttingPlanView::CuttingPlanView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CuttingPlan"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CuttingPlanView::setPlans(const std::vector<GroupPlan>* plans) {
    plans_ = plans;
    // A resizable scroll area does not squeeze its widget below the minimum height, so this is
    // what lets long plans scroll.
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
    update();
}

QSize CuttingPlanView::sizeHint() const {
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0')) * 90;
    return {width, heightForWidth(width)};
}

int CuttingPlanView::heightForWidth(int width) const {
    qreal height = 2 * Margin;
    if (plans_ != nullptr) {
        const QFontMetricsF metrics(font());
        for (const GroupPlan& plan : *plans_)
            height += GroupHeight(plan, metrics, width - 2 * Margin);
    }
    // Rounded up so that a fraction of a pixel does not cut the last group: 100.2 gives 101.
    return static_cast<int>(std::ceil(height));
}

void CuttingPlanView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMinimumHeight(heightForWidth(width()));
}

void CuttingPlanView::paintEvent(QPaintEvent*) {
    if (plans_ == nullptr)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetricsF metrics(font());
    const qreal width = this->width() - 2 * Margin;
    qreal y = Margin;
    for (const GroupPlan& plan : *plans_) {
        const qreal height = GroupHeight(plan, metrics, width);
        PaintGroup(painter, plan, QRectF(Margin, y, width, height));
        y += height;
    }
}

} // namespace tarven
