// The working list's two files: the list in the format of the bill's file,
// and the name of the file the user last opened or saved it as.
#include "tarven/ui/bill_window/bill_working_file.h"

#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/save_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarven {

namespace {

std::optional<QByteArray> ReadWhole(const QString& path, QString* reason = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

WorkingFile::WorkingFile(const std::filesystem::path& directory)
    : directory_(PathText(directory)), listPath_(QDir(directory_).filePath("bill.csv")),
      namePath_(QDir(directory_).filePath("bill-file-name.txt")) {}

bool WorkingFile::exists() const {
    return QFileInfo::exists(listPath_);
}

std::variant<RestoredList, SetAsideList> WorkingFile::restore() {
    if (!exists())
        return RestoredList{};
    QString reason;
    const std::optional<QByteArray> bytes = ReadWhole(listPath_, &reason);
    if (bytes) {
        auto read = ReadBillFile(View(*bytes));
        if (auto* loaded = std::get_if<LoadedBill>(&read)) {
            RestoredList restored{
                std::move(loaded->bill), {}, false, std::move(loaded->recalculatedRows)};
            if (const auto name = ReadWhole(namePath_))
                restored.fileName = QString::fromUtf8(*name);
            if (!restored.fileName.isEmpty())
                restored.savedAsIs = ReadWhole(restored.fileName) == bytes;
            return restored;
        }
        reason = ToQString(BillFileErrorText(std::get<BillFileError>(read)));
    }
    // Set aside under a name of its own, so that the next change does not
    // write over what may still be mended by hand.
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss");
    QString aside = QDir(directory_).filePath(QStringLiteral("bill unreadable %1.csv").arg(stamp));
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QDir(directory_)
                    .filePath(QStringLiteral("bill unreadable %1 (%2).csv").arg(stamp).arg(n));
    if (!QFile::rename(listPath_, aside)) {
        blocked_ = true;
        return SetAsideList{reason, {}};
    }
    QFile::remove(namePath_);
    return SetAsideList{reason, aside};
}

std::optional<QString> WorkingFile::save(const Bill& bill) {
    if (blocked_)
        return QStringLiteral("прежний файл не удалось переименовать: %1").arg(listPath_);
    if (!QDir().mkpath(directory_))
        return QStringLiteral("не удалось создать папку %1").arg(directory_);
    const std::string bytes = WriteBillFile(bill);
    return SaveFile(listPath_, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::optional<QString> WorkingFile::saveFileName(const QString& fileName) {
    if (blocked_)
        return std::nullopt;
    if (!QDir().mkpath(directory_))
        return QStringLiteral("не удалось создать папку %1").arg(directory_);
    return SaveFile(namePath_, fileName.toUtf8());
}

} // namespace tarven
