// The cells' sizes kept by column and text while the list's columns are fitted.
#include "tarven/ui/bill_window/measure_once_delegate.h"

#include <QAbstractItemView>
#include <algorithm>

namespace tarven {

QSize MeasureOnceDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (!kept_)
        return QStyledItemDelegate::sizeHint(option, index);
    // The model gives a column's cells one alignment and nothing but a text
    // to draw, so the column and the text are all a size depends on.
    const QPair<int, QString> key(index.column(), index.data(Qt::DisplayRole).toString());
    const auto found = kept_->constFind(key);
    if (found != kept_->cend())
        return *found;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    kept_->insert(key, size);
    return size;
}

MeasureOnceDelegate::Fitting::Fitting(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    const int columns = model ? model->columnCount() : 0;
    for (int column = -1; column < columns; ++column) {
        const auto* delegate = dynamic_cast<const MeasureOnceDelegate*>(
            column < 0 ? view.itemDelegate() : view.itemDelegateForColumn(column));
        if (delegate &&
            std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) {
            delegate->kept_.emplace();
            delegates_.push_back(delegate);
        }
    }
}

MeasureOnceDelegate::Fitting::~Fitting() {
    for (const MeasureOnceDelegate* delegate : delegates_)
        delegate->kept_.reset();
}

} // namespace tarven
