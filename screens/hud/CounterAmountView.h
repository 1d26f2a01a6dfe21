#pragma once
#include "core/patterns/EventBus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/ui/Text.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
class TipsCounter;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The tips stored in one counter furniture's jar, counted to every new amount (also down to 0 after a
// claim). A tap claims them at once, or opens the tips panel through TipsClicked. A furniture with no
// registered tips counter leaves the authored text as it is.
//
// Scene data: {"type": "CounterAmountView", "TipsFull", "TipsIncreased": persistent calls, "_counter":
// furniture path, "_txtTips": text path, "_updateDuration": 0.3, "_roundToInt": false, "_claimOnClick":
// false}. Its button binds its click to "OnTipsClicked".
class CounterAmountView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    platform::SceneEvent<bool> TipsFull;
    platform::SceneEvent<> TipsIncreased;

    TipsCounter* CurrentCounter() const { return _currentCounter.Get(); }
    double CurrentValue() const { return _currentValue; }
    void OnTipsClicked();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnTipsChanged(double value);
    platform::Routine UpdateCurrency(double newValue);
    void UpdateText();

    platform::Ref<FurnitureData> _counter;
    platform::Ref<platform::TextGraphic> _txtTips;
    platform::Ref<TipsCounter> _currentCounter;
    double _currentValue = -1;
    float _updateDuration = 0.3f;
    bool _roundToInt = false;
    bool _claimOnClick = false;
};

}  // namespace Fennmoor::Nookhaven::View
