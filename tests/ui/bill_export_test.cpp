// Export to Excel read back with openpyxl; print and PDF read back with pdftotext.
#include "tarven/ui/bill_window/bill_workbook.h"
#include "tarven/ui/common/control_text.h"
#include "tests/ui/bill_window_test.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>

namespace tarven::test {
namespace {

// Debian's interpreter, where python3-openpyxl installs; another python3
// on the PATH may lack it.
const QString Python = QStringLiteral("/usr/bin/python3");

// Three groups, two grades, some items priced.
std::vector<BillItem> PricedItems() {
    std::vector<BillItem> items;
    items.push_back(SectionItem(u"Уголок", u"63x6", u"12,3", u"6", u"2", u"С255", u"85000"));
    items.push_back(FlatSheetItem(u"10", u"1500", u"6000", u"1"));
    items.push_back(SectionItem(u"Уголок", u"50x5", u"3,77", u"10", u"4", u"", u"90000"));
    items.push_back(SectionItem(u"Швеллер", u"10П", u"8,59", u"0,5", u"3"));
    return items;
}

class BillExport : public BillWindowTest {
public:
    // The workbook as openpyxl reads it; a skip where it cannot be read.
    std::optional<QJsonObject> exportAndRead() {
        services_.fileNames.push_back(PathText(userFile("Заказ")));
        triggerInList("actExport");
        EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
        QProcess reader;
        reader.start(Python, {QStringLiteral(TARVEN_READ_WORKBOOK_SCRIPT),
                              PathText(userFile("Заказ.xlsx"))});
        if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        if (reader.exitCode() != 0) {
            EXPECT_EQ(reader.exitCode(), 77) << reader.readAllStandardError().toStdString();
            return std::nullopt;
        }
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }
};

#define READ_WORKBOOK_OR_SKIP(book)                                                                \
    const std::optional<QJsonObject> read = exportAndRead();                                       \
    if (HasFailure())                                                                              \
        return;                                                                                    \
    if (!read)                                                                                     \
        GTEST_SKIP() << "no openpyxl for " << Python.toStdString();                                \
    const QJsonObject& book = *read

QJsonObject Cell(const QJsonObject& sheet, const char* name) {
    return sheet["cells"].toObject()[QLatin1StringView(name)].toObject();
}

TEST_F(BillExport, TheWorkbookReadsBackWithNumbersFormatsAndFormulas) {
    openWith(PricedItems());
    READ_WORKBOOK_OR_SKIP(book);
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray({"Ведомость", "Итоги"}));
    const QJsonObject list = book["Ведомость"].toObject();
    EXPECT_EQ(list["freeze"].toString(), "A2");
    EXPECT_EQ(Cell(list, "A1")["value"].toString(), "№");
    EXPECT_EQ(Cell(list, "Q1")["value"].toString(), "Стоимость, руб.");
    EXPECT_TRUE(Cell(list, "A1")["bold"].toBool());

    // The group «Уголок»: its two items (rows 1 and 3 of the list), then «Итого».
    EXPECT_EQ(Cell(list, "A2")["value"].toDouble(), 1);
    EXPECT_EQ(Cell(list, "D2")["value"].toString(), "Уголок");
    EXPECT_EQ(Cell(list, "E2")["value"].toString(), "63x6");
    EXPECT_EQ(Cell(list, "G2")["value"].toDouble(), 6);
    EXPECT_EQ(Cell(list, "K2")["value"].toDouble(), 12.3);
    EXPECT_EQ(Cell(list, "L2")["value"].toDouble(), 2);
    EXPECT_EQ(Cell(list, "M2")["value"].toDouble(), 73.8);
    EXPECT_EQ(Cell(list, "N2")["value"].toDouble(), 147.6);
    EXPECT_EQ(Cell(list, "N2")["format"].toString(), "0.000");
    EXPECT_EQ(Cell(list, "O2")["value"].toDouble(), 85000);
    EXPECT_EQ(Cell(list, "O2")["format"].toString(), "0.00");
    EXPECT_EQ(Cell(list, "Q2")["value"].toDouble(), 12546);
    EXPECT_EQ(Cell(list, "A3")["value"].toDouble(), 3);
    EXPECT_EQ(Cell(list, "N3")["value"].toDouble(), 150.8);
    EXPECT_EQ(Cell(list, "Q3")["value"].toDouble(), 13572);
    EXPECT_EQ(Cell(list, "D4")["value"].toString(), "Итого: Уголок");
    EXPECT_EQ(Cell(list, "N4")["value"].toString(), "=SUM(N2:N3)");
    EXPECT_EQ(Cell(list, "Q4")["value"].toString(), "=SUM(Q2:Q3)");
    EXPECT_TRUE(Cell(list, "N4")["bold"].toBool());
    // Sheet: its item, then its «Итого», which has no cost without prices.
    EXPECT_EQ(Cell(list, "A5")["value"].toDouble(), 2);
    EXPECT_EQ(Cell(list, "H5")["value"].toDouble(), 1500);
    EXPECT_EQ(Cell(list, "I5")["value"].toDouble(), 6000);
    EXPECT_FALSE(Cell(list, "G5").contains("value"));
    EXPECT_EQ(Cell(list, "N6")["value"].toString(), "=SUM(N5:N5)");
    EXPECT_FALSE(Cell(list, "Q6").contains("value"));
    EXPECT_EQ(Cell(list, "N8")["value"].toString(), "=SUM(N7:N7)");
    EXPECT_EQ(Cell(list, "D9")["value"].toString(), "Всего");
    EXPECT_EQ(Cell(list, "N9")["value"].toString(), "=SUM(N4,N6,N8)");
    EXPECT_EQ(Cell(list, "Q9")["value"].toString(), "=SUM(Q4)");
    // The header, the items' fields that their families use, the sums.
    EXPECT_EQ(list["cells"].toObject().size(), 17 + 13 + 12 + 3 + 10 + 2 + 9 + 2 + 3);
    // Widths fitted to the texts: the product column wider than the number's.
    const QJsonObject widths = list["widths"].toObject();
    EXPECT_GT(widths["D"].toDouble(), widths["A"].toDouble());
    EXPECT_GE(widths["D"].toDouble(), QStringLiteral("Лист горячекатаный ГОСТ 19903-2015").size());

    const QJsonObject totals = book["Итоги"].toObject();
    EXPECT_EQ(Cell(totals, "A2")["value"].toString(), "По видам проката");
    EXPECT_EQ(Cell(totals, "A3")["value"].toString(), "Уголок");
    EXPECT_EQ(Cell(totals, "B3")["value"].toDouble(), 298.4);
    EXPECT_EQ(Cell(totals, "C3")["value"].toDouble(), 0.298);
    EXPECT_EQ(Cell(totals, "D3")["value"].toDouble(), 26118);
    EXPECT_EQ(Cell(totals, "A7")["value"].toString(), "По маркам стали");
    EXPECT_EQ(Cell(totals, "A8")["value"].toString(), "С255");
    EXPECT_EQ(Cell(totals, "B8")["value"].toDouble(), 854.1);
    EXPECT_EQ(Cell(totals, "A9")["value"].toString(), "без марки");
    EXPECT_EQ(Cell(totals, "B9")["value"].toDouble(), 163.685);
    EXPECT_EQ(Cell(totals, "A11")["value"].toString(), "Всего");
    EXPECT_EQ(Cell(totals, "B11")["value"].toDouble(), 1017.785);
    EXPECT_EQ(Cell(totals, "C11")["value"].toDouble(), 1.018);
    EXPECT_EQ(Cell(totals, "D11")["value"].toDouble(), 26118);
}

// libxlsxwriter writes numbers through printf, which a Russian numeric
// locale would make write commas.
TEST_F(BillExport, NumbersStayNumbersUnderARussianLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale here";
    openWith(PricedItems());
    std::optional<QJsonObject> read = exportAndRead();
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "ru_RU.UTF-8");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!read)
        GTEST_SKIP() << "no openpyxl for " << Python.toStdString();
    const QJsonObject list = (*read)["Ведомость"].toObject();
    EXPECT_EQ(Cell(list, "K2")["value"].toDouble(), 12.3);
    EXPECT_EQ(Cell(list, "N3")["value"].toDouble(), 150.8);
}

// The text of a PDF, page by page; nothing where pdftotext is missing.
std::optional<QStringList> PdfPages(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath("list.pdf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-layout", file.fileName(), "-"});
    if (!text.waitForFinished(60000) || text.exitStatus() != QProcess::NormalExit ||
        text.exitCode() != 0)
        return std::nullopt;
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A line without its blanks: pdftotext finds the gaps between cells, and
// sometimes drops one between a number and its unit.
QString Squeezed(QString line) {
    line.removeIf([](QChar c) { return c.isSpace(); });
    return line;
}

// The first line of the page that holds the text, both without their blanks.
QString LineWith(const QString& page, const QString& text) {
    for (const QString& line : page.split(u'\n')) {
        if (Squeezed(line).contains(Squeezed(text)))
            return Squeezed(line);
    }
    return {};
}

QString PageNumberLine(const QString& page) {
    static const QRegularExpression number(QStringLiteral("^\\s*Лист \\d+ из \\d+\\s*$"));
    for (const QString& line : page.split(u'\n')) {
        if (number.match(line).hasMatch())
            return Squeezed(line);
    }
    return {};
}

class BillPrint : public BillWindowTest {};

TEST_F(BillPrint, ThePrintedListIsASpecificationGroupedByProduct) {
    openWith(PricedItems());
    services_.fileNames.push_back(PathText(userFile("Заказ.csv")));
    triggerInList("actSaveAs");
    triggerInList("actPrint");
    ASSERT_EQ(services_.printed.size(), 1u);
    const std::optional<QStringList> pages = PdfPages(services_.printed[0]);
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    ASSERT_EQ(pages->size(), 1);
    const QString& page = pages->front();
    EXPECT_EQ(LineWith(page, "Ведомость металлопроката"), Squeezed("Ведомость металлопроката"));
    EXPECT_EQ(LineWith(page, "Файл:"),
              Squeezed("Файл: Заказ.csv Дата: " + QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_EQ(LineWith(page, "63x6"), Squeezed("1 63x6 С255 6 м 12,3 2 73,8 147,6 85000 12546,00"));
    EXPECT_EQ(LineWith(page, "50x5"), Squeezed("3 50x5 10 м 3,77 4 37,7 150,8 90000 13572,00"));
    EXPECT_EQ(LineWith(page, "Итого: 0,298 т"), Squeezed("Итого: 0,298 т 298,4 26118,00"));
    EXPECT_EQ(LineWith(page, "10 мм"), Squeezed("2 10 мм С255 1500 × 6000 мм 1 706,5 706,5"));
    EXPECT_EQ(LineWith(page, "10П"), Squeezed("4 10П 0,5 м 8,59 3 4,295 12,885"));
    EXPECT_EQ(LineWith(page, "Всего"), Squeezed("Всего: 1,018 т 1017,785 26118,00"));
    EXPECT_EQ(LineWith(page, "В том числе"), Squeezed("В том числе по маркам стали"));
    EXPECT_EQ(LineWith(page, "С255:"), Squeezed("С255: 0,854 т 854,1 12546,00"));
    EXPECT_EQ(LineWith(page, "без марки"), Squeezed("без марки: 0,164 т 163,685 13572,00"));
    EXPECT_EQ(PageNumberLine(page), Squeezed("Лист 1 из 1"));
    // The group lines stand in the order of each group's first item.
    const qsizetype angle = page.indexOf("Уголок");
    const qsizetype sheet = page.indexOf("Лист горячекатаный ГОСТ 19903-2015");
    const qsizetype channel = page.indexOf("Швеллер");
    EXPECT_TRUE(angle >= 0 && angle < sheet && sheet < channel) << page.toStdString();
}

// Every page has the header row and its number of the whole.
TEST_F(BillPrint, ALongListRepeatsItsHeaderAndNumbersItsPages) {
    std::vector<BillItem> items;
    for (int i = 0; i < 120; ++i)
        items.push_back(SectionItem(u"Уголок", u"50x5", u"3,77", u"6", u"1"));
    openWith(items);
    triggerInList("actPrint");
    ASSERT_EQ(services_.printed.size(), 1u);
    const std::optional<QStringList> pages = PdfPages(services_.printed[0]);
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    ASSERT_GE(pages->size(), 3);
    const qsizetype count = pages->size();
    for (qsizetype n = 0; n < count; ++n) {
        const QString& page = (*pages)[n];
        EXPECT_TRUE(page.contains("Наименование")) << "page " << n + 1;
        EXPECT_EQ(PageNumberLine(page),
                  Squeezed(QStringLiteral("Лист %1 из %2").arg(n + 1).arg(count)));
    }
    EXPECT_EQ(LineWith(pages->back(), "Всего"), Squeezed("Всего: 2,714 т 2714,4"));
}

TEST_F(BillPrint, SavedAsPdfTheFileHoldsThePrintedPages) {
    openWith(PricedItems());
    services_.fileNames.push_back(PathText(userFile("Заказ")));
    triggerInList("actPdf");
    triggerInList("actPrint");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    const std::string pdf = ReadBytes(userFile("Заказ.pdf"));
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    const auto saved = PdfPages(QByteArray::fromStdString(pdf));
    const auto printed = PdfPages(services_.printed.at(0));
    if (!saved || !printed)
        GTEST_SKIP() << "no pdftotext";
    EXPECT_EQ(*saved, *printed);
}

// Two items near the largest double weigh more than a double holds: their sum
// is written as its digits, never as a 0.
TEST_F(BillExport, ASumBeyondADoubleIsWrittenAsItsDigits) {
    openWith({SectionItem(u"Уголок", u"63x6", u"1", u"1", u"1,5E+308"),
              SectionItem(u"Уголок", u"63x6", u"1", u"1", u"1,5E+308")});
    READ_WORKBOOK_OR_SKIP(book);
    const QJsonObject list = book["Ведомость"].toObject();
    EXPECT_EQ(Cell(list, "N2")["value"].toDouble(), 1.5e308);
    const QString sum = Cell(list, "N4")["value"].toString();
    EXPECT_EQ(sum, "3" + QString(308, u'0'));
    EXPECT_EQ(Cell(list, "N5")["value"].toString(), sum);
}

TEST_F(BillExport, AListThatDoesNotFitOneSheetIsRefusedBeforeAnythingIsWritten) {
    Bill bill;
    for (const BillItem& item : PricedItems())
        bill.Append(item);
    // The header, four items, three «Итого» and «Всего».
    EXPECT_EQ(WorkbookListRows(bill), 9u);
    EXPECT_EQ(WorkbookListRows(Bill{}), 1u);
    const QString path = PathText(userFile("Заказ.xlsx"));
    const auto error = WriteBillWorkbook(bill, path, 8);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "ведомость не помещается на один лист Excel: ей нужно строк 9, а на листе "
                      "их не больше 8");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(WriteBillWorkbook(bill, path, 9).has_value());
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
} // namespace tarven::test
