// Loaded into the program by the no-write check (LD_PRELOAD): tells where a
// control of a given objectName is on the screen, so that the check reaches
// each control by its name rather than by counting Tab presses.
//
// The check writes the objectName into TARVEN_LOCATOR_DIR/request; the answer
// "x y width height" (or "none" while no such control is in view) appears in
// TARVEN_LOCATOR_DIR/answer, and the request is taken away.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int PollMs = 20;

QString Where(const QString& name) {
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
            return QStringLiteral("%1 %2 %3 %4")
                .arg(corner.x())
                .arg(corner.y())
                .arg(widget->width())
                .arg(widget->height());
        }
    }
    return QStringLiteral("none");
}

void Answer(const QDir& folder) {
    QFile request(folder.filePath(QStringLiteral("request")));
    if (!request.open(QIODevice::ReadOnly))
        return;
    const QString name = QString::fromUtf8(request.readAll()).trimmed();
    request.close();
    // Written whole, then renamed: the check never reads half an answer.
    QFile answer(folder.filePath(QStringLiteral("answer.part")));
    if (!answer.open(QIODevice::WriteOnly) || answer.write(Where(name).toUtf8()) < 0)
        return;
    answer.close();
    QFile::remove(folder.filePath(QStringLiteral("answer")));
    answer.rename(folder.filePath(QStringLiteral("answer")));
    request.remove();
}

void Start() {
    const QString folder = qEnvironmentVariable("TARVEN_LOCATOR_DIR");
    if (folder.isEmpty())
        return;
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [folder] { Answer(QDir(folder)); });
    poll->start(PollMs);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
