// QMessageBox, QFileDialog, QInputDialog, the print preview of the print
// module, the system clipboard, QDesktopServices, QStandardPaths and the
// application object.
#include "tarven/ui/common/qt_desktop_services.h"

#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/print_module.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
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
    // Qt's translation gives Yes and No a mnemonic («&Да»), which these
    // boxes have never had.
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) {
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("Нет"));
        if (buttons == Buttons::YesNoCancel)
            box.addButton(QMessageBox::Cancel);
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
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Escape or the title bar's close button: the safe answer.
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
}

namespace {

// A bare file name, or a file whose folder is gone, starts in the user's
// documents folder, or the home folder where there is none: never in the
// working directory, where a file dialog falls back to and which may be the
// program's own.
QString StartPath(const QString& start) {
    const QFileInfo file(start);
    if (file.isAbsolute() && file.dir().exists())
        return start;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(file.fileName());
}

} // namespace

QString QtDesktopServices::openFileName(const QString& title, const QString& start,
                                        const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, StartPath(start),
                                        filter);
}

QString QtDesktopServices::saveFileName(const QString& title, const QString& start,
                                        const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, StartPath(start),
                                        filter);
}

std::optional<QString> QtDesktopServices::askText(const QString& title, const QString& label,
                                                  const QString& initial) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    // Qt's translation leaves OK in Latin letters.
    dialog.setOkButtonText(QStringLiteral("ОК"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtDesktopServices::print(const QPageLayout& layout,
                              const std::function<bool(QPagedPaintDevice&)>& render) {
    const auto printing = LoadPrintModule(moduleDirectory());
    if (const auto* failure = std::get_if<QString>(&printing)) {
        showMessage(*failure, QStringLiteral("Печать"), Icon::Critical, Buttons::Ok);
        return;
    }
    std::get<const PrintModule*>(printing)->print(layout, render, QApplication::activeWindow());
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
    return FileSystemPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path QtDesktopServices::moduleDirectory() const {
    return FileSystemPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path QtDesktopServices::userDataDirectory() const {
    return FileSystemPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void QtDesktopServices::endProgram() {
    QCoreApplication::exit(0);
}

} // namespace tarven
