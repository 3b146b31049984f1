// TARVEN: mass calculator of rolled steel products.
// QMessageBox, the system clipboard, QDesktopServices and the application object.
#include "tarven/ui/qt_desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace tarven {

namespace {

QMessageBox::Icon BoxIcon(DesktopServices::Icon icon) {
    switch (icon) {
    case DesktopServices::Icon::Question:
        return QMessageBox::Question;
    case DesktopServices::Icon::Critical:
        return QMessageBox::Critical;
    case DesktopServices::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

// xdg-open that finds no program for its target gives up within moments. One
// still running after this long has started the program in its own place and
// waits for it; how that program ends later says nothing about the opening.
constexpr qint64 OpeningTimeMs = 10'000;

} // namespace

DesktopServices::Answer QtDesktopServices::showMessage(const QString& text, const QString& title,
                                                       Icon icon, Buttons buttons) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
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

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Qt's own opening starts xdg-open and reports success once it runs: a
// document without a program for its type, or a site without a browser, would
// fail in silence. Run here, its exit code tells.
void QtDesktopServices::shellOpen(const QUrl& target, std::function<void()> failed) {
    auto* opener = new QProcess(&openers_);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer running;
    running.start();
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         failed();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed, running](int exitCode, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && exitCode != 0 &&
                             running.elapsed() < OpeningTimeMs)
                             failed();
                         opener->deleteLater();
                     });
    opener->start(QStringLiteral("xdg-open"),
                  {target.isLocalFile() ? target.toLocalFile() : target.toString()});
}
#else
void QtDesktopServices::shellOpen(const QUrl& target, std::function<void()> failed) {
    if (!QDesktopServices::openUrl(target))
        failed();
}
#endif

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
