// The metal schedule as a sheet of the workbook.
#pragma once

#include "tarven/bill/metal_schedule.h"

#include <QString>
#include <cstddef>
#include <xlsxwriter.h>

namespace tarven {

// Under the title row, the form's two header rows (the element columns under
// their common caption, each caption turned upright where the column is
// narrower than it) and the row numbering the columns, all repeated on every
// printed page; then the schedule's rows, the profile and the grade merged
// over the rows they span. The masses are the tonnes printed, as numbers to
// the schedule's decimals; each row's total and every total line is a SUM of
// the cells it adds up, and the weld metal is 1 % of «Всего масса металла»
// rounded as printed. An empty cell stays empty.
void WriteMetalScheduleSheet(lxw_workbook* book, lxw_worksheet* sheet,
                             const MetalSchedule& schedule, const QString& title);

// The rows of the sheet: the title, the header, the numbers, the schedule's rows.
std::size_t MetalScheduleSheetRows(const MetalSchedule& schedule);

} // namespace tarven
