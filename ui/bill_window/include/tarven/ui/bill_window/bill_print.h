// The bill printed, or made a PDF, grouped by product and standard as rolled metal is listed.
#pragma once

#include "tarven/bill/bill.h"
#include "tarven/bill/painting.h"
#include "tarven/ui/bill_window/table_print.h"

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace tarven {

// A4 landscape.
QPageLayout BillPageLayout();

// The list on the device's pages, as set up: the title «Ведомость
// металлопроката», the file's name (none when empty) and the date, then the
// table with its header row on every page: for each product and standard a
// group line, its items with size, grade, masses and surface, and «Итого»;
// «Всего» at the end with the surface per tonne under it where there is one
// and, at a VAT rate above 0 and any price, «в том числе НДС 22 %: X руб.»,
// then «В том числе по маркам стали» and, where given, the block «Окраска»
// with the painting's steps; money with its
// thousands apart («130 560,00»), a price with its unit («85 000,00/т»);
// «Лист N из M» at each foot. False where the progress stopped it.
bool PaintBill(QPagedPaintDevice& device, const Bill& bill, const QString& fileName,
               const QDate& date, const PrintProgress& progress = {}, int vatRate = 0,
               const std::optional<Painting>& painting = std::nullopt);

} // namespace tarven
