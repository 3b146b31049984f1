// TARVEN: mass calculator of rolled steel products.
// Text access to text boxes and list boxes.
#include "tarven/ui/control_text.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace tarven {

// The control must be a QLineEdit or a QListWidget. A list answers with its first selected item,
// or an empty text when nothing is selected.
QString ControlText(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    const auto* list = qobject_cast<const QListWidget*>(control);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// A list selects the first item whose whole text matches, and duplicates after it are ignored.
// With no match the selection is cleared, so ControlText then reads back empty instead of the
// former choice.
void SetControlText(QWidget* control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
        return;
    }
    auto* list = qobject_cast<QListWidget*>(control);
    const QList<QListWidgetItem*> matches = list->findItems(text, Qt::MatchExactly);
    if (matches.isEmpty())
        list->clearSelection();
    else
        list->setCurrentItem(matches.front());
}

// The row of the first selected item, or -1 for none; the narrow type holds rows up to 32767.
std::int16_t SelectedPosition(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? std::int16_t{-1}
                              : static_cast<std::int16_t>(list->row(selected.front()));
}

namespace {

// The native form of a path: bytes in the local file-name encoding, or UTF-16.
[[maybe_unused]] QString NativeText(const std::string& native) {
    // The overload follows the type of path.native(); a platform uses just one of the two, hence
    // maybe_unused.
    return QFile::decodeName(QByteArray::fromStdString(native));
}
[[maybe_unused]] QString NativeText(const std::wstring& native) {
    return QString::fromStdWString(native);
}

} // namespace

QString PathText(const std::filesystem::path& path) {
    return NativeText(path.native());
}

// The way back from PathText, through the matching encoding on each platform.
std::filesystem::path FileSystemPath(const QString& text) {
#ifdef Q_OS_WIN
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

} // namespace tarven
