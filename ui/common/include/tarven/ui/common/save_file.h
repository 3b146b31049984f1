// Writing a whole file so that a crash or a full disk leaves the old one or
// the new one, never a torn one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>

namespace tarven {

// SaveFile in two steps, so that the slow one, waiting for the device, can
// run off the window's thread: the bytes written to the temporary, then the
// temporary put on disk and renamed over the file.
struct WrittenTemporary {
    int fd = -1;        // still open, for the device's report
    QByteArray name;    // of the temporary
    QByteArray target;  // the file it becomes
    QString targetPath; // the same, for messages
};
std::variant<WrittenTemporary, QString> WriteTemporary(const QString& path, QByteArrayView bytes,
                                                       bool followLinks);
// Either removes the temporary; CommitTemporary returns the cause of a failure.
std::optional<QString> CommitTemporary(WrittenTemporary& file);
void DiscardTemporary(WrittenTemporary& file);

// Writes the bytes to a temporary file beside the path, named after it with
// six characters added ("bill.csv.a1B2c3"), checks every write and the
// device's own report of the data on disk, and only then renames it over the
// file. On any failure the temporary is removed, the old file is untouched,
// and the cause is returned in Russian (FileFailureText). A path that is a
// symbolic link is written at its target where `followLinks`, else the link
// itself is replaced by the file.
std::optional<QString> SaveFile(const QString& path, QByteArrayView bytes, bool followLinks = true);

} // namespace tarven
