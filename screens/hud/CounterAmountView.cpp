/*
 * Shows one tips counter's amount as a running number and turns a tap into a claim or a
 * TipsClicked event. Start finds the counter by the furniture's name and subscribes to it; each
 * change then fires the scene events and restarts the coroutine that moves the shown value to the
 * new amount.
 */
#include "screens/hud/CounterAmountView.h"

#include <algorithm>
#include <cmath>

#include "economy/currencies/EconomyMessages.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(CounterAmountView);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("CounterAmountView", "OnTipsClicked", &CounterAmountView::OnTipsClicked); });

void CounterAmountView::Start() {
    _currentCounter = _counter ? TipsCounter::GetCounter(_counter->Name()) : nullptr;
    if (TipsCounter* counter = _currentCounter.Get())
        Listen(counter->SubscribeTipsCountChanged([this](double value) { OnTipsChanged(value); }));
}

void CounterAmountView::OnTipsChanged(double value) {
    // Fires for any new amount above 0, also a lower one: going from 500 to 40 counts, going to 0
    // does not.
    if (value > 0) TipsIncreased.Invoke();
    if (TipsCounter* counter = _currentCounter.Get()) TipsFull.Invoke(counter->Tips() >= counter->TipsCapacity());
    // Only one count may run, or two coroutines would write _currentValue in turn. The new one
    // goes on from the value on display.
    StopAllCoroutines();
    StartCoroutine(UpdateCurrency(value));
}

platform::Routine CounterAmountView::UpdateCurrency(double newValue) {
    // _currentValue is -1 until the first count, which therefore starts at 0.
    const double start = std::max(_currentValue, 0.0);
    float elapsed = 0;
    while (elapsed < _updateDuration) {
        _currentValue = ::Extensions::Lerp(start, newValue, elapsed / _updateDuration);
        if (_roundToInt) _currentValue = std::floor(_currentValue);
        UpdateText();
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    // The loop ends without having shown the exact amount, so it is set here. With a duration of 0
    // the loop is skipped and this is the whole update.
    _currentValue = newValue;
    UpdateText();
}

void CounterAmountView::UpdateText() {
    if (_txtTips) _txtTips->SetText(::Extensions::DisplayNumber(_currentValue));
}

void CounterAmountView::OnTipsClicked() {
    if (_claimOnClick) {
        if (TipsCounter* counter = _currentCounter.Get()) {
            const platform::Vector3 p = transform()->position();
            counter->ClaimTips({p.x, p.y}, 1);
        }
        return;
    }
    TipsClicked message;
    message.Counter = this;
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, message);
}

void CounterAmountView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("TipsFull", TipsFull);
    r.ReadEvent("TipsIncreased", TipsIncreased);
    r.ReadAsset("_counter", _counter);
    r.ReadRef("_txtTips", _txtTips);
    r.Read("_updateDuration", _updateDuration);
    r.Read("_roundToInt", _roundToInt);
    r.Read("_claimOnClick", _claimOnClick);
}

}  // namespace Fennmoor::Nookhaven::View
