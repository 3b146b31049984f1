// The cutting plan drawn: per group its title, summary and one bar per distinct pattern.
#pragma once

#include "tarven/ui/cutting/cutting_result.h"

#include <QPageLayout>
#include <QRectF>
#include <vector>

class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;

namespace tarven {

// The height of the group's drawing at this width, in the painter's font.
qreal GroupHeight(const GroupPlan& plan, const QFontMetricsF& metrics, qreal width);

// Draws the group from the top of `area`, in the painter's font: each pattern's
// bars as "N × stock", the bar to scale with the length on every piece that has
// room for it, a usable offcut marked «остаток», scrap hatched.
void PaintGroup(QPainter& painter, const GroupPlan& plan, const QRectF& area);

QPageLayout CuttingPageLayout();

// The plan on pages: a heading, then the groups, a group never split across pages
// unless it is taller than a page.
void PaintCuttingPlans(QPagedPaintDevice& device, const std::vector<GroupPlan>& plans);

} // namespace tarven
