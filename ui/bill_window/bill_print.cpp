// The printed list: a QTextDocument of one table a page, each with the header row, and the
// page number at the foot.
//
// One table of the whole list would repeat its header by itself, but Qt lays
// out and draws a table in time that grows with the square of its rows: a
// list of 10,000 items took minutes. Page-sized tables take a second or so.
#include "tarven/ui/bill_window/bill_print.h"

#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_window/bill_totals_view.h"
#include "tarven/ui/common/control_text.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <vector>

namespace tarven {

namespace {

// The printed table's columns.
namespace col {
enum : int {
    Number,
    Name, // the group's product and standard, the item's size
    Grade,
    Dimensions,
    UnitMass,
    Count,
    ElementMass,
    TotalMass,
    Price,
    Cost,
    Total // their number
};
} // namespace col

struct ColumnSpec {
    const char* title;
    double percent;
    bool number;
};

constexpr std::array<ColumnSpec, col::Total> Columns{{
    {"№", 5, true}, // up to five digits on one line
    {"Наименование профиля, размер", 23, false},
    {"Марка стали", 8, false},
    {"Длина, размеры листа, площадь", 13, true},
    {"Масса 1 м (1 м²), кг", 8, true},
    {"Кол-во, шт", 6, true},
    {"Масса элемента, кг", 9, true},
    {"Общая масса, кг", 10, true},
    {"Цена, руб./т", 8, true},
    {"Стоимость, руб.", 10, true},
}};

constexpr qreal PointSize = 9;
constexpr qreal CellPadding = 3;

// One row of the printed list, as it is printed.
struct SpecRow {
    std::array<QString, col::Total> cells;
    bool bold = false;
    bool across = false; // one text from the name to the end: a group or part line
};

QString ItemText(const BillItem& item, BillColumn column) {
    return ToQString(item.Text(column));
}

// The length, the sheet's sides or the area, with the unit.
QString DimensionsText(const BillItem& item) {
    switch (item.family()) {
    case Family::FlatSheet:
    case Family::CheckeredSheet:
        return ItemText(item, BillColumn::SheetWidth) + QStringLiteral(" × ") +
               ItemText(item, BillColumn::SheetLength) + QStringLiteral(" мм");
    case Family::ProfiledSheet:
        return ItemText(item, BillColumn::Area) + QStringLiteral(" м²");
    case Family::ByDimensions:
        // A sheet by its dimensions has them all in its size.
        if (item.Text(BillColumn::Length).empty())
            return {};
        break;
    case Family::Section:
    case Family::Bar:
        break;
    }
    return ItemText(item, BillColumn::Length) + QStringLiteral(" м");
}

// A flat sheet's size is its thickness.
QString SizeText(const BillItem& item) {
    const QString size = ItemText(item, BillColumn::Size);
    return item.family() == Family::FlatSheet ? size + QStringLiteral(" мм") : size;
}

SpecRow LineRow(const QString& text) {
    SpecRow row{{}, true, true};
    row.cells[col::Name] = text;
    return row;
}

SpecRow SumRow(const QString& label, const MassSum& sum) {
    SpecRow row{{}, true, false};
    row.cells[col::Name] =
        label + QStringLiteral(": ") + ToQString(sum.TonnesText()) + QStringLiteral(" т");
    row.cells[col::TotalMass] = ToQString(sum.KilogramsText());
    row.cells[col::Cost] = ToQString(sum.CostText());
    return row;
}

std::vector<SpecRow> SpecificationRows(const Bill& bill) {
    const BillTotals& totals = bill.totals();
    std::vector<SpecRow> rows;
    for (const TotalGroup& group : totals.byProduct) {
        rows.push_back(LineRow(ToQString(group.name)));
        for (const std::size_t at : group.rows) {
            const BillItem& item = bill[at];
            SpecRow row;
            row.cells[col::Number] = QString::number(at + 1);
            row.cells[col::Name] = SizeText(item);
            row.cells[col::Grade] = ItemText(item, BillColumn::SteelGrade);
            row.cells[col::Dimensions] = DimensionsText(item);
            row.cells[col::UnitMass] = ItemText(item, BillColumn::UnitMass);
            row.cells[col::Count] = ItemText(item, BillColumn::Count);
            row.cells[col::ElementMass] = ItemText(item, BillColumn::ElementMass);
            row.cells[col::TotalMass] = ItemText(item, BillColumn::TotalMass);
            row.cells[col::Price] = ItemText(item, BillColumn::Price);
            row.cells[col::Cost] = ItemText(item, BillColumn::Cost);
            rows.push_back(std::move(row));
        }
        rows.push_back(SumRow(QStringLiteral("Итого"), group.sum));
    }
    rows.push_back(SumRow(QStringLiteral("Всего"), totals.all));
    rows.push_back(LineRow(QStringLiteral("В том числе по маркам стали")));
    for (const TotalGroup& grade : totals.bySteelGrade)
        rows.push_back(SumRow(ToQString(grade.name), grade.sum));
    return rows;
}

void SetUp(QTextDocument& document, QPagedPaintDevice& device) {
    document.documentLayout()->setPaintDevice(&device);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(PointSize);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
}

void AddHeading(QTextCursor& cursor, const QString& fileName, const QDate& date) {
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(6);
    QTextCharFormat title;
    title.setFontPointSize(PointSize * 1.6);
    title.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(centred);
    cursor.insertText(QStringLiteral("Ведомость металлопроката"), title);

    QTextBlockFormat left;
    left.setBottomMargin(6);
    cursor.insertBlock(left, QTextCharFormat());
    QString heading = QStringLiteral("Дата: ") + date.toString(QStringLiteral("dd.MM.yyyy"));
    if (!fileName.isEmpty())
        heading = QStringLiteral("Файл: ") + fileName + QStringLiteral("        ") + heading;
    cursor.insertText(heading);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void PutCell(QTextTable& table, int row, int column, const QString& text, bool bold,
             Qt::Alignment alignment) {
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    QTextCharFormat chars;
    if (bold)
        chars.setFontWeight(QFont::Bold);
    cursor.insertText(text, chars);
}

// The header row and rows [first, last) as a table at the cursor, on a page
// of its own unless it is the first; the cursor ends after it.
QTextTable* AddTable(QTextCursor& cursor, const std::vector<SpecRow>& rows, std::size_t first,
                     std::size_t last, bool newPage) {
    QTextTableFormat format;
    format.setHeaderRowCount(1); // should a table outgrow its page after all
    format.setBorder(0.5);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(false);
    format.setCellPadding(CellPadding);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    if (newPage)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QList<QTextLength> widths;
    for (const ColumnSpec& column : Columns)
        widths.append(QTextLength(QTextLength::PercentageLength, column.percent));
    format.setColumnWidthConstraints(widths);
    QTextTable* table = cursor.insertTable(static_cast<int>(last - first) + 1, col::Total, format);

    for (int column = 0; column < col::Total; ++column)
        PutCell(*table, 0, column,
                QString::fromUtf8(Columns[static_cast<std::size_t>(column)].title), true,
                Qt::AlignHCenter);
    for (std::size_t r = first; r < last; ++r) {
        const SpecRow& row = rows[r];
        const int at = static_cast<int>(r - first) + 1;
        if (row.across)
            table->mergeCells(at, col::Name, 1, col::Total - col::Name);
        for (int column = 0; column < col::Total; ++column) {
            const QString& text = row.cells[static_cast<std::size_t>(column)];
            if (!text.isEmpty())
                PutCell(*table, at, column, text, row.bold,
                        Columns[static_cast<std::size_t>(column)].number ? Qt::AlignRight
                                                                         : Qt::AlignLeft);
        }
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return table;
}

// The heights the layout gives the parts of a page, from a table of the
// header alone and one with a row of one line.
struct PageMetrics {
    qreal heading;  // the title and the line of file and date, on the first page
    qreal header;   // a table of the header row alone
    qreal row;      // what a row of one line adds to it
    qreal trailing; // the empty line after every table
    qreal lineSpacing;
};

PageMetrics Measure(QPagedPaintDevice& device, const std::vector<SpecRow>& rows,
                    const QString& fileName, const QDate& date, qreal width) {
    QTextDocument probe;
    QTextCursor cursor(&probe);
    AddHeading(cursor, fileName, date);
    QTextTable* header = AddTable(cursor, rows, 0, 0, false);
    QTextTable* withRow = AddTable(cursor, rows, rows.size() - 1, rows.size(), false);
    SetUp(probe, device);
    probe.setTextWidth(width);
    const QAbstractTextDocumentLayout* layout = probe.documentLayout();
    const QRectF alone = layout->frameBoundingRect(header);
    return {alone.top(), alone.height(),
            layout->frameBoundingRect(withRow).height() - alone.height(),
            layout->blockBoundingRect(cursor.block()).height(),
            QFontMetricsF(probe.defaultFont(), &device).lineSpacing()};
}

// The lines of the row's highest cell, its texts wrapped in their columns' widths.
int LineCount(const SpecRow& row, const QFont& font, QPagedPaintDevice& device, qreal width) {
    QFont face = font;
    face.setBold(row.bold);
    const QFontMetricsF metrics(face, &device);
    // The layout takes the padding and the borders in pixels of the screen.
    const qreal padding = (CellPadding + 1) * device.logicalDpiX() / 96.0;
    int lines = 1;
    for (int column = 0; column < col::Total; ++column) {
        const QString& text = row.cells[static_cast<std::size_t>(column)];
        if (text.isEmpty())
            continue;
        qreal percent = Columns[static_cast<std::size_t>(column)].percent;
        if (row.across && column == col::Name)
            percent = 100 - Columns[col::Number].percent;
        const qreal room = width * percent / 100 - 2 * padding;
        const QRectF box =
            metrics.boundingRect(QRectF(0, 0, room, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text);
        lines = std::max(lines, static_cast<int>(box.height() / metrics.lineSpacing() + 0.5));
    }
    return lines;
}

// The rows of each page, first to last: as many as the height holds, by the
// measured heights; at least one, so that every page
// moves on. Should a table be longer after all, the layout carries it on to
// the next page with the header again.
std::vector<std::size_t> PageBreaks(QPagedPaintDevice& device, const std::vector<SpecRow>& rows,
                                    const QString& fileName, const QDate& date, qreal width,
                                    qreal height) {
    const PageMetrics metrics = Measure(device, rows, fileName, date, width);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(PointSize);
    const qreal room = height - metrics.trailing;
    std::vector<std::size_t> breaks; // the first row of each page but the first
    qreal used = metrics.heading + metrics.header;
    bool pageHasRows = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const qreal row =
            metrics.row + (LineCount(rows[r], font, device, width) - 1) * metrics.lineSpacing;
        if (pageHasRows && used + row > room) {
            breaks.push_back(r);
            used = metrics.header;
        }
        used += row;
        pageHasRows = true;
    }
    return breaks;
}

} // namespace

QPageLayout BillPageLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 10, 10, 10),
            QPageLayout::Millimeter};
}

void PaintBill(QPagedPaintDevice& device, const Bill& bill, const QString& fileName,
               const QDate& date) {
    // The painter's origin is the top left of the page within its margins.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QFont footFont = QGuiApplication::font();
    footFont.setPointSizeF(PointSize);
    const int footHeight = QFontMetrics(footFont, &device).height() * 2;
    const qreal bodyHeight = page.height() - footHeight;

    const std::vector<SpecRow> rows = SpecificationRows(bill);
    std::vector<std::size_t> breaks =
        PageBreaks(device, rows, fileName, date, page.width(), bodyHeight);
    breaks.push_back(rows.size());
    // Laid out once, when the device is set, not after every cell.
    QTextDocument document;
    QTextCursor cursor(&document);
    AddHeading(cursor, fileName, date);
    std::size_t first = 0;
    for (const std::size_t next : breaks) {
        AddTable(cursor, rows, first, next, first > 0);
        first = next;
    }
    SetUp(document, device);
    document.setPageSize(QSizeF(page.width(), bodyHeight));
    const int pages = document.pageCount();

    QPainter painter(&device);
    painter.setFont(footFont);
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -n * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, n * bodyHeight, page.width(), bodyHeight);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(QRectF(0, bodyHeight, page.width(), footHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Лист %1 из %2").arg(n + 1).arg(pages));
    }
}

} // namespace tarven
