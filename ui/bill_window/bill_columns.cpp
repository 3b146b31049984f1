// Column widths from the contents of the rows in view and around them, shared on every resize.
#include "tarven/ui/bill_window/bill_columns.h"

#include "tarven/bill/bill_column.h"
#include "tarven/ui/bill_window/bill_model.h"
#include "tarven/ui/bill_window/measure_once_delegate.h"

#include <QEvent>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <array>
#include <numeric>

namespace tarven {

namespace {

// The rows that widths are measured over: the ones in view and as many
// around them as keep a list of many thousands quick.
constexpr int FittedRows = 200;

// Whoever gives up width first gives it up most: the family says least (the
// product's name says it too), the product's name is long and its size, in a
// column of its own, says what it is; the element is short and the user's own.
constexpr std::array<BillColumn, 3> TextColumns{BillColumn::Family, BillColumn::Product,
                                                BillColumn::Element};

// Shown in «Размеры» instead.
constexpr std::array<BillColumn, 4> DimensionColumns{BillColumn::Length, BillColumn::SheetWidth,
                                                     BillColumn::SheetLength, BillColumn::Area};

int At(BillColumn column) {
    return static_cast<int>(ColumnIndex(column));
}

bool IsText(std::size_t column) {
    return std::any_of(TextColumns.begin(), TextColumns.end(),
                       [column](BillColumn text) { return ColumnIndex(text) == column; });
}

int Sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

BillColumns::BillColumns(QTableView& table)
    : QObject(&table), table_(table), viewport_(table.viewport()),
      header_(*new BillHeader(&table)) {
    table_.setHorizontalHeader(&header_);
    // On a screen narrower than the list wants at the desktop's font (a
    // laptop's at 150 %), the table a point smaller: no number then needs
    // the horizontal scroll bar.
    QFont smaller = table.font();
    if (table.screen()->availableGeometry().width() <
            LeastUsefulCharacters * table.fontMetrics().averageCharWidth() &&
        smaller.pointSizeF() > 1) {
        smaller.setPointSizeF(smaller.pointSizeF() - 1);
        table.setFont(smaller);
    }
    for (QHeaderView* both : {static_cast<QHeaderView*>(&header_), table_.verticalHeader()})
        both->setResizeContentsPrecision(FittedRows);
    for (const BillColumn column : DimensionColumns)
        header_.setSectionHidden(At(column), true);
    header_.moveSection(header_.visualIndex(BillModel::DimensionsColumn),
                        header_.visualIndex(At(BillColumn::Length)));
    table_.viewport()->installEventFilter(this);
    fit();
}

void BillColumns::fit() {
    // The table's own measure, public where every view has it.
    const QAbstractItemView& view = table_;
    const MeasureOnceDelegate::Fitting fitting(view);
    // The table measures the rows in view and around them, or, out of view,
    // the first ones; the list comes into view at its newest rows, whose
    // numbers are the longest, and those are measured too, as the table
    // measures a cell, its grid line included.
    const QAbstractItemModel& model = *view.model();
    const int rows = model.rowCount();
    const int grid = table_.showGrid() ? 1 : 0;
    cells_.assign(static_cast<std::size_t>(header_.count()), 0);
    for (int column = 0; column < header_.count(); ++column) {
        if (header_.isSectionHidden(column))
            continue;
        int width = view.sizeHintForColumn(column);
        for (int row = std::max(0, rows - FittedRows); row < rows; ++row)
            width = std::max(width, view.sizeHintForIndex(model.index(row, column)).width() + grid);
        cells_[static_cast<std::size_t>(column)] = width;
    }
    share();
}

// The viewport as it was given: the table may be going already.
bool BillColumns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == viewport_)
        share();
    return QObject::eventFilter(watched, event);
}

BillColumns::Widths BillColumns::widthsAt(CaptionFold fold) const {
    Widths widths{std::vector<int>(cells_.size(), 0), std::vector<int>(cells_.size(), 0)};
    for (std::size_t column = 0; column < cells_.size(); ++column) {
        if (header_.isSectionHidden(static_cast<int>(column)))
            continue;
        const int caption = header_.sectionWidthAt(static_cast<int>(column), fold);
        widths.wanted[column] = std::max(cells_[column], caption);
        widths.least[column] =
            IsText(column) ? std::min(widths.wanted[column], caption) : widths.wanted[column];
    }
    return widths;
}

// The captions read best on two lines; they are folded tighter only where
// that lets the numbers show whole in the width there is.
void BillColumns::share() {
    const int room = table_.viewport()->width();
    CaptionFold fold = CaptionFold::TwoLines;
    Widths fitted = widthsAt(fold);
    for (const CaptionFold tighter : {CaptionFold::ThreeLines, CaptionFold::Tight}) {
        if (Sum(fitted.least) <= room)
            break;
        fold = tighter;
        fitted = widthsAt(fold);
    }
    header_.setFold(fold);
    std::vector<int>& widths = fitted.wanted;
    int spare = room - Sum(widths);
    if (spare > 0) {
        // Given to the product and the element as their contents want it.
        const int product = widths[ColumnIndex(BillColumn::Product)];
        const int element = widths[ColumnIndex(BillColumn::Element)];
        const int toElement = product + element > 0 ? spare * element / (product + element) : 0;
        widths[ColumnIndex(BillColumn::Element)] += toElement;
        widths[ColumnIndex(BillColumn::Product)] += spare - toElement;
    } else {
        for (const BillColumn text : TextColumns) {
            const std::size_t column = ColumnIndex(text);
            const int given = std::min(-spare, widths[column] - fitted.least[column]);
            widths[column] -= given;
            spare += given;
        }
    }
    for (int column = 0; column < header_.count(); ++column) {
        if (!header_.isSectionHidden(column) &&
            header_.sectionSize(column) != widths[static_cast<std::size_t>(column)])
            header_.resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

} // namespace tarven
