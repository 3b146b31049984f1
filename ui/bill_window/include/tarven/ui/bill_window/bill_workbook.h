// The bill as an Excel workbook, for Excel and LibreOffice.
#pragma once

#include "tarven/bill/bill.h"

#include <QString>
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
std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path);

} // namespace tarven
