// What the windows need from the desktop beyond their own widgets.
#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;

namespace tarven {

// Everything that leaves the windows goes through here, so they can be
// driven without a desktop: message boxes, dialogs, the clipboard, the shell,
// the printer, and the program's own places and end.
class DesktopServices {
public:
    enum class Icon { Question, Critical, Information };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~DesktopServices() = default;

    // A modal message box; returns the button the user pressed.
    virtual Answer showMessage(const QString& text, const QString& title, Icon icon,
                               Buttons buttons) = 0;

    // File dialogs: the chosen path, or an empty text when the user cancels.
    // `start` is the file or directory to start from, a bare file name standing
    // in the user's documents folder; `filter` as QFileDialog has it.
    virtual QString openFileName(const QString& title, const QString& start,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& start,
                                 const QString& filter) = 0;

    // A line of text asked for in a small dialog; nothing when the user cancels.
    virtual std::optional<QString> askText(const QString& title, const QString& label,
                                           const QString& initial) = 0;

    // The print dialog with a preview: `render` paints the pages on the
    // printer the user chose, set up with `layout`, as often as the preview
    // needs; false where the user stopped it, and the print ends there.
    virtual void print(const QPageLayout& layout,
                       const std::function<bool(QPagedPaintDevice&)>& render) = 0;

    virtual void clearClipboard() = 0;
    virtual void putClipboardText(const QString& text) = 0;

    // Hands a local file or a web address to the desktop's default handler.
    // `failed` runs when the desktop reports that it could not: at once, or
    // later, when the helper it started finds no program for the target.
    virtual void shellOpen(const QUrl& target, std::function<void()> failed) = 0;

    // The directory holding the executable, where DATA and the documents are.
    virtual std::filesystem::path programDirectory() const = 0;

    // Where the program's modules are (see program_module.h): beside the executable.
    virtual std::filesystem::path moduleDirectory() const = 0;

    // The user's own folder of this program's data, where the working list is
    // kept; it may not exist yet.
    virtual std::filesystem::path userDataDirectory() const = 0;

    // Ends the program at once.
    virtual void endProgram() = 0;
};

} // namespace tarven
