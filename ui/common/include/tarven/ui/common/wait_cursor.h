// The wait cursor over every window of the program while work that may take
// long runs on the window's thread: reading or writing a list, the workbook,
// the pages, changes of many rows.
#pragma once

#include <QApplication>

namespace tarven {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace tarven
