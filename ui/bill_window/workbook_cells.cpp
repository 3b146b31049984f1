// The workbook's cells through libxlsxwriter.
#include "tarven/ui/bill_window/workbook_cells.h"

#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
#include "tarven/ui/common/control_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tarven {

// Writes numbers, sum formulas, a title and the page setup to a worksheet, and counts the
// characters of texts. Both WriteNumber forms end in WriteValue, which picks between text, number
// and formula. SumOf fits in with that: a sum too long to be a formula comes back empty, and an
// empty formula makes WriteValue put the plain number.
std::size_t Characters(std::u16string_view text) {
    return static_cast<std::size_t>(ToQString(text).size());
}

// Counts UTF-16 units after decoding, not bytes: «мм» is 2 here, though 4 bytes in UTF-8.
std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(QString::fromStdString(utf8).size());
}

// Row and column count from zero: 0, 0 gives A1.
std::string CellName(lxw_row_t row, lxw_col_t column) {
    std::array<char, LXW_MAX_CELL_NAME_LENGTH> name{};
    lxw_rowcol_to_cell(name.data(), row, column);
    return name.data();
}

namespace {

void WriteValue(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::optional<double> value,
                std::u16string_view text, lxw_format* format, const std::string& formula) {
    // Without a number the formula is dropped and the text stands in the cell. A formula carries
    // its number along, so a program that does not recalculate still has a result to show.
    if (!value)
        worksheet_write_string(sheet, row, column, EncodeUtf8(text).c_str(), format);
    else if (formula.empty())
        worksheet_write_number(sheet, row, column, *value, format);
    else
        worksheet_write_formula_num(sheet, row, column, formula.c_str(), format, *value);
}

} // namespace

void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::u16string_view text,
                 lxw_format* format, const std::string& formula) {
    WriteValue(sheet, row, column, TextToNumber(text, DecimalComma), text, format, formula);
}

void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Decimal& value,
                 lxw_format* format, const std::string& formula) {
    const std::optional<double> number = value.ToDouble();
    WriteValue(sheet, row, column, number, number ? u"" : value.Text(DecimalComma), format,
               formula);
}

std::string SumOf(const std::vector<std::string>& cells) {
    constexpr std::size_t Arguments = 255;
    constexpr std::size_t Characters = 8192;
    std::vector<std::string> parts = cells;
    // Groups of at most 255 are summed, then the sums, until one is left: 600 cells give SUMs of
    // 255, 255 and 90, then one SUM of those three. A single cell still gets its one pass.
    do {
        std::vector<std::string> sums;
        for (std::size_t first = 0; first < parts.size(); first += Arguments) {
            std::string sum = "SUM(";
            for (std::size_t i = first; i < std::min(parts.size(), first + Arguments); ++i) {
                if (i != first)
                    sum += ',';
                sum += parts[i];
            }
            sum += ')';
            sums.push_back(std::move(sum));
        }
        parts = std::move(sums);
    } while (parts.size() > 1);
    std::string formula = "=";
    formula += parts.front();
    return formula.size() < Characters ? formula : std::string();
}

void SetUpPages(lxw_worksheet* sheet, lxw_row_t firstHeader, lxw_row_t lastHeader,
                lxw_row_t lastRow, lxw_col_t lastColumn) {
    constexpr std::uint8_t A4 = 9;
    worksheet_set_paper(sheet, A4);
    worksheet_set_landscape(sheet);
    // One page wide, with 0 leaving the number of pages down free.
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, firstHeader, lastHeader);
    worksheet_print_area(sheet, 0, 0, lastRow, lastColumn);
    worksheet_set_margins(sheet, 0.6, 0.4, 0.5, 0.5);
}

void WriteTitleRow(lxw_worksheet* sheet, lxw_format* format, const QString& text,
                   lxw_col_t lastColumn) {
    worksheet_merge_range(sheet, 0, 0, 0, lastColumn, text.toStdString().c_str(), format);
    worksheet_set_row(sheet, 0, 24, nullptr);
}

} // namespace tarven
