#pragma once
#include <memory>
#include <string>

#include "core/time/Timer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "platform/system/Event.h"

namespace Dovra::Utilities::Timers {

// Shows the remaining time of one timer in a text label, refreshed at most every 0.2 s of real time.
// Scene data names the timer (_timerId), the label (_txtTimer) and when to LoadTimer.
class TimerListener : public platform::Behaviour {
public:
    static constexpr float RefreshInterval = 0.2f;
    std::string _timerId;
    platform::Ref<platform::TextGraphic> _txtTimer;

    // Follows the active timer of _timerId, when there is one.
    void LoadTimer();
    // The last text given to the label.
    const std::string& LabelText() const { return _labelText; }
    const std::shared_ptr<Timer>& CurrentTimer() const { return _currentTimer; }

    void Deserialize(platform::SceneReader& reader) override;
    void OnDestroy() override;

private:
    void OnTimerUpdated(const Timer::UpdateArgs& args);
    void Forget();

    float _lastUpdate = 0;  // real time of the last refresh
    std::shared_ptr<Timer> _currentTimer;
    platform::EventHandle _updatedHandle;
    platform::EventHandle _completedHandle;
    std::string _labelText;
};

}  // namespace Dovra::Utilities::Timers
