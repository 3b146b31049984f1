// The totals of a bill as the window, the printed list and the workbook write them.
#pragma once

#include "tarven/bill/bill_totals.h"

#include <QString>

class QTreeWidget;
class QWidget;

namespace tarven {

QString KilogramsText(const MassSum& sum); // exact, without trailing zeros: 1234,5
QString TonnesText(const MassSum& sum);    // three decimals: 1,235
// Two decimals, thousands apart: 130 560,00; empty when no item has a price.
QString CostText(const MassSum& sum);

// The totals under the list: per product and standard, per steel grade, and
// of all, with the VAT the cost holds at the rate (%); no VAT line at rate 0.
QTreeWidget* MakeTotalsView(QWidget* parent);
void ShowTotals(QTreeWidget& view, const BillTotals& totals, int vatRate);

} // namespace tarven
