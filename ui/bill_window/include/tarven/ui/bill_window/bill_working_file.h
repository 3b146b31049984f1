// The working list: the list as it stands, kept in the user's data folder
// after every change, so that nothing is lost when the program ends in any way.
#pragma once

#include "tarven/bill/bill.h"

#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace tarven {

// The list found at start-up.
struct RestoredList {
    Bill bill;
    QString fileName;       // the file it was last opened from or saved to; empty if none
    bool savedAsIs = false; // that file holds exactly this list
    std::vector<std::size_t> recalculatedRows; // as ReadBillFile reports them
};

// A working file that could not be read: why, and where it has been put aside.
struct SetAsideList {
    QString reason;
    QString movedTo; // empty when it could not be moved; nothing is written over it then
};

class WorkingFile {
public:
    // In `directory`, which is made when the list is first written.
    explicit WorkingFile(const std::filesystem::path& directory);

    // Whether there is a working list to restore, without reading it.
    bool exists() const;

    // The working list; one that cannot be read is renamed aside, with the
    // date and time in its new name, and the list starts empty.
    std::variant<RestoredList, SetAsideList> restore();

    // Writes the list as its file, atomically; the reason when that failed.
    std::optional<QString> save(const Bill& bill);
    // Remembers the file the list was opened from or saved to (empty: none).
    std::optional<QString> saveFileName(const QString& fileName);

    QString path() const { return listPath_; }

private:
    QString directory_;
    QString listPath_;
    QString namePath_;
    bool blocked_ = false; // an unreadable list stays where it is, unmoved
};

} // namespace tarven
