// «Спецификация металлопроката» printed, or made a PDF: the form of a steelwork drawing.
#pragma once

#include "tarven/bill/metal_schedule.h"
#include "tarven/ui/bill_window/table_print.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

namespace tarven {

// On the device's pages, as set up: the title, the file's name (none when
// empty) and the date, then the form with its two header rows and the row
// numbering its columns on every page, «Лист N из M» at each foot. Every
// column of numbers is as wide as its widest text at the print font, so no
// number ever wraps; the profile and grade columns wrap their words in what
// is left. A profile or grade cell spans its rows, and is written again at
// the top of a page it continues on. False where the progress stopped it.
bool PaintMetalSchedule(QPagedPaintDevice& device, const MetalSchedule& schedule,
                        const QString& fileName, const QDate& date,
                        const PrintProgress& progress = {});

} // namespace tarven
