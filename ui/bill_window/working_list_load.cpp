// The working list's reading on its own thread: the file and its items are
// made there, nothing of Qt's object tree; the window's thread is told once
// it is done.
#include "tarven/ui/bill_window/working_list_load.h"

#include <QMetaObject>
#include <QObject>

namespace tarven {

WorkingListLoad::WorkingListLoad(std::filesystem::path directory, QObject* context,
                                 std::function<void()> finished)
    : thread_([this, directory = std::move(directory), context, finished = std::move(finished)] {
          auto file = std::make_unique<WorkingFile>(directory);
          auto restored = file->restore(
              [this](int permille) { permille_.store(permille, std::memory_order_relaxed); });
          loaded_ = Loaded{std::move(file), std::move(restored)};
          finished_.store(true, std::memory_order_release);
          if (context && finished)
              QMetaObject::invokeMethod(context, finished, Qt::QueuedConnection);
      }) {}

WorkingListLoad::~WorkingListLoad() {
    if (thread_.joinable())
        thread_.join();
}

WorkingListLoad::Loaded WorkingListLoad::take() {
    if (thread_.joinable())
        thread_.join();
    return std::move(*loaded_);
}

} // namespace tarven
