/*
 * Copies one timer's progress into a text label. LoadTimer finds the timer by id and subscribes to
 * its Updated and Completed events; each update then reaches OnTimerUpdated, which throttles it
 * and writes the text. Forget undoes both subscriptions on completion, on destruction and before
 * another timer is followed, which matters because the handlers capture this.
 */
#include "core/time/TimerListener.h"

#include "core/time/TimeSpanText.h"
#include "core/time/TimersController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"

namespace Dovra::Utilities::Timers {

NH_REGISTER_COMPONENT(TimerListener);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("TimerListener", "LoadTimer", &TimerListener::LoadTimer); });

void TimerListener::Deserialize(platform::SceneReader& reader) {
    reader.Read("_timerId", _timerId);
    reader.ReadRef("_txtTimer", _txtTimer);
}

void TimerListener::LoadTimer() {
    std::shared_ptr<Timer> timer = TimersController::Instance()->GetTimer(_timerId);
    // An unknown id returns before Forget, so a timer that is already followed stays followed.
    if (!timer) return;
    Forget();
    _currentTimer = timer;
    _updatedHandle = timer->Updated.Subscribe([this](const Timer::UpdateArgs& args) { OnTimerUpdated(args); });
    _completedHandle = timer->Completed.Subscribe([this] { Forget(); });
}

void TimerListener::OnTimerUpdated(const Timer::UpdateArgs& args) {
    const float now = platform::Time::realtimeSinceStartup();
    // Updates inside the interval are dropped, not queued: after a refresh at 1.0 s, one at 1.15 s
    // is skipped and one at 1.25 s is shown.
    if (now - _lastUpdate < RefreshInterval) return;
    _lastUpdate = now;
    _labelText = Brackenfold::TimeManager::TimeSpanTextStandard(args.RemainingSpan());
    if (platform::TextGraphic* label = _txtTimer.Get()) label->SetText(_labelText);
}

// The label keeps its last text.
void TimerListener::Forget() {
    if (!_currentTimer) return;
    _currentTimer->Updated.Unsubscribe(_updatedHandle);
    _currentTimer->Completed.Unsubscribe(_completedHandle);
    _currentTimer.reset();
}

void TimerListener::OnDestroy() { Forget(); }

}  // namespace Dovra::Utilities::Timers
