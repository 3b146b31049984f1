// The totals of a bill as the window, the printed list and the workbook write them.
#pragma once

#include "tarven/bill/bill_totals.h"

#include <QString>

class QTreeWidget;
class QWidget;

namespace tarven {

QString KilogramsText(const MassSum& sum); // exact, without trailing zeros: 1234,5
QString TonnesText(const MassSum& sum);    // three decimals: 1,235
QString CostText(const MassSum& sum);      // two decimals; empty when no item has a price

// The totals under the list: per product and standard, per steel grade, and of all.
QTreeWidget* MakeTotalsView(QWidget* parent);
void ShowTotals(QTreeWidget& view, const BillTotals& totals);

} // namespace tarven
