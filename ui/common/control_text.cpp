// Text access to text boxes and list boxes.
#include "tarven/ui/common/control_text.h"

#include "tarven/calc/entry_text.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace tarven {

namespace {

// An item whose shown text is not its entry keeps the entry in this role; for
// the others, the few with a lone LF apart, the shown text is the entry.
constexpr int EntryRole = Qt::UserRole;

} // namespace

QString ItemEntry(const QListWidgetItem* item) {
    const QVariant entry = item->data(EntryRole);
    return entry.isValid() ? entry.toString() : item->text();
}

void AddEntries(QListWidget* list, const LineList& entries) {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::u16string_view entry : entries)
        shown.append(ToQString(ShownEntry(entry)));
    const int first = list->count();
    list->addItems(shown);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find(u'\n') != std::u16string::npos)
            list->item(first + static_cast<int>(i))->setData(EntryRole, ToQString(entries[i]));
    }
}

namespace {

// The first of the list's selected entries. A list of one pick has it as its
// current entry, asked for without gathering the selection (each pick reads it several times).
const QListWidgetItem* FirstSelected(const QListWidget* list) {
    if (list->selectionMode() == QAbstractItemView::SingleSelection) {
        if (const QListWidgetItem* current = list->currentItem(); current && current->isSelected())
            return current;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

} // namespace

QString ControlText(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    const QListWidgetItem* selected = FirstSelected(qobject_cast<const QListWidget*>(control));
    return selected ? ItemEntry(selected) : QString();
}

void SetControlText(QWidget* control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
        return;
    }
    auto* list = qobject_cast<QListWidget*>(control);
    for (int row = 0; row < list->count(); ++row) {
        if (ItemEntry(list->item(row)) == text) {
            list->setCurrentRow(row);
            return;
        }
    }
    list->clearSelection();
}

std::optional<std::size_t> SelectedPosition(const QListWidget* list) {
    const QListWidgetItem* selected = FirstSelected(list);
    if (!selected)
        return std::nullopt;
    return static_cast<std::size_t>(list->row(selected));
}

namespace {

// The native form of a path: bytes in the local file-name encoding, or UTF-16.
[[maybe_unused]] QString NativeText(const std::string& native) {
    return QFile::decodeName(QByteArray::fromStdString(native));
}
[[maybe_unused]] QString NativeText(const std::wstring& native) {
    return QString::fromStdWString(native);
}

} // namespace

QString PathText(const std::filesystem::path& path) {
    return NativeText(path.native());
}

std::filesystem::path FileSystemPath(const QString& text) {
#ifdef Q_OS_WIN
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString NoSuchSizeText(const QString& typed) {
    return QStringLiteral("%1 — нет такого размера").arg(typed);
}

} // namespace tarven
