/*
 * Turns the screen's safe area into anchors, as fractions of the canvas's pixel size. OnEnable
 * finds the components, subscribes to screen changes and fits the rectangle at once; each later
 * change event runs the same ApplySafeArea.
 */
#include "shell/ui/UISafeArea.h"

#include "core/patterns/EventBus.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/system/Log.h"

namespace Fennmoor::Framework::UI {

NH_REGISTER_COMPONENT(UISafeArea);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("UISafeArea", "ApplySafeArea", &UISafeArea::ApplySafeArea); });

using Bus = Patterns::EventBus::EventBus;
using Changed = View::ScreenChangesReporter::ScreenChanged;

void UISafeArea::OnEnable() {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    // The cast gives null when the object has a plain transform, which ApplySafeArea then reports.
    if (!rectTransform) rectTransform = dynamic_cast<platform::RectTransform*>(transform());
    Bus::Instance().SubscribeListener<Changed>(this, &UISafeArea::OnScreenChanged);
    // Changes are not heard while disabled, so the anchors are refreshed here.
    ApplySafeArea();
}

void UISafeArea::OnDisable() { Bus::Instance().UnsubscribeListener<Changed>(this, &UISafeArea::OnScreenChanged); }

void UISafeArea::OnScreenChanged(Patterns::EventBus::IEventPublisher*, const Changed&) { ApplySafeArea(); }

void UISafeArea::ApplySafeArea() {
    if (!rectTransform || !canvas) {
        platform::Log::Warning("[UISafeArea] " + gameObject()->Name() + " needs a rect transform and a canvas to fit the safe area.");
        return;
    }
    const platform::Rect safe = platform::Screen::safeArea();
    const platform::Rect pixels = canvas->pixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return;  // nothing to measure against
    // Starting from the current anchors leaves the edges that are not allowed as they were.
    platform::Vector2 min = rectTransform->anchorMin();
    platform::Vector2 max = rectTransform->anchorMax();
    if (allowHorizontalMax) max.x = (safe.x + safe.width) / pixels.width;
    // A canvas 2000 pixels high with a safe area from y 100 and 1800 high gives max.y = 1900 /
    // 2000 = 0.95 and min.y = 100 / 2000 = 0.05.
    if (allowVerticalMax) max.y = (safe.y + safe.height) / pixels.height;
    if (allowHorizontalMin) min.x = safe.x / pixels.width;
    if (allowVerticalMin) min.y = safe.y / pixels.height;
    rectTransform->SetAnchorMax(max);
    rectTransform->SetAnchorMin(min);
}

void UISafeArea::Deserialize(platform::SceneReader& r) {
    r.ReadRef("rectTransform", rectTransform);
    r.ReadRef("canvas", canvas);
    r.Read("allowHorizontalMin", allowHorizontalMin);
    r.Read("allowHorizontalMax", allowHorizontalMax);
    r.Read("allowVerticalMin", allowVerticalMin);
    r.Read("allowVerticalMax", allowVerticalMax);
}

}  // namespace Fennmoor::Framework::UI
