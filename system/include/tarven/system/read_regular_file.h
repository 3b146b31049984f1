// A whole regular file read on the system's own calls: one open, the type and
// size of the open file, reads until the end is reported.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace tarven {

// Why a file was not read; the system's error number where a call failed.
struct FileReadFailure {
    enum class Kind {
        Open,       // the open failed: error says why
        NotRegular, // a FIFO, a device or a folder
        TooLarge,   // beyond the limit, or grown beyond it while read
        Failed,     // the type or a read failed: error says why
    };
    Kind kind;
    int error = 0;
};

// An open file's descriptor, closed on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Every byte of the regular file at `path`, at most `limit`, into Bytes (a
// std::string or a QByteArray, so that neither caller copies them). The open
// is non-blocking, so that a FIFO without a writer is refused, not waited on;
// links are followed unless `followLinks` is false. A read cut short is never
// taken for the file's end.
template <class Bytes>
std::variant<Bytes, FileReadFailure> ReadRegularFileBytes(const char* path, std::size_t limit,
                                                          bool followLinks = true) {
    using Kind = FileReadFailure::Kind;
    using Size = decltype(Bytes().size());
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
    const FileDescriptor file(::open(path, flags));
    if (file.get() < 0)
        return FileReadFailure{Kind::Open, errno};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return FileReadFailure{Kind::Failed, errno};
    if (!S_ISREG(status.st_mode))
        return FileReadFailure{Kind::NotRegular};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit)
        return FileReadFailure{Kind::TooLarge};
    // One spare byte, so that a file of its size ends in the second read; a
    // file that grows while it is read is read up to one byte past the limit.
    Bytes bytes;
    bytes.resize(static_cast<Size>(size + 1));
    std::size_t used = 0;
    for (;;) {
        if (used == static_cast<std::size_t>(bytes.size())) {
            if (used > limit)
                return FileReadFailure{Kind::TooLarge};
            bytes.resize(static_cast<Size>(std::min(used * 2, limit + 1)));
        }
        const ssize_t got =
            ::read(file.get(), bytes.data() + used, static_cast<std::size_t>(bytes.size()) - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileReadFailure{Kind::Failed, errno};
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(static_cast<Size>(used));
    return bytes;
}

} // namespace tarven
