// The bill as an Excel workbook, for Excel and LibreOffice.
#pragma once

#include "tarven/bill/bill.h"
#include "tarven/bill/metal_schedule.h"
#include "tarven/bill/painting.h"

#include <QDate>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

namespace tarven {

// What the workbook shows besides the list.
struct WorkbookOptions {
    QString fileName; // the list's file, in the title rows; none when empty
    QDate date;       // in the title rows; none when null
    int vatRate = 0;  // %, the line «в том числе НДС» under «Всего»; none at 0
    MetalScheduleOptions schedule;
    // Told the steps done of all as the workbook is made; false stops it, and
    // nothing is written.
    std::function<bool(std::size_t done, std::size_t all)> progress;
    // The block «Окраска» under the totals, its steps a line each; none when empty.
    std::optional<Painting> painting;
};

// The rows a sheet of Excel and LibreOffice holds.
inline constexpr std::size_t SheetRowLimit = 1'048'576;

// Writes the workbook atomically; the reason when that failed, an empty one
// where the progress stopped it, and an older file of that name is untouched.
//
// Every sheet has a title row (the document, the file and the date), the
// header rows on every printed page, A4 landscape one page wide, borders.
// Sheet «Ведомость»: the file's columns and the total mass in tonnes after
// the one in kilograms, the items grouped by product and standard in the
// order of each group's first item, the numbers as numbers (masses to three
// decimals, money to two with thousands apart); each item's masses and cost
// formulas over its own row; under each group an «Итого» row, and at the end
// «Всего», as SUM formulas, then the VAT it holds.
// Sheet «Итоги»: the totals per product and standard, per steel grade and of
// all items, in kilograms, tonnes and roubles, as SUMIFS over «Ведомость».
// Sheet «Спецификация»: the metal schedule, see WriteMetalScheduleSheet.
// A list that needs more rows than a sheet holds (`sheetRows`, so that the
// refusal can be tried without a list of a million items) is refused before
// anything is written; a number beyond the range of a double is written as its text.
std::optional<QString> WriteBillWorkbook(const Bill& bill, const QString& path,
                                         const WorkbookOptions& options = {},
                                         std::size_t sheetRows = SheetRowLimit);

// The rows of sheet «Ведомость» at most: the title, the header, the items, an
// «Итого» for each group, «Всего» and the VAT.
std::size_t WorkbookListRows(const Bill& bill);

} // namespace tarven
