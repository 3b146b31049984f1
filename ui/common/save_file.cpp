// SaveFile through QSaveFile.
#include "tarven/ui/common/save_file.h"

#include <QSaveFile>

namespace tarven {

std::optional<QString> SaveFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tarven
