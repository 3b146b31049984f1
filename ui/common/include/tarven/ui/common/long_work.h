// Work on the window's thread that may run long: the wait cursor at once, and
// a dialog with its progress and «Отмена» once it has run over a second.
#pragma once

#include "tarven/ui/common/wait_cursor.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace tarven {

// Told as work goes on: `done` of `all` steps are done; false once the user
// has cancelled, and the work then stops, putting back what it has done.
using WorkProgress = std::function<bool(std::size_t done, std::size_t all)>;

class LongWork {
public:
    // The dialog shows over `over`, or else over the active window.
    explicit LongWork(QString text, QWidget* over = nullptr);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Cheap enough for every item: the dialog is looked at only now and then.
    bool step(std::size_t done, std::size_t all);
    // step, for the work's own functions.
    WorkProgress progress() {
        return [this](std::size_t done, std::size_t all) {
            return step(done, all);
        };
    }
    bool cancelled() const { return dialog_ && dialog_->wasCanceled(); }

    // Work that cannot stop between its steps everywhere, such as a library
    // packing a file, on a thread of its own, told its progress there; this
    // thread keeps the dialog answering meanwhile. False where it was
    // cancelled; the work has then ended too. What the work reads must not
    // change meanwhile: the dialog keeps every window from input.
    bool runAside(const std::function<void(const WorkProgress& progress)>& work);

    // How long work runs before its dialog shows; tests show it at once.
    static void setShowAfter(std::chrono::milliseconds after);

private:
    WaitCursor wait_;
    QString text_;
    QPointer<QWidget> over_;
    QElapsedTimer clock_;
    qint64 nextLook_ = 0;                     // ms of clock_
    std::unique_ptr<QProgressDialog> dialog_; // made once the work has run long
};

} // namespace tarven
