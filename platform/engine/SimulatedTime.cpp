/*
 * Drives a fake device clock and a manual timer scheduler in step with the engine's frames.
 * Advance and Step both add to one running total of seconds and hand the ticks to Move, which
 * walks from one due timer to the next.
 */
#include "platform/engine/SimulatedTime.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace platform {

SimulatedTime::SimulatedTime(std::shared_ptr<FakeClock> clock, std::shared_ptr<ManualTimerScheduler> timers)
    : _clock(std::move(clock)), _timers(std::move(timers)) {}

std::unique_ptr<SimulatedTime> SimulatedTime::Install(DateTime startUtc, TimeSpan localOffset) {
    auto sim = std::make_unique<SimulatedTime>(std::make_shared<FakeClock>(startUtc, localOffset),
                                               std::make_shared<ManualTimerScheduler>());
    DeviceClock::SetSource(sim->_clock);
    TimerScheduler::SetDefault(sim->_timers);
    sim->_installed = true;
    return sim;
}

SimulatedTime::~SimulatedTime() {
    if (!_installed) return;
    // Resets a default only while it is still this object's own, so a source installed later
    // stays.
    if (DeviceClock::Source() == _clock) DeviceClock::SetSource(nullptr);
    if (TimerScheduler::Default() == _timers) TimerScheduler::SetDefault(nullptr);
}

void SimulatedTime::Advance(TimeSpan span) {
    if (span.Ticks() <= 0) return;
    // Counted here too, or the next Step would find its target behind the ticks already moved.
    _elapsedSeconds += static_cast<double>(span.Ticks()) / TimeSpan::TicksPerSecond;
    Move(span.Ticks());
}

void SimulatedTime::Move(int64_t ticks) {
    const int64_t end = _timers->Now().Ticks() + ticks;
    // Step to each due time in turn, so a callback reads the clock at its own due time.
    for (;;) {
        auto due = _timers->NextDue();
        const int64_t to = due && due->Ticks() <= end ? due->Ticks() : end;
        const int64_t step = to - _timers->Now().Ticks();
        // The clock moves before the timers fire. With a timer due at 60 s, a move of 120 s goes
        // in two steps of 60.
        _clock->Advance(TimeSpan::FromTicks(step));
        _elapsedTicks += step;
        _timers->Advance(TimeSpan::FromTicks(step));
        if (to >= end) break;
    }
}

void SimulatedTime::Step(double dt) {
    if (dt > 0) {
        _elapsedSeconds += dt;
        // Rounds the total, not each dt, so rounding errors do not add up over many frames.
        const auto target = static_cast<int64_t>(std::llround(_elapsedSeconds * TimeSpan::TicksPerSecond));
        if (target > _elapsedTicks) Move(target - _elapsedTicks);
    }
    Engine::Get().Step(dt);
}

}  // namespace platform
