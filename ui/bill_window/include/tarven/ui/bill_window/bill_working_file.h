// The working list: the list as it stands, kept in the user's data folder
// after every change, so that nothing is lost when the program ends in any way.
#pragma once

#include "tarven/bill/bill.h"

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QLockFile;
class QObject;

namespace tarven {

// A complete list left in a temporary file by a save that was cut short,
// newer than the working list itself.
struct NewerCopy {
    Bill bill;
    QDateTime written;
};

// The list found at start-up.
struct RestoredList {
    Bill bill;
    QString fileName;       // the file it was last opened from or saved to; empty if none
    bool savedAsIs = false; // that file holds exactly this list
    std::vector<std::size_t> recalculatedRows; // as ReadBillFile reports them
    QString summary; // LoadSummaryText: empty when the list loaded as written
    QString keptAs;  // where the file is kept as it was when lines were left out
    std::optional<NewerCopy> newer;
};

// A working file that could not be read: why, and where it has been put aside.
struct SetAsideList {
    QString reason;
    QString movedTo; // empty when it could not be moved; nothing is written over it then
    std::optional<NewerCopy> newer;
};

class WorkingFile {
public:
    // In `directory`, made here. The working list is locked for this window
    // of the program; when another window holds it, this one keeps a list of
    // its own beside it (sharedWithAnother).
    explicit WorkingFile(const std::filesystem::path& directory);
    // Waits for the last save to be on disk.
    ~WorkingFile();
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;

    // Whether the usual working list is left in `directory`, without reading or locking it.
    static bool Exists(const std::filesystem::path& directory);

    // Whether another window of the program holds the usual working list.
    bool sharedWithAnother() const { return number_ > 1; }

    // The working list. One that cannot be read, or that is no regular file
    // (a symbolic link, a FIFO), is renamed aside with the date and time in
    // its new name, and the list starts empty. The temporaries of saves cut
    // short are removed; the newest complete one, when newer than the list,
    // comes as `newer`. `progress` is told the thousandths of the list read.
    std::variant<RestoredList, SetAsideList>
    restore(const std::function<void(int permille)>& progress = {});

    // Writes the list as its file: the bytes at once, the device's report and
    // the rename off the calling thread, so that a long list never holds the
    // window up. The reason when the bytes could not be written; a later
    // failure or success goes to the `committed` function set by
    // onCommitted. Once save returns, a kill of the program loses nothing:
    // the list or the temporary that restore offers holds it.
    std::optional<QString> save(const Bill& bill);
    // `committed` runs in the thread of `context`, after each save is on disk
    // (nothing) or could not be put there (the reason).
    void onCommitted(QObject* context, std::function<void(std::optional<QString>)> committed);
    // Waits for the saves in flight; whether the newest is on disk.
    bool finishSaving();

    // Remembers the file the list was opened from or saved to (empty: none).
    std::optional<QString> saveFileName(const QString& fileName);

    QString path() const { return listPath_; }

private:
    class Committer;

    void removeTemporaries(std::optional<NewerCopy>& newest);

    QString directory_;
    int number_ = 1; // 1 for the usual working list, 2… for those of further windows
    QString listPath_;
    QString namePath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<Committer> committer_;
    bool blocked_ = false; // an unreadable list stays where it is, unmoved
};

} // namespace tarven
