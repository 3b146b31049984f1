// The editors of the list's text columns that offer what to type: the steel
// grade with the shipped grades, the element with those of the list; and the
// price's unit, picked from those the row's family is sold by.
#pragma once

#include "tarven/ui/bill_window/measure_once_delegate.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

namespace tarven {

// A text offered, and what is shown beside it in the list of offers.
struct Offer {
    QString text;
    QString note;
};

// The grades of the data tree with their standards as notes; none when its
// file cannot be read, for a grade is any text and the list only a help in
// typing one; no notes when the standards cannot be read.
std::vector<Offer> ReadSteelGrades(const std::filesystem::path& programDir);

// Any text, with a completer over the offers of the moment, each shown with
// its note («09Г2С   ГОСТ 19281-2014»), the text alone taken. Its popup is as
// wide as the longest offer, and Enter on an offer takes it and ends the edit.
class OfferingDelegate final : public MeasureOnceDelegate {
public:
    OfferingDelegate(std::function<std::vector<Offer>()> offers, QString completerName,
                     QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    std::function<std::vector<Offer>()> offers_;
    QString completerName_;
};

// A list of the units that make sense for the row (their names come from the model).
class PriceUnitDelegate final : public MeasureOnceDelegate {
public:
    using MeasureOnceDelegate::MeasureOnceDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

// The role under which the model gives a row's price units, as a QStringList.
inline constexpr int PriceUnitsRole = Qt::UserRole + 1;

} // namespace tarven
