// LongWork: the progress dialog of work that may run long.
#include "tarven/ui/common/long_work.h"

#include <QApplication>

namespace tarven {

namespace {

std::chrono::milliseconds showAfter{1000};

} // namespace

LongWork::LongWork(const QString& text, std::size_t steps)
    : dialog_(text, QStringLiteral("Отмена"), 0, static_cast<int>(steps),
              QApplication::activeWindow()) {
    dialog_.setWindowTitle(QStringLiteral("Подождите"));
    // Modal, so that the dialog's own events, «Отмена» among them, are seen
    // between the steps.
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(static_cast<int>(showAfter.count()));
    dialog_.setAutoReset(false);
}

bool LongWork::step(std::size_t done) {
    dialog_.setValue(static_cast<int>(done));
    return !dialog_.wasCanceled();
}

void LongWork::setShowAfter(std::chrono::milliseconds after) {
    showAfter = after;
}

} // namespace tarven
