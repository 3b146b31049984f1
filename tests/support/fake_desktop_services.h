// Desktop services that record what the windows ask of them and answer message boxes and dialogs.
#pragma once

#include "tarven/ui/common/desktop_services.h"
#include "tests/support/temp_tree.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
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
        bool waitCursorWhileShown;
    };
    struct Dialog {
        enum class Kind { Open, Save, Text } kind;
        QString title;
        QString start;  // the start of a file dialog, the initial text of a text dialog
        QString detail; // the filter of a file dialog, the label of a text dialog
    };

    explicit FakeDesktopServices(std::filesystem::path programDir)
        : programDir_(std::move(programDir)) {}

    Answer showMessage(const QString& text, const QString& title, Icon icon,
                       Buttons buttons) override {
        messages.push_back({text, title, icon, buttons, QApplication::focusWidget(),
                            QApplication::overrideCursor() != nullptr});
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        switch (buttons) {
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
    QString openFileName(const QString& title, const QString& start,
                         const QString& filter) override {
        dialogs.push_back({Dialog::Kind::Open, title, start, filter});
        return NextFileName();
    }
    QString saveFileName(const QString& title, const QString& start,
                         const QString& filter) override {
        dialogs.push_back({Dialog::Kind::Save, title, start, filter});
        return NextFileName();
    }
    std::optional<QString> askText(const QString& title, const QString& label,
                                   const QString& initial) override {
        dialogs.push_back({Dialog::Kind::Text, title, initial, label});
        if (texts.empty())
            return std::nullopt;
        QString text = texts.front();
        texts.pop_front();
        return text;
    }
    // The pages go into a PDF, as a printer would get them; none when stopped.
    void print(const QPageLayout& layout,
               const std::function<bool(QPagedPaintDevice&)>& render) override {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        bool whole = false;
        {
            QPdfWriter writer(&pdf);
            writer.setPageLayout(layout);
            whole = render(writer);
        }
        if (whole)
            printed.push_back(pdf.data());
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
    std::filesystem::path moduleDirectory() const override { return moduleDir; }
    std::filesystem::path userDataDirectory() const override { return userData_.root(); }
    void endProgram() override { ++ends; }

    std::vector<Message> messages;
    std::deque<Answer> answers; // the answers to give, in order; then No, Cancel or OK
    std::vector<Dialog> dialogs;
    std::deque<QString> fileNames;   // the file dialogs' answers, in order; then cancelled
    std::deque<QString> texts;       // the text dialogs' answers, in order; then cancelled
    std::vector<QByteArray> printed; // one PDF for each print
    std::vector<QString> clipboard;
    std::vector<QUrl> opened;
    std::vector<std::function<void()>> openFailures; // of the openings that did not fail at once
    bool shellSucceeds = true;
    // The build's modules, beside the test; a test may point elsewhere.
    std::filesystem::path moduleDir =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    int ends = 0;

private:
    QString NextFileName() {
        if (fileNames.empty())
            return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }

    std::filesystem::path programDir_;
    TempTree userData_; // each test's own, beside no other
};

} // namespace tarven::test
