/*
 * Writes a rectangle's corner offsets from one of two margin sets, chosen by whether the safe area
 * covers the whole screen. Start records the authored margins before the first layout overwrites
 * them; after that, screen-change events from the bus lead to SetMargins. The subscription lasts
 * while the component is enabled, and _isInitialized keeps OnEnable idle until Start has run.
 */
#include "shell/ui/MarginRemover.h"

#include "core/patterns/EventBus.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"

namespace Fennmoor::Framework::UI {

NH_REGISTER_COMPONENT(MarginRemover);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("MarginRemover", "SetMargins", &MarginRemover::SetMargins); });

using Bus = Patterns::EventBus::EventBus;
using Changed = View::ScreenChangesReporter::ScreenChanged;

void MarginRemover::Subscribe() {
    // Never twice: a repeated subscription would lay out twice per change.
    Bus::Instance().UnsubscribeListener<Changed>(this, &MarginRemover::OnScreenChanged);
    Bus::Instance().SubscribeListener<Changed>(this, &MarginRemover::OnScreenChanged);
}

void MarginRemover::Start() {
    Subscribe();
    if (!_rectTransform) _rectTransform = dynamic_cast<platform::RectTransform*>(transform());
    if (_rectTransform) {
        const platform::Vector2 min = _rectTransform->offsetMin(), max = _rectTransform->offsetMax();
        // In the order left, right, top, bottom. The upper corner's offsets point inwards as
        // negative numbers, so an offsetMax of (-20, -40) is stored as right 20 and top 40. The
        // casts drop fractions: 12.7 becomes 12, and that is what gets written back.
        _originalMargin = {static_cast<int>(min.x), static_cast<int>(-max.x), static_cast<int>(-max.y), static_cast<int>(min.y)};
    }
    SetMargins();
    _isInitialized = true;
}

void MarginRemover::OnEnable() {
    // Before Start has run, a layout here would overwrite the very offsets that Start still has to
    // record as the original margins.
    if (!_isInitialized) return;
    Subscribe();
    SetMargins();
}

void MarginRemover::OnDisable() { Bus::Instance().UnsubscribeListener<Changed>(this, &MarginRemover::OnScreenChanged); }

void MarginRemover::OnScreenChanged(Patterns::EventBus::IEventPublisher*, const Changed&) { SetMargins(); }

void MarginRemover::SetMargins() {
    if (!_rectTransform) return;
    const platform::Rect safe = platform::Screen::safeArea();
    if (safe.width == platform::Screen::width() && safe.height == platform::Screen::height()) SetMarginSafeArea(_originalMargin);
    else SetMarginSafeArea(_safeAreaMargin);
}

void MarginRemover::SetMarginSafeArea(const platform::RectOffset& offset) {
    if (!_rectTransform) return;
    const platform::Rect safe = platform::Screen::safeArea();
    // A side that the safe area reaches keeps its authored margin. With a safe area at x = 100,
    // 2300 wide, on a screen of 2400, the right edge is reached (100 + 2300 = 2400) and keeps its
    // original margin, while the left takes the given offset. Top and bottom use the given offset
    // without such a test.
    const int right = safe.x + safe.width >= platform::Screen::width() ? _originalMargin.right : offset.right;
    const int left = safe.x == 0 ? _originalMargin.left : offset.left;
    _rectTransform->SetOffsetMax({static_cast<float>(-right), static_cast<float>(-offset.top)});
    _rectTransform->SetOffsetMin({static_cast<float>(left), static_cast<float>(offset.bottom)});
}

void MarginRemover::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_rectTransform", _rectTransform);
    r.ReadRecord("_safeAreaMargin", [this](platform::SceneReader& m) {
        m.Read("left", _safeAreaMargin.left);
        m.Read("right", _safeAreaMargin.right);
        m.Read("top", _safeAreaMargin.top);
        m.Read("bottom", _safeAreaMargin.bottom);
    });
}

}  // namespace Fennmoor::Framework::UI
