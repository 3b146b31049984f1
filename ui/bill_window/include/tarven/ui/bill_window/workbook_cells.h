// What the workbook's sheets share: texts and numbers into cells, sums, the page setup.
#pragma once

#include "tarven/bill/decimal.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>
#include <xlsxwriter.h>

namespace tarven {

std::size_t Characters(std::u16string_view text);
std::size_t Characters(const std::string& utf8);

// The cell's name, such as M12; rows and columns count from 0 as libxlsxwriter's do.
std::string CellName(lxw_row_t row, lxw_col_t column);

// A number the cell holds as a number, with the formula when one is given
// and the text as its remembered value; one beyond the range of a double,
// such as the sum of masses near the largest, as its text: never as a 0.
void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::u16string_view text,
                 lxw_format* format, const std::string& formula = {});
// The same for a sum or an amount, exact as the list keeps it.
void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Decimal& value,
                 lxw_format* format, const std::string& formula = {});

// A SUM of cells, nested where Excel's 255 arguments do not take them all;
// nothing when the formula would pass Excel's 8,192 characters.
std::string SumOf(const std::vector<std::string>& cells);

// A4 landscape, one page wide, the rows from firstHeader to lastHeader on
// every page, the cells up to lastRow and lastColumn the print area.
void SetUpPages(lxw_worksheet* sheet, lxw_row_t firstHeader, lxw_row_t lastHeader,
                lxw_row_t lastRow, lxw_col_t lastColumn);

// The sheet's first row: the document's name, the list's file and the date,
// over the columns up to lastColumn.
void WriteTitleRow(lxw_worksheet* sheet, lxw_format* format, const QString& text,
                   lxw_col_t lastColumn);

} // namespace tarven
