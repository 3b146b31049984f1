// ReadRegularFile on the system's own calls, where the file's type is known before any read.
#include "tarven/ui/common/read_file.h"

#include "tarven/system/read_regular_file.h"
#include "tarven/ui/common/file_failure.h"

#include <QFile>
#include <cerrno>

namespace tarven {

// Gives the bytes, or a reason in Russian to show. The limit counts bytes and must not be
// negative: the cast to an unsigned size would turn it into a huge one.
std::variant<QByteArray, QString> ReadRegularFile(const QString& path, qint64 limit,
                                                  bool followLinks) {
    using Kind = FileReadFailure::Kind;
    auto read = ReadRegularFileBytes<QByteArray>(QFile::encodeName(path).constData(),
                                                 static_cast<std::size_t>(limit), followLinks);
    const auto* failure = std::get_if<FileReadFailure>(&read);
    if (failure == nullptr)
        return std::move(std::get<QByteArray>(read));
    switch (failure->kind) {
    case Kind::Open:
        // Only with links refused does ELOOP mean that the file itself is a link. With links
        // followed it means a chain without end, and gets the general text below.
        if (failure->error == ELOOP && !followLinks)
            return QStringLiteral("на месте файла символическая ссылка");
        if (failure->error == EACCES)
            return QStringLiteral("нет прав на чтение файла");
        if (failure->error == ENOENT)
            return QStringLiteral("файл не найден");
        break;
    case Kind::NotRegular:
        return QStringLiteral("это не обычный файл (канал, устройство или папка)");
    case Kind::TooLarge:
        // Whole mebibytes, rounded down: a limit of 10485760 shows as 10.
        return QStringLiteral("файл больше %1 МБ").arg(limit >> 20);
    case Kind::Failed:
        break;
    }
    return FileFailureText(failure->error, path);
}

} // namespace tarven
