// The desktop services of a running program, through Qt.
#pragma once

#include "tarven/ui/common/desktop_services.h"

#include <QObject>

namespace tarven {

// Carries out the DesktopServices operations for the running program, so windows that hold only
// the interface reach the real desktop. Its one piece of state is a QObject member, which also
// makes the class non-copyable.
class QtDesktopServices final : public DesktopServices {
public:
    Answer showMessage(const QString& text, const QString& title, Icon icon,
                       Buttons buttons) override;
    QString openFileName(const QString& title, const QString& start,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& start,
                         const QString& filter) override;
    // Cancelling gives no value, distinct from an accepted empty text; the file dialogs above use
    // the empty text itself for cancelling.
    std::optional<QString> askText(const QString& title, const QString& label,
                                   const QString& initial) override;
    void print(const QPageLayout& layout,
               const std::function<bool(QPagedPaintDevice&)>& render) override;
    void clearClipboard() override;
    void putClipboardText(const QString& text) override;
    // `failed` may run after this call has returned, so whatever it captures has to live that
    // long.
    void shellOpen(const QUrl& target, std::function<void()> failed) override;
    std::filesystem::path programDirectory() const override;
    std::filesystem::path moduleDirectory() const override;
    std::filesystem::path userDataDirectory() const override;
    void endProgram() override;

private:
    // Holds the helpers started by shellOpen until they end.
    QObject openers_;
};

} // namespace tarven
