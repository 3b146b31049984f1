// The table measured once on the device, split into pages by the measured
// heights, then each page drawn cell by cell.
#include "tarven/ui/bill_window/table_print.h"

#include "tarven/ui/bill_window/table_borders.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>
#include <vector>

namespace tarven {

namespace {

constexpr qreal PointSize = 9;
constexpr qreal TitleScale = 1.6;
// Around the text of a cell, and the lines between cells, in points.
constexpr qreal PaddingPoints = 2.25;
constexpr qreal BorderPoints = 0.5;
constexpr int WrapFlags = Qt::TextWordWrap | Qt::AlignTop;

struct Cell {
    QString text;
    qreal advance = 0; // the text's width on one line
    bool toTheEnd = false;
    bool atTheRight = false;
};

struct Row {
    std::vector<Cell> cells;
    bool bold = false;
    qreal height = 0;
};

// The list's text at its printed size; bold for the header and the totals.
QFont PrintedFont(bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(PointSize);
    if (bold)
        font.setBold(true);
    return font;
}

// Everything the pages are drawn from, measured on the device.
class Layout {
public:
    // Measures the rows; stopped() where the progress stopped it.
    Layout(QPagedPaintDevice& device, const PrintedTable& table, const PrintProgress& progress);

    bool stopped() const { return stopped_; }
    // A row measured is a step, a row drawn DrawSteps.
    std::size_t steps() const { return rows_.size() * (2 + DrawSteps); }
    std::size_t stepsBefore(int page) const {
        return rows_.size() * 2 + pageStarts_[static_cast<std::size_t>(page)] * DrawSteps;
    }
    // Drawing a row takes some four times as long as reading and measuring it.
    static constexpr std::size_t DrawSteps = 8;

    int pageCount() const { return static_cast<int>(pageStarts_.size()); }
    void paintPage(QPainter& painter, int page) const;

private:
    qreal pixels(qreal points) const { return points * device_.logicalDpiY() / 72.0; }
    const QFont& font(bool bold) const { return bold ? bold_ : base_; }
    Row readRow(const QAbstractItemModel& model, int r);
    // The text's width on one line; a list repeats its texts, each measured once.
    qreal advance(const QString& text, bool bold);
    void measureColumns();
    void measureRow(Row& row) const;
    void splitPages();
    qreal left(int column) const {
        return std::accumulate(widths_.begin(), widths_.begin() + column, 0.0);
    }
    qreal cellWidth(const Row& row, int column) const;
    void paintRow(QPainter& painter, const Row& row, qreal top, TableBorders& borders,
                  QList<QLineF>& lines) const;

    QPagedPaintDevice& device_;
    const PrintedTable& table_;
    QRectF page_;
    QFont base_;
    QFont bold_;
    qreal padding_ = 0;
    qreal footHeight_ = 0;
    qreal titleHeight_ = 0;
    qreal headingHeight_ = 0;
    int columns_ = 0;
    std::vector<bool> numbers_;
    Row header_;
    std::vector<Row> rows_;
    std::vector<qreal> widths_;
    std::vector<qreal> borderPlaces_;     // the left of each column, and the right of the last
    std::vector<std::size_t> pageStarts_; // the first row of each page
    QFontMetricsF baseMetrics_;
    QFontMetricsF boldMetrics_;
    QHash<QString, qreal> advances_[2];
    bool stopped_ = false;
};

Layout::Layout(QPagedPaintDevice& device, const PrintedTable& table, const PrintProgress& progress)
    : device_(device), table_(table),
      page_(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size()),
      base_(PrintedFont(false)), bold_(PrintedFont(true)), baseMetrics_(base_, &device),
      boldMetrics_(bold_, &device) {
    padding_ = pixels(PaddingPoints);
    const QFontMetricsF& metrics = baseMetrics_;
    footHeight_ = metrics.height() * 2;
    QFont title = font(true);
    title.setPointSizeF(PointSize * TitleScale);
    titleHeight_ = QFontMetricsF(title, &device_).lineSpacing() * 1.3;
    headingHeight_ = titleHeight_ + metrics.lineSpacing() * 2;

    const QAbstractItemModel& model = *table_.model;
    columns_ = model.columnCount();
    header_.bold = true;
    for (int c = 0; c < columns_; ++c) {
        header_.cells.push_back({model.headerData(c, Qt::Horizontal).toString(), 0, false, false});
        const auto alignment =
            model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        numbers_.push_back(alignment.testFlag(Qt::AlignRight));
    }
    const auto count = static_cast<std::size_t>(model.rowCount());
    const std::size_t steps = count * (2 + DrawSteps);
    rows_.reserve(count);
    for (int r = 0; r < model.rowCount(); ++r) {
        if (progress && !progress(rows_.size(), steps)) {
            stopped_ = true;
            return;
        }
        rows_.push_back(readRow(model, r));
    }
    measureColumns();
    for (int c = 0; c <= columns_; ++c)
        borderPlaces_.push_back(left(c));
    measureRow(header_);
    for (std::size_t r = 0; r < count; ++r) {
        if (progress && !progress(count + r, steps)) {
            stopped_ = true;
            return;
        }
        measureRow(rows_[r]);
    }
    splitPages();
}

qreal Layout::advance(const QString& text, bool bold) {
    QHash<QString, qreal>& known = advances_[bold ? 1 : 0];
    const auto found = known.constFind(text);
    if (found != known.constEnd())
        return *found;
    const qreal width = (bold ? boldMetrics_ : baseMetrics_).horizontalAdvance(text);
    known.insert(text, width);
    return width;
}

Row Layout::readRow(const QAbstractItemModel& model, int r) {
    Row row;
    row.bold = model.index(r, 0).data(print_role::Bold).toBool();
    row.cells.resize(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c) {
        const QModelIndex index = model.index(r, c);
        Cell& cell = row.cells[static_cast<std::size_t>(c)];
        cell.text = index.data().toString();
        cell.toTheEnd = index.data(print_role::ToTheEnd).toBool();
        cell.atTheRight = index.data(print_role::AtTheRight).toBool();
        if (!cell.text.isEmpty())
            cell.advance = advance(cell.text, row.bold);
    }
    return row;
}

// The widest word of a text, which its column must hold.
qreal WidestWord(const QString& text, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QStringView word : QStringView(text).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word.toString()));
    return widest;
}

// A number column is as wide as its widest text and its title's widest
// word; the text columns share what is left in proportion to their widest
// texts, each at least its title's widest word.
void Layout::measureColumns() {
    const QFontMetricsF& bold = boldMetrics_;
    const auto count = static_cast<std::size_t>(columns_);
    std::vector<qreal> least(count);
    std::vector<qreal> widest(count);
    for (std::size_t c = 0; c < count; ++c)
        least[c] = WidestWord(header_.cells[c].text, bold) + 2 * padding_;
    for (const Row& row : rows_) {
        for (std::size_t c = 0; c < count; ++c) {
            if (!row.cells[c].toTheEnd)
                widest[c] = std::max(widest[c], row.cells[c].advance + 2 * padding_);
        }
    }
    widths_.assign(count, 0);
    qreal left = page_.width();
    qreal wanted = 0;
    for (std::size_t c = 0; c < count; ++c) {
        widths_[c] = numbers_[c] ? std::max(least[c], widest[c]) : least[c];
        left -= widths_[c];
        if (!numbers_[c])
            wanted += std::max(0.0, widest[c] - least[c]);
    }
    if (left < 0) {
        // Too little room: every column in proportion, and text may wrap.
        const qreal scale = page_.width() / (page_.width() - left);
        for (qreal& width : widths_)
            width *= scale;
        return;
    }
    const qreal share = wanted > 0 ? std::min(1.0, left / wanted) : 0.0;
    for (std::size_t c = 0; c < count; ++c) {
        if (!numbers_[c]) {
            const qreal more = std::max(0.0, widest[c] - least[c]) * share;
            widths_[c] += more;
            left -= more;
        }
    }
    // What is left beyond every text's width goes to the text columns, in
    // proportion to their widths.
    qreal textWidth = 0;
    for (std::size_t c = 0; c < count; ++c)
        textWidth += numbers_[c] ? 0 : widths_[c];
    const qreal rest = left;
    for (std::size_t c = 0; c < count; ++c) {
        if (!numbers_[c])
            widths_[c] += rest * widths_[c] / textWidth;
    }
    if (textWidth == 0)
        widths_.back() += rest;
}

qreal Layout::cellWidth(const Row& row, int column) const {
    if (row.cells[static_cast<std::size_t>(column)].toTheEnd)
        return std::accumulate(widths_.begin() + column, widths_.end(), 0.0);
    return widths_[static_cast<std::size_t>(column)];
}

// A row is as high as its highest cell, its text wrapped in the cell's width.
void Layout::measureRow(Row& row) const {
    const QFontMetricsF& metrics = row.bold ? boldMetrics_ : baseMetrics_;
    qreal text = metrics.height();
    for (int c = 0; c < columns_; ++c) {
        const Cell& cell = row.cells[static_cast<std::size_t>(c)];
        const qreal room = cellWidth(row, c) - 2 * padding_;
        if (cell.text.isEmpty() || (cell.advance > 0 && cell.advance <= room))
            continue;
        text = std::max(
            text, metrics.boundingRect(QRectF(0, 0, room, 1e9), WrapFlags, cell.text).height());
    }
    row.height = text + 2 * padding_;
}

// As many rows a page as its height holds below the header row (and, on
// the first page, the heading); at least one, so that every page moves on.
void Layout::splitPages() {
    const qreal body = page_.height() - footHeight_;
    qreal used = headingHeight_ + header_.height;
    pageStarts_.push_back(0);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (r != pageStarts_.back() && used + rows_[r].height > body) {
            pageStarts_.push_back(r);
            used = header_.height;
        }
        used += rows_[r].height;
    }
}

// The row's texts, and its cells' borders added to those drawn at the end of the page.
void Layout::paintRow(QPainter& painter, const Row& row, qreal top, TableBorders& borders,
                      QList<QLineF>& lines) const {
    if (painter.font() != font(row.bold))
        painter.setFont(font(row.bold));
    qreal x = 0;
    auto span = static_cast<std::size_t>(columns_);
    for (int c = 0; c < columns_; ++c) {
        const Cell& cell = row.cells[static_cast<std::size_t>(c)];
        const qreal width = cellWidth(row, c);
        if (!cell.text.isEmpty()) {
            const bool header = &row == &header_;
            const Qt::Alignment alignment =
                header ? Qt::AlignHCenter
                       : (numbers_[static_cast<std::size_t>(c)] || cell.atTheRight ? Qt::AlignRight
                                                                                   : Qt::AlignLeft);
            // A text that fits on one line is drawn without the search for breaks.
            const qreal room = width - 2 * padding_;
            const bool oneLine = cell.advance > 0 && cell.advance <= room;
            painter.drawText(QRectF(x + padding_, top + padding_, room, row.height - 2 * padding_),
                             (oneLine ? Qt::AlignTop : WrapFlags) | alignment, cell.text);
        }
        x += width;
        if (cell.toTheEnd) {
            span = static_cast<std::size_t>(c);
            break;
        }
    }
    borders.addRow(span, top, lines);
    lines.append(QLineF(0, top + row.height, page_.width(), top + row.height));
}

void Layout::paintPage(QPainter& painter, int page) const {
    qreal top = 0;
    if (page == 0) {
        QFont title = font(true);
        title.setPointSizeF(PointSize * TitleScale);
        painter.setFont(title);
        painter.drawText(QRectF(0, 0, page_.width(), titleHeight_), Qt::AlignHCenter | Qt::AlignTop,
                         table_.title);
        painter.setFont(font(false));
        painter.drawText(QRectF(0, titleHeight_, page_.width(), headingHeight_ - titleHeight_),
                         Qt::AlignLeft | Qt::AlignTop, table_.heading);
        top = headingHeight_;
    }
    QList<QLineF> lines{QLineF(0, top, page_.width(), top)};
    TableBorders borders(borderPlaces_);
    paintRow(painter, header_, top, borders, lines);
    top += header_.height;
    const auto pageIndex = static_cast<std::size_t>(page);
    const std::size_t end =
        pageIndex + 1 < pageStarts_.size() ? pageStarts_[pageIndex + 1] : rows_.size();
    for (std::size_t r = pageStarts_[pageIndex]; r < end; ++r) {
        paintRow(painter, rows_[r], top, borders, lines);
        top += rows_[r].height;
    }
    borders.closeAll(top, lines);
    painter.setPen(QPen(Qt::black, pixels(BorderPoints)));
    painter.drawLines(lines);
    painter.setFont(font(false));
    painter.drawText(QRectF(0, page_.height() - footHeight_, page_.width(), footHeight_),
                     Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pageCount()));
}

} // namespace

bool PaintTable(QPagedPaintDevice& device, const PrintedTable& table,
                const PrintProgress& progress) {
    const Layout layout(device, table, progress);
    if (layout.stopped())
        return false;
    QPainter painter(&device);
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (progress && !progress(layout.stepsBefore(page), layout.steps()))
            return false;
        if (page > 0)
            device.newPage();
        layout.paintPage(painter, page);
    }
    return true;
}

} // namespace tarven
