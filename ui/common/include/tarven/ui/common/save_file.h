// Writing a whole file so that a crash leaves the old one or the new one, never a torn one.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tarven {

// Writes the bytes to a temporary file beside the path and renames it over
// the file; the system's reason when that failed, and the old file is untouched.
std::optional<QString> SaveFile(const QString& path, QByteArrayView bytes);

} // namespace tarven
