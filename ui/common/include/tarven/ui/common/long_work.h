// Work on the window's thread that may run long: the wait cursor at once, and
// a dialog with its progress and «Отмена» once it has run over a second.
#pragma once

#include "tarven/ui/common/wait_cursor.h"

#include <QProgressDialog>
#include <chrono>
#include <cstddef>

namespace tarven {

class LongWork {
public:
    LongWork(const QString& text, std::size_t steps);
    // Shows that `done` steps are done; false once the user has cancelled,
    // and the caller then puts back what it has done so far.
    bool step(std::size_t done);
    // How long work runs before its dialog shows; tests show it at once.
    static void setShowAfter(std::chrono::milliseconds after);

private:
    WaitCursor wait_;
    QProgressDialog dialog_;
};

} // namespace tarven
