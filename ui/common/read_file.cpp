// ReadRegularFile on the system's own calls, where the file's type is known before any read.
#include "tarven/ui/common/read_file.h"

#include "tarven/ui/common/file_failure.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarven {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::variant<QByteArray, QString> ReadRegularFile(const QString& path, qint64 limit,
                                                  bool followLinks) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: opening a FIFO with no writer would wait for one forever.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
    const Descriptor file(::open(name.constData(), flags));
    if (file.get() < 0) {
        if (errno == ELOOP && !followLinks)
            return QStringLiteral("на месте файла символическая ссылка");
        if (errno == EACCES)
            return QStringLiteral("нет прав на чтение файла");
        if (errno == ENOENT)
            return QStringLiteral("файл не найден");
        return FileFailureText(errno, path);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return FileFailureText(errno, path);
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("это не обычный файл (канал, устройство или папка)");
    if (status.st_size > limit)
        return QStringLiteral("файл больше %1 МБ").arg(limit >> 20);
    // A file that grows while it is read is read up to one byte past the limit.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit)
                return QStringLiteral("файл больше %1 МБ").arg(limit >> 20);
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, limit + 1));
        }
        const ssize_t got =
            ::read(file.get(), bytes.data() + used, static_cast<std::size_t>(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileFailureText(errno, path);
        }
        if (got == 0)
            break;
        used += got;
    }
    bytes.resize(used);
    return bytes;
}

} // namespace tarven
