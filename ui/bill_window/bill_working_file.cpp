// The working list's files: the list in the format of the bill's file, the
// name of the file the user last opened or saved it as, and the lock that
// keeps a second window of the program off them.
#include "tarven/ui/bill_window/bill_working_file.h"

#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/read_file.h"
#include "tarven/ui/common/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tarven {

namespace {

constexpr qint64 MaxNameFileBytes = 64 << 10;
// Windows of the program beyond the first get lists of their own, up to this many.
constexpr int MostLists = 99;

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString ListName(int number) {
    return number == 1 ? QStringLiteral("bill.csv") : QStringLiteral("bill-%1.csv").arg(number);
}

QString NameFileName(int number) {
    return number == 1 ? QStringLiteral("bill-file-name.txt")
                       : QStringLiteral("bill-%1-file-name.txt").arg(number);
}

// A name of its own in the folder, with the date and time, for a file set aside.
QString AsideName(const QDir& folder, const QString& what) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss");
    QString aside = folder.filePath(QStringLiteral("%1 %2.csv").arg(what, stamp));
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = folder.filePath(QStringLiteral("%1 %2 (%3).csv").arg(what, stamp).arg(n));
    return aside;
}

// A complete list in a file, or nothing.
std::optional<Bill> ReadCompleteList(const QString& path) {
    const auto bytes = ReadRegularFile(path, MaxListFileBytes, false);
    if (!std::holds_alternative<QByteArray>(bytes))
        return std::nullopt;
    auto read = ReadBillFile(View(std::get<QByteArray>(bytes)));
    auto* loaded = std::get_if<LoadedBill>(&read);
    if (!loaded || !loaded->skippedLines.empty())
        return std::nullopt;
    return std::move(loaded->bill);
}

} // namespace

// Puts the written temporaries on disk and over the list, one at a time and
// in order; of those waiting, only the newest, since it holds every change.
class WorkingFile::Committer {
public:
    Committer() : thread_([this] { run(); }) {}
    ~Committer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Committer(const Committer&) = delete;
    Committer& operator=(const Committer&) = delete;

    void submit(WrittenTemporary file) {
        {
            const std::lock_guard lock(mutex_);
            if (pending_)
                DiscardTemporary(*pending_);
            pending_ = std::move(file);
            newestOnDisk_ = false;
        }
        changed_.notify_all();
    }

    void onCommitted(QObject* context, std::function<void(std::optional<QString>)> committed) {
        const std::lock_guard lock(mutex_);
        context_ = context;
        committed_ = std::move(committed);
    }

    bool finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_ && !busy_; });
        return newestOnDisk_;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || pending_; });
            if (!pending_)
                return;
            WrittenTemporary file = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            lock.unlock();
            const std::optional<QString> error = CommitTemporary(file);
            lock.lock();
            busy_ = false;
            newestOnDisk_ = !pending_ && !error;
            if (context_) {
                QMetaObject::invokeMethod(
                    context_, [committed = committed_, error] { committed(error); },
                    Qt::QueuedConnection);
            }
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<WrittenTemporary> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    bool newestOnDisk_ = true;
    QPointer<QObject> context_;
    std::function<void(std::optional<QString>)> committed_;
    std::thread thread_; // last: it starts once the rest is made
};

WorkingFile::WorkingFile(const std::filesystem::path& directory)
    : directory_(PathText(directory)), committer_(std::make_unique<Committer>()) {
    QDir().mkpath(directory_);
    const QDir folder(directory_);
    // A lock left by a program that has ended is taken over; one of a
    // running window sends this one to the next list.
    for (number_ = 1; number_ <= MostLists; ++number_) {
        auto lock = std::make_unique<QLockFile>(
            folder.filePath(ListName(number_) + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        if (lock->tryLock()) {
            lock_ = std::move(lock);
            break;
        }
        if (lock->error() != QLockFile::LockFailedError)
            break; // the folder takes no lock: the list is written unlocked
    }
    number_ = std::min(number_, MostLists);
    listPath_ = folder.filePath(ListName(number_));
    namePath_ = folder.filePath(NameFileName(number_));
}

WorkingFile::~WorkingFile() {
    committer_->finish();
}

bool WorkingFile::Exists(const std::filesystem::path& directory) {
    const QFileInfo list(QDir(PathText(directory)).filePath(ListName(1)));
    return list.exists() || list.isSymLink();
}

// The temporaries of saves cut short, as SaveFile names them beside the list
// and the name file; the newest complete list among them, if any.
void WorkingFile::removeTemporaries(std::optional<NewerCopy>& newest) {
    const QDir folder(directory_);
    const QRegularExpression temporary(QStringLiteral("^(%1|%2)\\.[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(ListName(number_)),
                                                QRegularExpression::escape(NameFileName(number_))));
    const QFileInfo list(listPath_);
    const QDateTime listWritten = list.exists() ? list.lastModified() : QDateTime();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporary.match(file.fileName()).hasMatch())
            continue;
        if (file.fileName().startsWith(ListName(number_)) && !file.isSymLink()) {
            const QDateTime written = file.lastModified();
            const bool newer = !listWritten.isValid() || written > listWritten;
            if (newer && (!newest || written > newest->written)) {
                if (auto bill = ReadCompleteList(file.filePath()))
                    newest = NewerCopy{std::move(*bill), written};
            }
        }
        QFile::remove(file.filePath());
    }
}

std::variant<RestoredList, SetAsideList>
WorkingFile::restore(const std::function<void(int permille)>& progress) {
    std::optional<NewerCopy> newer;
    removeTemporaries(newer);
    const QFileInfo list(listPath_);
    if (!list.exists() && !list.isSymLink()) {
        RestoredList empty;
        empty.newer = std::move(newer);
        return empty;
    }
    QString reason;
    // A link is never written through: the list it points at is the user's own file.
    const auto bytes = ReadRegularFile(listPath_, MaxListFileBytes, false);
    if (const auto* read = std::get_if<QByteArray>(&bytes)) {
        std::function<bool(std::size_t)> told;
        if (progress && !read->isEmpty()) {
            told = [&progress, size = static_cast<std::size_t>(read->size())](std::size_t done) {
                progress(static_cast<int>(done * 1000 / size));
                return true;
            };
        }
        auto fromFile = ReadBillFile(View(*read), told);
        if (auto* loaded = std::get_if<LoadedBill>(&fromFile)) {
            RestoredList restored;
            restored.summary = ToQString(LoadSummaryText(*loaded));
            restored.bill = std::move(loaded->bill);
            restored.recalculatedRows = std::move(loaded->recalculatedRows);
            restored.newer = std::move(newer);
            if (!loaded->skippedLines.empty()) {
                // The lines left out stay readable in a copy of their own.
                const QString kept = AsideName(QDir(directory_), QStringLiteral("bill as it was"));
                if (QFile::copy(listPath_, kept))
                    restored.keptAs = kept;
            }
            const auto name = ReadRegularFile(namePath_, MaxNameFileBytes, false);
            if (const auto* text = std::get_if<QByteArray>(&name))
                restored.fileName = QString::fromUtf8(*text);
            if (!restored.fileName.isEmpty()) {
                const auto saved = ReadRegularFile(restored.fileName, MaxListFileBytes);
                restored.savedAsIs = std::holds_alternative<QByteArray>(saved) &&
                                     std::get<QByteArray>(saved) == *read;
            }
            return restored;
        }
        const auto& error = std::get<BillFileError>(fromFile);
        reason = error.fault == BillFileError::Fault{BillFileError::Kind::Empty}
                     ? QStringLiteral("Рабочая ведомость пуста.")
                     : ToQString(BillFileErrorText(error));
    } else {
        reason = std::get<QString>(bytes);
    }
    // Set aside under a name of its own, so that the next change does not
    // write over what may still be mended by hand.
    const QString aside = AsideName(QDir(directory_), QStringLiteral("bill unreadable"));
    if (!QFile::rename(listPath_, aside)) {
        blocked_ = true;
        return SetAsideList{reason, {}, std::move(newer)};
    }
    QFile::remove(namePath_);
    return SetAsideList{reason, aside, std::move(newer)};
}

std::optional<QString> WorkingFile::save(const Bill& bill) {
    if (blocked_)
        return QStringLiteral("прежний файл не удалось переименовать: %1").arg(listPath_);
    if (!QDir().mkpath(directory_))
        return QStringLiteral("не удалось создать папку %1").arg(directory_);
    const std::string bytes = WriteBillFile(bill);
    auto written = WriteTemporary(
        listPath_, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), false);
    if (auto* error = std::get_if<QString>(&written))
        return *error;
    committer_->submit(std::get<WrittenTemporary>(std::move(written)));
    return std::nullopt;
}

void WorkingFile::onCommitted(QObject* context,
                              std::function<void(std::optional<QString>)> committed) {
    committer_->onCommitted(context, std::move(committed));
}

bool WorkingFile::finishSaving() {
    return committer_->finish();
}

std::optional<QString> WorkingFile::saveFileName(const QString& fileName) {
    if (blocked_)
        return std::nullopt;
    if (!QDir().mkpath(directory_))
        return QStringLiteral("не удалось создать папку %1").arg(directory_);
    return SaveFile(namePath_, fileName.toUtf8(), false);
}

} // namespace tarven
