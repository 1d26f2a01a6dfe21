#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "core/time/TimeAction.h"
#include "platform/system/Event.h"
#include "platform/system/SystemTimer.h"

namespace Brackenfold::TimeManager {

// Told from a timer thread that a scheduled delay has passed.
class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    virtual void OnTimeUp(TimeAction action) = 0;
};

// One system timer that fires once, on the timer scheduler's thread. Made with Create, armed with Start.
class TimeTask : public std::enable_shared_from_this<TimeTask> {
public:
    using CompleteHandler = std::function<void(TimeTask&)>;

    static std::shared_ptr<TimeTask> Create(double delayMilliseconds);
    ~TimeTask();
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    // The completion event, raised on the timer's thread once the delay has passed. Subscribe before Start.
    platform::EventHandle SubscribeComplete(CompleteHandler handler);
    void UnsubscribeComplete(platform::EventHandle& handle);

    void Start();
    // Stops the timer while it is running; a revoked task never completes.
    void Revoke();
    // The timer is armed and has neither fired nor been revoked.
    bool Running() const;
    double DelayMilliseconds() const { return _delayMilliseconds; }

private:
    explicit TimeTask(double delayMilliseconds) : _delayMilliseconds(delayMilliseconds) {}
    void OnElapsed();

    const double _delayMilliseconds;
    mutable std::mutex _mutex;  // guards the timer and the event: the timer thread and the main thread meet here
    platform::Event<TimeTask&> taskComplete;
    std::unique_ptr<platform::SystemTimer> timer;
};

// One armed task: when its delay has passed it hands its action to its handler, unless revoked first.
// Armed schedulers are kept alive until they fire or are revoked (a new engine world drops them).
class TimeScheduler : public std::enable_shared_from_this<TimeScheduler> {
public:
    // Arms a new scheduler: `caller` must outlive it (the clock passes its process-wide hand-off).
    static std::shared_ptr<TimeScheduler> Arm(TimeAction action, ITimeHandler* caller, double delaySeconds);
    // Stops the timer and detaches from it; the handler is never told.
    void Revoke();
    bool Armed() const;
    const TimeAction& Action() const { return _action; }

    // Drops every armed scheduler (a fresh engine world starts without pending clock tasks).
    static void RevokeAll();
    static size_t ArmedCount();

private:
    TimeScheduler(TimeAction action, ITimeHandler* caller) : _action(std::move(action)), _caller(caller) {}
    void OnTaskComplete(TimeTask& task);

    const TimeAction _action;
    ITimeHandler* const _caller;
    std::shared_ptr<TimeTask> task;  // main thread only; empty once revoked
    platform::EventHandle _completeHandle;
    std::atomic<bool> _revoked{false};
};

}  // namespace Brackenfold::TimeManager
