// WriteBillWorkbook with libxlsxwriter, into a temporary file first.
#include "tarven/ui/bill_window/bill_workbook.h"

#include "tarven/bill/price.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
#include "tarven/ui/bill_window/metal_schedule_sheet.h"
#include "tarven/ui/bill_window/workbook_cells.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/read_file.h"
#include "tarven/ui/common/save_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <clocale>
#include <string>
#include <xlsxwriter.h>

namespace tarven {

namespace {

// libxlsxwriter writes numbers with the C library's printf, which follows
// the numeric locale: under a Russian one it would write 1,5 into the XML,
// which no reader takes. The locale is C while the workbook is written.
class ClassicNumbers {
public:
    ClassicNumbers() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ClassicNumbers() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    std::string saved_;
};

// The item sheet's columns: the file's, and the total mass in tonnes after
// the one in kilograms.
constexpr lxw_col_t TonnesColumn = ColumnIndex(BillColumn::TotalMass) + 1;
constexpr lxw_col_t SheetColumnCount = BillColumnCount + 1;
constexpr lxw_col_t SheetColumn(BillColumn column) {
    const auto index = static_cast<lxw_col_t>(ColumnIndex(column));
    return index < TonnesColumn ? index : index + 1;
}

// The rows above the items: the title and the header.
constexpr lxw_row_t HeaderRow = 1;
constexpr lxw_row_t FirstItemRow = 2;

std::string Cell(lxw_row_t row, BillColumn column) {
    return CellName(row, SheetColumn(column));
}

// Two decimals with the thousands apart, as the reader's locale separates them.
constexpr const char* MoneyFormat = "#,##0.00";

struct Formats {
    lxw_format* title; // the sheet's first row
    lxw_format* text;  // a bordered cell of text
    lxw_format* header;
    lxw_format* bold;
    lxw_format* mass;     // three decimals
    lxw_format* unitMass; // three decimals, more when the catalogue gives more
    lxw_format* money;    // two decimals, thousands apart
    lxw_format* boldMass;
    lxw_format* boldMoney;
    lxw_format* right;       // the words of a line that stands under a total
    lxw_format* surface;     // two decimals, more where the item's exact surface has them
    lxw_format* boldSurface; // two decimals, as the totals are rounded
};

Formats MakeFormats(lxw_workbook* book) {
    const auto make = [book](const char* number, bool bold) {
        lxw_format* format = workbook_add_format(book);
        if (number)
            format_set_num_format(format, number);
        if (bold)
            format_set_bold(format);
        return format;
    };
    Formats formats{make(nullptr, true),      make(nullptr, false),    make(nullptr, true),
                    make(nullptr, true),      make("0.000", false),    make("0.000##", false),
                    make(MoneyFormat, false), make("0.000", true),     make(MoneyFormat, true),
                    make(nullptr, false),     make("0.00####", false), make("0.00", true)};
    format_set_font_size(formats.title, 12);
    format_set_align(formats.title, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(formats.header);
    format_set_align(formats.header, LXW_ALIGN_VERTICAL_TOP);
    format_set_align(formats.header, LXW_ALIGN_CENTER);
    format_set_align(formats.right, LXW_ALIGN_RIGHT);
    // The table printed with its rules, as a list handed on is.
    for (lxw_format* format :
         {formats.text, formats.header, formats.bold, formats.mass, formats.unitMass, formats.money,
          formats.boldMass, formats.boldMoney, formats.right, formats.surface, formats.boldSurface})
        format_set_border(format, LXW_BORDER_THIN);
    return formats;
}

lxw_format* NumberFormat(const Formats& formats, BillColumn column) {
    switch (column) {
    case BillColumn::UnitMass:
        return formats.unitMass;
    case BillColumn::ElementMass:
    case BillColumn::TotalMass:
        return formats.mass;
    case BillColumn::Surface:
        return formats.surface;
    case BillColumn::Price:
    case BillColumn::Cost:
        return formats.money;
    default:
        return formats.text;
    }
}

// The widest text of each column, in characters, for its width.
class ColumnWidths {
public:
    void fit(lxw_col_t column, std::size_t characters) {
        widths_[column] = std::max(widths_[column], characters);
    }
    void apply(lxw_worksheet* sheet) const {
        constexpr double Widest = 60;
        for (lxw_col_t column = 0; column < widths_.size(); ++column)
            worksheet_set_column(sheet, column, column,
                                 std::min(Widest, static_cast<double>(widths_[column]) + 2),
                                 nullptr);
    }

private:
    std::array<std::size_t, SheetColumnCount> widths_{};
};

// The header's words may break: a column is as wide as its longest word.
std::size_t LongestWord(std::u16string_view title) {
    std::size_t longest = 0;
    for (const QString& word : ToQString(title).split(u' '))
        longest = std::max(longest, static_cast<std::size_t>(word.size()));
    return longest;
}

// The text of a grouped amount, as its column shows it: «130 560,00» takes
// two characters more than its digits.
std::size_t MoneyCharacters(std::u16string_view plain) {
    return Characters(plain) + Characters(plain) / 4;
}

// Every cell of the row up to the column bordered; its values are written over them.
void FillRow(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t lastColumn, lxw_format* format) {
    for (lxw_col_t column = 0; column <= lastColumn; ++column)
        worksheet_write_blank(sheet, row, column, format);
}

// The formulas of a sum row's cells.
struct SumFormulas {
    std::string kilograms;
    std::string surface;
    std::string cost;
};

// The row of an «Итого» or «Всего»: its words in the product's column, the
// kilograms, the tonnes and, where there are surfaces and prices, the square
// metres and the roubles.
void WriteSumRow(lxw_worksheet* sheet, const Formats& formats, lxw_row_t row,
                 const std::string& label, const MassSum& sum, const SumFormulas& formulas,
                 ColumnWidths& widths) {
    FillRow(sheet, row, SheetColumnCount - 1, formats.bold);
    worksheet_write_string(sheet, row, SheetColumn(BillColumn::Product), label.c_str(),
                           formats.bold);
    widths.fit(SheetColumn(BillColumn::Product), Characters(label));
    const std::u16string kilogramText = sum.kilograms.Text(DecimalComma);
    WriteNumber(sheet, row, SheetColumn(BillColumn::TotalMass), sum.kilograms, formats.boldMass,
                formulas.kilograms);
    std::string tonnes = "=ROUND(";
    tonnes += Cell(row, BillColumn::TotalMass);
    tonnes += "/1000,3)";
    WriteNumber(sheet, row, TonnesColumn, sum.Tonnes(), formats.boldMass, tonnes);
    widths.fit(SheetColumn(BillColumn::TotalMass), Characters(kilogramText));
    if (sum.surfacedCount > 0)
        WriteNumber(sheet, row, SheetColumn(BillColumn::Surface), sum.surface, formats.boldSurface,
                    formulas.surface);
    if (sum.pricedCount > 0) {
        const std::u16string costText = sum.cost.Text(DecimalComma);
        WriteNumber(sheet, row, SheetColumn(BillColumn::Cost), sum.cost, formats.boldMoney,
                    formulas.cost);
        widths.fit(SheetColumn(BillColumn::Cost), MoneyCharacters(costText));
    }
}

// The formulas of an item's masses and cost over its own row (none where the
// row lacks what the mass is made of), so that a count
// or a price changed in the sheet changes them; ROUND as the program rounds.
std::string ElementMassFormula(const BillItem& item, lxw_row_t row) {
    const auto at = [row](BillColumn column) {
        return Cell(row, column);
    };
    switch (item.family()) {
    case Family::FlatSheet:
        // The thickness in mm stands in the size's column; 7850 kg/m³ per mm³.
        return "=ROUND(" + at(BillColumn::Size) + "*" + at(BillColumn::SheetWidth) + "*" +
               at(BillColumn::SheetLength) + "*0.00000785,3)";
    case Family::CheckeredSheet:
        return "=ROUND(" + at(BillColumn::UnitMass) + "*(" + at(BillColumn::SheetWidth) +
               "/1000)*(" + at(BillColumn::SheetLength) + "/1000),3)";
    case Family::ProfiledSheet:
        return "=ROUND(" + at(BillColumn::UnitMass) + "*" + at(BillColumn::Area) + ",3)";
    case Family::ByDimensions:
        return {}; // weighed from its shape's dimensions, which the row does not hold
    case Family::Section:
    case Family::Bar:
        break;
    }
    return "=ROUND(" + at(BillColumn::UnitMass) + "*" + at(BillColumn::Length) + ",3)";
}

// The item's surface over its row, exact as the program has it: the data's
// surface a metre times the length and the count; a sheet's faces and its
// four edges times the count.
std::string SurfaceFormula(const BillItem& item, lxw_row_t row) {
    const auto at = [row](BillColumn column) {
        return Cell(row, column);
    };
    std::string formula = "=";
    if (WeighedByMetre(item.family())) {
        formula += EncodeUtf8(item.unitSurface().Text(u'.'));
        formula += '*';
        formula += at(BillColumn::Length);
    } else {
        // A flat sheet's thickness stands in the size's column; a checkered
        // sheet's is a text there, and goes into the formula as a number.
        const std::string thickness =
            item.family() == Family::FlatSheet
                ? at(BillColumn::Size)
                : EncodeUtf8(Decimal::FromText(item.Text(BillColumn::Size), DecimalComma)
                                 .value_or(Decimal{})
                                 .Text(u'.'));
        const std::string width = at(BillColumn::SheetWidth);
        const std::string length = at(BillColumn::SheetLength);
        formula += '(';
        formula += EncodeUtf8(item.unitSurface().Text(u'.'));
        formula += '*';
        formula += width;
        formula += '*';
        formula += length;
        formula += "+2*";
        formula += thickness;
        formula += "*(";
        formula += width;
        formula += '+';
        formula += length;
        formula += "))/1000000";
    }
    formula += '*';
    formula += at(BillColumn::Count);
    return formula;
}

std::string CostFormula(const BillItem& item, lxw_row_t row) {
    const auto at = [row](BillColumn column) {
        return Cell(row, column);
    };
    const std::string price = at(BillColumn::Price);
    const std::string count = at(BillColumn::Count);
    std::string quantity;
    switch (item.priceUnit()) {
    case PriceUnit::Tonne:
        quantity = at(BillColumn::TotalMass) + "/1000";
        break;
    case PriceUnit::Metre:
        quantity = at(BillColumn::Length) + "*" + count;
        break;
    case PriceUnit::SquareMetre:
        quantity = item.family() == Family::ProfiledSheet
                       ? at(BillColumn::Area) + "*" + count
                       : at(BillColumn::SheetWidth) + "*" + at(BillColumn::SheetLength) +
                             "/1000000*" + count;
        break;
    case PriceUnit::Piece:
        quantity = count;
        break;
    }
    return "=ROUND(" + price + "*" + quantity + ",2)";
}

// The VAT a total holds, as the program works it out: total × rate / (100 + rate).
std::string VatFormula(const std::string& total, int rate) {
    std::string formula = "=ROUND(";
    formula += total;
    formula += '*';
    formula += std::to_string(rate);
    formula += '/';
    formula += std::to_string(100 + rate);
    formula += ",2)";
    return formula;
}

// «в том числе НДС 22 %» at the right of the row, its amount in the column of money.
void WriteVatRow(lxw_worksheet* sheet, const Formats& formats, lxw_row_t row, lxw_col_t label,
                 lxw_col_t money, const Decimal& total, const std::string& totalCell, int rate) {
    std::string words = "в том числе НДС ";
    words += std::to_string(rate);
    words += " %";
    FillRow(sheet, row, std::max(label, money), formats.text);
    worksheet_write_string(sheet, row, label, words.c_str(), formats.right);
    WriteNumber(sheet, row, money, VatIncluded(total, rate), formats.money,
                VatFormula(totalCell, rate));
}

// The item's cells in the row; its masses and cost as formulas.
void WriteItem(lxw_worksheet* sheet, const Formats& formats, const Bill& bill, std::size_t item,
               lxw_row_t row, ColumnWidths& widths) {
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        const auto column = static_cast<BillColumn>(c);
        const std::u16string text = CellText(bill, item, column);
        const lxw_col_t place = SheetColumn(column);
        if (text.empty()) {
            worksheet_write_blank(sheet, row, place, formats.text);
            continue;
        }
        const bool money = column == BillColumn::Price || column == BillColumn::Cost;
        widths.fit(place, money ? MoneyCharacters(text) : Characters(text));
        lxw_format* format = NumberFormat(formats, column);
        if (column == BillColumn::ElementMass) {
            WriteNumber(sheet, row, place, text, format, ElementMassFormula(bill[item], row));
        } else if (column == BillColumn::TotalMass) {
            WriteNumber(sheet, row, place, text, format,
                        "=ROUND(" + Cell(row, BillColumn::ElementMass) + "*" +
                            Cell(row, BillColumn::Count) + ",3)");
            std::string tonnes = "=ROUND(";
            tonnes += Cell(row, BillColumn::TotalMass);
            tonnes += "/1000,3)";
            MassSum one; // tonnes as the totals round them
            one.Add(bill[item]);
            WriteNumber(sheet, row, TonnesColumn, one.Tonnes(), formats.mass, tonnes);
        } else if (column == BillColumn::Surface) {
            WriteNumber(sheet, row, place, text, format, SurfaceFormula(bill[item], row));
        } else if (column == BillColumn::Cost) {
            WriteNumber(sheet, row, place, text, format, CostFormula(bill[item], row));
        } else if (HoldsNumber(column) ||
                   // A flat sheet's size is its thickness, which its mass is made of.
                   (column == BillColumn::Size && bill[item].family() == Family::FlatSheet)) {
            WriteNumber(sheet, row, place, text, format);
        } else {
            worksheet_write_string(sheet, row, place, EncodeUtf8(text).c_str(), formats.text);
        }
    }
}

// The sheet of items grouped by product under the title row; the row of its
// «Всего», or nothing where `written`, told the items written so far, stopped it.
std::optional<lxw_row_t> WriteList(lxw_worksheet* sheet, const Formats& formats, const Bill& bill,
                                   const QString& title, int vatRate,
                                   const std::function<bool(std::size_t items)>& written) {
    WriteTitleRow(sheet, formats.title, title, SheetColumnCount - 1);
    ColumnWidths widths;
    for (std::size_t column = 0; column < BillColumnCount; ++column) {
        const std::u16string_view caption = BillColumnTitles[column];
        const lxw_col_t place = SheetColumn(static_cast<BillColumn>(column));
        worksheet_write_string(sheet, HeaderRow, place, EncodeUtf8(caption).c_str(),
                               formats.header);
        widths.fit(place, LongestWord(caption));
    }
    worksheet_write_string(sheet, HeaderRow, TonnesColumn, "Общая масса, т", formats.header);
    widths.fit(TonnesColumn, LongestWord(u"Общая масса, т"));
    worksheet_freeze_panes(sheet, FirstItemRow, 0);

    lxw_row_t row = FirstItemRow;
    std::vector<std::string> massTotals;
    std::vector<std::string> surfaceTotals;
    std::vector<std::string> costTotals;
    for (const TotalGroup& group : bill.totals().byProduct) {
        const lxw_row_t first = row;
        for (const std::size_t item : group.rows) {
            if (!written(row - FirstItemRow))
                return std::nullopt;
            WriteItem(sheet, formats, bill, item, row++, widths);
        }
        const lxw_row_t last = row - 1;
        const auto range = [first, last](BillColumn column) {
            return "=SUM(" + Cell(first, column) + ":" + Cell(last, column) + ")";
        };
        WriteSumRow(
            sheet, formats, row, "Итого: " + EncodeUtf8(group.name), group.sum,
            {range(BillColumn::TotalMass), range(BillColumn::Surface), range(BillColumn::Cost)},
            widths);
        massTotals.push_back(Cell(row, BillColumn::TotalMass));
        if (group.sum.surfacedCount > 0)
            surfaceTotals.push_back(Cell(row, BillColumn::Surface));
        if (group.sum.pricedCount > 0)
            costTotals.push_back(Cell(row, BillColumn::Cost));
        ++row;
    }
    if (!bill.empty()) {
        const MassSum& all = bill.totals().all;
        const auto sumOf = [](const std::vector<std::string>& cells) {
            return cells.empty() ? std::string() : SumOf(cells);
        };
        WriteSumRow(sheet, formats, row, "Всего", all,
                    {SumOf(massTotals), sumOf(surfaceTotals), sumOf(costTotals)}, widths);
        if (vatRate > 0 && all.pricedCount > 0) {
            ++row;
            WriteVatRow(sheet, formats, row, SheetColumn(BillColumn::Product),
                        SheetColumn(BillColumn::Cost), all.cost, Cell(row - 1, BillColumn::Cost),
                        vatRate);
        }
    }
    widths.apply(sheet);
    // Captions of up to three lines shown whole.
    worksheet_set_row(sheet, HeaderRow, 45, nullptr);
    SetUpPages(sheet, HeaderRow, HeaderRow, row, SheetColumnCount - 1);
    return row;
}

// The sums of the item sheet's rows, by the item's column: the items alone
// have a number in column A, so the «Итого» rows are not counted twice.
class ItemSums {
public:
    explicit ItemSums(lxw_row_t lastRow) : lastRow_(lastRow) {}

    std::string range(BillColumn column) const {
        std::array<char, LXW_MAX_COL_NAME_LENGTH> letters{};
        lxw_col_to_name(letters.data(), SheetColumn(column), 1);
        std::string range = "'Ведомость'!";
        range += letters.data();
        range += '$';
        range += std::to_string(FirstItemRow + 1);
        range += ':';
        range += letters.data();
        range += '$';
        range += std::to_string(lastRow_ + 1);
        return range;
    }
    // Of the column's values over the items whose `by` column matches the
    // criterion; `surfaced`: only over the items with a surface.
    std::string sum(BillColumn column, BillColumn by, const std::string& criterion,
                    bool surfaced = false) const {
        std::string formula =
            "=SUMIFS(" + range(column) + "," + range(BillColumn::Number) + ",\"<>\"";
        if (surfaced) {
            formula += ',';
            formula += range(BillColumn::Surface);
            formula += ",\"<>\"";
        }
        if (!criterion.empty()) {
            formula += ',';
            formula += range(by);
            formula += ',';
            formula += criterion;
        }
        formula += ')';
        return formula;
    }

private:
    lxw_row_t lastRow_;
};

void WriteTotals(lxw_worksheet* sheet, const Formats& formats, const BillTotals& totals,
                 lxw_row_t lastListRow, const QString& title, int vatRate,
                 const std::optional<Painting>& painting) {
    constexpr lxw_col_t CostColumn = 3;
    constexpr lxw_col_t LastColumn = 5;
    WriteTitleRow(sheet, formats.title, title, LastColumn);
    const std::array<const char*, LastColumn + 1> titles{"Итоги",
                                                         "Масса, кг",
                                                         "Масса, т",
                                                         "Стоимость, руб.",
                                                         "Площадь поверхности, м²",
                                                         "Поверхность, м²/т"};
    for (lxw_col_t column = 0; column < titles.size(); ++column)
        worksheet_write_string(sheet, HeaderRow, column, titles[column], formats.header);
    worksheet_freeze_panes(sheet, FirstItemRow, 0);
    const ItemSums sums(lastListRow);
    std::size_t nameWidth = 16;
    lxw_row_t row = FirstItemRow;
    // A group's criterion is its name in column A; the items without a grade have an empty one.
    const auto writeSum = [&](const std::string& name, const MassSum& sum, BillColumn by,
                              const std::string& criterion, bool bold) {
        FillRow(sheet, row, LastColumn, bold ? formats.bold : formats.text);
        worksheet_write_string(sheet, row, 0, name.c_str(), bold ? formats.bold : formats.text);
        nameWidth = std::max(nameWidth, Characters(name));
        WriteNumber(sheet, row, 1, sum.kilograms, bold ? formats.boldMass : formats.mass,
                    sums.sum(BillColumn::TotalMass, by, criterion));
        WriteNumber(sheet, row, 2, sum.Tonnes(), bold ? formats.boldMass : formats.mass,
                    "=ROUND(B" + std::to_string(row + 1) + "/1000,3)");
        if (sum.pricedCount > 0)
            WriteNumber(sheet, row, CostColumn, sum.cost, bold ? formats.boldMoney : formats.money,
                        sums.sum(BillColumn::Cost, by, criterion));
        if (sum.surfacedCount > 0) {
            WriteNumber(sheet, row, 4, sum.surface, bold ? formats.boldSurface : formats.surface,
                        sums.sum(BillColumn::Surface, by, criterion));
            // Over the tonnes of the items with a surface, which it covers.
            std::string rate = "=ROUND(E";
            rate += std::to_string(row + 1);
            rate += "/(";
            rate += sums.sum(BillColumn::TotalMass, by, criterion, true).substr(1);
            rate += "/1000),2)";
            if (const std::u16string text = sum.SurfacePerTonneText(); !text.empty())
                WriteNumber(sheet, row, 5, text, bold ? formats.boldSurface : formats.surface,
                            rate);
        }
        ++row;
    };
    const auto writeGroups = [&](const char* part, const std::vector<TotalGroup>& groups,
                                 BillColumn by) {
        FillRow(sheet, row, LastColumn, formats.bold);
        worksheet_write_string(sheet, row++, 0, part, formats.bold);
        for (const TotalGroup& group : groups) {
            const bool unnamed = by == BillColumn::SteelGrade && group.name == NoSteelGrade;
            std::string criterion = unnamed ? "\"=\"" : "A";
            if (!unnamed)
                criterion += std::to_string(row + 1);
            writeSum(EncodeUtf8(group.name), group.sum, by, criterion, false);
        }
        ++row;
    };
    writeGroups("По видам проката", totals.byProduct, BillColumn::Product);
    writeGroups("По маркам стали", totals.bySteelGrade, BillColumn::SteelGrade);
    writeSum("Всего", totals.all, BillColumn::Number, {}, true);
    if (vatRate > 0 && totals.all.pricedCount > 0) {
        std::string costCell = "D"; // appended: GCC 12's -Wrestrict misfires on "D" + text
        costCell += std::to_string(row);
        WriteVatRow(sheet, formats, row, 0, CostColumn, totals.all.cost, costCell, vatRate);
        ++row;
    }
    if (painting) {
        worksheet_write_string(sheet, ++row, 0, "Окраска", formats.bold);
        for (const std::u16string& line : painting->lines)
            worksheet_write_string(sheet, ++row, 0, EncodeUtf8(line).c_str(), nullptr);
        ++row;
    }
    worksheet_set_column(sheet, 0, 0, static_cast<double>(std::min<std::size_t>(nameWidth, 60) + 2),
                         nullptr);
    worksheet_set_column(sheet, 1, LastColumn, 16, nullptr);
    SetUpPages(sheet, HeaderRow, HeaderRow, row - 1, LastColumn);
}

// «Ведомость металлопроката    Файл: Заказ.csv    Дата: 26.12.2026», as the print heads its pages.
QString TitleText(const QString& document, const WorkbookOptions& options) {
    QString title = document;
    if (!options.fileName.isEmpty())
        title += QStringLiteral("    Файл: ") + options.fileName;
    if (options.date.isValid())
        title += QStringLiteral("    Дата: ") + options.date.toString(QStringLiteral("dd.MM.yyyy"));
    return title;
}

} // namespace

std::size_t WorkbookListRows(const Bill& bill) {
    return bill.empty() ? 2 : 2 + bill.size() + bill.totals().byProduct.size() + 2;
}

std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path,
                                         const WorkbookOptions& options, std::size_t sheetRows) {
    const MetalSchedule schedule = MakeMetalSchedule(bill, options.schedule);
    const std::size_t rows = std::max(WorkbookListRows(bill), MetalScheduleSheetRows(schedule));
    if (rows > sheetRows)
        return QStringLiteral("ведомость не помещается на один лист Excel: ей нужно строк %1, "
                              "а на листе их не больше %2")
            .arg(QLocale(QLocale::Russian).toString(static_cast<qulonglong>(rows)),
                 QLocale(QLocale::Russian).toString(static_cast<qulonglong>(sheetRows)));
    // The library packs the sheets into the file in about four times the
    // time their cells take: the steps of the progress are the items written
    // and then the packing.
    constexpr std::size_t PackingSteps = 4;
    const std::size_t steps = bill.size() * (1 + PackingSteps) + 1;
    const auto goOn = [&options, steps](std::size_t done) {
        return !options.progress || options.progress(done, steps);
    };
    const QTemporaryDir scratch;
    // The library writes the book to a file of its own; this one is the
    // user's only once it is whole, through SaveFile.
    if (!scratch.isValid())
        return QStringLiteral("не удалось создать временную папку для книги Excel");
    const QString made = scratch.filePath(QStringLiteral("bill.xlsx"));
    {
        const ClassicNumbers classic;
        lxw_workbook* book = workbook_new(QFile::encodeName(made).constData());
        if (!book)
            return QStringLiteral("не удалось начать книгу Excel");
        const Formats formats = MakeFormats(book);
        const QString listTitle = TitleText(QStringLiteral("Ведомость металлопроката"), options);
        const std::optional<lxw_row_t> lastListRow =
            WriteList(workbook_add_worksheet(book, "Ведомость"), formats, bill, listTitle,
                      options.vatRate, goOn);
        if (!lastListRow) {
            lxw_workbook_free(book);
            return QString();
        }
        WriteTotals(workbook_add_worksheet(book, "Итоги"), formats, bill.totals(), *lastListRow,
                    listTitle, options.vatRate, options.painting);
        WriteMetalScheduleSheet(book, workbook_add_worksheet(book, "Спецификация"), schedule,
                                TitleText(QStringLiteral("Спецификация металлопроката"), options));
        if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
            return QStringLiteral("не удалось составить книгу Excel во временной папке %1 "
                                  "(недостаточно места на диске или нет прав на запись)")
                .arg(QDir::toNativeSeparators(scratch.path()));
    }
    const auto book = ReadRegularFile(made, MaxListFileBytes * 4);
    if (const auto* reason = std::get_if<QString>(&book))
        return *reason;
    if (!goOn(bill.size() * (1 + PackingSteps)))
        return QString();
    return SaveFile(path, std::get<QByteArray>(book));
}

} // namespace tarven
