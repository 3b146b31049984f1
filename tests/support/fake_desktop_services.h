// TARVEN: mass calculator of rolled steel products.
// Desktop services that record what the window asks of them and answer message boxes.
#pragma once

#include "tarven/ui/desktop_services.h"

#include <QApplication>
#include <deque>
#include <functional>
#include <vector>

namespace tarven::test {

class FakeDesktopServices final : public DesktopServices {
public:
    struct Message {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
        QWidget* focusWhileShown; // where the focus was while the box was up
    };

    explicit FakeDesktopServices(std::filesystem::path programDir)
        : programDir_(std::move(programDir)) {}

    Answer showMessage(const QString& text, const QString& title, Icon icon,
                       Buttons buttons) override {
        messages.push_back({text, title, icon, buttons, QApplication::focusWidget()});
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    void clearClipboard() override { clipboard.push_back(QStringLiteral("<clear>")); }
    void putClipboardText(const QString& text) override { clipboard.push_back(text); }
    // Fails at once when shellSucceeds is false; a test may also run a
    // failure later, as a helper that gives up after it started would.
    void shellOpen(const QUrl& target, std::function<void()> failed) override {
        opened.push_back(target);
        if (!shellSucceeds)
            failed();
        else
            openFailures.push_back(std::move(failed));
    }
    std::filesystem::path programDirectory() const override { return programDir_; }
    void endProgram() override { ++ends; }

    std::vector<Message> messages;
    std::deque<Answer> answers; // the answers to give, in order; then No or OK
    std::vector<QString> clipboard;
    std::vector<QUrl> opened;
    std::vector<std::function<void()>> openFailures; // of the openings that did not fail at once
    bool shellSucceeds = true;
    int ends = 0;

private:
    std::filesystem::path programDir_;
};

} // namespace tarven::test
