// The bill as an Excel workbook, for Excel and LibreOffice.
#pragma once

#include "tarven/bill/bill.h"

#include <QString>
#include <cstddef>
#include <optional>

namespace tarven {

// Writes the workbook atomically; the reason when that failed, and an older
// file of that name is untouched.
//
// Sheet «Ведомость»: the file's columns, the items grouped by product and
// standard in the order of each group's first item, the numbers as numbers
// (masses to three decimals, money to two), the header row frozen; under each
// group an «Итого» row, and at the end «Всего», as SUM formulas.
// Sheet «Итоги»: the totals per product and standard, per steel grade and of
// all items, in kilograms, tonnes and roubles.
// A list that needs more rows than a sheet holds is refused before anything
// is written; a number beyond the range of a double is written as its text.
std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path);

// The rows a sheet of Excel and LibreOffice holds.
inline constexpr std::size_t SheetRowLimit = 1'048'576;

// The rows of sheet «Ведомость»: the header, the items, an «Итого» for each
// group and «Всего».
std::size_t WorkbookListRows(const Bill& bill);

// WriteBillWorkbook for sheets of `sheetRows` rows, so that the refusal can be
// tried without a list of a million items.
std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path,
                                         std::size_t sheetRows);

} // namespace tarven
