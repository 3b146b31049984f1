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

    // The working file in `directory` is locked at once, which tells this
    // window of the program its list; nothing is read before start or take.
    // `finished` runs once in the thread of `context`, which outlives this
    // load, after a reading started by start.
    WorkingListLoad(const std::filesystem::path& directory, QObject* context,
                    std::function<void()> finished);
    // Waits for a reading started to end.
    ~WorkingListLoad();
    WorkingListLoad(const WorkingListLoad&) = delete;
    WorkingListLoad& operator=(const WorkingListLoad&) = delete;

    // Whether there is a list to read: without one, take costs next to nothing.
    bool holdsList() const { return holdsList_; }
    // Starts the reading off the calling thread; again, nothing.
    void start();
    // Starts the reading off the calling thread for a caller that takes it
    // as soon as it has done its own work meanwhile: as a reading done by
    // take, it is not held for tests and `finished` is not called.
    void readAlongside();
    bool started() const { return started_; }
    // Thousandths of the list's file read so far.
    int permille() const { return permille_.load(std::memory_order_relaxed); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for the end of the reading, or reads here if none was started;
    // what was read, once.
    Loaded take();

    // For tests: while one lives, a reading started waits before it reads,
    // until it is released, so that what a test does meanwhile is certain to
    // happen during the load.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void release();
    };

private:
    void read();
    void launch(bool announced);

    std::unique_ptr<WorkingFile> file_;
    bool holdsList_ = false;
    QObject* context_;
    std::function<void()> finishedCall_;
    bool started_ = false; // by start or take, in the calling thread
    std::atomic<int> permille_ = 0;
    std::atomic<bool> finished_ = false;
    std::optional<Loaded> loaded_; // set by the reading before finished_
    std::thread thread_;
};

} // namespace tarven
