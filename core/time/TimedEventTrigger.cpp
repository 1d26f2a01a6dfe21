/*
 * Counts frame time in a coroutine and then raises TimerCompleted. A countdown starts from
 * OnEnable, from code, or by name through the method registered here, and all of these end in
 * RunTimer(float).
 */
#include "core/time/TimedEventTrigger.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"

namespace Dovra::Utilities::Timers {
namespace {

// RunTimer bound without an argument counts the default duration; with a number, that many seconds.
void RegisterMethods() {
    platform::ComponentRegistry::RegisterMethod("TimedEventTrigger", "RunTimer",
                                                [](platform::Component& c, const platform::MethodArg& arg) {
        auto* trigger = dynamic_cast<TimedEventTrigger*>(&c);
        // False reports that the component is of another type and nothing was started.
        if (!trigger) return false;
        if (const float* f = std::get_if<float>(&arg)) trigger->RunTimer(*f);
        else if (const int* i = std::get_if<int>(&arg)) trigger->RunTimer(static_cast<float>(*i));
        else trigger->RunTimer();
        return true;
    });
}

}  // namespace

NH_REGISTER_COMPONENT(TimedEventTrigger);
NH_STATIC_INIT(RegisterMethods);

void TimedEventTrigger::Deserialize(platform::SceneReader& reader) {
    reader.ReadEvent("TimerCompleted", TimerCompleted);
    reader.Read("_useScaledDeltaTime", _useScaledDeltaTime);
    reader.Read("_runOnEnable", _runOnEnable);
    reader.Read("_defaultDuration", _defaultDuration);
}

void TimedEventTrigger::OnEnable() {
    if (_runOnEnable) RunTimer();
}

void TimedEventTrigger::RunTimer() { RunTimer(_defaultDuration); }

// A running countdown is neither stopped nor restarted, so two calls raise the event twice.
void TimedEventTrigger::RunTimer(float duration) { StartCoroutine(Countdown(duration)); }

platform::Routine TimedEventTrigger::Countdown(float duration) {
    double elapsed = 0;
    while (elapsed < duration) {
        // Waiting comes before adding, so the starting frame's time is not counted. With 0.02 s
        // frames, a duration of 0.05 completes after the third wait, at 0.06.
        co_await platform::NextFrame{};
        elapsed += _useScaledDeltaTime ? platform::Time::deltaTime() : platform::Time::unscaledDeltaTime();
    }
    TimerCompleted.Invoke();
}

}  // namespace Dovra::Utilities::Timers
