// The totals of a bill under the list.
#pragma once

#include "tarven/bill/bill_totals.h"

class QTreeWidget;
class QWidget;

namespace tarven {

// The totals under the list: per product and standard, per steel grade, and
// of all, with the VAT the cost holds at the rate (%); no VAT line at rate 0.
QTreeWidget* MakeTotalsView(QWidget* parent);
void ShowTotals(QTreeWidget& view, const BillTotals& totals, int vatRate);

} // namespace tarven
