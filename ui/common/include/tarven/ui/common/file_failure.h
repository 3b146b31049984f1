// Why a file could not be read or written, as the user reads it.
#pragma once

#include <QString>

namespace tarven {

// The cause of a failed system call on the file at `path`, in Russian: the
// cases a user can act on named («Недостаточно места на диске», «Нет прав на
// запись в папку …»), any other with its number.
QString FileFailureText(int error, const QString& path);

} // namespace tarven
