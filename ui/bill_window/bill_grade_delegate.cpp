// The steel grade's editor: a line edit whose completer offers the grades that begin as typed.
#include "tarven/ui/bill_window/bill_grade_delegate.h"

#include "tarven/catalogue/catalogue.h"
#include "tarven/ui/common/control_text.h"

#include <QCompleter>
#include <QLineEdit>

namespace tarven {

// A list that cannot be read gives no grades rather than an error: the editor then works without
// suggestions.
QStringList ReadSteelGrades(const std::filesystem::path& programDir) {
    QStringList grades;
    const ListResult lines = ReadLineList(programDir, SteelGradesFile);
    if (const auto* entries = std::get_if<LineList>(&lines)) {
        for (const Text& entry : *entries)
            grades.append(ToQString(entry));
    }
    return grades;
}

GradeDelegate::GradeDelegate(QStringList grades, QObject* parent)
    : QStyledItemDelegate(parent), grades_(std::move(grades)) {}

// The base class picks the editor for the cell's value; only a line edit gets the completer, and
// other editors are returned unchanged. The completer suggests without restricting, so a grade
// outside the list can still be typed.
QWidget* GradeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The line edit is its parent, so each editor takes its completer with it when destroyed.
        auto* completer = new QCompleter(grades_, line);
        completer->setObjectName(QStringLiteral("GradeCompleter"));
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        line->setCompleter(completer);
    }
    return editor;
}

} // namespace tarven
