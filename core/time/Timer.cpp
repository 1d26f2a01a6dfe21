/*
 * Derives progress from the UTC clock on each Update and reports it through events, so something
 * must keep calling Update for a timer to complete.
 */
#include "core/time/Timer.h"

#include <utility>

namespace Dovra::Utilities::Timers {

Timer::Timer(std::string id_, float duration) : Timer(std::move(id_), platform::DateTime::UtcNow(), duration) {}

Timer::Timer(std::string id_, platform::DateTime startTime, double duration)
    : id(std::move(id_)), startingTime(startTime), durationInSeconds(duration) {}

void Timer::Update() {
    if (isTimerCompleted) return;
    // Recomputed from the start time rather than accumulated, so skipped updates lose nothing.
    elapsedSeconds = (platform::DateTime::UtcNow() - startingTime).TotalSeconds() + fastForwardSeconds;
    if (elapsedSeconds >= durationInSeconds) {
        // Set before raising, so a handler that calls Update returns at once instead of completing
        // again.
        isTimerCompleted = true;
        Completed.Raise();
        return;
    }
    updateArgs = UpdateArgs{durationInSeconds, elapsedSeconds};
    Updated.Raise(updateArgs);
}

void Timer::ReduceDuration(float secondsToReduce) {
    durationInSeconds -= secondsToReduce;
    // May complete the timer: 60 s cut by 45 with 20 elapsed raises Completed, then Reduced.
    Update();
    Reduced.Raise();
}

void Timer::ForwardTime(float secondsToAdd) {
    fastForwardSeconds += secondsToAdd;
    Update();
}

void Timer::Finish() {
    isTimerCompleted = true;
    Completed.Raise();
}

void Timer::Cancel() { Cancelled.Raise(); }

}  // namespace Dovra::Utilities::Timers
