#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace Dovra::Utilities::Timers {

// Raises an event bound in scene data after a delay of frame time (scaled or unscaled), independently of
// the timers controller. Each RunTimer starts its own countdown.
class TimedEventTrigger : public platform::Behaviour {
public:
    platform::SceneEvent<> TimerCompleted;
    bool _useScaledDeltaTime = false;
    bool _runOnEnable = false;
    float _defaultDuration = 0;

    void RunTimer();
    // A duration of zero or less raises the event at once.
    void RunTimer(float duration);

    void Deserialize(platform::SceneReader& reader) override;
    void OnEnable() override;

private:
    platform::Routine Countdown(float duration);
};

}  // namespace Dovra::Utilities::Timers
