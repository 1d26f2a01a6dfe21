/*
 * Spins a reel by moving its items down each frame and recycling the lowest one to the top. Start
 * measures the spacing, the frame's bottom edge and which items are lowest and highest; the spin
 * relies on those values, so Start must run first. The two indices then step backwards through the
 * list together, which is right only while the list runs from top to bottom.
 */
#include "shell/ui/UIRoulette.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"

namespace Fennmoor::View {

using platform::RectTransform;
using platform::Vector2;

NH_REGISTER_COMPONENT(UIRoulette);
namespace {
void RegisterRouletteMethods() { platform::ComponentRegistry::RegisterMethod("UIRoulette", "TestSpin", &UIRoulette::TestSpin); }
}  // namespace
NH_STATIC_INIT(RegisterRouletteMethods);

Vector2 UIRoulette::GetItemCorner(const RectTransform* item, Corner corner) {
    platform::Vector3 c = item->GetWorldCorners()[static_cast<size_t>(corner)];
    return {c.x, c.y};
}

int UIRoulette::RepeatNumber(int value, int length) {
    if (value >= length) return 0;
    if (value < 0) return length - 1;
    return value;
}

void UIRoulette::Start() {
    const int n = static_cast<int>(_items.size());
    // Only the first two items are measured, so the reel must be evenly spaced: y values 100 and 0
    // give 100. With fewer items the configured value stays.
    if (n >= 2 && _items[0] && _items[1])
        _separation = std::fabs(_items[0]->anchoredPosition().y - _items[1]->anchoredPosition().y);
    float lowest = 0, highest = 0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (!_items[static_cast<size_t>(i)]) continue;
        const RectTransform* item = _items[static_cast<size_t>(i)].Get();
        const float bottom = GetItemCorner(item, Corner::BottomLeft).y;
        const float top = GetItemCorner(item, Corner::TopLeft).y;
        if (!any || bottom < lowest) lowest = bottom, _minItemIndex = i;
        if (!any || top > highest) highest = top, _maxItemIndex = i;
        any = true;
    }
    if (_frame) _minFramePosition = GetItemCorner(_frame.Get(), Corner::BottomLeft).y;
}

void UIRoulette::Spin(std::function<void(platform::GameObject*)> itemSelected) {
    StartCoroutine(SpinRoutine(std::move(itemSelected)));
}

void UIRoulette::WrapLowestItem() {
    const int n = static_cast<int>(_items.size());
    RectTransform* lowest = _items[static_cast<size_t>(_minItemIndex)].Get();
    RectTransform* highest = _items[static_cast<size_t>(_maxItemIndex)].Get();
    if (!lowest || !highest) return;
    // The item stays until its top edge is below the frame's bottom, so it has left the frame when
    // it jumps.
    if (GetItemCorner(lowest, Corner::TopLeft).y >= _minFramePosition) return;
    // Placing it relative to the highest item keeps the spacing however far this frame's step
    // overshot the edge.
    lowest->SetAnchoredPosition(highest->anchoredPosition() + Vector2(0, _separation));
    // With five items, 4 and 0 become 3 and 4: the next item up is now the lowest and the moved
    // one the highest.
    _minItemIndex = RepeatNumber(_minItemIndex - 1, n);
    _maxItemIndex = RepeatNumber(_maxItemIndex - 1, n);
}

platform::Routine UIRoulette::SpinRoutine(std::function<void(platform::GameObject*)> itemSelected) {
    SpinStarted.Invoke();
    const int n = static_cast<int>(_items.size());
    const float distance = _separation * static_cast<float>(_spins * n);
    float covered = 0;
    float elapsed = 0;
    // A duration of 0 skips the loop, so nothing is divided by it and the result is reported at
    // once.
    while (elapsed < _spinDuration) {
        const float p = distance * _spinCurve.Evaluate(elapsed / _spinDuration);
        // The curve gives the total covered so far, so only the difference from the last frame is
        // applied.
        for (auto& item : _items)
            if (item) item->SetAnchoredPosition(item->anchoredPosition() - Vector2(0, p - covered));
        covered = p;
        if (n > 0) WrapLowestItem();
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    if (n == 0) {
        platform::Log::Warning("[UIRoulette] \"" + gameObject()->Name() + "\" has no items; no item is reported.");
    } else if (itemSelected) {
        // After whole turns five items are back at 4 and 0, so index 2 is reported; an empty
        // reference reports null.
        RectTransform* item = _items[static_cast<size_t>((_minItemIndex + _maxItemIndex) / 2)].Get();
        itemSelected(item ? item->gameObject() : nullptr);
    }
    SpinFinished.Invoke();
}

void UIRoulette::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("SpinStarted", SpinStarted);
    r.ReadEvent("SpinFinished", SpinFinished);
    r.ReadRefs("_items", _items);
    r.ReadRef("_frame", _frame);
    r.Read("_spins", _spins);
    r.Read("_spinDuration", _spinDuration);
    if (const nlohmann::json* curve = r.Raw("_spinCurve")) platform::AnimationCurve::FromJson(*curve, _spinCurve);
    r.Read("_separation", _separation);
}

}  // namespace Fennmoor::View
