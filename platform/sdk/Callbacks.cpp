/*
 * Keeps one process-wide queue of callbacks and runs them in the order they were enqueued, on the
 * thread each one names. Enqueue stamps an entry with a due time and a sequence number; DeliverDue
 * and DeliverAll then pull entries out one by one through TakeNext and hand them to Run. The mutex
 * guards the queue and the counter but is free while a callback runs, so a callback may itself
 * enqueue, count or clear.
 */
#include "platform/sdk/Callbacks.h"

#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

namespace platform::sdk {
namespace {
struct Entry {
    Callbacks::Pending info;
    std::function<void()> callback;
    uint64_t sequence = 0;
};
std::mutex gMutex;
std::deque<Entry>& Queue() {
    static std::deque<Entry> q;
    return q;
}
uint64_t gSequence = 0;

double Now() { return Engine::Get().TimeData().unscaledTime; }

// A std::exception ends here as a log entry, so one failing callback does not stop the delivery of
// those after it.
void RunGuarded(const Entry& e) {
    try {
        e.callback();
    } catch (const std::exception& ex) {
        Log::Error("[Callbacks] The callback " + e.info.name + " failed: " + ex.what());
    }
}

void Run(const Entry& e) {
    if (e.info.thread == CallbackThread::Worker)
        Callbacks::RunOnWorkerThread([&] { RunGuarded(e); });
    else
        RunGuarded(e);
}

// Takes the next entry to deliver: the first due one enqueued before `limit` (all when ignoring time).
bool TakeNext(Entry& out, uint64_t limit, bool ignoreTime, double now) {
    std::lock_guard lock(gMutex);
    auto& q = Queue();
    for (auto it = q.begin(); it != q.end(); ++it) {
        // With a limit of 5, entry 6, enqueued by a callback during this delivery, stays for the
        // next one.
        if (it->sequence > limit) continue;
        // An entry that is not due is passed over and does not block later ones: at time 2, an
        // entry due at 1 runs even if one due at 3 stands before it.
        if (!ignoreTime && it->info.dueTime > now) continue;
        out = std::move(*it);
        q.erase(it);
        return true;
    }
    return false;
}
}  // namespace

void Callbacks::Enqueue(std::string name, CallbackThread thread, std::function<void()> callback, double delaySeconds) {
    if (!callback) return;
    // Zero and negative delays both mean due now.
    double due = Now() + (delaySeconds > 0 ? delaySeconds : 0);
    std::lock_guard lock(gMutex);
    Queue().push_back(Entry{Pending{std::move(name), thread, due}, std::move(callback), ++gSequence});
}

size_t Callbacks::DeliverDue() {
    uint64_t limit;
    {
        std::lock_guard lock(gMutex);
        if (Queue().empty()) return 0;
        limit = gSequence;
    }
    double now = Now();
    size_t ran = 0;
    Entry e;
    while (TakeNext(e, limit, false, now)) {
        Run(e);
        ++ran;
    }
    return ran;
}

size_t Callbacks::DeliverAll() {
    size_t ran = 0;
    Entry e;
    while (TakeNext(e, UINT64_MAX, true, 0)) {
        Run(e);
        ++ran;
    }
    return ran;
}

std::vector<Callbacks::Pending> Callbacks::PendingCallbacks() {
    std::lock_guard lock(gMutex);
    std::vector<Pending> out;
    for (const auto& e : Queue()) out.push_back(e.info);
    return out;
}

size_t Callbacks::PendingCount() {
    std::lock_guard lock(gMutex);
    return Queue().size();
}

void Callbacks::Clear() {
    std::lock_guard lock(gMutex);
    Queue().clear();
}

void Callbacks::RunOnWorkerThread(const std::function<void()>& fn) {
    // An exception that left the thread function would terminate the program, so it is carried
    // across and rethrown in the caller. The join makes reading it here free of a race.
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            fn();
        } catch (...) {
            error = std::current_exception();
        }
    });
    worker.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace platform::sdk
