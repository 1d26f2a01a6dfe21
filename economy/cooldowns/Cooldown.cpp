#include "economy/cooldowns/Cooldown.h"

#include "core/time/Timer.h"
#include "core/time/TimersController.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

using Dovra::Utilities::Timers::TimersController;

Cooldown::Cooldown(std::string id, platform::Object* parent) : _cooldownId(std::move(id)), _parent(parent) {}

Cooldown::~Cooldown() = default;

void Cooldown::Initialize(CooldownState status, int64_t startTimeTicks, float duration, platform::Object* parent) {
    _status = status;
    _startTimeTicks = startTimeTicks;
    _durationInSeconds = duration;
    _parent = parent;
    if (status != CooldownState::Cooling) return;
    const double elapsed = (platform::DateTime::UtcNow() - platform::DateTime(startTimeTicks)).TotalSeconds();
    if (elapsed >= _durationInSeconds) CompleteCooldown();
    else RegisterTimer();
}

double Cooldown::RemainingSeconds() const {
    return IsCooling() && _currentTimer ? _currentTimer->RemainingSeconds() : 0;
}

double Cooldown::ElapsedPercentage() const {
    if (!_currentTimer || _durationInSeconds <= 0) return 0;
    return _currentTimer->ElapsedSeconds() / _durationInSeconds;
}

void Cooldown::RegisterTimer() {
    ForgetTimer();
    TimersController* timers = TimersController::Instance();
    // One timer per id: whatever still runs under it (an earlier cooling of this id) ends first, so its
    // owner hears of the end rather than waiting for a countdown that is no longer advanced.
    if (timers->GetTimer(_cooldownId)) timers->CompleteTimer(_cooldownId);
    TimerPtr timer = timers->AddTimer(_cooldownId, platform::DateTime(_startTimeTicks), static_cast<float>(_durationInSeconds));
    _currentTimer = timer;
    _timerCompleted = timer->Completed.Subscribe([this] { CompleteCooldown(); });  // replaces an earlier one
    ChangeState(CooldownState::Cooling);
    // Read the clock at once, so the time left is right before the next frame's sweep (a cooling whose
    // time is already over completes here).
    if (_currentTimer == timer && !timer->IsTimerCompleted()) timer->Update();
}

void Cooldown::ForgetTimer() {
    _timerCompleted.Reset();  // the timer forgotten is no longer followed
    _currentTimer.reset();
}

void Cooldown::CompleteCooldown() {
    if (TimerPtr timer = _currentTimer) {
        _timerCompleted.Reset();  // the completing timer is followed no further (finishing it below raises it)
        if (!timer->IsTimerCompleted()) {
            // A timer still held by the controller leaves it now, so the id is free for the next cooling.
            TimersController* timers = TimersController::Instance();
            if (timers->GetTimer(_cooldownId) == timer) timers->CompleteTimer(_cooldownId);
            else timer->Finish();
        }
        _currentTimer.reset();
    }
    ChangeState(CooldownState::Finished);
}

void Cooldown::ChangeState(CooldownState state) {
    platform::Log::Error("Cooldown changed " + _cooldownId + ": " + std::string(CooldownStateName(state)));
    _status = state;
    StatusChanged.Raise(*this);
}

void Cooldown::ResetToIdle() {
    if (!IsCooling()) ChangeState(CooldownState::Idle);
}

void Cooldown::StartCoolingNow() {
    if (IsCooling()) return;
    _startTimeTicks = platform::DateTime::UtcNow().Ticks();
    RegisterTimer();
}

}  // namespace Fennmoor::Nookhaven
