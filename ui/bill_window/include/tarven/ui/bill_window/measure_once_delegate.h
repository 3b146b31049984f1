// The list's cells measured once for each text of a column while the columns are fitted.
#pragma once

#include <QHash>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

class QAbstractItemView;

namespace tarven {

// A cell's size is its text's in the column's style: a list of thousands of
// rows repeats its grades, products, units and counts, and each is measured
// once. Only while the columns are fitted, when every cell of a column is
// measured with the same options; at any other time as its base measures.
class MeasureOnceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // While one lives, the view's delegates of this kind keep the sizes they give.
    class Fitting {
    public:
        explicit Fitting(const QAbstractItemView& view);
        ~Fitting();
        Fitting(const Fitting&) = delete;
        Fitting& operator=(const Fitting&) = delete;

    private:
        std::vector<const MeasureOnceDelegate*> delegates_;
    };

private:
    // By column and text, while fitting.
    mutable std::optional<QHash<QPair<int, QString>, QSize>> kept_;
};

} // namespace tarven
