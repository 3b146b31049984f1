// The causes of file failures from errno, in the window's language.
#include "tarven/ui/common/file_failure.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace tarven {

// Turns an errno value, passed in by the caller, into one Russian sentence through a single
// switch. Codes with the same remedy share a case. The folder named in some messages is the parent
// of `path`, made absolute first, so a bare "bill.csv" gives the current directory.
QString FileFailureText(int error, const QString& path) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    // Guarded because not every platform defines EDQUOT; a used-up quota reads as a full disk.
    case EDQUOT:
#endif
        return QStringLiteral("Недостаточно места на диске");
    case EFBIG:
        return QStringLiteral("Файл больше, чем разрешено записывать на этот диск");
    case EACCES:
    case EPERM:
        return QStringLiteral("Нет прав на запись в папку %1").arg(folder);
    case EROFS:
        return QStringLiteral("Папка %1 только для чтения").arg(folder);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Папка %1 не найдена").arg(folder);
    case EISDIR:
        return QStringLiteral("На месте файла папка");
    case EIO:
        return QStringLiteral("Ошибка ввода-вывода на диске");
    case ENAMETOOLONG:
        return QStringLiteral("Слишком длинное имя файла");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("Недостаточно памяти");
    default:
        // The number keeps an unnamed cause traceable: EBUSY on Linux gives «Системная ошибка 16».
        return QStringLiteral("Системная ошибка %1").arg(error);
    }
}

} // namespace tarven
