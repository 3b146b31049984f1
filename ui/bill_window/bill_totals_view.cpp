// The totals under the list: a tree of three parts, made anew on every change.
#include "tarven/ui/bill_window/bill_totals_view.h"

#include "tarven/bill/price.h"
#include "tarven/ui/common/control_text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace tarven {

namespace {

// Fills a six-column tree with the sums of a bill. MakeTotalsView sets up the columns once;
// ShowTotals empties the tree and builds it again from two expanded parts, by product and by steel
// grade, and a bold closing row, with SetSum writing the texts of a sum into its row. The
// enumerators serve as column indexes, so their order must match the header labels, and
// ColumnCount must stay last.
enum TotalsColumn { Name, Kilograms, Tonnes, Cost, Surface, SurfacePerTonne, ColumnCount };

void SetSum(QTreeWidgetItem* row, const MassSum& sum) {
    row->setText(Kilograms, ToQString(sum.KilogramsText()));
    row->setText(Tonnes, ToQString(sum.TonnesText()));
    row->setText(Cost, ToQString(sum.CostText()));
    row->setText(Surface, ToQString(sum.SurfaceText()));
    row->setText(SurfacePerTonne, ToQString(sum.SurfacePerTonneText()));
    for (const int column : {Kilograms, Tonnes, Cost, Surface, SurfacePerTonne})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

// The view owns the part and the part owns its rows, so the clear() in ShowTotals deletes them
// together. With no groups the part is a title alone.
void AddGroups(QTreeWidget& view, const QString& title, const std::vector<TotalGroup>& groups) {
    auto* part = new QTreeWidgetItem(&view, {title});
    for (const TotalGroup& group : groups)
        SetSum(new QTreeWidgetItem(part, {ToQString(group.name)}), group.sum);
    part->setExpanded(true);
}

} // namespace

QTreeWidget* MakeTotalsView(QWidget* parent) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(QStringLiteral("BillTotals"));
    view->setColumnCount(ColumnCount);
    view->setHeaderLabels({QStringLiteral("Итоги"), QStringLiteral("Масса, кг"),
                           QStringLiteral("Масса, т"), QStringLiteral("Стоимость, руб."),
                           QStringLiteral("Поверхность, м²"), QStringLiteral("м²/т")});
    view->setRootIsDecorated(true);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const int column : {Kilograms, Tonnes, Cost, Surface, SurfacePerTonne})
        view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The sum of all, the last line, is what is looked for first: in view
    // however many groups there are above it and however low the pane, after
    // every change of either.
    QScrollBar* scroll = view->verticalScrollBar();
    QObject::connect(scroll, &QScrollBar::rangeChanged, view,
                     [scroll](int, int bottom) { scroll->setValue(bottom); });
    return view;
}

void ShowTotals(QTreeWidget& view, const BillTotals& totals, int vatRate) {
    // Painting is held back until the tree is whole, so the emptied view is not seen between two
    // states; every way out must switch it on again.
    view.setUpdatesEnabled(false);
    view.clear();
    AddGroups(view, QStringLiteral("По видам проката"), totals.byProduct);
    AddGroups(view, QStringLiteral("По маркам стали"), totals.bySteelGrade);
    auto* all = new QTreeWidgetItem(&view, {QStringLiteral("Всего")});
    QFont bold = all->font(Name);
    bold.setBold(true);
    for (int column = 0; column < ColumnCount; ++column)
        all->setFont(column, bold);
    SetSum(all, totals.all);
    // No tax line at a rate of 0, nor while no item has a price, when it would be a tax on
    // nothing.
    if (vatRate > 0 && totals.all.pricedCount > 0) {
        // Under the cost total, as the line of an invoice.
        auto* vat = new QTreeWidgetItem(all, {ToQString(VatLine(totals.all.cost, vatRate))});
        // Spanning takes effect only for a row already in a tree, which the parent given above
        // ensures.
        vat->setFirstColumnSpanned(true);
        vat->setTextAlignment(Name, Qt::AlignRight | Qt::AlignVCenter);
        all->setExpanded(true);
    }
    view.setUpdatesEnabled(true);
}

} // namespace tarven
