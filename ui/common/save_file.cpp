// SaveFile on the system's own calls: a buffered writer such as QSaveFile may
// report a write that failed on a full disk only after it has renamed the
// file, or not at all.
#include "tarven/ui/common/save_file.h"

#include "tarven/ui/common/file_failure.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarven {

namespace {

// A name beside the file that no other save uses at the same time.
QByteArray TemporaryName(const QByteArray& target) {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int{sizeof Letters} - 1)];
    return name;
}

// Every byte written, retried where a signal cut a write short; errno of the failure.
int WriteAll(int fd, QByteArrayView bytes) {
    const char* at = bytes.data();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The new file beside the target, with the target's permissions where it has any.
int OpenTemporary(const QByteArray& target, QByteArray& name) {
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    for (int attempt = 0;; ++attempt) {
        name = TemporaryName(target);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (exists)
                ::fchmod(fd, existing.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST || attempt == 100)
            return -1;
    }
}

} // namespace

std::variant<WrittenTemporary, QString> WriteTemporary(const QString& path, QByteArrayView bytes,
                                                       bool followLinks) {
    WrittenTemporary file;
    file.targetPath = path;
    if (followLinks) {
        const QFileInfo info(path);
        if (info.isSymLink() && info.exists())
            file.targetPath = info.canonicalFilePath();
    }
    file.target = QFile::encodeName(file.targetPath);
    file.fd = OpenTemporary(file.target, file.name);
    if (file.fd < 0)
        return FileFailureText(errno, file.targetPath);
    if (const int error = WriteAll(file.fd, bytes); error != 0) {
        DiscardTemporary(file);
        return FileFailureText(error, file.targetPath);
    }
    return file;
}

void DiscardTemporary(WrittenTemporary& file) {
    if (file.fd >= 0)
        ::close(file.fd);
    file.fd = -1;
    ::unlink(file.name.constData());
}

std::optional<QString> CommitTemporary(WrittenTemporary& file) {
    // The device reports here what it could not put on disk after all.
    int error = ::fdatasync(file.fd) != 0 ? errno : 0;
    if (::close(file.fd) != 0 && error == 0)
        error = errno;
    file.fd = -1;
    if (error == 0 && ::rename(file.name.constData(), file.target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(file.name.constData());
        return FileFailureText(error, file.targetPath);
    }
    // The rename itself on disk, so that a power cut keeps the new file; a
    // folder that cannot be synced still holds it.
    const QByteArray folder = QFile::encodeName(QFileInfo(file.targetPath).absolutePath());
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::optional<QString> SaveFile(const QString& path, QByteArrayView bytes, bool followLinks) {
    auto written = WriteTemporary(path, bytes, followLinks);
    if (auto* error = std::get_if<QString>(&written))
        return *error;
    return CommitTemporary(std::get<WrittenTemporary>(written));
}

} // namespace tarven
