#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/system/TimeSpan.h"

namespace platform {

// Runs callbacks after a delay. The real scheduler has one worker thread; tests install a manual one.
class TimerScheduler {
public:
    virtual ~TimerScheduler() = default;
    virtual uint64_t Schedule(TimeSpan delay, std::function<void()> callback) = 0;
    virtual void Cancel(uint64_t id) = 0;

    // The scheduler new timers use; nullptr restores the worker-thread one.
    static std::shared_ptr<TimerScheduler> Default();
    static void SetDefault(std::shared_ptr<TimerScheduler> scheduler);
    // Stops the worker-thread scheduler (at application exit); pending callbacks are dropped.
    static void ShutdownDefault();
};

class ThreadTimerScheduler : public TimerScheduler {
public:
    ThreadTimerScheduler();
    ~ThreadTimerScheduler() override;
    uint64_t Schedule(TimeSpan delay, std::function<void()> callback) override;
    void Cancel(uint64_t id) override;
    void Shutdown();

private:
    void Run();
    using Clock = std::chrono::steady_clock;
    struct Item {
        uint64_t id;
        std::function<void()> callback;
    };
    std::mutex _mutex;
    std::condition_variable _cv;
    std::multimap<Clock::time_point, Item> _queue;
    uint64_t _nextId = 1;
    bool _stop = false;
    std::thread _worker;
};

// Fires callbacks on the calling thread when a test advances its time.
class ManualTimerScheduler : public TimerScheduler {
public:
    uint64_t Schedule(TimeSpan delay, std::function<void()> callback) override;
    void Cancel(uint64_t id) override;
    // Advances the scheduler's time, firing every callback that falls due, in order.
    void Advance(TimeSpan span);
    size_t PendingCount();
    TimeSpan Now() const { return _now; }
    // When the next pending callback falls due, in the scheduler's time; nothing when none is pending.
    std::optional<TimeSpan> NextDue();

private:
    struct Item {
        uint64_t id;
        std::function<void()> callback;
    };
    std::recursive_mutex _mutex;
    std::multimap<int64_t, Item> _queue;
    uint64_t _nextId = 1;
    TimeSpan _now;
};

// A one-shot (or auto-resetting) timer whose Elapsed callback runs on the scheduler's thread.
// Restarting while pending pushes the deadline back. Destroying or stopping it waits for a callback
// that is running on another thread, so the callback never outlives the timer.
class SystemTimer {
public:
    explicit SystemTimer(double intervalMilliseconds = 100, std::shared_ptr<TimerScheduler> scheduler = nullptr);
    ~SystemTimer();
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;

    void SetElapsed(std::function<void()> callback);
    void SetInterval(double milliseconds);
    double Interval() const { return _intervalMs; }
    void SetAutoReset(bool autoReset) { _autoReset = autoReset; }
    bool AutoReset() const { return _autoReset; }
    void Start();
    void Stop();
    void Restart() { Stop(); Start(); }
    bool Enabled() const;

private:
    struct Shared;
    void ScheduleNext();
    std::shared_ptr<TimerScheduler> _scheduler;
    std::shared_ptr<Shared> _shared;
    double _intervalMs;
    bool _autoReset = false;
};

}  // namespace platform
