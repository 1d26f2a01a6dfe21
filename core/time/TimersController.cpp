/*
 * Holds the running timers and takes each out when it completes, is cancelled or is removed.
 * activeTimers is the record of what runs; Update works from a copy and asks IsActive again before
 * it touches a timer, since event handlers may change the map. _updatingTimers sends additions
 * made meanwhile to delayedTimers. A timer completed by ReduceDuration or FastForwardTime stays in
 * the map until a later sweep collects it.
 */
#include "core/time/TimersController.h"

#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

namespace Dovra::Utilities::Timers {

NH_REGISTER_COMPONENT(TimersController);

TimersController::TimerPtr TimersController::AddTimer(const std::string& timerId, float durationInSeconds) {
    return AddTimer(timerId, platform::DateTime::UtcNow(), durationInSeconds);
}

TimersController::TimerPtr TimersController::AddTimer(const std::string& timerId, platform::DateTime startTime,
                                                      float durationInSeconds) {
    return AddTimer(timerId, std::make_shared<Timer>(timerId, startTime, durationInSeconds));
}

TimersController::TimerPtr TimersController::AddTimer(const std::string& timerId, TimerPtr timer) {
    if (!timer) throw std::invalid_argument("[TimersController] AddTimer was given no timer for \"" + timerId + "\".");
    // CancelTimer, IsActive and the sweep use the timer's own id as the map key, so an entry under
    // another id would be out of their reach.
    if (timer->Id() != timerId)
        throw std::invalid_argument("[TimersController] The timer \"" + timer->Id() + "\" cannot be added under the id \"" +
                                    timerId + "\".");
    // The duplicate check waits for the end of the sweep, because a completion handler may restart
    // an id whose finished timer is still in the map.
    if (_updatingTimers) {
        delayedTimers.emplace_back(timerId, timer);
        return timer;
    }
    if (activeTimers.contains(timerId))
        throw std::invalid_argument("[TimersController] A timer with the id \"" + timerId + "\" is already active.");
    Activate(timerId, timer);
    return timer;
}

void TimersController::Activate(const std::string& timerId, TimerPtr timer) {
    activeTimers.emplace(timerId, timer);
    TimerAdded.Raise(timer);
}

TimersController::TimerPtr TimersController::GetTimer(std::string_view id) const {
    auto it = activeTimers.find(id);
    return it == activeTimers.end() ? nullptr : it->second;
}

void TimersController::RemoveTimer(std::string_view timerId) {
    if (auto it = activeTimers.find(timerId); it != activeTimers.end()) activeTimers.erase(it);
}

void TimersController::CancelTimer(std::string_view id) {
    TimerPtr timer = GetTimer(id);
    if (!timer) return;
    // A handler may free the storage behind id, so the event and the erase use a copy.
    const std::string key = timer->Id();
    timer->Cancel();
    TimerCancelled.Raise(key);
    // A handler may have taken this timer out and added another under the same id; that newcomer
    // must stay.
    if (IsActive(timer)) activeTimers.erase(key);
}

void TimersController::CompleteTimer(std::string_view id) {
    TimerPtr timer = GetTimer(id);
    if (!timer) return;
    const std::string key = timer->Id();
    // Erasing before Finish lets a Completed handler that runs outside a sweep add a new timer
    // under this id at once.
    activeTimers.erase(key);
    // A timer that completed on its own and waits for the sweep is not completed a second time.
    if (!timer->IsTimerCompleted()) timer->Finish();
    TimerCompleted.Raise(key);
}

void TimersController::ReduceDuration(std::string_view id, float secondsToReduce) {
    TimerPtr timer = GetTimer(id);
    if (!timer) return;
    timer->ReduceDuration(secondsToReduce);
    TimerReduced.Raise(timer->Id());
}

void TimersController::FastForwardTime(std::string_view id, float secondsToForward) {
    if (TimerPtr timer = GetTimer(id)) timer->ForwardTime(secondsToForward);
}

// Compares the timer itself, not just the id, so a timer that was replaced under its id counts as
// inactive.
bool TimersController::IsActive(const TimerPtr& timer) const {
    auto it = activeTimers.find(timer->Id());
    return it != activeTimers.end() && it->second == timer;
}

void TimersController::Update() {
    // A handler that throws ends the sweep here: additions stay deferred, and the timers found completed so
    // far stay completed in the active set, to be finished by the next sweep.
    _updatingTimers = true;
    completedTimers.clear();
    _sweep.clear();
    for (const auto& [id, timer] : activeTimers) _sweep.push_back(timer);
    for (const TimerPtr& timer : _sweep) {
        if (!IsActive(timer)) continue;  // cancelled or removed by a handler of this sweep
        timer->Update();
        // This also collects timers that completed before the sweep began, through a reduction, a
        // fast forward or a sweep that was cut short.
        if (timer->IsTimerCompleted()) completedTimers.push_back(timer);
    }
    _sweep.clear();
    for (size_t i = 0; i < completedTimers.size(); ++i) {
        TimerPtr timer = completedTimers[i];
        if (!IsActive(timer)) continue;
        activeTimers.erase(timer->Id());
        TimerCompleted.Raise(timer->Id());
    }
    // Cleared before the additions, so a timer added by a TimerAdded handler becomes active at
    // once.
    _updatingTimers = false;
    auto deferred = std::move(delayedTimers);
    delayedTimers.clear();
    for (auto& [id, timer] : deferred) {
        // The caller of AddTimer has long returned with its pointer, so a taken id is logged here
        // and not thrown.
        if (activeTimers.contains(id)) {
            platform::Log::Error("[TimersController] A timer with the id \"" + id +
                                 "\" became active while its restart waited for the end of the frame; the restart was dropped.");
            continue;
        }
        Activate(id, std::move(timer));
    }
}

}  // namespace Dovra::Utilities::Timers
