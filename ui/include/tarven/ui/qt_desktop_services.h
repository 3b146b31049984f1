// TARVEN: mass calculator of rolled steel products.
// The desktop services of a running program, through Qt.
#pragma once

#include "tarven/ui/desktop_services.h"

namespace tarven {

class QtDesktopServices final : public DesktopServices {
public:
    Answer showMessage(const QString& text, const QString& title, Icon icon,
                       Buttons buttons) override;
    void clearClipboard() override;
    void putClipboardText(const QString& text) override;
    bool shellOpen(const QUrl& target) override;
    std::filesystem::path programDirectory() const override;
    void endProgram() override;
};

} // namespace tarven
