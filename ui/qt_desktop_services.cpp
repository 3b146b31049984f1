// TARVEN: mass calculator of rolled steel products.
// QMessageBox, the system clipboard, QDesktopServices and the application object.
#include "tarven/ui/qt_desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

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
    // A window manager elides a title wider than the box ("Завер... боты").
    // Like the desktop's own message boxes, the box widens to show it whole,
    // leaving room for the title bar's buttons and a bolder font.
    // QMessageBox lays itself out on a grid; should a Qt version not, the box
    // keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(title) * 5 / 4 +
                               box.style()->pixelMetric(QStyle::PM_TitleBarHeight) * 4;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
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
