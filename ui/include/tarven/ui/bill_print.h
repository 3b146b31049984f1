// TARVEN: mass calculator of rolled steel products.
// The bill printed, or made a PDF, as a rolled-metal specification.
#pragma once

#include "tarven/bill/bill.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace tarven {

// A4 landscape.
QPageLayout BillPageLayout();

// The title «Ведомость металлопроката», the file's name (none when empty) and
// the date, then one table whose header row repeats on every page: for each
// product and standard a group line, its items with size, grade and masses,
// and «Итого»; «Всего» at the end, then «В том числе по маркам стали».
void BuildBillDocument(QTextDocument& document, const Bill& bill, const QString& fileName,
                       const QDate& date);

// The document laid out on the device's pages, «Лист N из M» at the foot of each.
void PaintBill(QPagedPaintDevice& device, const Bill& bill, const QString& fileName,
               const QDate& date);

} // namespace tarven
