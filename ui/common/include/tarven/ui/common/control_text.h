// The text and picked position of a control, as the handlers read and write them.
#pragma once

#include "tarven/catalogue/line_list.h"

#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QWidget;

namespace tarven {

// Appends catalogue entries to a list box, each shown with its lone LFs
// marked (ShownEntry); the item keeps the entry itself for ControlText.
void AddEntries(QListWidget* list, const LineList& entries);

// The catalogue entry a list item stands for.
QString ItemEntry(const QListWidgetItem* item);

// A text box's text, or the entry of a list box's selected item (empty when
// none is selected): what the item stands for, not the marks it is shown with.
QString ControlText(const QWidget* control);

// A text box takes the text; a list box selects the item of that entry, and
// selects nothing when no item has it.
void SetControlText(QWidget* control, const QString& text);

// The selected position of a list box counted from 0; none when nothing is selected.
std::optional<std::size_t> SelectedPosition(const QListWidget* list);

inline std::u16string ToText(const QString& text) {
    return text.toStdU16String();
}
// Unit for unit: a leading U+FEFF or U+FFFE is text, not a byte order mark.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
QString PathText(const std::filesystem::path& path);
// What a window says of a typed designation that names no size of its lists.
QString NoSuchSizeText(const QString& typed);
// The path that a text names, as PathText writes it.
std::filesystem::path FileSystemPath(const QString& text);

} // namespace tarven
