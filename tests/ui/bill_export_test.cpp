// Export to Excel read back with openpyxl; print and PDF read back with pdftotext.
#include "tarven/bill/metal_schedule.h"
#include "tarven/bill/price.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_window/bill_workbook.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/steelwork_example.h"
#include "tests/ui/bill_window_test.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>

namespace tarven::test {
namespace {

// Debian's interpreter, where python3-openpyxl installs; another python3
// on the PATH may lack it.
const QString Python = QStringLiteral("/usr/bin/python3");

// Three groups, two grades, some items priced.
std::vector<BillItem> PricedItems() {
    std::vector<BillItem> items;
    items.push_back(
        SectionItem(u"Уголок", u"63x6", u"12,3", u"6", u"2", u"С255", u"85000", u"0,247"));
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
    QSettings().setValue("bill/vatRate", 22);
    openWith(PricedItems());
    READ_WORKBOOK_OR_SKIP(book);
    QSettings().remove("bill/vatRate");
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray({"Ведомость", "Итоги", "Спецификация"}));
    const QJsonObject list = book["Ведомость"].toObject();
    // The title over the table, the header on every printed page.
    EXPECT_EQ(Cell(list, "A1")["value"].toString(),
              "Ведомость металлопроката    Дата: " + QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(list["merged"].toArray(), QJsonArray({"A1:S1"}));
    EXPECT_EQ(list["freeze"].toString(), "A3");
    EXPECT_EQ(list["printTitleRows"].toString(), "$2:$2");
    EXPECT_EQ(Cell(list, "A2")["value"].toString(), "№");
    EXPECT_EQ(Cell(list, "N2")["value"].toString(), "Общая масса, кг");
    EXPECT_EQ(Cell(list, "O2")["value"].toString(), "Общая масса, т");
    EXPECT_EQ(Cell(list, "S2")["value"].toString(), "Стоимость, руб.");
    EXPECT_TRUE(Cell(list, "A2")["bold"].toBool());

    // The group «Уголок»: its two items (rows 1 and 3 of the list), then «Итого».
    EXPECT_EQ(Cell(list, "A3")["value"].toDouble(), 1);
    EXPECT_EQ(Cell(list, "D3")["value"].toString(), "Уголок");
    EXPECT_EQ(Cell(list, "E3")["value"].toString(), "63x6");
    EXPECT_EQ(Cell(list, "G3")["value"].toDouble(), 6);
    EXPECT_EQ(Cell(list, "K3")["value"].toDouble(), 12.3);
    EXPECT_EQ(Cell(list, "L3")["value"].toDouble(), 2);
    // The masses and the cost are formulas over the row's own cells.
    EXPECT_EQ(Cell(list, "M3")["value"].toString(), "=ROUND(K3*G3,3)");
    EXPECT_EQ(Cell(list, "N3")["value"].toString(), "=ROUND(M3*L3,3)");
    EXPECT_EQ(Cell(list, "N3")["format"].toString(), "0.000");
    EXPECT_EQ(Cell(list, "O3")["value"].toString(), "=ROUND(N3/1000,3)");
    EXPECT_EQ(Cell(list, "Q3")["value"].toDouble(), 85000);
    // Money with its thousands apart, as the reader's locale writes them.
    EXPECT_EQ(Cell(list, "Q3")["format"].toString(), "#,##0.00");
    EXPECT_EQ(Cell(list, "S3")["format"].toString(), "#,##0.00");
    EXPECT_EQ(Cell(list, "S3")["value"].toString(), "=ROUND(Q3*N3/1000,2)");
    EXPECT_EQ(Cell(list, "A4")["value"].toDouble(), 3);
    EXPECT_EQ(Cell(list, "N4")["value"].toString(), "=ROUND(M4*L4,3)");
    EXPECT_EQ(Cell(list, "S4")["value"].toString(), "=ROUND(Q4*N4/1000,2)");
    EXPECT_EQ(Cell(list, "M6")["value"].toString(), "=ROUND(E6*H6*I6*0.00000785,3)");
    // Surfaces: the data's 0,247 m²/m over the row; a sheet's faces and edges;
    // none for the items without surface data, and no sum of them.
    EXPECT_EQ(Cell(list, "P2")["value"].toString(), "Площадь поверхности, м²");
    EXPECT_EQ(Cell(list, "P3")["value"].toString(), "=0.247*G3*L3");
    EXPECT_FALSE(Cell(list, "P4").contains("value"));
    EXPECT_EQ(Cell(list, "P6")["value"].toString(), "=(2*H6*I6+2*E6*(H6+I6))/1000000*L6");
    EXPECT_EQ(Cell(list, "P5")["value"].toString(), "=SUM(P3:P4)");
    EXPECT_EQ(Cell(list, "P5")["format"].toString(), "0.00");
    EXPECT_FALSE(Cell(list, "P9").contains("value"));
    EXPECT_EQ(Cell(list, "P10")["value"].toString(), "=SUM(P5,P7)");
    EXPECT_EQ(Cell(list, "D5")["value"].toString(), "Итого: Уголок");
    EXPECT_EQ(Cell(list, "N5")["value"].toString(), "=SUM(N3:N4)");
    EXPECT_EQ(Cell(list, "O5")["value"].toString(), "=ROUND(N5/1000,3)");
    EXPECT_EQ(Cell(list, "S5")["value"].toString(), "=SUM(S3:S4)");
    EXPECT_TRUE(Cell(list, "N5")["bold"].toBool());
    // Sheet: its item, then its «Итого», which has no cost without prices.
    EXPECT_EQ(Cell(list, "A6")["value"].toDouble(), 2);
    EXPECT_EQ(Cell(list, "H6")["value"].toDouble(), 1500);
    EXPECT_EQ(Cell(list, "I6")["value"].toDouble(), 6000);
    EXPECT_FALSE(Cell(list, "G6").contains("value"));
    EXPECT_EQ(Cell(list, "N7")["value"].toString(), "=SUM(N6:N6)");
    EXPECT_FALSE(Cell(list, "S7").contains("value"));
    EXPECT_EQ(Cell(list, "N9")["value"].toString(), "=SUM(N8:N8)");
    EXPECT_EQ(Cell(list, "D10")["value"].toString(), "Всего");
    EXPECT_EQ(Cell(list, "N10")["value"].toString(), "=SUM(N5,N7,N9)");
    EXPECT_EQ(Cell(list, "S10")["value"].toString(), "=SUM(S5)");
    // The VAT the total holds, under it.
    EXPECT_EQ(Cell(list, "D11")["value"].toString(), "в том числе НДС 22 %");
    EXPECT_EQ(Cell(list, "S11")["value"].toString(), "=ROUND(S10*22/122,2)");
    // Row by row: the title, the header, the items' fields that their families
    // use with their tonnes, the sums in kg, t and roubles, the VAT.
    EXPECT_EQ(list["cells"].toObject().size(), 1 + 19 + 15 + 13 + 5 + 12 + 4 + 10 + 3 + 5 + 2);
    // Widths fitted to the texts: the product column wider than the number's.
    const QJsonObject widths = list["widths"].toObject();
    EXPECT_GT(widths["D"].toDouble(), widths["A"].toDouble());
    EXPECT_GE(widths["D"].toDouble(), QStringLiteral("Лист горячекатаный ГОСТ 19903-2015").size());
    EXPECT_GE(widths["S"].toDouble(), QStringLiteral("26 118,00").size());

    const QJsonObject totals = book["Итоги"].toObject();
    EXPECT_EQ(Cell(totals, "A3")["value"].toString(), "По видам проката");
    EXPECT_EQ(Cell(totals, "A4")["value"].toString(), "Уголок");
    // Sums over the item sheet, the «Итого» rows left out by their empty «№».
    EXPECT_EQ(Cell(totals, "B4")["value"].toString(),
              "=SUMIFS('Ведомость'!$N$3:$N$11,'Ведомость'!$A$3:$A$11,\"<>\",'Ведомость'!$D$3:$D$"
              "11,A4)");
    EXPECT_EQ(Cell(totals, "C4")["value"].toString(), "=ROUND(B4/1000,3)");
    EXPECT_EQ(Cell(totals, "E4")["value"].toString(),
              "=SUMIFS('Ведомость'!$P$3:$P$11,'Ведомость'!$A$3:$A$11,\"<>\",'Ведомость'!$D$3:$D$"
              "11,A4)");
    // m²/t over the mass of the items with a surface only.
    EXPECT_EQ(Cell(totals, "F4")["value"].toString(),
              "=ROUND(E4/(SUMIFS('Ведомость'!$N$3:$N$11,'Ведомость'!$A$3:$A$11,\"<>\","
              "'Ведомость'!$P$3:$P$11,\"<>\",'Ведомость'!$D$3:$D$11,A4)/1000),2)");
    EXPECT_FALSE(Cell(totals, "E6").contains("value")) << "the channel has no surface";
    EXPECT_EQ(Cell(totals, "A8")["value"].toString(), "По маркам стали");
    EXPECT_EQ(Cell(totals, "A9")["value"].toString(), "С255");
    EXPECT_EQ(Cell(totals, "A10")["value"].toString(), "без марки");
    EXPECT_TRUE(Cell(totals, "B10")["value"].toString().endsWith(",\"=\")"));
    EXPECT_EQ(Cell(totals, "A12")["value"].toString(), "Всего");
    EXPECT_EQ(Cell(totals, "D13")["value"].toString(), "=ROUND(D12*22/122,2)");
    for (const char* name : {"Ведомость", "Итоги", "Спецификация"}) {
        const QJsonObject sheet = book[name].toObject();
        EXPECT_TRUE(sheet["landscape"].toBool()) << name;
        EXPECT_EQ(sheet["paper"].toInt(), 9) << name << " is A4";
        EXPECT_FALSE(sheet["printArea"].toArray().isEmpty()) << name;
    }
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
    EXPECT_EQ(Cell(list, "K3")["value"].toDouble(), 12.3);
    EXPECT_EQ(Cell(list, "G4")["value"].toDouble(), 10);
}

// The workbook lives: LibreOffice, given a changed count, works out the row's
// masses and cost, the «Итого», the «Всего» and the sheet «Итоги» to the
// program's own values for the changed list, a tie of the rounding among them.
TEST_F(BillExport, TheWorkbookRecalculatesToTheProgramsValues) {
    QSettings().setValue("bill/vatRate", 22);
    std::vector<BillItem> items = PricedItems();
    // 2,469 kg/m × 0,5 m = 1,2345 kg, below it as a double: the program gives
    // 1,235; and 1,235 kg at 85 000 roubles per tonne is 104,975 roubles.
    items.push_back(SectionItem(u"Полоса", u"40x8", u"2,469", u"0,5", u"1", u"С255", u"85000"));
    openWith(items);
    services_.fileNames.push_back(PathText(userFile("Заказ")));
    triggerInList("actSpecWeld");
    triggerInList("actExport");
    triggerInList("actSpecWeld");
    QSettings().remove("bill/vatRate");
    ASSERT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    QProcess office;
    office.start(Python, {QStringLiteral(TARVEN_RECALCULATE_WORKBOOK_SCRIPT),
                          PathText(userFile("Заказ.xlsx")), "L3", "7"});
    ASSERT_TRUE(office.waitForFinished(300000));
    if (office.exitCode() == 77)
        GTEST_SKIP() << "no LibreOffice";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    const QJsonObject sheets = QJsonDocument::fromJson(office.readAllStandardOutput()).object();
    const QJsonArray sheet = sheets["Ведомость"].toArray();
    const QJsonArray totals = sheets["Итоги"].toArray();
    ASSERT_GE(sheet.size(), 12);
    // The cell of the sheet's row (from 1) and column letter, as LibreOffice worked it out.
    const auto value = [](const QJsonArray& table, int row, char column) {
        return table[row - 1].toArray()[column - 'A'].toString().toDouble();
    };
    const auto number = [](std::u16string_view text) {
        return TextToNumber(text, DecimalComma).value_or(-1);
    };

    Bill changed = list().bill();
    changed.Replace(0, std::get<BillItem>(changed[0].Edited(BillColumn::Count, u"7")));
    EXPECT_EQ(value(sheet, 3, 'L'), 7);
    EXPECT_EQ(value(sheet, 3, 'M'), number(changed[0].elementMass()));
    EXPECT_EQ(value(sheet, 3, 'N'), number(changed[0].totalMass()));
    EXPECT_EQ(value(sheet, 3, 'O'), 0.517) << "516,6 kg";
    EXPECT_EQ(value(sheet, 3, 'S'), number(changed[0].Text(BillColumn::Cost)));
    EXPECT_DOUBLE_EQ(value(sheet, 3, 'P'), number(changed[0].Text(BillColumn::Surface)));
    EXPECT_DOUBLE_EQ(value(sheet, 6, 'P'), number(changed[1].Text(BillColumn::Surface)));
    EXPECT_EQ(value(sheet, 10, 'M'), 1.235);
    EXPECT_EQ(value(sheet, 10, 'S'), 104.98);
    const BillTotals& sums = changed.totals();
    EXPECT_EQ(value(sheet, 5, 'N'), number(sums.byProduct[0].sum.kilograms.Text(DecimalComma)));
    EXPECT_EQ(value(sheet, 5, 'O'), number(sums.byProduct[0].sum.Tonnes().Text(DecimalComma)));
    EXPECT_EQ(value(sheet, 5, 'S'), number(sums.byProduct[0].sum.cost.Text(DecimalComma)));
    EXPECT_EQ(sheet[11].toArray()[3].toString(), "Всего");
    EXPECT_DOUBLE_EQ(value(sheet, 12, 'N'), number(sums.all.kilograms.Text(DecimalComma)));
    EXPECT_DOUBLE_EQ(value(sheet, 12, 'S'), number(sums.all.cost.Text(DecimalComma)));
    EXPECT_DOUBLE_EQ(value(sheet, 12, 'P'), number(sums.all.surface.Text(DecimalComma)));
    EXPECT_DOUBLE_EQ(value(sheet, 13, 'S'),
                     number(VatIncluded(sums.all.cost, 22).Text(DecimalComma)));

    // «Итоги»: each group by its name, and «Всего».
    const auto totalsOf = [&](const QString& name) {
        for (qsizetype row = 0; row < totals.size(); ++row) {
            if (totals[row].toArray()[0].toString() == name)
                return static_cast<int>(row) + 1;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return 1;
    };
    const auto expectGroup = [&](const QString& name, const MassSum& sum) {
        const int row = totalsOf(name);
        EXPECT_DOUBLE_EQ(value(totals, row, 'B'), number(sum.kilograms.Text(DecimalComma)))
            << name.toStdString();
        EXPECT_DOUBLE_EQ(value(totals, row, 'C'), number(sum.Tonnes().Text(DecimalComma)))
            << name.toStdString();
        EXPECT_DOUBLE_EQ(value(totals, row, 'D'), number(sum.cost.Text(DecimalComma)))
            << name.toStdString();
        EXPECT_DOUBLE_EQ(value(totals, row, 'E'), number(sum.surface.Text(DecimalComma)))
            << name.toStdString();
        // An empty cell where the group has no surface.
        const std::u16string rate = sum.SurfacePerTonneText();
        EXPECT_DOUBLE_EQ(value(totals, row, 'F'), rate.empty() ? 0 : number(rate))
            << name.toStdString();
    };
    for (const TotalGroup& group : sums.byProduct)
        expectGroup(ToQString(group.name), group.sum);
    for (const TotalGroup& group : sums.bySteelGrade)
        expectGroup(ToQString(group.name), group.sum);
    expectGroup("Всего", sums.all);
    EXPECT_DOUBLE_EQ(value(totals, totalsOf("Всего") + 1, 'D'),
                     number(VatIncluded(sums.all.cost, 22).Text(DecimalComma)));

    // «Спецификация»: its own sums, worked out again, are the form's printed
    // totals, the weld metal 1 % of «Всего масса металла» as printed.
    const QJsonArray form = sheets["Спецификация"].toArray();
    MetalScheduleOptions weld;
    weld.weldMetal = true;
    const MetalSchedule schedule = MakeMetalSchedule(list().bill(), weld);
    ASSERT_TRUE(std::ranges::any_of(schedule.rows, [](const MetalScheduleRow& row) {
        return row.kind == MetalScheduleRow::Kind::WeldMetal;
    }));
    ASSERT_EQ(form.size(), 4 + static_cast<qsizetype>(schedule.rows.size()));
    for (std::size_t r = 0; r < schedule.rows.size(); ++r) {
        const QJsonArray cells = form[4 + static_cast<qsizetype>(r)].toArray();
        EXPECT_EQ(cells[3].toString().toInt(), schedule.rows[r].number);
        for (std::size_t m = 0; m < schedule.rows[r].masses.size(); ++m) {
            const QString text = cells[4 + static_cast<qsizetype>(m)].toString();
            const std::u16string printed = schedule.MassText(schedule.rows[r], m);
            if (printed.empty())
                EXPECT_TRUE(text.isEmpty()) << "row " << r + 1 << " stays empty, never 0";
            else
                EXPECT_DOUBLE_EQ(text.toDouble(), number(printed)) << "row " << r + 1;
        }
    }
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

struct PdfWord {
    QString text;
    QRectF box; // on the page, in points
};

// The words of a PDF's first page with their boxes, as pdftotext finds them;
// a word turned upright is taller than wide.
std::optional<std::vector<PdfWord>> PdfWords(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath("list.pdf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-bbox", "-l", "1", file.fileName(), "-"});
    if (!text.waitForFinished(60000) || text.exitStatus() != QProcess::NormalExit ||
        text.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const auto& match : word.globalMatch(QString::fromUtf8(text.readAllStandardOutput()))) {
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(from, to)});
    }
    return words;
}

const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
    const auto found = std::ranges::find(words, text, &PdfWord::text);
    return found == words.end() ? nullptr : &*found;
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

TEST_F(BillPrint, ThePrintedListIsGroupedByProduct) {
    QSettings().setValue("bill/vatRate", 22);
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
    // Money with its thousands apart; a price with its unit.
    EXPECT_EQ(LineWith(page, "63x6"),
              Squeezed("1 63x6 С255 6 м 12,3 2 73,8 147,6 2,964 85 000,00/т 12 546,00"));
    EXPECT_EQ(LineWith(page, "50x5"),
              Squeezed("3 50x5 10 м 3,77 4 37,7 150,8 90 000,00/т 13 572,00"));
    EXPECT_EQ(LineWith(page, "Итого: 0,298 т"), Squeezed("Итого: 0,298 т 298,4 2,96 26118,00"));
    EXPECT_EQ(LineWith(page, "10 мм"), Squeezed("2 10 мм С255 1500 × 6000 мм 1 706,5 706,5 18,15"));
    EXPECT_EQ(LineWith(page, "10П"), Squeezed("4 10П 0,5 м 8,59 3 4,295 12,885"));
    EXPECT_EQ(LineWith(page, "Всего"), Squeezed("Всего: 1,018 т 1017,785 21,11 26118,00"));
    // 21,114 m² over the 0,8541 t of the angle and the sheet, which have a surface.
    EXPECT_EQ(LineWith(page, "на тонну"), Squeezed("Площадь поверхности на тонну: 24,72 м²/т"));
    // 26 118,00 × 22 / 122 = 4 709,803…
    EXPECT_EQ(LineWith(page, "НДС"), Squeezed("в том числе НДС 22 %: 4 709,80 руб."));
    EXPECT_EQ(LineWith(page, "В том числе"), Squeezed("В том числе по маркам стали"));
    EXPECT_EQ(LineWith(page, "С255:"), Squeezed("С255: 0,854 т 854,1 21,11 12546,00"));
    EXPECT_EQ(LineWith(page, "без марки"), Squeezed("без марки: 0,164 т 163,685 13572,00"));
    EXPECT_EQ(PageNumberLine(page), Squeezed("Лист 1 из 1"));
    // The group lines stand in the order of each group's first item.
    const qsizetype angle = page.indexOf("Уголок");
    const qsizetype sheet = page.indexOf("Лист горячекатаный ГОСТ 19903-2015");
    const qsizetype channel = page.indexOf("Швеллер");
    EXPECT_TRUE(angle >= 0 && angle < sheet && sheet < channel) << page.toStdString();
}

// Every page has the header row and its number of the whole.
// Asked for in «Окраска…», the print and the workbook carry the paint of the
// whole list under the totals: 21,114 m² to 21,11, two coats of 60 µm at 50 %
// solids and 20 % losses, 21,11 × 2 × 60 × 120 / (1000 × 50) = 6,07968 l.
TEST_F(BillPrint, ThePaintingBlockFollowsTheTotalsWhereAskedFor) {
    QSettings settings;
    for (const auto& [key, value] :
         {std::pair{"coats", "2"}, std::pair{"film", "60"}, std::pair{"solids", "50"},
          std::pair{"losses", "20"}, std::pair{"density", ""}})
        settings.setValue(QStringLiteral("bill/paint/") + key, value);
    openWith(PricedItems());
    triggerInList("actPrint");
    settings.setValue("bill/paint/inDocuments", true);
    triggerInList("actPrint");
    services_.fileNames.push_back(PathText(userFile("Заказ")));
    triggerInList("actExport");
    settings.remove("bill/paint");
    ASSERT_EQ(services_.printed.size(), 2u);
    const std::optional<QStringList> without = PdfPages(services_.printed[0]);
    const std::optional<QStringList> with = PdfPages(services_.printed[1]);
    if (!without || !with)
        GTEST_SKIP() << "no pdftotext";
    EXPECT_EQ(LineWith(without->back(), "Окраска"), "");
    const QString& page = with->back();
    EXPECT_EQ(LineWith(page, "Окраска"), Squeezed("Окраска"));
    EXPECT_EQ(LineWith(page, "Площадь поверхности:"), Squeezed("Площадь поверхности: 21,11 м²"));
    EXPECT_EQ(LineWith(page, "Краска ="),
              Squeezed("Краска = площадь × слои / расход × (1 + потери / 100) = 21,11 × 2 / 8,33 "
                       "× (1 + 20 / 100) = 6,08 л"));

    QProcess reader;
    reader.start(Python,
                 {QStringLiteral(TARVEN_READ_WORKBOOK_SCRIPT), PathText(userFile("Заказ.xlsx"))});
    ASSERT_TRUE(reader.waitForFinished(60000));
    if (reader.exitCode() == 77)
        GTEST_SKIP() << "no openpyxl";
    const QJsonObject totals =
        QJsonDocument::fromJson(reader.readAllStandardOutput()).object()["Итоги"].toObject();
    QStringList texts;
    for (const QJsonValue& cell : totals["cells"].toObject())
        texts << cell.toObject()["value"].toString();
    EXPECT_TRUE(texts.contains("Окраска"));
    EXPECT_TRUE(texts.contains("Площадь поверхности: 21,11 м²"));
}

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
    EXPECT_EQ(Cell(list, "N3")["value"].toString(), "=ROUND(M3*L3,3)");
    const QString sum = Cell(list, "N5")["value"].toString();
    EXPECT_EQ(sum, "3" + QString(308, u'0'));
    EXPECT_EQ(Cell(list, "N6")["value"].toString(), sum);
}

TEST_F(BillExport, AListThatDoesNotFitOneSheetIsRefusedBeforeAnythingIsWritten) {
    Bill bill;
    for (const BillItem& item : PricedItems())
        bill.Append(item);
    // The title, the header, four items, three «Итого», «Всего» and the VAT.
    EXPECT_EQ(WorkbookListRows(bill), 11u);
    EXPECT_EQ(WorkbookListRows(Bill{}), 2u);
    // The schedule's sheet is the longer here: four rows over the form, five
    // for the angles of two grades, three each for the sheet and the
    // channel, «Всего масса металла» and three by grade.
    const QString path = PathText(userFile("Заказ.xlsx"));
    const auto error = WriteBillWorkbook(bill, path, {}, 18);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "ведомость не помещается на один лист Excel: ей нужно строк 19, а на листе "
                      "их не больше 18");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(WriteBillWorkbook(bill, path, {}, 19).has_value());
    EXPECT_TRUE(QFile::exists(path));
    // An empty list still makes a whole book, its form without element columns.
    EXPECT_FALSE(WriteBillWorkbook(Bill{}, path).has_value());
}

// The form a drawing delivers: its columns numbered, an element a column,
// sizes as drawings write them, totals that add up as printed, no prices.
TEST_F(BillPrint, TheMetalScheduleIsTheFormOfASteelworkDrawing) {
    write("\\DATA\\07STAL\\marki.txt", {u"С255", u"С345"});
    write("\\DATA\\07STAL\\marki_gost.txt", {u"ГОСТ 27772-2021", u"ГОСТ 27772-2021"});
    openWith(SteelworkExample().items());
    services_.fileNames.push_back(PathText(userFile("Каркас")));
    triggerInList("actPdfSpec");
    triggerInList("actPrintSpec");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    const std::string pdf = ReadBytes(userFile("Каркас.pdf"));
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    const auto pages = PdfPages(QByteArray::fromStdString(pdf));
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    EXPECT_EQ(*pages, *PdfPages(services_.printed.at(0)));
    ASSERT_EQ(pages->size(), 1);
    const QString& page = pages->front();
    EXPECT_EQ(LineWith(page, "Спецификация металлопроката"),
              Squeezed("Спецификация металлопроката"));
    // Each element's caption, narrower as its masses, stands upright and whole,
    // the elements in the order of first use.
    const auto words = PdfWords(QByteArray::fromStdString(pdf));
    ASSERT_TRUE(words.has_value());
    qreal previous = 0;
    for (const char* element : {"Колонны", "Балки", "Связи", "Фундаменты"}) {
        const PdfWord* word = FindWord(*words, QString::fromUtf8(element));
        ASSERT_NE(word, nullptr) << element << " whole";
        EXPECT_GT(word->box.height(), 2 * word->box.width()) << element << " stands upright";
        EXPECT_GT(word->box.left(), previous) << element;
        previous = word->box.left();
    }
    const PdfWord* total = FindWord(*words, "Общая");
    ASSERT_NE(total, nullptr);
    EXPECT_GT(total->box.width(), total->box.height()) << "the total's caption lies as written";
    EXPECT_EQ(LineWith(page, "1 2 3 4 5"), Squeezed("1 2 3 4 5 6 7 8 9"));
    EXPECT_EQ(LineWith(page, "I20Ш1"), Squeezed("Двутавр широкополочный (Ш) СТО АСЧМ 20-93 "
                                                "С345 ГОСТ 27772-2021 I20Ш1 1 0,77 0,77"));
    EXPECT_TRUE(
        LineWith(page, "L63x5").endsWith(Squeezed("С255 ГОСТ 27772-2021 L63x5 7 0,14 0,14")));
    EXPECT_TRUE(
        LineWith(page, "[16П").endsWith(Squeezed("С255 ГОСТ 27772-2021 [16П 10 0,34 0,34")));
    EXPECT_TRUE(LineWith(page, "—10").endsWith(Squeezed("С345 ГОСТ 27772-2021 —10 13 0,71 0,71")));
    EXPECT_TRUE(LineWith(page, "Ø12").endsWith(Squeezed("Ø12 16 0,42 0,42")));
    EXPECT_TRUE(LineWith(page, "□80x4").endsWith(Squeezed("□80x4 19 0,28 0,28")));
    EXPECT_EQ(LineWith(page, "Всего масса металла"),
              Squeezed("Всего масса металла 22 1,48 1,88 0,42 0,42 4,20"));
    EXPECT_TRUE(page.contains("Всего профиля"));
    EXPECT_TRUE(page.contains("Итого"));
    EXPECT_TRUE(Squeezed(page).contains(Squeezed("В том числе по маркам")));
    EXPECT_EQ(LineWith(page, "С255 24"), Squeezed("С255 24 1,88 0,42 2,30"));
    EXPECT_FALSE(page.contains("руб.")) << page.toStdString();
    EXPECT_FALSE(Squeezed(page).contains("85000")) << "no price in the form";
    EXPECT_EQ(PageNumberLine(page), Squeezed("Лист 1 из 1"));
}

// With the rate at 0 the list prints no VAT line, as the totals show none.
TEST_F(BillPrint, NoVatLineAtARateOfNought) {
    QSettings().setValue("bill/vatRate", 0);
    openWith(PricedItems());
    triggerInList("actPrint");
    const auto pages = PdfPages(services_.printed.at(0));
    QSettings().remove("bill/vatRate");
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    EXPECT_FALSE(pages->join("").contains("НДС"));
}

// Where a sheet's size matters the form writes it whole, and the choice
// outlives the window.
TEST_F(BillPrint, TheMetalScheduleWritesASheetWithItsSizesWhenAsked) {
    openWith(SteelworkExample().items());
    auto* sizes = list().findChild<QAction*>("actSpecSheetSizes");
    ASSERT_NE(sizes, nullptr);
    EXPECT_FALSE(sizes->isChecked());
    triggerInList("actSpecSheetSizes");
    triggerInList("actPrintSpec");
    BillWindow another(services_);
    auto* kept = another.findChild<QAction*>("actSpecSheetSizes");
    const bool keptChecked = kept->isChecked();
    triggerInList("actSpecSheetSizes");
    EXPECT_TRUE(keptChecked);
    EXPECT_FALSE(BillWindow(services_).findChild<QAction*>("actSpecSheetSizes")->isChecked());
    const auto pages = PdfPages(services_.printed.at(0));
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    const QString& page = pages->front();
    EXPECT_TRUE(LineWith(page, "—10").endsWith(Squeezed("—10x1500x3000 13 0,71 0,71")))
        << page.toStdString();
}

// The workbook's «Спецификация» is the printed form as a sheet: the same
// captions, merges over the spans, totals as SUMs of the cells printed.
TEST_F(BillExport, TheWorkbookHoldsTheMetalScheduleAsTheFormIs) {
    write("\\DATA\\07STAL\\marki.txt", {u"С255", u"С345"});
    write("\\DATA\\07STAL\\marki_gost.txt", {u"ГОСТ 27772-2021", u"ГОСТ 27772-2021"});
    openWith(SteelworkExample().items());
    triggerInList("actSpecThousandths");
    READ_WORKBOOK_OR_SKIP(book);
    triggerInList("actSpecThousandths");
    const QJsonObject form = book["Спецификация"].toObject();
    EXPECT_TRUE(Cell(form, "A1")["value"].toString().startsWith("Спецификация металлопроката"));
    EXPECT_EQ(form["printTitleRows"].toString(), "$2:$4") << "captions and numbers on every page";
    EXPECT_EQ(form["freeze"].toString(), "A5");
    // Lead captions over both header rows, the elements under their common one.
    const QJsonArray merged = form["merged"].toArray();
    for (const char* range : {"A1:I1", "A2:A3", "B2:B3", "C2:C3", "D2:D3", "E2:H2", "I2:I3",
                              // each profile over its rows, the summary by grades over its own
                              "A5:A7", "A8:A10", "A23:A25", "A27:A29"})
        EXPECT_TRUE(merged.contains(QString::fromLatin1(range))) << range;
    EXPECT_EQ(Cell(form, "E2")["value"].toString(), "Масса металла по элементам конструкций, т");
    const auto at = [&form](char column, int row) {
        return Cell(form, (QString(QChar(column)) + QString::number(row)).toLatin1().constData());
    };
    const char* elements[] = {"Колонны", "Балки", "Связи", "Фундаменты"};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(at(static_cast<char>('E' + e), 3)["value"].toString(), elements[e]);
        EXPECT_EQ(at(static_cast<char>('E' + e), 3)["rotation"].toInt(), 90)
            << elements[e] << " stands upright";
    }
    EXPECT_EQ(Cell(form, "I2")["rotation"].toInt(), 0);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(at(static_cast<char>('A' + c), 4)["value"].toInt(), c + 1);

    EXPECT_EQ(Cell(form, "A5")["value"].toString(), "Двутавр широкополочный (Ш) СТО АСЧМ 20-93");
    EXPECT_EQ(Cell(form, "B5")["value"].toString(), "С345 ГОСТ 27772-2021");
    EXPECT_EQ(Cell(form, "C5")["value"].toString(), "I20Ш1");
    EXPECT_EQ(Cell(form, "D5")["value"].toInt(), 1);
    // 6 × 30,6 kg/m × 4,2 m = 771,12 kg.
    EXPECT_EQ(Cell(form, "E5")["value"].toDouble(), 0.771);
    EXPECT_EQ(Cell(form, "E5")["format"].toString(), "0.000");
    EXPECT_FALSE(Cell(form, "F5").contains("value")) << "an empty cell stays empty, never 0";
    EXPECT_EQ(Cell(form, "I5")["value"].toString(), "=SUM(E5:H5)");
    EXPECT_EQ(Cell(form, "B6")["value"].toString(), "Итого");
    EXPECT_EQ(Cell(form, "E6")["value"].toString(), "=SUM(E5)");
    EXPECT_EQ(Cell(form, "B7")["value"].toString(), "Всего профиля");
    EXPECT_EQ(Cell(form, "A26")["value"].toString(), "Всего масса металла");
    EXPECT_EQ(Cell(form, "E26")["value"].toString(), "=SUM(E7,E10,E13,E16,E19,E22,E25)");
    EXPECT_EQ(Cell(form, "A27")["value"].toString(), "В том числе по маркам или наименованиям");
    EXPECT_EQ(Cell(form, "B28")["value"].toString(), "С255");
    EXPECT_EQ(Cell(form, "I28")["value"].toString(), "=SUM(I9,I12,I15,I24)");
    EXPECT_FALSE(Cell(form, "P5").contains("value")) << "no prices in the form";
    const QJsonObject widths = form["widths"].toObject();
    EXPECT_GE(widths["C"].toDouble(), QStringLiteral("I20Ш1").size() + 1);
    EXPECT_GE(widths["I"].toDouble(), QStringLiteral("4,192").size() + 1);
}

// However long the list, the form repeats its header on every page and no
// number is ever broken: each stands whole on one line.
TEST_F(BillPrint, ALongMetalScheduleKeepsEveryNumberWhole) {
    std::vector<BillItem> items;
    for (int i = 0; i < 90; ++i) {
        const std::u16string size = u"1" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                                    u"Б" + std::u16string(1, static_cast<char16_t>(u'1' + i / 10));
        InputTexts inputs;
        inputs[Input::SizePicked] = size;
        inputs[Input::UnitMass] = u"999999,999";
        inputs[Input::Length] = u"99999";
        inputs[Input::Count] = u"99";
        items.push_back(std::get<BillItem>(BillItem::Make(
            Family::Section, u"Двутавр нормальный (Б) ГОСТ Р 57837-2017", u"С345",
            std::move(inputs), u"", PriceUnit::Tonne, i % 2 ? u"Колонны" : u"Балки")));
    }
    openWith(items);
    triggerInList("actPrintSpec");
    const auto pages = PdfPages(services_.printed.at(0));
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    ASSERT_GE(pages->size(), 2);
    // 999 999,999 kg/m × 99 999 m = 99 998 999 900,001 kg; × 99 = 9 899 900 990,10 t.
    const QString rowMass = QStringLiteral("9899900990,10");
    for (qsizetype n = 0; n < pages->size(); ++n) {
        const QString& page = (*pages)[n];
        EXPECT_TRUE(page.contains("Общая")) << "page " << n + 1;
        EXPECT_TRUE(page.contains(QStringLiteral("Лист %1 из %2").arg(n + 1).arg(pages->size())));
    }
    // Masses wider than the elements' names leave the names lying as written.
    const auto words = PdfWords(services_.printed.at(0));
    ASSERT_TRUE(words.has_value());
    for (const char* element : {"Колонны", "Балки"}) {
        const PdfWord* word = FindWord(*words, QString::fromUtf8(element));
        ASSERT_NE(word, nullptr) << element;
        EXPECT_GT(word->box.width(), word->box.height()) << element;
    }
    qsizetype whole = 0;
    for (const QString& page : *pages)
        whole += page.count(rowMass);
    EXPECT_GE(whole, 90 * 2) << "every row's mass and total whole on its line";
    EXPECT_TRUE(pages->back().contains("890991089109,00"));
}

} // namespace
} // namespace tarven::test
