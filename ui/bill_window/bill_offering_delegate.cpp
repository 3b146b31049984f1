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
#include <QStandardItemModel>

namespace tarven {

std::vector<Offer> ReadSteelGrades(const std::filesystem::path& programDir) {
    std::vector<Offer> grades;
    const ListResult lines = ReadLineList(programDir, SteelGradesFile);
    const ListResult standards = ReadLineList(programDir, SteelGradeStandardsFile);
    const auto* notes = std::get_if<LineList>(&standards);
    if (const auto* entries = std::get_if<LineList>(&lines)) {
        for (std::size_t i = 0; i < entries->size(); ++i)
            grades.push_back({ToQString((*entries)[i]),
                              notes && i < notes->size() ? ToQString((*notes)[i]) : QString()});
    }
    return grades;
}

namespace {

// The text for matching and taking, the text with its note for showing.
constexpr int OfferRole = Qt::UserRole;

} // namespace

OfferingDelegate::OfferingDelegate(std::function<std::vector<Offer>()> offers,
                                   QString completerName, QObject* parent)
    : MeasureOnceDelegate(parent), offers_(std::move(offers)),
      completerName_(std::move(completerName)) {}

// The base class makes the editor, and one that is not a QLineEdit goes back unchanged. The offers
// are asked for anew each time an editor opens, so they are as fresh as the function behind them.
QWidget* OfferingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return editor;
    // The line owns the completer and the completer owns the model, so both go when the editor
    // does.
    auto* completer = new QCompleter(line);
    auto* model = new QStandardItemModel(completer);
    for (const Offer& offer : offers_()) {
        auto* item = new QStandardItem(
            offer.note.isEmpty() ? offer.text : offer.text + QStringLiteral("   ") + offer.note);
        // The popup shows the item's text with its note, while matching and taking use this role.
        // An offer "A" with the note "B" is listed as "A   B" but puts only "A" into the line.
        item->setData(offer.text, OfferRole);
        model->appendRow(item);
    }
    completer->setModel(model);
    completer->setCompletionRole(OfferRole);
    completer->setObjectName(completerName_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    line->setCompleter(completer);
    // A popup as narrow as the column would cut every entry after its first letters.
    QAbstractItemView* popup = completer->popup();
    // The width is measured on the shown texts, notes included, as they are longer than the texts
    // taken.
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = std::max(widest, popup->fontMetrics().horizontalAdvance(model->item(row)->text()));
    popup->setMinimumWidth(widest + popup->verticalScrollBar()->sizeHint().width() +
                           4 * popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16);
    // One Enter on an offer takes it and ends the edit, as on a typed text.
    auto* self = const_cast<OfferingDelegate*>(this);
    // The line is the connection's context, so the connection ends with the editor. The text must
    // be set before commitData, which has the view read it from the line, and closeEditor comes
    // last because the view then lets the editor go.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), line,
            [self, line](const QString& text) {
                line->setText(text);
                emit self->commitData(line);
                emit self->closeEditor(line);
            });
    return editor;
}

// The model gives the units for the row's own product family, so the list holds no unit that
// another family alone would have.
QWidget* PriceUnitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    auto* units = new QComboBox(parent);
    units->setObjectName(QStringLiteral("PriceUnitList"));
    units->addItems(index.data(PriceUnitsRole).toStringList());
    return units;
}

void PriceUnitDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* units = static_cast<QComboBox*>(editor);
    // findText gives -1 for a unit that is not in the list; the first unit is then chosen instead
    // of none.
    units->setCurrentIndex(std::max(0, units->findText(index.data(Qt::EditRole).toString())));
}

void PriceUnitDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    // The cast relies on createEditor, which makes nothing but a QComboBox.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

} // namespace tarven
