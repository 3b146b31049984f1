// LongWork: the progress dialog of work that may run long.
#include "tarven/ui/common/long_work.h"

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <future>
#include <limits>

namespace tarven {

namespace {

std::chrono::milliseconds showAfter{1000};

// How often a shown dialog gets its events: often enough for «Отмена» to
// answer at once, seldom enough to cost the work nothing.
constexpr std::chrono::milliseconds LookEvery{50};

} // namespace

LongWork::LongWork(QString text, QWidget* over) : text_(std::move(text)), over_(over) {
    clock_.start();
}

LongWork::~LongWork() = default;

bool LongWork::step(std::size_t done, std::size_t all) {
    const qint64 now = clock_.elapsed();
    if (cancelled() || now < nextLook_ || now < showAfter.count())
        return !cancelled();
    nextLook_ = now + std::min(LookEvery, showAfter).count();
    // Steps beyond an int are shown in proportion.
    const std::size_t scale = all / std::numeric_limits<int>::max() + 1;
    if (!dialog_) {
        // Just after a file dialog has closed no window may be the active one yet.
        dialog_ =
            std::make_unique<QProgressDialog>(text_, QStringLiteral("Отмена"), 0, 0,
                                              over_ ? over_.get() : QApplication::activeWindow());
        dialog_->setWindowTitle(QStringLiteral("Подождите"));
        // Modal, so that while its events are seen between the steps no other
        // window takes any input.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    }
    dialog_->setMaximum(static_cast<int>(all / scale));
    dialog_->setValue(static_cast<int>(std::min(done, all) / scale));
    QCoreApplication::processEvents();
    return !cancelled();
}

bool LongWork::runAside(const std::function<void(const WorkProgress& progress)>& work) {
    // Looked at once before the work starts, so that a dialog shown at once is too.
    if (!step(0, 0))
        return false;
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> all{0};
    std::atomic<bool> stop{false};
    std::future<void> aside = std::async(std::launch::async, [&] {
        work([&](std::size_t nowDone, std::size_t nowAll) {
            done = nowDone;
            all = nowAll;
            return !stop;
        });
    });
    while (aside.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (!stop && !step(done, all))
            stop = true;
    }
    aside.get();
    return !stop;
}

void LongWork::setShowAfter(std::chrono::milliseconds after) {
    showAfter = after;
}

} // namespace tarven
