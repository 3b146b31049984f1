// TARVEN: mass calculator of rolled steel products.
// The printed list: a QTextDocument table, laid out page by page with a page number at the foot.
#include "tarven/ui/bill_print.h"

#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_totals_view.h"
#include "tarven/ui/control_text.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <array>

namespace tarven {

namespace {

// The printed table's columns.
namespace col {
// The values are the table's column numbers and also index Columns, so the two must keep the same
// order. Total stays last: it counts the ten columns.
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

// percent is the column's share of the table's width. number right-aligns the cells that
// TableWriter::put fills; the caption row is centred whatever it says.
struct ColumnSpec {
    const char* title;
    double percent;
    bool number;
};

// The shares add up to 100, so widening one column means narrowing another. An entry left out
// would still compile and leave the last column with a null title.
constexpr std::array<ColumnSpec, col::Total> Columns{{
    {"№", 3, true},
    {"Наименование профиля, размер", 25, false},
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

QString ItemText(const BillItem& item, BillColumn column) {
    return ToQString(item.Text(column));
}

// The length, the sheet's sides or the area, with the unit.
QString DimensionsText(const BillItem& item) {
    // There is no default: sections and bars leave the switch for the length in metres below it.
    switch (item.family()) {
    case Family::FlatSheet:
    case Family::CheckeredSheet:
        return ItemText(item, BillColumn::SheetWidth) + QStringLiteral(" × ") +
               ItemText(item, BillColumn::SheetLength) + QStringLiteral(" мм");
    case Family::ProfiledSheet:
        return ItemText(item, BillColumn::Area) + QStringLiteral(" м²");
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

// Fills cells of a table that the document owns, so it must not outlive the document. Each cell is
// written once: put inserts at the cell's first position, and a second text would land before the
// first.
class TableWriter {
public:
    TableWriter(QTextTable& table) : table_(table) {}

    void put(int row, int column, const QString& text, bool bold = false) {
        QTextCursor cursor = table_.cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(Columns[static_cast<std::size_t>(column)].number ? Qt::AlignRight
                                                                            : Qt::AlignLeft);
        cursor.setBlockFormat(block);
        QTextCharFormat chars;
        if (bold)
            chars.setFontWeight(QFont::Bold);
        cursor.insertText(text, chars);
    }

    // A line of one text across the table after the number.
    void line(int row, const QString& text) {
        // Merges nine cells, columns 1 to 9, before writing, so that the text has their whole
        // width. Afterwards all nine column numbers lead to the one merged cell, so nothing else
        // can be put in such a row.
        table_.mergeCells(row, col::Name, 1, col::Total - col::Name);
        put(row, col::Name, text, true);
    }

    // Gives the mass twice: in tonnes beside the label, in kilograms under the total mass. The
    // row's other cells stay empty.
    void sum(int row, const QString& label, const MassSum& sum) {
        put(row, col::Name, label + QStringLiteral(": ") + TonnesText(sum) + QStringLiteral(" т"),
            true);
        put(row, col::TotalMass, KilogramsText(sum), true);
        put(row, col::Cost, CostText(sum), true);
    }

private:
    QTextTable& table_;
};

} // namespace

// Margins run left, top, right, bottom: of the sheet's 297 by 210 mm, 267 by 190 are left to print
// on.
QPageLayout BillPageLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 10, 10, 10),
            QPageLayout::Millimeter};
}

// Expects an empty document, since it writes from the start and clears nothing. The rows are
// counted from the totals first and then filled by the same walk, so a row added to one must be
// added to the other.
void BuildBillDocument(QTextDocument& document, const Bill& bill, const QString& fileName,
                       const QDate& date) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(PointSize);
    document.setDefaultFont(font);
    // The page layout already keeps the margins; the document's own would narrow the table
    // further.
    document.setDocumentMargin(0);

    QTextCursor cursor(&document);
    // One edit: the document is laid out once, at the end, not after every cell.
    cursor.beginEditBlock();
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
    // The empty character format stops the heading from taking over the title's size and bold.
    cursor.insertBlock(left, QTextCharFormat());
    QString heading = QStringLiteral("Дата: ") + date.toString(QStringLiteral("dd.MM.yyyy"));
    if (!fileName.isEmpty())
        heading = QStringLiteral("Файл: ") + fileName + QStringLiteral("        ") + heading;
    cursor.insertText(heading);

    const BillTotals& totals = bill.totals();
    // Captions, grand total and the grades' heading take three rows, and each grade one; each
    // product adds its name and its sum to its items. Two products of 3 and 1 items with two
    // grades make 3 + 2 + 5 + 3 = 13.
    int rows = 1 + 1 + 1 + static_cast<int>(totals.bySteelGrade.size());
    for (const TotalGroup& group : totals.byProduct)
        rows += 2 + static_cast<int>(group.rows.size());

    QTextTableFormat format;
    // The caption row is repeated on each page that the table runs on to.
    format.setHeaderRowCount(1);
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (const ColumnSpec& column : Columns)
        widths.append(QTextLength(QTextLength::PercentageLength, column.percent));
    format.setColumnWidthConstraints(widths);
    QTextTable* table = cursor.insertTable(rows, col::Total, format);
    TableWriter write(*table);

    // The captions bypass put, which would align them by their column's kind.
    for (int column = 0; column < col::Total; ++column) {
        QTextCursor cell = table->cellAt(0, column).firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        cell.setBlockFormat(block);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        cell.insertText(QString::fromUtf8(Columns[static_cast<std::size_t>(column)].title), chars);
    }

    int row = 1;
    for (const TotalGroup& group : totals.byProduct) {
        write.line(row++, ToQString(group.name));
        for (const std::size_t at : group.rows) {
            const BillItem& item = bill[at];
            // The number is the item's place in the bill, not in the print: a group holding items
            // 0 and 4 shows 1 and 5.
            write.put(row, col::Number, QString::number(at + 1));
            write.put(row, col::Name, SizeText(item));
            write.put(row, col::Grade, ItemText(item, BillColumn::SteelGrade));
            write.put(row, col::Dimensions, DimensionsText(item));
            write.put(row, col::UnitMass, ItemText(item, BillColumn::UnitMass));
            write.put(row, col::Count, ItemText(item, BillColumn::Count));
            write.put(row, col::ElementMass, ItemText(item, BillColumn::ElementMass));
            write.put(row, col::TotalMass, ItemText(item, BillColumn::TotalMass));
            write.put(row, col::Price, ItemText(item, BillColumn::Price));
            write.put(row, col::Cost, ItemText(item, BillColumn::Cost));
            ++row;
        }
        write.sum(row++, QStringLiteral("Итого"), group.sum);
    }
    write.sum(row++, QStringLiteral("Всего"), totals.all);
    write.line(row++, QStringLiteral("В том числе по маркам стали"));
    for (const TotalGroup& grade : totals.bySteelGrade)
        write.sum(row++, ToQString(grade.name), grade.sum);
    cursor.endEditBlock();
}

void PaintBill(QPagedPaintDevice& device, const Bill& bill, const QString& fileName,
               const QDate& date) {
    QTextDocument document;
    // Set before the text is built, so that fonts and widths are measured at the device's
    // resolution.
    document.documentLayout()->setPaintDevice(&device);
    BuildBillDocument(document, bill, fileName, date);

    // The painter's origin is the top left of the page within its margins.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Read after the build, which sets the default font.
    QFont footFont = document.defaultFont();
    // Twice the font's height, which leaves a gap between the table and the page number.
    const int footHeight = QFontMetrics(footFont, &device).height() * 2;
    const qreal bodyHeight = page.height() - footHeight;
    document.setPageSize(QSizeF(page.width(), bodyHeight));
    const int pages = document.pageCount();

    QPainter painter(&device);
    painter.setFont(footFont);
    for (int n = 0; n < pages; ++n) {
        // The painter starts on the first page, so a new one is asked for only between pages and
        // no blank sheet follows the last.
        if (n > 0)
            device.newPage();
        painter.save();
        // Shifts page n of the document to the top of the sheet. With a body 940 high, the third
        // page moves up by 1880 and the clip shows 1880 to 2820.
        painter.translate(0, -n * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, n * bodyHeight, page.width(), bodyHeight);
        document.documentLayout()->draw(&painter, context);
        // Undoes the shift, so that the foot is placed in the sheet's own coordinates.
        painter.restore();
        painter.drawText(QRectF(0, bodyHeight, page.width(), footHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Лист %1 из %2").arg(n + 1).arg(pages));
    }
}

} // namespace tarven
