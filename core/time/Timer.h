#pragma once
#include <string>

#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/TimeSpan.h"

namespace Dovra::Utilities::Timers {

// One countdown measured against the device's UTC clock, so time that passes while the game is paused or
// closed counts as soon as the timer is updated again. Completion is final.
class Timer {
public:
    // The progress sent to Updated.
    struct UpdateArgs {
        double durationInSeconds = 0;
        double elapsedInSeconds = 0;
        double Remaining() const { return durationInSeconds - elapsedInSeconds; }
        platform::TimeSpan RemainingSpan() const { return platform::TimeSpan::FromSeconds(Remaining()); }
    };

    UpdateArgs updateArgs;  // the last progress sent to Updated
    platform::Event<> Completed;  // once, when the timer completes (by an update or by Finish)
    platform::Event<> Cancelled;
    platform::Event<> Reduced;
    platform::Event<const UpdateArgs&> Updated;  // by every update that does not complete the timer

    // Starts now (UTC).
    Timer(std::string id, float duration);
    Timer(std::string id, platform::DateTime startTime, double duration);

    const std::string& Id() const { return id; }
    // As computed by the last update (0 before the first).
    double ElapsedSeconds() const { return elapsedSeconds; }
    // Duration minus the last update's elapsed time; negative after an overrun.
    double RemainingSeconds() const { return durationInSeconds - elapsedSeconds; }
    bool IsTimerCompleted() const { return isTimerCompleted; }

    // Recomputes the elapsed time; completes the timer (Completed) or reports progress (Updated).
    void Update();
    // Shortens the countdown, updates, then raises Reduced.
    void ReduceDuration(float secondsToReduce);
    // Adds seconds on top of the clock, then updates.
    void ForwardTime(float secondsToAdd);
    // Marks the timer completed and raises Completed; callers check IsTimerCompleted first.
    void Finish();
    // Raises Cancelled and changes nothing else.
    void Cancel();

private:
    std::string id;
    platform::DateTime startingTime;  // UTC
    double durationInSeconds = 0;
    double fastForwardSeconds = 0;
    double elapsedSeconds = 0;
    bool isTimerCompleted = false;
};

}  // namespace Dovra::Utilities::Timers
