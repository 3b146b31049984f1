// The section's outline from its dimensions, scaled to the widget, with dimension lines and
// the letters of the standard's drawing.
#include "tarven/ui/section/section_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>
#include <numbers>
#include <optional>

namespace tarven {

namespace {

// A corner of an outline in mm, y up, and the radius it is rounded with.
struct Corner {
    double x;
    double y;
    // Zero leaves the corner sharp; inner and outer corners take a radius the same way.
    double radius = 0;
};

// An outline with tangent arcs at its rounded corners.
QPainterPath RoundedOutline(const std::vector<Corner>& corners) {
    // The ring wraps, so the last corner neighbours the first. Neighbours must lie apart, because
    // the edge lengths are divisors below.
    QPainterPath path;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& at = corners[i];
        const QPointF corner(at.x, at.y);
        const auto& before = corners[(i + n - 1) % n];
        const auto& after = corners[(i + 1) % n];
        const QPointF in = QPointF(before.x, before.y) - corner;
        const QPointF out = QPointF(after.x, after.y) - corner;
        const double inLength = std::hypot(in.x(), in.y());
        const double outLength = std::hypot(out.x(), out.y());
        const double cosine = (in.x() * out.x() + in.y() * out.y()) / (inLength * outLength);
        // Half the angle between the edges. Rounding can push the cosine just past 1 or -1, where
        // acos gives NaN, hence the clamp.
        const double half = std::acos(std::clamp(cosine, -1.0, 1.0)) / 2;
        // At 90 degrees the edges run straight on and there is nothing to round.
        if (at.radius <= 0 || half <= 0 || half >= std::numbers::pi / 2) {
            i == 0 ? path.moveTo(corner) : path.lineTo(corner);
            continue;
        }
        // The arc touches both edges at `reach` from the corner; its centre
        // lies on the bisector.
        const double reach = at.radius / std::tan(half);
        // For a right angle and radius 7, half is 45 degrees: the arc meets the edges 7 from the
        // corner and its centre lies 7 / sin 45° = 9.9 from it.
        const QPointF start = corner + in / inLength * reach;
        const QPointF end = corner + out / outLength * reach;
        QPointF bisector = in / inLength + out / outLength;
        bisector /= std::hypot(bisector.x(), bisector.y());
        const QPointF centre = corner + bisector * (at.radius / std::sin(half));
        i == 0 ? path.moveTo(start) : path.lineTo(start);
        const double from = std::atan2(start.y() - centre.y(), start.x() - centre.x());
        // A difference of two atan2 angles can go the long way round, so it is folded to within
        // half a turn: from 170 to -170 degrees gives -340, which becomes 20. Its sign is the
        // turning direction, which differs between convex and concave corners.
        double sweep = std::atan2(end.y() - centre.y(), end.x() - centre.x()) - from;
        if (sweep > std::numbers::pi)
            sweep -= 2 * std::numbers::pi;
        if (sweep < -std::numbers::pi)
            sweep += 2 * std::numbers::pi;
        constexpr int Steps = 16;
        for (int k = 1; k <= Steps; ++k) {
            const double angle = from + sweep * k / Steps;
            path.lineTo(centre + at.radius * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
    path.closeSubpath();
    return path;
}

// A letter beside the outline: a dimension line left of it or below it, or a
// leader from a point of it.
struct Mark {
    // Left uses only the heights of the two points and Below only their x; paintEvent places the
    // line itself outside the outline.
    enum class Kind { Left, Below, Leader } kind;
    QPointF from; // mm
    QPointF to;   // mm; for a leader, the direction the letter stands in
    QString letter;
};

// The path and the marks' points share one system in mm, y up, so paintEvent maps both with the
// same transform.
struct Figure {
    QPainterPath path;
    std::vector<Mark> marks;
};

// Looks a dimension up by its letter, an absent one giving nullopt. It keeps a reference, so the
// vector has to outlive it.
class Dimensions {
public:
    explicit Dimensions(const std::vector<NamedValue>& values) : values_(values) {}
    std::optional<double> operator()(std::string_view name) const {
        const NamedValue* v = FindValue(values_, name);
        return v ? std::optional(v->value) : std::nullopt;
    }
    bool has(std::string_view name) const { return FindValue(values_, name) != nullptr; }

private:
    const std::vector<NamedValue>& values_;
};

QString Letter(const char* text) {
    return QString::fromLatin1(text);
}

Figure Angle(double longLeg, double shortLeg, double t, double root, double toe, double heel,
             bool unequal) {
    // An L with its outer corner at the origin and the long leg along the y axis. With b=63, t=5,
    // R=7, r=2.3 both legs are 63 and the root fillet rounds the corner at (5, 5).
    Figure f;
    f.path = RoundedOutline({{0, 0, heel},
                             {shortLeg, 0},
                             {shortLeg, t, toe},
                             {t, t, root},
                             {t, longLeg, toe},
                             {0, longLeg}});
    f.marks = {{Mark::Kind::Left, {0, 0}, {0, longLeg}, Letter(unequal ? "B" : "b")},
               {Mark::Kind::Below, {0, 0}, {shortLeg, 0}, Letter("b")},
               {Mark::Kind::Leader, {t, longLeg * 0.8}, {1, 0}, Letter(root > 0 ? "t" : "s")}};
    // The middle of a right-angled arc lies about 0.29 of its radius from the corner in x and in
    // y, so the leaders start at 0.3: for t=5 and R=7 at (7.1, 7.1).
    if (root > 0 && toe > 0) {
        f.marks.push_back(
            {Mark::Kind::Leader, {t + root * 0.3, t + root * 0.3}, {1, 1}, Letter("R")});
        f.marks.push_back(
            {Mark::Kind::Leader, {shortLeg - toe * 0.3, t - toe * 0.3}, {1, 1}, Letter("r")});
    }
    return f;
}

// A channel (web at the left) or an I-beam: t at the middle of the outstand,
// the inner faces sloping by `slope`.
Figure ChannelOrBeam(bool channel, double h, double b, double s, double t, double root, double toe,
                     double slope, bool bent) {
    // The thickness is t halfway along the outstand and differs by `change` at its ends. A beam
    // with b=100, s=10, t=10 and slope 0.12 has an outstand of 45 and a change of 2.7: 7.3 at the
    // tip, 12.7 at the web. Without slope both are t.
    const double outstand = channel ? b - s : (b - s) / 2;
    const double change = slope * outstand / 2;
    const double tip = t - change;
    const double inner = t + change;
    const double y = h / 2;
    Figure f;
    if (channel) {
        // FigureOf passes s as the inner radius of a bent channel. With 2s outside, both arcs
        // share a centre, so the wall stays s thick round the bend.
        const double outer = bent ? 2 * s : 0;
        f.path = RoundedOutline({{0, -y, outer},
                                 {b, -y},
                                 {b, -y + tip, toe},
                                 {s, -y + inner, root},
                                 {s, y - inner, root},
                                 {b, y - tip, toe},
                                 {b, y},
                                 {0, y, outer}});
        f.marks = {{Mark::Kind::Left, {0, -y}, {0, y}, Letter("h")},
                   {Mark::Kind::Below, {0, -y}, {b, -y}, Letter("b")},
                   {Mark::Kind::Leader, {s, 0}, {1, 0}, Letter("s")}};
        // The flanges of a bent channel are as thick as its web, which s already names. Elsewhere
        // the leader starts halfway along the outstand, where the thickness is exactly t.
        if (!bent)
            f.marks.push_back({Mark::Kind::Leader, {(s + b) / 2, y - t / 2}, {1, -1}, Letter("t")});
    } else {
        const double x = b / 2;
        const double w = s / 2;
        f.path = RoundedOutline({{-x, -y},
                                 {x, -y},
                                 {x, -y + tip, toe},
                                 {w, -y + inner, root},
                                 {w, y - inner, root},
                                 {x, y - tip, toe},
                                 {x, y},
                                 {-x, y},
                                 {-x, y - tip, toe},
                                 {-w, y - inner, root},
                                 {-w, -y + inner, root},
                                 {-x, -y + tip, toe}});
        f.marks = {{Mark::Kind::Left, {-x, -y}, {-x, y}, Letter("h")},
                   {Mark::Kind::Below, {-x, -y}, {x, -y}, Letter("b")},
                   {Mark::Kind::Leader, {w, 0}, {1, 0}, Letter("s")},
                   {Mark::Kind::Leader, {(w + x) / 2, y - t / 2}, {1, -1}, Letter("t")}};
    }
    // A beam that gives r but no R has it as its root fillet, so its letter here is r too.
    if (root > 0)
        f.marks.push_back({Mark::Kind::Leader,
                           {channel ? s + root * 0.3 : s / 2 + root * 0.3, -y + inner + root * 0.3},
                           {1, 1},
                           Letter(toe > 0 || channel ? "R" : "r")});
    if (toe > 0)
        f.marks.push_back({Mark::Kind::Leader,
                           {channel ? b - toe * 0.3 : b / 2 - toe * 0.3, -y + tip + toe * 0.3},
                           {1, 1},
                           Letter("r")});
    return f;
}

// Centred on the origin, so that Hollow can nest one in another.
QPainterPath RoundedRectangle(double h, double b, double radius) {
    const double x = b / 2;
    const double y = h / 2;
    return RoundedOutline({{-x, -y, radius}, {x, -y, radius}, {x, y, radius}, {-x, y, radius}});
}

Figure Hollow(double h, double b, double t, double radius, bool square) {
    Figure f;
    f.path = RoundedRectangle(h, b, radius);
    // The opening is a second subpath and becomes a hole through the odd-even fill in paintEvent.
    // Its corner radius is the outer one less the wall: R=6 and t=4 leave 2, and a radius no
    // larger than the wall leaves sharp inner corners.
    f.path.addPath(RoundedRectangle(h - 2 * t, b - 2 * t, std::max(radius - t, 0.0)));
    f.marks = {
        {Mark::Kind::Below, {-b / 2, -h / 2}, {b / 2, -h / 2}, Letter(square ? "a" : "b")},
        {Mark::Kind::Leader, {b / 2 - t / 2, 0}, {1, 0}, Letter("t")},
        {Mark::Kind::Leader, {b / 2 - radius * 0.3, h / 2 - radius * 0.3}, {1, 1}, Letter("R")}};
    if (!square)
        f.marks.push_back({Mark::Kind::Left, {-b / 2, -h / 2}, {-b / 2, h / 2}, Letter("h")});
    return f;
}

Figure Round(double d, std::optional<double> wall, const char* letter) {
    Figure f;
    f.path.addEllipse(QPointF(0, 0), d / 2, d / 2);
    if (wall)
        f.path.addEllipse(QPointF(0, 0), d / 2 - *wall, d / 2 - *wall);
    f.marks = {{Mark::Kind::Below, {-d / 2, -d / 2}, {d / 2, -d / 2}, Letter(letter)}};
    if (wall)
        f.marks.push_back({Mark::Kind::Leader, {d / 2 - *wall / 2, 0}, {1, 0}, Letter("t")});
    return f;
}

// A null height omits the line at the left, as for a square bar, whose single letter stands below.
Figure Rectangle(double h, double b, const char* height, const char* width) {
    Figure f;
    f.path = RoundedRectangle(h, b, 0);
    f.marks = {{Mark::Kind::Below, {-b / 2, -h / 2}, {b / 2, -h / 2}, Letter(width)}};
    if (height)
        f.marks.push_back({Mark::Kind::Left, {-b / 2, -h / 2}, {-b / 2, h / 2}, Letter(height)});
    return f;
}

Figure Hexagon(double acrossFlats) {
    Figure f;
    // The distance from the centre to a corner, 18.5 for s=32. The first corner lies on the x
    // axis, so the flats are at top and bottom and s is measured vertically.
    const double corner = acrossFlats / std::sqrt(3.0);
    std::vector<Corner> corners;
    for (int k = 0; k < 6; ++k) {
        const double angle = std::numbers::pi / 3 * k;
        corners.push_back({corner * std::cos(angle), corner * std::sin(angle)});
    }
    f.path = RoundedOutline(corners);
    f.marks = {
        {Mark::Kind::Left, {-corner, -acrossFlats / 2}, {-corner, acrossFlats / 2}, Letter("s")}};
    return f;
}

// The outline the dimensions' letters describe; nothing for letters of no known section.
std::optional<Figure> FigureOf(const Dimensions& d, bool channel, bool sloped) {
    // The letters present decide the section, so the order of the tests matters: larger sets come
    // before the smaller ones they contain. Tested after b, t, R, a hollow section with h, b, t, R
    // would be drawn as an angle; h, b, s must likewise precede b, s.
    const auto h = d("h");
    const auto b = d("b");
    const auto s = d("s");
    const auto t = d("t");
    const auto root = d("R");
    const auto toe = d("r");
    if (d("D") && t)
        return Round(*d("D"), t, "D");
    if (d("B") && b && t)
        return Angle(*d("B"), *b, *t, root.value_or(0), toe.value_or(0), 0, true);
    if (h && b && s && t) {
        // Beams without toe radii name their root fillet r.
        const double rootRadius = root ? *root : toe.value_or(0);
        // Only beside R is r the toe radius; without R it already serves as the fillet and the
        // toes stay sharp.
        const double toeRadius = root ? toe.value_or(0) : 0;
        const double slope = sloped ? (channel ? 0.10 : 0.12) : 0;
        return ChannelOrBeam(channel, *h, *b, *s, *t, rootRadius, toeRadius, slope, false);
    }
    // Without t, s stands for the web, the flanges and the inner bend radius.
    if (h && b && s)
        return ChannelOrBeam(true, *h, *b, *s, *s, *s, 0, 0, true);
    if (h && b && t && root)
        return Hollow(*h, *b, *t, *root, false);
    if (d("a") && t && root)
        return Hollow(*d("a"), *d("a"), *t, *root, true);
    // The bend has radius s inside and 2s outside: s=3 gives arcs of 3 and 6 about the same
    // centre, (6, 6).
    if (b && s)
        return Angle(*b, *b, *s, *s, 0, 2 * *s, false);
    if (b && t && root)
        return Angle(*b, *b, *t, *root, toe.value_or(0), 0, false);
    if (b && t)
        return Rectangle(*t, *b, "t", "b");
    if (d("d"))
        return Round(*d("d"), std::nullopt, "d");
    if (d("a"))
        return Rectangle(*d("a"), *d("a"), nullptr, "a");
    if (s)
        return Hexagon(*s);
    return std::nullopt;
}

} // namespace

SectionDrawing::SectionDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SectionDrawing"));
    // Qt does not clear the background under this attribute, so paintEvent must fill the whole
    // widget, also when there is no figure.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only stores the input and asks for a repaint; paintEvent works the figure out anew each time, so
// no derived state can go stale.
void SectionDrawing::setSection(std::vector<NamedValue> dimensions, bool channel, bool sloped) {
    dimensions_ = std::move(dimensions);
    channel_ = channel;
    sloped_ = sloped;
    update();
}

QSize SectionDrawing::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 16, unit * 16};
}

QSize SectionDrawing::minimumSizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 10, unit * 10};
}

void SectionDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const std::optional<Figure> figure = FigureOf(Dimensions(dimensions_), channel_, sloped_);
    if (!figure)
        return;
    painter.setRenderHint(QPainter::Antialiasing);

    // Room for the dimension lines left and below and for the letters beside the outline.
    const int unit = fontMetrics().height();
    const QRectF room = QRectF(rect()).adjusted(2.5 * unit, 1.5 * unit, -3 * unit, -2.5 * unit);
    const QRectF bounds = figure->path.boundingRect();
    // The tighter direction sets one scale for both axes, which keeps the proportions: 63 by 63 mm
    // in a room of 315 by 400 pixels is drawn at 5 pixels per mm.
    const double scale = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    // mm to pixels, y up, the outline centred in its room.
    QTransform toScreen;
    // A point goes through these calls in reverse: the outline's centre moves to the origin, is
    // scaled and flipped there, then moves to the centre of the room.
    toScreen.translate(room.center().x(), room.center().y());
    toScreen.scale(scale, -scale);
    toScreen.translate(-bounds.center().x(), -bounds.center().y());

    const QPalette& colours = palette();
    painter.setPen(QPen(colours.text().color(), 1.5));
    painter.setBrush(colours.mid());
    // Mapping the path instead of transforming the painter keeps pen widths and letters in pixels.
    QPainterPath shown = toScreen.map(figure->path);
    shown.setFillRule(Qt::OddEvenFill);
    painter.drawPath(shown);

    painter.setPen(QPen(colours.text().color(), 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF drawn = shown.boundingRect();
    const double gap = unit * 1.2;
    for (const Mark& mark : figure->marks) {
        const QPointF from = toScreen.map(mark.from);
        const QPointF to = toScreen.map(mark.to);
        QPointF letterAt;
        if (mark.kind == Mark::Kind::Leader) {
            // A leader's `to` is a direction, so it is used unmapped, with y turned for the
            // screen. Dividing by its length makes leaders along {1, 0} and {1, 1} equally long.
            const QPointF towards(mark.to.x(), -mark.to.y());
            const double length = std::hypot(towards.x(), towards.y());
            const QPointF end = from + towards / length * gap * 1.6;
            painter.drawLine(from, end);
            letterAt = end + towards / length * unit * 0.5;
        } else if (mark.kind == Mark::Kind::Left) {
            const double x = drawn.left() - gap;
            painter.drawLine(QPointF(x, from.y()), QPointF(x, to.y()));
            painter.drawLine(QPointF(x - 3, from.y()), QPointF(drawn.left(), from.y()));
            painter.drawLine(QPointF(x - 3, to.y()), QPointF(drawn.left(), to.y()));
            letterAt = QPointF(x - unit * 0.6, (from.y() + to.y()) / 2);
        } else {
            const double y = drawn.bottom() + gap;
            painter.drawLine(QPointF(from.x(), y), QPointF(to.x(), y));
            painter.drawLine(QPointF(from.x(), drawn.bottom()), QPointF(from.x(), y + 3));
            painter.drawLine(QPointF(to.x(), drawn.bottom()), QPointF(to.x(), y + 3));
            letterAt = QPointF((from.x() + to.x()) / 2, y + unit * 0.6);
        }
        QFont italic = font();
        italic.setItalic(true);
        painter.setFont(italic);
        const QRectF box(letterAt - QPointF(unit, unit / 2.0), QSizeF(2 * unit, unit));
        painter.drawText(box, Qt::AlignCenter, mark.letter);
    }
}

} // namespace tarven
