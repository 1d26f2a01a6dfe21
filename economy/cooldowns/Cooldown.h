#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/cooldowns/CooldownState.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Dovra::Utilities::Timers {
class Timer;
}

namespace Fennmoor::Nookhaven {

// Keeps something from being used again until a span of wall-clock time has passed, also while the app
// is closed: a cooling runs on one of the timers controller's countdowns, under the cooldown's id, and
// completes when that timer does or when it is ended early (a rush). Not saved: its owner keeps the start
// it needs and initializes the cooldown from it on every start. Main thread only.
class Cooldown {
public:
    using TimerPtr = std::shared_ptr<Dovra::Utilities::Timers::Timer>;

    // Raised after every change of state, with the cooldown.
    platform::Event<Cooldown&> StatusChanged;

    Cooldown(std::string id, platform::Object* parent);
    ~Cooldown();
    Cooldown(const Cooldown&) = delete;
    Cooldown& operator=(const Cooldown&) = delete;

    // Stores the values; a cooling whose time has passed completes at once, one still running resumes
    // where it stands.
    void Initialize(CooldownState status, int64_t startTimeTicks, float duration, platform::Object* parent);

    const std::string& Id() const { return _cooldownId; }
    CooldownState Status() const { return _status; }
    void SetStatus(CooldownState status) { _status = status; }
    bool IsCooling() const { return _status == CooldownState::Cooling; }
    // The timer's remaining seconds while cooling with a timer, else 0.
    double RemainingSeconds() const;
    // Elapsed seconds over the duration (a fraction), 0 without a timer.
    double ElapsedPercentage() const;
    const TimerPtr& CurrentTimer() const { return _currentTimer; }
    platform::Object* Parent() const { return _parent.Get(); }
    int64_t StartTimeTicks() const { return _startTimeTicks; }
    double DurationInSeconds() const { return _durationInSeconds; }

    // Starts the countdown from the stored start and duration and becomes Cooling. One timer per id: an
    // active timer already under the id is completed first.
    void RegisterTimer();
    // Ends the cooling: the timer, when there is one, is finished and forgotten; then Finished.
    void CompleteCooldown();
    // Logs the change, sets the state and raises StatusChanged.
    void ChangeState(CooldownState state);
    // Idle, unless cooling.
    void ResetToIdle();
    // Starts a cooling from the present UTC time, unless cooling already.
    void StartCoolingNow();

private:
    void ForgetTimer();

    CooldownState _status = CooldownState::Idle;
    int64_t _startTimeTicks = 0;
    double _durationInSeconds = 0;
    TimerPtr _currentTimer;
    platform::ScopedSubscription _timerCompleted;  // the current timer's completion
    std::string _cooldownId;
    platform::Ref<platform::Object> _parent;
};

}  // namespace Fennmoor::Nookhaven
