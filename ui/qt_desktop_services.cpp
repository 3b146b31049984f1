// TARVEN: mass calculator of rolled steel products.
// QMessageBox, QFileDialog, QInputDialog, the print preview, the system
// clipboard, QDesktopServices, QStandardPaths and the application object.
#include "tarven/ui/qt_desktop_services.h"

#include "tarven/ui/control_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>

namespace tarven {

DesktopServices::Answer QtDesktopServices::showMessage(const QString& text, const QString& title,
                                                       Icon icon, Buttons buttons) {
    const QMessageBox::Icon shown = icon == Icon::Question   ? QMessageBox::Question
                                    : icon == Icon::Critical ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    QMessageBox box(shown, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    // The window speaks Russian whatever translations the system has installed.
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) {
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("Нет"));
        if (buttons == Buttons::YesNoCancel)
            box.addButton(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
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
    dialog.setOkButtonText(QStringLiteral("ОК"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtDesktopServices::print(const QPageLayout& layout,
                              const std::function<void(QPagedPaintDevice&)>& render) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
    preview.setWindowTitle(QStringLiteral("Печать"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&render](QPrinter* target) { render(*target); });
    preview.exec();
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
    return FileSystemPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path QtDesktopServices::userDataDirectory() const {
    return FileSystemPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void QtDesktopServices::endProgram() {
    QCoreApplication::exit(0);
}

} // namespace tarven
