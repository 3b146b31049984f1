// Reading a whole file that may be anything: a FIFO, a device, a link, huge.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace tarven {

// The most bytes a list's file may have: a list of 100 000 items is about 15 MB.
inline constexpr qint64 MaxListFileBytes = qint64{256} << 20;

// The bytes of a regular file of at most `limit` bytes; otherwise the reason,
// in Russian. The file is opened without blocking and read only once it is
// known to be a regular file, so that a FIFO or /dev/zero never hangs the
// window; with `followLinks` false a symbolic link is refused, not followed.
std::variant<QByteArray, QString> ReadRegularFile(const QString& path, qint64 limit,
                                                  bool followLinks = true);

} // namespace tarven
