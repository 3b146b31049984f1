// Work on the window's thread that may run long: the wait cursor at once, and
// a dialog with its progress and «Отмена» once it has run over a second.
#pragma once

#include "tarven/ui/common/wait_cursor.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <chrono>
#include <cstddef>
#include <memory>

namespace tarven {

class LongWork {
public:
    explicit LongWork(QString text);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Shows that `done` of `all` steps are done; false once the user has
    // cancelled, and the caller then puts back what it has done so far. Cheap
    // enough for every item: the dialog is looked at only now and then.
    bool step(std::size_t done, std::size_t all);
    bool cancelled() const { return dialog_ && dialog_->wasCanceled(); }

    // How long work runs before its dialog shows; tests show it at once.
    static void setShowAfter(std::chrono::milliseconds after);

private:
    WaitCursor wait_;
    QString text_;
    QElapsedTimer clock_;
    qint64 nextLook_ = 0;                     // ms of clock_
    std::unique_ptr<QProgressDialog> dialog_; // made once the work has run long
};

} // namespace tarven
