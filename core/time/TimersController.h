#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "core/time/Timer.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace Dovra::Utilities::Timers {

// Countdown timers by id, all advanced once per frame against the device's UTC clock. Memory only: owners
// that must survive a restart register their timers again with the saved start time. Persistent across
// scene loads; created on first use of Instance(). Main thread.
//
// Each frame's sweep updates every active timer (its own Completed and Updated events), then takes the
// completed ones out and raises TimerCompleted for each, then adds the timers whose addition was asked for
// during the sweep. The sweep walks a copy of the active set, so handlers may add, cancel or complete
// timers; a timer that left the set meanwhile is skipped.
class TimersController : public Fennmoor::Framework::Utilities::Patterns::SceneSingleton<TimersController> {
public:
    using TimerPtr = std::shared_ptr<Timer>;
    using TimerMap = std::map<std::string, TimerPtr, std::less<>>;

    platform::Event<const TimerPtr&> TimerAdded;
    platform::Event<const std::string&> TimerCompleted;
    platform::Event<const std::string&> TimerReduced;
    platform::Event<const std::string&> TimerCancelled;

    const TimerMap& ActiveTimers() const { return activeTimers; }
    // The timers the last sweep found completed.
    const std::vector<TimerPtr>& CompletedTimers() const { return completedTimers; }

    TimerPtr AddTimer(const std::string& timerId, float durationInSeconds);
    TimerPtr AddTimer(const std::string& timerId, platform::DateTime startTime, float durationInSeconds);
    // Outside a sweep the timer becomes active at once (TimerAdded); during one it waits for the sweep's end.
    // An id that is already active, or an id other than the timer's own, is a programming error:
    // std::invalid_argument, and the active timer stays.
    TimerPtr AddTimer(const std::string& timerId, TimerPtr timer);
    // The active timer with that id, or null.
    TimerPtr GetTimer(std::string_view id) const;
    // Takes the timer out without any event.
    void RemoveTimer(std::string_view timerId);
    // Raises the timer's Cancelled, then TimerCancelled, then takes it out.
    void CancelTimer(std::string_view id);
    // Takes the timer out, completes it (its Completed, unless it had completed already), then TimerCompleted.
    void CompleteTimer(std::string_view id);
    // The timer's ReduceDuration (which may complete it), then TimerReduced.
    void ReduceDuration(std::string_view id, float secondsToReduce);
    // The timer's ForwardTime (which may complete it).
    void FastForwardTime(std::string_view id, float secondsToForward);

    void Update() override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    bool IsActive(const TimerPtr& timer) const;
    void Activate(const std::string& timerId, TimerPtr timer);

    std::vector<std::pair<std::string, TimerPtr>> delayedTimers;
    TimerMap activeTimers;
    std::vector<TimerPtr> completedTimers;
    std::vector<TimerPtr> _sweep;  // the copy of the active set a sweep walks; reused
    bool _updatingTimers = false;
};

}  // namespace Dovra::Utilities::Timers
