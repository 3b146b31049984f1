// The list's editors that offer their texts: completers for the grade and the element, a
// list of the price's units.
#include "tarven/ui/bill_window/bill_offering_delegate.h"

#include "tarven/catalogue/catalogue.h"
#include "tarven/ui/common/control_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>

namespace tarven {

QStringList ReadSteelGrades(const std::filesystem::path& programDir) {
    QStringList grades;
    const ListResult lines = ReadLineList(programDir, SteelGradesFile);
    if (const auto* entries = std::get_if<LineList>(&lines)) {
        for (const Text& entry : *entries)
            grades.append(ToQString(entry));
    }
    return grades;
}

OfferingDelegate::OfferingDelegate(std::function<QStringList()> offers, QString completerName,
                                   QObject* parent)
    : QStyledItemDelegate(parent), offers_(std::move(offers)),
      completerName_(std::move(completerName)) {}

QWidget* OfferingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return editor;
    const QStringList offers = offers_();
    auto* completer = new QCompleter(offers, line);
    completer->setObjectName(completerName_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    line->setCompleter(completer);
    // A popup as narrow as the column would cut every entry after its first letters.
    QAbstractItemView* popup = completer->popup();
    int widest = 0;
    for (const QString& offer : offers)
        widest = std::max(widest, popup->fontMetrics().horizontalAdvance(offer));
    popup->setMinimumWidth(widest + popup->verticalScrollBar()->sizeHint().width() +
                           4 * popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16);
    // One Enter on an offer takes it and ends the edit, as on a typed text.
    auto* self = const_cast<OfferingDelegate*>(this);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), line,
            [self, line](const QString& text) {
                line->setText(text);
                emit self->commitData(line);
                emit self->closeEditor(line);
            });
    return editor;
}

QWidget* PriceUnitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    auto* units = new QComboBox(parent);
    units->setObjectName(QStringLiteral("PriceUnitList"));
    units->addItems(index.data(PriceUnitsRole).toStringList());
    return units;
}

void PriceUnitDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* units = static_cast<QComboBox*>(editor);
    units->setCurrentIndex(std::max(0, units->findText(index.data(Qt::EditRole).toString())));
}

void PriceUnitDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

} // namespace tarven
