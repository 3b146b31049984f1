// The keyboard in the inputs and lists: Enter calculates, the first Down picks, a designation is
// typed with either x; where the focus goes after a family switch, and how it shows.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace tarven {

namespace {

bool IsEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Returns true when the key has been dealt with here.
bool FrmMain::keyInField(QWidget* field, const QKeyEvent* key) {
    if (IsEnter(key)) {
        calculateFrom(field);
        return true;
    }
    auto* list = qobject_cast<QListWidget*>(field);
    if (!list)
        return false;
    // Qt gives a list entered by Tab a current row without picking it; the
    // first Down picks the first entry, not the one after it.
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && list->count() > 0 &&
        list->selectedItems().isEmpty()) {
        list->setCurrentRow(0);
        return true;
    }
    const bool sizeList = std::ranges::any_of(
        panels_, [list](const FamilyPanel& panel) { return panel.findsTypedSize(list); });
    return sizeList && findTyped(list, key);
}

namespace {

// A designation as typed or listed, for comparing: the Cyrillic х of a Russian
// keyboard is the Latin x of the designations («108x3»), a point after a digit
// is the decimal comma, and case does not count.
QString Comparable(QString designation) {
    designation.replace(u'х', u'x').replace(u'Х', u'x');
    for (qsizetype i = 1; i < designation.size(); ++i) {
        if (designation[i] == u'.' && designation[i - 1].isDigit())
            designation[i] = u',';
    }
    return designation.toCaseFolded();
}

} // namespace

// A size list picks the size typed: the entry that reads as typed so far, or
// else the first that begins so. Keys that follow each other within the
// desktop's interval for typing add to the search; a first space is the
// list's own (it picks the entry under the cursor).
bool FrmMain::findTyped(QListWidget* list, const QKeyEvent* key) {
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

    const QString wanted = Comparable(typed_);
    QListWidgetItem* found = nullptr;
    for (int row = 0; row < list->count(); ++row) {
        const QString entry = Comparable(list->item(row)->text());
        if (entry == wanted) {
            found = list->item(row);
            break;
        }
        if (!found && entry.startsWith(wanted))
            found = list->item(row);
    }
    if (found && !found->isSelected())
        list->setCurrentItem(found);
    return true;
}

// Enter runs Вычислить after the check that leaving the field would run; a
// field that fails it keeps the focus with its message, and nothing is calculated.
void FrmMain::calculateFrom(QWidget* field) {
    if (IsCheckedField(field) && !CheckNumberField(field))
        return;
    calculate();
}

void FrmMain::showFocus(QWidget* now) {
    const bool ringed = now && now->window() == this &&
                        (qobject_cast<QListWidget*>(now) || qobject_cast<QPushButton*>(now));
    focusFrame_->setWidget(ringed ? now : nullptr);
}

} // namespace tarven
