#pragma once
#include <memory>

#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/SystemTimer.h"
#include "platform/system/TimeSpan.h"

namespace platform {

// One world clock for runs that do not follow the wall clock (tests, and the app's simulated runs): the
// device clock and the system timers advance together with the frames' unscaled time. A timer's callback
// runs on the calling (main) thread when its due time is reached, with the device clock reading that time,
// so a simulated hour writes the save and runs the game clock's tasks as an hour on a device would.
class SimulatedTime {
public:
    SimulatedTime(std::shared_ptr<FakeClock> clock, std::shared_ptr<ManualTimerScheduler> timers);
    // Installs a clock starting at `startUtc` and a manual scheduler as the process defaults; the
    // destructor puts the system ones back.
    static std::unique_ptr<SimulatedTime> Install(DateTime startUtc, TimeSpan localOffset);
    ~SimulatedTime();
    SimulatedTime(const SimulatedTime&) = delete;
    SimulatedTime& operator=(const SimulatedTime&) = delete;

    // Moves the clock and the timers by `span`, firing due timers in order at their due time.
    void Advance(TimeSpan span);
    // One frame of `dt` seconds: time moves first, so work the timers post runs in this frame.
    void Step(double dt);

    FakeClock& Clock() { return *_clock; }
    ManualTimerScheduler& Timers() { return *_timers; }
    // Simulated time since the start.
    TimeSpan Elapsed() const { return TimeSpan::FromTicks(_elapsedTicks); }

private:
    void Move(int64_t ticks);
    std::shared_ptr<FakeClock> _clock;
    std::shared_ptr<ManualTimerScheduler> _timers;
    int64_t _elapsedTicks = 0;
    double _elapsedSeconds = 0;  // frame time summed as the engine sums it, rounded to ticks once
    bool _installed = false;
};

}  // namespace platform
