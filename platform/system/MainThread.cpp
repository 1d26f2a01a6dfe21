#include "platform/system/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/system/Log.h"

namespace platform {
namespace {
std::mutex gMutex;
std::atomic<size_t> gPosted{0};  // the queue's length, set under the lock: read without it by Drain
// Never destroyed: worker threads may still post while the process's statics go away at exit.
std::deque<std::function<void()>>& Queue() {
    static auto* q = new std::deque<std::function<void()>>();
    return *q;
}
// Read from any thread (the events' main-thread check); the thread that starts the process (it runs the
// static initialisers, and the one below asks first) until the frame loop's owner says otherwise.
std::atomic<std::thread::id>& MainId() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}
[[maybe_unused]] const bool gMainIdTaken = (MainId(), true);
}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(gMutex);
    Queue().push_back(std::move(action));
    gPosted.store(Queue().size(), std::memory_order_release);
}

size_t MainThread::Drain() {
    // The usual frame has nothing posted: it takes no lock and makes no queue (a deque allocates as it is made).
    if (gPosted.load(std::memory_order_acquire) == 0) return 0;
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        batch.swap(Queue());
        gPosted.store(0, std::memory_order_release);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThread] A posted action failed: ") + e.what());
        }
    }
    return batch.size();
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(gMutex);
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard lock(gMutex);
    Queue().clear();
    gPosted.store(0, std::memory_order_release);
}

void MainThread::SetCurrentAsMain() { MainId().store(std::this_thread::get_id()); }
bool MainThread::IsMainThread() { return MainId().load() == std::this_thread::get_id(); }

}  // namespace platform

namespace platform::detail {
void EventRaisedOffMainThread() {
    std::fputs("An event was raised off the main thread; post the work with MainThread::Post instead.\n", stderr);
    std::abort();
}
}  // namespace platform::detail
