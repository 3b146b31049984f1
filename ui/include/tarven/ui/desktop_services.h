// TARVEN: mass calculator of rolled steel products.
// What the window needs from the desktop beyond its own widgets.
#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>

namespace tarven {

// Everything that leaves the window goes through here, so the window can be
// driven without a desktop: message boxes, the clipboard, the shell and the
// program's own place and end.
class DesktopServices {
public:
    enum class Icon { Question, Critical, Information };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~DesktopServices() = default;

    // A modal message box; returns the button the user pressed.
    virtual Answer showMessage(const QString& text, const QString& title, Icon icon,
                               Buttons buttons) = 0;

    virtual void clearClipboard() = 0;
    virtual void putClipboardText(const QString& text) = 0;

    // Hands a local file or a web address to the desktop's default handler.
    // `failed` runs when the desktop reports that it could not: at once, or
    // later, when the helper it started finds no program for the target.
    virtual void shellOpen(const QUrl& target, std::function<void()> failed) = 0;

    // The directory holding the executable, where DATA and the documents are.
    virtual std::filesystem::path programDirectory() const = 0;

    // Ends the program at once.
    virtual void endProgram() = 0;
};

} // namespace tarven
