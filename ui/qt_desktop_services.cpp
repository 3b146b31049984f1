// TARVEN: mass calculator of rolled steel products.
// QMessageBox, the system clipboard, QDesktopServices and the application object.
#include "ui/qt_desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace tarven {

DesktopServices::Answer QtDesktopServices::showMessage(const QString& text, const QString& title,
                                                       Icon icon, Buttons buttons) {
    QMessageBox box(icon == Icon::Question ? QMessageBox::Question : QMessageBox::Critical, title,
                    text, QMessageBox::NoButton, QApplication::activeWindow());
    // The window speaks Russian whatever translations the system has installed.
    if (buttons == Buttons::YesNo) {
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("Нет"));
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.addButton(QMessageBox::Ok);
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

void QtDesktopServices::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void QtDesktopServices::putClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool QtDesktopServices::shellOpen(const QUrl& target) {
    return QDesktopServices::openUrl(target);
}

std::filesystem::path QtDesktopServices::programDirectory() const {
    const QString dir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    return std::filesystem::path(dir.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(dir).toStdString());
#endif
}

void QtDesktopServices::endProgram() {
    QCoreApplication::exit(0);
}

} // namespace tarven
