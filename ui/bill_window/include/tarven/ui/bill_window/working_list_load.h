// The working list read on a thread of its own, so that the program's window
// is shown and used while a long list loads.
#pragma once

#include "tarven/ui/bill_window/bill_working_file.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <variant>

class QObject;

namespace tarven {

class WorkingListLoad {
public:
    // The working file, locked, and what it held.
    struct Loaded {
        std::unique_ptr<WorkingFile> file;
        std::variant<RestoredList, SetAsideList> restored;
    };

    // Starts at once: the working file in `directory` is locked and restored
    // off the calling thread; `finished` then runs once in the thread of
    // `context`, which outlives this load.
    WorkingListLoad(std::filesystem::path directory, QObject* context,
                    std::function<void()> finished);
    // Waits for the reading to end.
    ~WorkingListLoad();
    WorkingListLoad(const WorkingListLoad&) = delete;
    WorkingListLoad& operator=(const WorkingListLoad&) = delete;

    // Thousandths of the list's file read so far.
    int permille() const { return permille_.load(std::memory_order_relaxed); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for the end; what was read, once.
    Loaded take();

private:
    std::atomic<int> permille_ = 0;
    std::atomic<bool> finished_ = false;
    std::optional<Loaded> loaded_; // set by the thread before finished_
    std::thread thread_;           // last: it starts once the rest is made
};

} // namespace tarven
