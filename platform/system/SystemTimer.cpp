/*
 * Runs callbacks after a delay, on a worker thread or on a clock that is moved by hand, and builds
 * a start-and-stop timer on top of either. A timer queues a callback that holds the timer's shared
 * state weakly and carries the generation it was queued under. Starting and stopping change that
 * generation, so a callback that has already left the queue finds itself stale and does nothing.
 * Scheduler calls are made without holding the timer's state mutex.
 */
#include "platform/system/SystemTimer.h"

#include "platform/system/Log.h"

namespace platform {

namespace {
std::mutex gDefaultMutex;
std::shared_ptr<TimerScheduler>& DefaultSlot() {
    static std::shared_ptr<TimerScheduler> slot;
    return slot;
}
std::shared_ptr<ThreadTimerScheduler>& ThreadSlot() {
    static std::shared_ptr<ThreadTimerScheduler> slot;
    return slot;
}
}  // namespace

// A scheduler set through SetDefault wins. The worker thread is created only when a default is
// first needed without one, and it is kept for later calls.
std::shared_ptr<TimerScheduler> TimerScheduler::Default() {
    std::lock_guard lock(gDefaultMutex);
    if (DefaultSlot()) return DefaultSlot();
    if (!ThreadSlot()) ThreadSlot() = std::make_shared<ThreadTimerScheduler>();
    return ThreadSlot();
}

void TimerScheduler::SetDefault(std::shared_ptr<TimerScheduler> scheduler) {
    std::lock_guard lock(gDefaultMutex);
    DefaultSlot() = std::move(scheduler);
}

void TimerScheduler::ShutdownDefault() {
    std::shared_ptr<ThreadTimerScheduler> s;
    {
        std::lock_guard lock(gDefaultMutex);
        // The pointer is copied so that the join happens without the lock; a running callback that
        // asks for Default() would otherwise block the worker for ever.
        s = ThreadSlot();
    }
    if (s) s->Shutdown();
}

// ---- worker-thread scheduler ----

ThreadTimerScheduler::ThreadTimerScheduler() : _worker([this] { Run(); }) {}

ThreadTimerScheduler::~ThreadTimerScheduler() { Shutdown(); }

void ThreadTimerScheduler::Shutdown() {
    {
        std::lock_guard lock(_mutex);
        if (_stop && !_worker.joinable()) return;
        // Set under the mutex, so the worker cannot miss it between testing the flag and starting
        // to wait.
        _stop = true;
        _queue.clear();
    }
    _cv.notify_all();
    // A callback may call Shutdown on the worker itself, and a thread cannot join itself; the loop
    // then ends once that callback returns.
    if (_worker.joinable() && _worker.get_id() != std::this_thread::get_id()) _worker.join();
}

uint64_t ThreadTimerScheduler::Schedule(TimeSpan delay, std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    // After shutdown nothing is queued, and the id 0 says so.
    if (_stop) return 0;
    uint64_t id = _nextId++;
    // Ten ticks make one microsecond, so a delay of 10000 ticks becomes 1000 microseconds.
    auto due = Clock::now() + std::chrono::microseconds(delay.Ticks() / 10);
    _queue.emplace(due, Item{id, std::move(callback)});
    // The new entry may be due before the one the worker is waiting for, so it must wake and look
    // again.
    _cv.notify_all();
    return id;
}

// Finds only entries still in the queue; a callback that Run has already taken out is not stopped.
void ThreadTimerScheduler::Cancel(uint64_t id) {
    std::lock_guard lock(_mutex);
    for (auto it = _queue.begin(); it != _queue.end(); ++it)
        if (it->second.id == id) { _queue.erase(it); break; }
}

void ThreadTimerScheduler::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        if (_queue.empty()) { _cv.wait(lock); continue; }
        auto due = _queue.begin()->first;
        // After each wait the loop starts over, because the first entry may have been cancelled or
        // replaced meanwhile.
        if (Clock::now() < due) { _cv.wait_until(lock, due); continue; }
        Item item = std::move(_queue.begin()->second);
        _queue.erase(_queue.begin());
        // The callback runs unlocked so that it can call Schedule and Cancel. Callbacks run one at
        // a time, so a slow one delays those behind it.
        lock.unlock();
        try {
            item.callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("[SystemTimer] Elapsed callback failed: ") + e.what());
        }
        lock.lock();
    }
}

// ---- manual scheduler ----

uint64_t ManualTimerScheduler::Schedule(TimeSpan delay, std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    uint64_t id = _nextId++;
    _queue.emplace((_now + delay).Ticks(), Item{id, std::move(callback)});
    return id;
}

void ManualTimerScheduler::Cancel(uint64_t id) {
    std::lock_guard lock(_mutex);
    for (auto it = _queue.begin(); it != _queue.end(); ++it)
        if (it->second.id == id) { _queue.erase(it); break; }
}

// Runs due callbacks on the calling thread in order of time, including those queued by callbacks
// within the span. An auto-reset timer of 10 ms advanced by 35 ms fires at 10, 20 and 30, and the
// clock ends at 35.
void ManualTimerScheduler::Advance(TimeSpan span) {
    const int64_t end = (_now + span).Ticks();
    for (;;) {
        Item item;
        {
            std::lock_guard lock(_mutex);
            if (_queue.empty() || _queue.begin()->first > end) {
                _now = TimeSpan(end);
                return;
            }
            // The clock moves to the entry's time before its callback runs, so new delays count
            // from there; the maximum keeps it from going back.
            _now = TimeSpan(std::max(_now.Ticks(), _queue.begin()->first));
            item = std::move(_queue.begin()->second);
            _queue.erase(_queue.begin());
        }
        item.callback();
    }
}

std::optional<TimeSpan> ManualTimerScheduler::NextDue() {
    std::lock_guard lock(_mutex);
    if (_queue.empty()) return std::nullopt;
    // This is a point on the manual clock, not a remaining delay, and an overdue entry counts as
    // due now.
    return TimeSpan(std::max(_now.Ticks(), _queue.begin()->first));
}

size_t ManualTimerScheduler::PendingCount() {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

// ---- timer ----

struct SystemTimer::Shared {
    std::mutex stateMutex;      // guards the fields below
    // Recursive, because a callback may destroy its own timer, and the destructor takes this mutex
    // again on the same thread.
    std::recursive_mutex fireMutex;  // held while the callback runs
    std::function<void()> callback;
    uint64_t generation = 0;
    uint64_t scheduledId = 0;
    bool enabled = false;
};

// A null scheduler means the default at this moment; a later SetDefault does not move the timer.
SystemTimer::SystemTimer(double intervalMs, std::shared_ptr<TimerScheduler> scheduler)
    : _scheduler(scheduler ? std::move(scheduler) : TimerScheduler::Default()),
      _shared(std::make_shared<Shared>()),
      _intervalMs(intervalMs) {}

SystemTimer::~SystemTimer() {
    // Stopping comes first, so that no further callback passes its check while the destructor
    // waits. The destroying thread must not hold a lock that a running callback needs.
    Stop();
    std::lock_guard fire(_shared->fireMutex);  // waits for a callback running elsewhere
    std::lock_guard lock(_shared->stateMutex);
    _shared->callback = nullptr;
}

void SystemTimer::SetElapsed(std::function<void()> callback) {
    std::lock_guard lock(_shared->stateMutex);
    _shared->callback = std::move(callback);
}

void SystemTimer::SetInterval(double ms) {
    _intervalMs = ms;
    // The queued callback carries its own copy of the interval, so storing the new value alone
    // would not reach a running timer.
    if (Enabled()) Restart();
}

bool SystemTimer::Enabled() const {
    std::lock_guard lock(_shared->stateMutex);
    return _shared->enabled;
}

void SystemTimer::Start() {
    {
        std::lock_guard lock(_shared->stateMutex);
        // Starting an enabled timer leaves its current countdown alone.
        if (_shared->enabled) return;
        _shared->enabled = true;
    }
    ScheduleNext();
}

void SystemTimer::ScheduleNext() {
    uint64_t generation;
    {
        std::lock_guard lock(_shared->stateMutex);
        generation = ++_shared->generation;
    }
    std::weak_ptr<Shared> weak = _shared;
    std::weak_ptr<TimerScheduler> weakScheduler = _scheduler;
    bool autoReset = _autoReset;
    double interval = _intervalMs;
    // The scheduled callback re-arms itself for auto-reset timers. It holds itself weakly; the
    // scheduler's queue entry holds it strongly, so a cancelled entry frees it.
    auto fire = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = fire;
    *fire = [weak, weakScheduler, generation, autoReset, interval, self] {
        auto shared = weak.lock();
        if (!shared) return;
        std::lock_guard fireLock(shared->fireMutex);
        std::function<void()> cb;
        {
            std::lock_guard lock(shared->stateMutex);
            // Checked after taking the fire mutex, since the timer may have been stopped while
            // this callback waited for it.
            if (!shared->enabled || shared->generation != generation) return;
            // Cleared before the callback runs, so that the callback can start the timer again.
            if (!autoReset) shared->enabled = false;
            cb = shared->callback;
        }
        // The next run is queued before the callback is called, so its duration is not added to
        // the interval: at 100 ms, a callback that takes 30 ms is still due again after 100, not
        // 130. Stop inside the callback can cancel that entry.
        if (autoReset) {
            auto scheduler = weakScheduler.lock();
            auto strong = self.lock();
            if (scheduler && strong) {
                uint64_t id = scheduler->Schedule(TimeSpan::FromMilliseconds(interval), [strong] { (*strong)(); });
                std::lock_guard lock(shared->stateMutex);
                shared->scheduledId = id;
            }
        }
        if (cb) cb();
    };
    uint64_t id = _scheduler->Schedule(TimeSpan::FromMilliseconds(_intervalMs), [fire] { (*fire)(); });
    std::lock_guard lock(_shared->stateMutex);
    // A Stop or another start in the meantime has changed the generation, and this id must not
    // replace the newer state.
    if (_shared->generation == generation) _shared->scheduledId = id;
}

void SystemTimer::Stop() {
    uint64_t id;
    {
        std::lock_guard lock(_shared->stateMutex);
        _shared->enabled = false;
        // This disarms a callback that Cancel can no longer find. Stop does not wait for one
        // already running; the destructor does.
        ++_shared->generation;
        id = _shared->scheduledId;
        _shared->scheduledId = 0;
    }
    if (id) _scheduler->Cancel(id);
}

}  // namespace platform
