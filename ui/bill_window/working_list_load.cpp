// The working list's reading on its own thread: the file and its items are
// made there, nothing of Qt's object tree; the window's thread is told once
// it is done.
#include "tarven/ui/bill_window/working_list_load.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <condition_variable>
#include <mutex>

namespace tarven {

namespace {

// Reads the working list, on its own thread or in the caller's, and hands it over once through
// take(). start() waits while a Hold is on and queues the finished call to context_ after the
// read; readAlongside() does neither. The hold is one flag for the process, shared by the Hold
// objects.
struct HoldState {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
};

HoldState& TheHold() {
    static HoldState hold;
    return hold;
}

void WaitWhileHeld() {
    HoldState& hold = TheHold();
    std::unique_lock lock(hold.mutex);
    hold.released.wait(lock, [&hold] { return !hold.held; });
}

} // namespace

WorkingListLoad::Hold::Hold() {
    const std::lock_guard lock(TheHold().mutex);
    TheHold().held = true;
}

WorkingListLoad::Hold::~Hold() {
    release();
}

void WorkingListLoad::Hold::release() {
    {
        const std::lock_guard lock(TheHold().mutex);
        TheHold().held = false;
    }
    TheHold().released.notify_all();
}

WorkingListLoad::WorkingListLoad(const std::filesystem::path& directory, QObject* context,
                                 std::function<void()> finished)
    : file_(std::make_unique<WorkingFile>(directory)), context_(context),
      finishedCall_(std::move(finished)) {
    // Looked at before read() moves file_ away. exists() follows links, so isSymLink() is what
    // counts a link whose target is gone.
    const QFileInfo list(file_->path());
    holdsList_ = list.exists() || list.isSymLink();
}

// The thread works on this object's fields, so they must not go before it ends.
WorkingListLoad::~WorkingListLoad() {
    if (thread_.joinable())
        thread_.join();
}

void WorkingListLoad::read() {
    auto restored = file_->restore(
        [this](int permille) { permille_.store(permille, std::memory_order_relaxed); });
    loaded_ = Loaded{std::move(file_), std::move(restored)};
    // Set last, so whoever sees it with an acquire load finds loaded_ complete.
    finished_.store(true, std::memory_order_release);
}

void WorkingListLoad::start() {
    launch(true);
}

void WorkingListLoad::readAlongside() {
    launch(false);
}

void WorkingListLoad::launch(bool announced) {
    if (started_)
        return;
    started_ = true;
    thread_ = std::thread([this, announced] {
        if (announced)
            WaitWhileHeld();
        read();
        if (announced && context_ && finishedCall_)
            QMetaObject::invokeMethod(context_, finishedCall_, Qt::QueuedConnection);
    });
}

WorkingListLoad::Loaded WorkingListLoad::take() {
    // With no launch before, the read happens here, and started_ bars a later one. Otherwise the
    // join below waits for the thread to end.
    if (!started_) {
        started_ = true;
        read();
    }
    if (thread_.joinable())
        thread_.join();
    return std::move(*loaded_);
}

} // namespace tarven
