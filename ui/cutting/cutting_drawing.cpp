/*
 * Draws cutting plans as bars to scale, group by group, down the pages of a paged device.
 * PaintCuttingPlans asks GroupHeight how much room a group needs, starts a new page if it must,
 * and lets PaintGroup draw it. GroupHeight and PaintGroup add up the same title, summary, bar and
 * gap heights, so a change to one has to be made in the other. PaintGroup gives each distinct
 * pattern one labelled row, and PaintBar fills it with pieces, cuts and the rest. A group whose
 * outcome is no plan gets its title and summary only.
 */
#include "tarven/ui/cutting/cutting_drawing.h"

#include "tarven/cut/plan_text.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarven {

namespace {

const QColor PieceFill(0xdd, 0xe6, 0xf0);
const QColor UsableFill(0xd8, 0xee, 0xd0);
const QColor Outline(0x40, 0x40, 0x40);

// Sizes in the painter's units, derived from the font so that rows grow with the resolution: a
// line of 20 gives bars of 36 and gaps of 8. The label column is as wide as a sample text of three
// digits by five.
struct Metrics {
    qreal line;
    qreal bar;
    qreal gap;
    qreal label;
};

Metrics MetricsOf(const QFontMetricsF& metrics) {
    const qreal line = metrics.height();
    return {line, line * 1.8, line * 0.4,
            metrics.horizontalAdvance(QStringLiteral("999 × 12000 "))};
}

QString Length(cut::Length length) {
    return QString::fromStdString(cut::LengthText(length, 0));
}

// The height of the summary wrapped to this width; 1e6 is merely a box tall enough not to limit
// it. Measuring and painting must use the same width and font, or the bars would run into the
// text.
qreal SummaryHeight(const GroupPlan& plan, const QFontMetricsF& metrics, qreal width) {
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, GroupSummary(plan))
        .height();
}

// Starts at 1 because PaintGroup divides by the result.
cut::Length LongestStock(const GroupPlan& plan) {
    cut::Length longest = 1;
    for (const cut::Stock& stock : plan.settings.stocks)
        longest = std::max(longest, stock.length);
    return longest;
}

// Writes the text in the middle of the box when it fits, across it when only
// that way; otherwise leaves the box bare.
void WriteInside(QPainter& painter, const QRectF& box, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(text);
    // The 4 keeps two units free at each end of the centred text.
    if (width + 4 <= box.width()) {
        painter.drawText(box, Qt::AlignCenter, text);
    } else if (width + 4 <= box.height() && metrics.height() <= box.width()) {
        painter.save();
        // The origin moves to the middle of the box before the quarter turn, so the rectangle is
        // given around zero with its sides exchanged: a box 20 wide and 60 high is written in
        // (-30, -10, 60, 20).
        painter.translate(box.center());
        painter.rotate(-90);
        painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()),
                         Qt::AlignCenter, text);
        painter.restore();
    }
}

// The area stands for the whole stock bar, so one scale serves pieces, kerf and rest: 600 units
// for a stock of 12000 give 0.05, and a piece of 3000 is 150 wide. row.stock must be a valid index
// into the settings' stocks.
void PaintBar(QPainter& painter, const GroupPlan& plan, const cut::PatternRow& row,
              const QRectF& area) {
    const cut::Length stock = plan.settings.stocks[row.stock].length;
    const qreal scale = area.width() / static_cast<qreal>(stock);
    qreal x = area.left();
    const auto span = [&](cut::Length length) {
        return static_cast<qreal>(length) * scale;
    };
    // A pen of width 0 is cosmetic: one device pixel at any resolution.
    painter.setPen(QPen(Outline, 0));
    for (std::size_t i = 0; i < row.pieces.size(); ++i) {
        const QRectF piece(x, area.top(), span(row.pieces[i]), area.height());
        painter.fillRect(piece, PieceFill);
        painter.drawRect(piece);
        WriteInside(painter, piece, Length(row.pieces[i]));
        x = piece.right();
        // The kerf after the piece, where a cut is made: at least a line.
        const bool cutAfter = i + 1 < row.pieces.size() || row.offcut > 0 || x + 0.5 < area.right();
        // The last piece gets a cut only if an offcut follows or at least half a unit of the bar
        // is left; one that ends flush with the bar needs none.
        if (cutAfter) {
            const qreal kerf = std::min(span(plan.settings.kerf), area.right() - x);
            // On whole pixels, so that every cut shows alike.
            painter.fillRect(QRectF(std::round(x), area.top(), std::max<qreal>(std::round(kerf), 1),
                                    area.height()),
                             Outline);
            // Moves on by the scaled kerf, not the rounded width drawn, so that widening thin cuts
            // does not push the later pieces along: a kerf of 4 at 0.05 is drawn 1 wide but
            // advances x by 0.2.
            x += kerf;
        }
    }
    const QRectF rest(x, area.top(), std::max<qreal>(area.right() - x, 0), area.height());
    if (rest.width() > 0.5) {
        if (row.offcutUsable) {
            painter.fillRect(rest, UsableFill);
            const QString words = QStringLiteral("остаток ") + Length(row.offcut);
            const bool room =
                QFontMetricsF(painter.font()).horizontalAdvance(words) + 4 <= rest.width();
            // Without room for the words the length goes in alone, which WriteInside may still
            // turn or leave out.
            WriteInside(painter, rest, room ? words : Length(row.offcut));
        } else {
            painter.fillRect(rest, QBrush(Outline, Qt::BDiagPattern));
        }
    }
    // The frame comes last and unfilled, so that it lies over the fills without hiding them.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

} // namespace

qreal GroupHeight(const GroupPlan& plan, const QFontMetricsF& metrics, qreal width) {
    const Metrics m = MetricsOf(metrics);
    qreal height = m.line + SummaryHeight(plan, metrics, width) + m.gap;
    if (const auto* cutting = std::get_if<cut::Plan>(&plan.outcome)) {
        const auto rows = cut::DistinctPatterns(plan.group.pieces, *cutting);
        height += static_cast<qreal>(rows.size()) * (m.bar + m.gap);
    }
    // The extra line is the blank space below the group; PaintGroup draws nothing there.
    return height + m.line;
}

void PaintGroup(QPainter& painter, const GroupPlan& plan, const QRectF& area) {
    const QFontMetricsF metrics(painter.font());
    const Metrics m = MetricsOf(metrics);
    qreal y = area.top();
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), y, area.width(), m.line), Qt::AlignLeft | Qt::AlignVCenter,
                     GroupTitle(plan.group));
    painter.restore();
    y += m.line;
    const qreal summary = SummaryHeight(plan, metrics, area.width());
    painter.save();
    painter.setPen(std::holds_alternative<cut::Plan>(plan.outcome) ? QColor(Qt::black)
                                                                   : QColor(0xb0, 0, 0));
    painter.drawText(QRectF(area.left(), y, area.width(), summary), Qt::TextWordWrap,
                     GroupSummary(plan));
    painter.restore();
    y += summary + m.gap;
    const auto* cutting = std::get_if<cut::Plan>(&plan.outcome);
    if (cutting == nullptr)
        return;
    // At least 10, so that an area narrower than the label column does not give a bar of no or
    // negative width.
    const qreal barWidth = std::max<qreal>(area.width() - m.label, 10);
    const cut::Length longest = LongestStock(plan);
    for (const cut::PatternRow& row : cut::DistinctPatterns(plan.group.pieces, *cutting)) {
        const cut::Length stock = plan.settings.stocks[row.stock].length;
        painter.save();
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y, m.label, m.bar), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 × %2").arg(row.bars).arg(Length(stock)));
        // Bars share one scale within the group: the longest stock takes the full width, and a
        // stock of 6000 beside one of 12000 takes half of it.
        const qreal width = barWidth * static_cast<qreal>(stock) / static_cast<qreal>(longest);
        PaintBar(painter, plan, row, QRectF(area.left() + m.label, y, width, m.bar));
        painter.restore();
        y += m.bar + m.gap;
    }
}

QPageLayout CuttingPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void PaintCuttingPlans(QPagedPaintDevice& device, const std::vector<GroupPlan>& plans) {
    QPainter painter(&device);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    painter.setFont(font);
    const QRect page = painter.viewport();
    // Measured for the device, since its resolution decides how many units a 9-point line takes.
    // PaintGroup measures with the painter's font, which has to stay this one for the heights to
    // agree.
    const QFontMetricsF metrics(font, &device);
    const qreal width = page.width();
    qreal y = 0;
    QFont heading = font;
    heading.setPointSizeF(12);
    heading.setBold(true);
    painter.save();
    painter.setFont(heading);
    const qreal headingHeight = QFontMetricsF(heading, &device).height() * 1.5;
    painter.drawText(QRectF(0, 0, width, headingHeight), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Раскрой, %1")
                         .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    painter.restore();
    y += headingHeight;
    for (const GroupPlan& plan : plans) {
        const qreal height = GroupHeight(plan, metrics, width);
        // A group that does not fit in what is left moves whole to the next page: with a page of
        // 1000 and y at 700, a height of 350 starts a new one. At the top of a fresh page y is 0,
        // so a group taller than the page adds no blank page before itself.
        if (y > 0 && y + height > page.height()) {
            device.newPage();
            y = 0;
        }
        PaintGroup(painter, plan, QRectF(0, y, width, height));
        y += height;
    }
}

} // namespace tarven
