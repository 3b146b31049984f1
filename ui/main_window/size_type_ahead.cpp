// Typing a designation in a size list, compared by the catalogue's designation grammar.
#include "tarven/ui/main_window/size_type_ahead.h"

#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/typed_size_tip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace tarven {

void SizeTypeAhead::filled(const QListWidget* list, SizeShape shape, const LineList& entries) {
    Designations& designations = lists_[list];
    designations.shape = shape;
    designations.keys.clear();
    designations.keys.reserve(entries.size());
    for (const Text& entry : entries)
        designations.keys.push_back(KeyOf(entry, shape));
}

void SizeTypeAhead::keyPressed() {
    if (tip_)
        tip_->hide();
}

// Keys that follow each other within the desktop's interval for typing add to
// the text; a first space is the list's own (it picks the entry under the cursor).
bool SizeTypeAhead::type(QListWidget* list, const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty() || !text.front().isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool goesOn = typedIn_ == list && typedAt_.isValid() &&
                        typedAt_.elapsed() <= QApplication::keyboardInputInterval();
    if (!goesOn && text == QStringLiteral(" "))
        return false;
    typed_ = goesOn ? typed_ + text : text;
    typedIn_ = list;
    typedAt_.start();

    // Keys of another filling (a list emptied since) designate nothing.
    const auto designations = lists_.constFind(list);
    std::optional<std::size_t> row;
    if (designations != lists_.cend() &&
        designations->keys.size() == static_cast<std::size_t>(list->count()))
        row = DesignatedEntry(ToText(typed_), designations->shape, designations->keys);
    if (!row) {
        // Shown until the next key, however long the user takes to look.
        if (!tip_)
            tip_ = new TypedSizeTip(list->window());
        tip_->showBelow(list, typed_);
        return true;
    }
    keyPressed();
    QListWidgetItem* found = list->item(static_cast<int>(*row));
    if (!found->isSelected())
        list->setCurrentItem(found);
    return true;
}

} // namespace tarven
