// WriteBillWorkbook with libxlsxwriter, into a temporary file first.
#include "tarven/ui/bill_window/bill_workbook.h"

#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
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

// The cell's name, such as M12; rows count from 0 as libxlsxwriter's do.
std::string Cell(lxw_row_t row, BillColumn column) {
    std::string cell(1, static_cast<char>('A' + ColumnIndex(column)));
    cell.append(std::to_string(row + 1));
    return cell;
}

// A number the cell holds as a number; one beyond the range of a double, such
// as the sum of masses near the largest, as its text: never as a 0.
void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::u16string_view text,
                 lxw_format* format, const std::string& formula = {}) {
    const std::optional<double> value = TextToNumber(text, DecimalComma);
    if (!value)
        worksheet_write_string(sheet, row, column, EncodeUtf8(text).c_str(), format);
    else if (formula.empty())
        worksheet_write_number(sheet, row, column, *value, format);
    else
        worksheet_write_formula_num(sheet, row, column, formula.c_str(), format, *value);
}

// A SUM of cells, nested where Excel's 255 arguments do not take them all;
// nothing when the formula would pass Excel's 8,192 characters.
std::string SumOf(const std::vector<std::string>& cells) {
    constexpr std::size_t Arguments = 255;
    constexpr std::size_t Characters = 8192;
    std::vector<std::string> parts = cells;
    do {
        std::vector<std::string> sums;
        for (std::size_t first = 0; first < parts.size(); first += Arguments) {
            std::string sum = "SUM(";
            for (std::size_t i = first; i < std::min(parts.size(), first + Arguments); ++i)
                sum += (i == first ? "" : ",") + parts[i];
            sums.push_back(sum + ")");
        }
        parts = std::move(sums);
    } while (parts.size() > 1);
    const std::string formula = "=" + parts.front();
    return formula.size() < Characters ? formula : std::string();
}

struct Formats {
    lxw_format* text; // a bordered cell of text
    lxw_format* header;
    lxw_format* bold;
    lxw_format* mass;     // three decimals
    lxw_format* unitMass; // three decimals, more when the catalogue gives more
    lxw_format* money;    // two decimals
    lxw_format* boldMass;
    lxw_format* boldMoney;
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
    Formats formats{make(nullptr, false), make(nullptr, true),    make(nullptr, true),
                    make("0.000", false), make("0.000##", false), make("0.00", false),
                    make("0.000", true),  make("0.00", true)};
    format_set_text_wrap(formats.header);
    format_set_align(formats.header, LXW_ALIGN_VERTICAL_TOP);
    format_set_align(formats.header, LXW_ALIGN_CENTER);
    // The table printed with its rules, as a list handed on is.
    for (lxw_format* format :
         {formats.text, formats.header, formats.bold, formats.mass, formats.unitMass, formats.money,
          formats.boldMass, formats.boldMoney})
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
    std::array<std::size_t, BillColumnCount> widths_{};
};

std::size_t Characters(std::u16string_view text) {
    return static_cast<std::size_t>(ToQString(text).size());
}

// The header's words may break: a column is as wide as its longest word.
std::size_t LongestWord(std::u16string_view title) {
    std::size_t longest = 0;
    for (const QString& word : ToQString(title).split(u' '))
        longest = std::max(longest, static_cast<std::size_t>(word.size()));
    return longest;
}

// A4 landscape, one page wide, the header row on every page, the table the print area.
void SetUpPages(lxw_worksheet* sheet, lxw_row_t lastRow, lxw_col_t lastColumn) {
    constexpr std::uint8_t A4 = 9;
    worksheet_set_paper(sheet, A4);
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, 0, 0);
    worksheet_print_area(sheet, 0, 0, lastRow, lastColumn);
    worksheet_set_margins(sheet, 0.6, 0.4, 0.5, 0.5);
}

// The row of an «Итого» or «Всего»: its words in the product's column, the
// kilograms and, where there are prices, the roubles.
void WriteSumRow(lxw_worksheet* sheet, const Formats& formats, lxw_row_t row,
                 const std::string& label, const MassSum& sum, const std::string& kilograms,
                 const std::string& cost, ColumnWidths& widths) {
    worksheet_write_string(sheet, row, ColumnIndex(BillColumn::Product), label.c_str(),
                           formats.bold);
    widths.fit(ColumnIndex(BillColumn::Product),
               static_cast<std::size_t>(QString::fromStdString(label).size()));
    const auto write = [&](BillColumn column, const std::string& formula, const Decimal& value,
                           lxw_format* format) {
        WriteNumber(sheet, row, ColumnIndex(column), value.Text(DecimalComma), format, formula);
    };
    write(BillColumn::TotalMass, kilograms, sum.kilograms, formats.boldMass);
    if (sum.pricedCount > 0)
        write(BillColumn::Cost, cost, sum.cost, formats.boldMoney);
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

// The sheet of items grouped by product; the row of its «Всего».
lxw_row_t WriteList(lxw_worksheet* sheet, const Formats& formats, const Bill& bill) {
    ColumnWidths widths;
    for (std::size_t column = 0; column < BillColumnCount; ++column) {
        const std::u16string_view title = BillColumnTitles[column];
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), EncodeUtf8(title).c_str(),
                               formats.header);
        widths.fit(static_cast<lxw_col_t>(column), LongestWord(title));
    }
    worksheet_freeze_panes(sheet, 1, 0);

    lxw_row_t row = 1;
    std::vector<std::string> massTotals;
    std::vector<std::string> costTotals;
    for (const TotalGroup& group : bill.totals().byProduct) {
        const lxw_row_t first = row;
        for (const std::size_t item : group.rows) {
            for (std::size_t c = 0; c < BillColumnCount; ++c) {
                const auto column = static_cast<BillColumn>(c);
                const std::u16string text = CellText(bill, item, column);
                if (text.empty())
                    continue;
                widths.fit(static_cast<lxw_col_t>(c), Characters(text));
                const auto place = static_cast<lxw_col_t>(c);
                lxw_format* format = NumberFormat(formats, column);
                if (column == BillColumn::ElementMass)
                    WriteNumber(sheet, row, place, text, format,
                                ElementMassFormula(bill[item], row));
                else if (column == BillColumn::TotalMass)
                    WriteNumber(sheet, row, place, text, format,
                                "=ROUND(" + Cell(row, BillColumn::ElementMass) + "*" +
                                    Cell(row, BillColumn::Count) + ",3)");
                else if (column == BillColumn::Cost)
                    WriteNumber(sheet, row, place, text, format, CostFormula(bill[item], row));
                // A flat sheet's size is its thickness, which its mass is made of.
                else if (HoldsNumber(column) ||
                         (column == BillColumn::Size && bill[item].family() == Family::FlatSheet))
                    WriteNumber(sheet, row, place, text, format);
                else
                    worksheet_write_string(sheet, row, place, EncodeUtf8(text).c_str(),
                                           formats.text);
            }
            ++row;
        }
        const lxw_row_t last = row - 1;
        const auto range = [first, last](BillColumn column) {
            return "=SUM(" + Cell(first, column) + ":" + Cell(last, column) + ")";
        };
        WriteSumRow(sheet, formats, row, "Итого: " + EncodeUtf8(group.name), group.sum,
                    range(BillColumn::TotalMass), range(BillColumn::Cost), widths);
        massTotals.push_back(Cell(row, BillColumn::TotalMass));
        if (group.sum.pricedCount > 0)
            costTotals.push_back(Cell(row, BillColumn::Cost));
        ++row;
    }
    if (!bill.empty()) {
        const MassSum& all = bill.totals().all;
        WriteSumRow(sheet, formats, row, "Всего", all, SumOf(massTotals),
                    costTotals.empty() ? std::string() : SumOf(costTotals), widths);
    }
    widths.apply(sheet);
    // Captions of up to three lines shown whole.
    worksheet_set_row(sheet, 0, 45, nullptr);
    SetUpPages(sheet, row, BillColumnCount - 1);
    return row;
}

// The sums of the item sheet's rows, by the item's column: the items alone
// have a number in column A, so the «Итого» rows are not counted twice.
class ItemSums {
public:
    explicit ItemSums(lxw_row_t lastRow) : lastRow_(lastRow) {}

    std::string range(BillColumn column) const {
        const std::string letter(1, static_cast<char>('A' + ColumnIndex(column)));
        return "'Ведомость'!$" + letter + "$2:$" + letter + "$" + std::to_string(lastRow_ + 1);
    }
    // Of the column's values over the items whose `by` column matches the criterion.
    std::string sum(BillColumn column, BillColumn by, const std::string& criterion) const {
        std::string formula =
            "=SUMIFS(" + range(column) + "," + range(BillColumn::Number) + ",\"<>\"";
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
                 lxw_row_t lastListRow) {
    const std::array<const char*, 4> titles{"Итоги", "Масса, кг", "Масса, т", "Стоимость, руб."};
    for (lxw_col_t column = 0; column < titles.size(); ++column)
        worksheet_write_string(sheet, 0, column, titles[column], formats.header);
    worksheet_freeze_panes(sheet, 1, 0);
    const ItemSums sums(lastListRow);
    std::size_t nameWidth = 16;
    lxw_row_t row = 1;
    // A group's criterion is its name in column A; the items without a grade have an empty one.
    const auto writeSum = [&](const std::string& name, const MassSum& sum, BillColumn by,
                              const std::string& criterion, bool bold) {
        worksheet_write_string(sheet, row, 0, name.c_str(), bold ? formats.bold : formats.text);
        nameWidth =
            std::max(nameWidth, static_cast<std::size_t>(QString::fromStdString(name).size()));
        WriteNumber(sheet, row, 1, sum.kilograms.Text(DecimalComma),
                    bold ? formats.boldMass : formats.mass,
                    sums.sum(BillColumn::TotalMass, by, criterion));
        WriteNumber(sheet, row, 2, sum.Tonnes().Text(DecimalComma),
                    bold ? formats.boldMass : formats.mass,
                    "=ROUND(B" + std::to_string(row + 1) + "/1000,3)");
        if (sum.pricedCount > 0)
            WriteNumber(sheet, row, 3, sum.cost.Text(DecimalComma),
                        bold ? formats.boldMoney : formats.money,
                        sums.sum(BillColumn::Cost, by, criterion));
        ++row;
    };
    const auto writeGroups = [&](const char* title, const std::vector<TotalGroup>& groups,
                                 BillColumn by) {
        worksheet_write_string(sheet, row++, 0, title, formats.bold);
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
    worksheet_set_column(sheet, 0, 0, static_cast<double>(std::min<std::size_t>(nameWidth, 60) + 2),
                         nullptr);
    worksheet_set_column(sheet, 1, 3, 16, nullptr);
    SetUpPages(sheet, row - 1, 3);
}

} // namespace

std::size_t WorkbookListRows(const Bill& bill) {
    return bill.empty() ? 1 : 1 + bill.size() + bill.totals().byProduct.size() + 1;
}

std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path) {
    return WriteBillWorkbook(bill, path, SheetRowLimit);
}

std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path,
                                         std::size_t sheetRows) {
    if (const std::size_t rows = WorkbookListRows(bill); rows > sheetRows)
        return QStringLiteral("ведомость не помещается на один лист Excel: ей нужно строк %1, "
                              "а на листе их не больше %2")
            .arg(QLocale(QLocale::Russian).toString(static_cast<qulonglong>(rows)),
                 QLocale(QLocale::Russian).toString(static_cast<qulonglong>(sheetRows)));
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
        const lxw_row_t lastListRow =
            WriteList(workbook_add_worksheet(book, "Ведомость"), formats, bill);
        WriteTotals(workbook_add_worksheet(book, "Итоги"), formats, bill.totals(), lastListRow);
        if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
            return QStringLiteral("не удалось составить книгу Excel во временной папке %1 "
                                  "(недостаточно места на диске или нет прав на запись)")
                .arg(QDir::toNativeSeparators(scratch.path()));
    }
    const auto book = ReadRegularFile(made, MaxListFileBytes * 4);
    if (const auto* reason = std::get_if<QString>(&book))
        return *reason;
    return SaveFile(path, std::get<QByteArray>(book));
}

} // namespace tarven
