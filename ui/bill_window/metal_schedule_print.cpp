// The metal schedule drawn page by page with a painter, its columns measured first.
#include "tarven/ui/bill_window/metal_schedule_print.h"

#include "tarven/ui/common/control_text.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>
#include <vector>

namespace tarven {

namespace {

// Draws a metal schedule as a ruled table on a paged device, with the heading on the first page
// and the column captions on each page. PaintMetalSchedule builds a FormPainter, whose constructor
// turns the schedule into rows of text and settles fonts, padding and column widths; paint then
// splits the rows into pages and draws them. Every height follows from the widths, so these must
// be final before any row is measured. The layout pass and the drawing pass share the same height
// functions. A profile or grade stands once for a span of rows, so a row looks at the rows above
// it to learn its span.
constexpr qreal PointSize = 9;
constexpr qreal TitleScale = 1.6;
constexpr int LeadColumns = 4;
// The longest an upright caption runs before it wraps, in lines of text.
constexpr qreal MostUprightLines = 9;
// The lines the common caption over the elements takes at most, however few they are.
constexpr qreal GroupLines = 3;
// The order must match the four lead cells Rows puts first and the order of
// MetalScheduleLeadTitles, as the values index both. Comparisons rely on it too: c < Size picks
// the two columns whose words wrap to share the spare width.
enum LeadColumn { Profile, Grade, Size, Number };

// The texts of one row, column by column, and how it is drawn.
struct PrintedRow {
    std::vector<QString> cells;
    bool bold = false;
    // Points into the schedule's own rows, so the schedule must outlive the printed rows and keep
    // its row vector unchanged.
    const MetalScheduleRow* source = nullptr;
};

// Turns each schedule row into cells in column order: four lead texts, then one text per mass. The
// later code reads cells[c] for every c below columnCount() without a check, so a row needs
// exactly the masses that fill the columns after the lead ones.
std::vector<PrintedRow> Rows(const MetalSchedule& schedule) {
    std::vector<PrintedRow> rows;
    for (const MetalScheduleRow& row : schedule.rows) {
        PrintedRow printed;
        // Everything but a plain item is bold, and the flag also picks the font for measuring,
        // since bold text is wider.
        printed.bold = row.kind != MetalScheduleRow::Kind::Item;
        printed.source = &row;
        printed.cells = {ToQString(row.profile), ToQString(row.grade), ToQString(row.size),
                         QString::number(row.number)};
        for (std::size_t c = 0; c < row.masses.size(); ++c)
            printed.cells.push_back(ToQString(schedule.MassText(row, c)));
        rows.push_back(std::move(printed));
    }
    return rows;
}

class FormPainter {
public:
    // The order matters here: the fonts come first, then the line height and padding taken from
    // them, then the page, because measureColumns uses all of these.
    FormPainter(QPagedPaintDevice& device, const MetalSchedule& schedule)
        : device_(device), schedule_(schedule), rows_(Rows(schedule)) {
        font_ = QGuiApplication::font();
        font_.setPointSizeF(PointSize);
        bold_ = font_;
        bold_.setBold(true);
        // Metrics are taken for the device, not the screen, so that they come out in the units the
        // painter draws in. The bold font sets the line height for plain rows as well.
        const QFontMetricsF metrics(bold_, &device_);
        line_ = metrics.lineSpacing();
        pad_ = metrics.averageCharWidth() * 0.6;
        page_ = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
        measureColumns();
    }

    // Returns false only when the progress callback asks to stop; pages drawn before that stay on
    // the device.
    bool paint(const QString& fileName, const QDate& date, const PrintProgress& progress) {
        QPainter painter(&device_);
        const qreal foot = line_ * 2;
        const qreal bottom = page_.height() - foot;
        // The pages' rows, laid out before drawing so that each foot knows the count.
        std::vector<std::size_t> starts{0};
        // Only the first page gives room to the heading; the pages after it start their count from
        // the header alone.
        qreal y = headingHeight() + headerHeight();
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const qreal h = rowHeight(r, r == starts.back());
            // A page takes at least one row, however tall, because its first row is never moved
            // on. Without the first condition a row taller than the page would open new pages
            // without end of use.
            if (r > starts.back() && y + h > bottom) {
                starts.push_back(r);
                y = headerHeight();
            }
            y += h;
        }
        // The row count closes the list, so page p holds the rows from starts[p] up to but not
        // including starts[p + 1]. With 50 rows and starts of 0, 20, 45 and 50 there are three
        // pages. A schedule with no rows gives 0 and 0, one page with just the heading and the
        // header.
        starts.push_back(rows_.size());
        const std::size_t pages = starts.size() - 1;
        for (std::size_t p = 0; p < pages; ++p) {
            // Asked before the page is begun, with the rows already drawn: 0, 20 and 45 of 50 in
            // the case above.
            if (progress && !progress(starts[p], rows_.size()))
                return false;
            // The painter opens on the first page by itself, so a new page is asked for only from
            // the second on.
            if (p > 0)
                device_.newPage();
            qreal top = 0;
            if (p == 0)
                top = drawHeading(painter, fileName, date);
            top = drawHeader(painter, top);
            for (std::size_t r = starts[p]; r < starts[p + 1]; ++r)
                top = drawRow(painter, r, top, r == starts[p], starts[p + 1]);
            painter.setFont(font_);
            painter.drawText(QRectF(0, bottom, page_.width(), foot),
                             Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("Лист %1 из %2").arg(p + 1).arg(pages));
        }
        return true;
    }

private:
    qreal textWidth(const QString& text, bool bold) const {
        return QFontMetricsF(bold ? bold_ : font_, &device_).horizontalAdvance(text);
    }

    // Numbers and sizes as wide as their widest text; the profile and the
    // grade share what is left, wrapping their words, never below a word.
    void measureColumns() {
        // First the widest text and the widest single word of each column, each in the font its
        // row is drawn in.
        const std::size_t columns = schedule_.columnCount();
        widths_.assign(columns, 0);
        std::vector<qreal> longest(columns, 0), longestWord(columns, 0);
        for (const PrintedRow& row : rows_) {
            for (std::size_t c = 0; c < columns; ++c) {
                longest[c] = std::max(longest[c], textWidth(row.cells[c], row.bold));
                for (const QString& word : row.cells[c].split(u' '))
                    longestWord[c] = std::max(longestWord[c], textWidth(word, row.bold));
            }
        }
        upright_.assign(columns, false);
        qreal uprightWanted = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const qreal number = textWidth(QString::number(c + 1), true);
            qreal caption = number;
            for (const QString& word : captionOf(c).split(u' '))
                caption = std::max(caption, textWidth(word, true));
            // The wrapping columns need only their longest word here, the others their whole text.
            // The column's number in the header must fit in either case.
            const qreal own = std::max(c < Size ? longestWord[c] : longest[c], number);
            // An element's caption wider than its masses stands upright, so
            // that many elements still fit the page.
            upright_[c] = isElement(c) && caption > own;
            if (upright_[c])
                uprightWanted = std::max(uprightWanted, textWidth(captionOf(c), true));
            widths_[c] = (upright_[c] ? own : std::max(own, caption)) + 2 * pad_;
        }
        // The padding added here is the one lines() takes off again when it wraps an upright
        // caption to this length.
        uprightHeight_ = std::min(uprightWanted, line_ * MostUprightLines) + 2 * pad_;
        for (std::size_t c = 0; c < columns; ++c) {
            if (upright_[c])
                widths_[c] = std::max(widths_[c],
                                      lines(captionOf(c), uprightHeight_, true) * line_ + 2 * pad_);
        }
        // The elements together wide enough for their common caption in a few lines.
        const auto first = widths_.begin() + LeadColumns;
        // The last column is the total, so it stays out of the elements' range.
        const auto last = widths_.end() - 1;
        const qreal elements = std::accumulate(first, last, qreal{0});
        const qreal least =
            textWidth(ToQString(MetalScheduleElementsTitle), true) / GroupLines + 2 * pad_;
        // The shortfall is shared evenly: three elements of 40 each against a least width of 150
        // get 10 more apiece. With no elements the loop has no turns, so the division by their
        // count is never reached.
        if (elements < least) {
            for (auto width = first; width != last; ++width)
                *width += (least - elements) / static_cast<qreal>(last - first);
        }
        // The profile and the grade divide what the other columns leave, in proportion to their
        // full texts. With room for 300 and wishes of 300 and 100 they are offered 225 and 75.
        // Neither takes more than its wish nor falls below the width set above for its words and
        // caption.
        const qreal fixed = std::accumulate(widths_.begin() + Size, widths_.end(), qreal{0});
        const qreal room = page_.width() - fixed;
        const qreal wanted = longest[Profile] + longest[Grade] + 4 * pad_;
        for (const int c : {Profile, Grade}) {
            const qreal share = room * (longest[c] + 2 * pad_) / wanted;
            widths_[c] = std::max(widths_[c], std::min(share, longest[c] + 2 * pad_));
        }
        // What is left goes to the profile, so that the form spans the page.
        const qreal used = std::accumulate(widths_.begin(), widths_.end(), qreal{0});
        if (used < page_.width())
            widths_[Profile] += page_.width() - used;
    }

    // With seven columns, 4 and 5 are elements and 6 is the total. Adding one to the column
    // instead of taking one from the count keeps the unsigned comparison from wrapping round.
    bool isElement(std::size_t column) const {
        return column >= LeadColumns && column + 1 < schedule_.columnCount();
    }

    QString captionOf(std::size_t column) const {
        if (column < LeadColumns)
            return ToQString(MetalScheduleLeadTitles[column]);
        if (column + 1 == schedule_.columnCount())
            return ToQString(MetalScheduleTotalTitle);
        return ToQString(schedule_.elements[column - LeadColumns]);
    }

    // The sum of the widths before the column, so it also gives the right edge of the column
    // before it.
    qreal left(std::size_t column) const {
        return std::accumulate(widths_.begin(), widths_.begin() + static_cast<long>(column),
                               qreal{0});
    }

    // The width is that of the whole cell, padding included. The box is given a practically
    // endless height so that only the width limits the text, and the quotient is rounded to the
    // nearest line: a box 2.9 line spacings high counts as 3. An empty text still counts as one
    // line.
    int lines(const QString& text, qreal width, bool bold) const {
        if (text.isEmpty())
            return 1;
        const QFontMetricsF metrics(bold ? bold_ : font_, &device_);
        const QRectF box =
            metrics.boundingRect(QRectF(0, 0, width - 2 * pad_, 1e9), Qt::TextWordWrap, text);
        return std::max(1, static_cast<int>(box.height() / metrics.lineSpacing() + 0.5));
    }

    // A row's own height; the first row of a page also holds the profile
    // written again when its span began on the page before.
    qreal rowHeight(std::size_t r, bool firstOnPage) const {
        const PrintedRow& row = rows_[r];
        int most = lines(row.cells[Size], widths_[Size], row.bold);
        most = std::max(most, lines(row.cells[Grade], widths_[Grade], row.bold));
        QString profile = row.cells[Profile];
        if (firstOnPage && profile.isEmpty())
            profile = spanText(r, Profile);
        if (!profile.isEmpty()) {
            // The span's other rows give their height to the profile's text.
            const std::size_t span = std::max<std::size_t>(1, row.source->profileSpan);
            const int needed = lines(profile, widths_[Profile], row.bold);
            most = std::max(most, needed - static_cast<int>(span) + 1);
        }
        return most * line_ + pad_;
    }

    // The text of the span a row lies in, for the profile or grade column.
    QString spanText(std::size_t r, int column) const {
        // Walks up to the nearest row that opens a span, r included, and checks that the span
        // reaches r. A span of 3 opened at row 4 covers row 6, since 4 + 3 > 6, but not row 7,
        // which gets an empty text. The test before the decrement lets the unsigned index stop
        // after row 0.
        for (std::size_t up = r + 1; up-- > 0;) {
            const MetalScheduleRow& row = *rows_[up].source;
            const std::size_t span = column == Profile ? row.profileSpan : row.gradeSpan;
            if (span > 0)
                return up + span > r ? rows_[up].cells[static_cast<std::size_t>(column)]
                                     : QString();
        }
        return {};
    }

    // Whether the span of the column goes on below row r.
    bool spanGoesOn(std::size_t r, int column) const {
        for (std::size_t up = r + 1; up-- > 0;) {
            const MetalScheduleRow& row = *rows_[up].source;
            const std::size_t span = column == Profile ? row.profileSpan : row.gradeSpan;
            // For the same span of 3 from row 4, row 5 goes on, as 7 > 6, and row 6 does not, as 7
            // > 7 fails.
            if (span > 0)
                return up + span > r + 1;
        }
        return false;
    }

    // The title takes 1.6 lines, and of the two lines below it 0.4 is a gap, 1 the file and date,
    // and 0.6 the space before the table.
    qreal headingHeight() const { return line_ * TitleScale + line_ * 2; }

    qreal drawHeading(QPainter& painter, const QString& fileName, const QDate& date) {
        QFont title = bold_;
        title.setPointSizeF(PointSize * TitleScale);
        painter.setFont(title);
        painter.drawText(QRectF(0, 0, page_.width(), line_ * TitleScale), Qt::AlignHCenter,
                         QStringLiteral("Спецификация металлопроката"));
        painter.setFont(font_);
        QString line = QStringLiteral("Дата: ") + date.toString(QStringLiteral("dd.MM.yyyy"));
        if (!fileName.isEmpty())
            line = QStringLiteral("Файл: ") + fileName + QStringLiteral("        ") + line;
        painter.drawText(QRectF(0, line_ * TitleScale + line_ * 0.4, page_.width(), line_),
                         Qt::AlignLeft, line);
        return headingHeight();
    }

    // Two rows of captions and the row of the columns' numbers.
    qreal captionHeight() const {
        int most = 1;
        for (std::size_t c = 0; c < schedule_.columnCount(); ++c) {
            // Upright captions wrap along the cell's height, so counting their lines by width
            // would make the header far too tall.
            if (!upright_[c])
                most = std::max(most, lines(captionOf(c), widths_[c], true));
        }
        const bool anyUpright = std::ranges::find(upright_, true) != upright_.end();
        return std::max(most * line_ + pad_, anyUpright ? uprightHeight_ : qreal{0});
    }
    // The common caption over the elements, in as many lines as their width gives it.
    qreal groupHeight() const {
        const qreal elements = left(schedule_.columnCount() - 1) - left(LeadColumns);
        return std::max(2, lines(ToQString(MetalScheduleElementsTitle), elements, true)) * line_ +
               pad_;
    }
    // Must equal the distance drawHeader moves down, because paint lays the pages out by this sum
    // before anything is drawn.
    qreal headerHeight() const { return groupHeight() + captionHeight() + line_ + pad_; }

    qreal drawHeader(QPainter& painter, qreal top) {
        painter.setFont(bold_);
        // A width of 0 is Qt's cosmetic pen, one device pixel at any scale. The rows are ruled
        // with it too, as drawRow changes only the font.
        painter.setPen(QPen(Qt::black, 0));
        const std::size_t columns = schedule_.columnCount();
        const qreal group = groupHeight();
        const qreal captions = captionHeight();
        const qreal numbers = top + group + captions;
        for (std::size_t c = 0; c < columns; ++c) {
            // Elements start below the common caption; the lead columns and the total stand over
            // both rows.
            const bool element = c >= LeadColumns && c + 1 < columns;
            const QRectF cell(left(c), element ? top + group : top, widths_[c],
                              element ? captions : group + captions);
            if (upright_[c])
                drawUpright(painter, cell, captionOf(c));
            else
                drawText(painter, cell, captionOf(c), Qt::AlignCenter | Qt::TextWordWrap);
            painter.drawRect(cell);
            const QRectF number(left(c), numbers, widths_[c], line_ + pad_);
            drawText(painter, number, QString::number(c + 1), Qt::AlignCenter);
            painter.drawRect(number);
        }
        const QRectF over(left(LeadColumns), top, left(columns - 1) - left(LeadColumns), group);
        drawText(painter, over, ToQString(MetalScheduleElementsTitle),
                 Qt::AlignCenter | Qt::TextWordWrap);
        painter.drawRect(over);
        return numbers + line_ + pad_;
    }

    void drawText(QPainter& painter, const QRectF& cell, const QString& text, int flags) {
        painter.drawText(cell.adjusted(pad_, pad_ / 2, -pad_, -pad_ / 2), flags, text);
    }

    // Read from the bottom up, as a drawing's narrow captions are.
    void drawUpright(QPainter& painter, const QRectF& cell, const QString& text) {
        painter.save();
        // After the move and the turn the x axis runs up the cell and the y axis across it to the
        // right, which is why the rectangle below swaps the cell's height and width.
        painter.translate(cell.bottomLeft());
        painter.rotate(-90);
        painter.drawText(QRectF(pad_, pad_ / 2, cell.height() - 2 * pad_, cell.width() - pad_),
                         Qt::AlignCenter | Qt::TextWordWrap, text);
        painter.restore();
    }

    qreal drawRow(QPainter& painter, std::size_t r, qreal top, bool firstOnPage,
                  std::size_t pageEnd) {
        const PrintedRow& row = rows_[r];
        const qreal height = rowHeight(r, firstOnPage);
        painter.setFont(row.bold ? bold_ : font_);
        for (std::size_t c = 0; c < schedule_.columnCount(); ++c) {
            const QRectF cell(left(c), top, widths_[c], height);
            QString text = row.cells[c];
            const bool spanned = c == Profile || c == Grade;
            // A span cut by the page break has its text in a row of an earlier page, so the first
            // row here writes it again.
            if (spanned && text.isEmpty() && firstOnPage)
                text = spanText(r, static_cast<int>(c));
            const int flags =
                Qt::AlignVCenter | (c < Number ? Qt::AlignLeft | Qt::TextWordWrap
                                               : (c == Number ? Qt::AlignHCenter : Qt::AlignRight));
            // Spanned cells are ruled line by line, since a full rectangle in each row would cut
            // through the span's text.
            if (spanned) {
                // Drawn over the rows the span has on this page.
                qreal spanHeight = height;
                // For a span of 4 from row 8 on a page ending before row 10, row 9 is added and
                // the sum stops there. Rows 10 and 11 are covered by the text repeated on the next
                // page.
                for (std::size_t below = r;
                     spanGoesOn(below, static_cast<int>(c)) && below + 1 < pageEnd; ++below)
                    spanHeight += rowHeight(below + 1, false);
                if (!text.isEmpty())
                    drawText(painter, QRectF(cell.left(), top, cell.width(), spanHeight), text,
                             Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap);
                painter.drawLine(cell.topLeft(), cell.bottomLeft());
                painter.drawLine(cell.topRight(), cell.bottomRight());
                if (!text.isEmpty())
                    painter.drawLine(cell.topLeft(), cell.topRight());
                // The span is closed at its last row or at the foot of the page, whichever comes
                // first.
                if (!spanGoesOn(r, static_cast<int>(c)) || r + 1 == pageEnd)
                    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                continue;
            }
            drawText(painter, cell, text, flags);
            painter.drawRect(cell);
        }
        return top + height;
    }

    QPagedPaintDevice& device_;
    const MetalSchedule& schedule_;
    // Filled before any measuring; its source pointers lead back into schedule_.
    std::vector<PrintedRow> rows_;
    QFont font_;
    QFont bold_;
    qreal line_ = 0;
    qreal pad_ = 0;
    QRect page_;
    // Full column widths with padding on both sides, in device units.
    std::vector<qreal> widths_;
    std::vector<bool> upright_; // the columns whose caption stands upright
    qreal uprightHeight_ = 0;   // the room of an upright caption, along its lines
};

} // namespace

// The painter object lives only for this call, so the references it holds to the device and the
// schedule need to last no longer.
bool PaintMetalSchedule(QPagedPaintDevice& device, const MetalSchedule& schedule,
                        const QString& fileName, const QDate& date, const PrintProgress& progress) {
    return FormPainter(device, schedule).paint(fileName, date, progress);
}

} // namespace tarven
