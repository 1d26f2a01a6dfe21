/*
 * Finds where a UI object appears on the screen and queues a tap there, so a test needs no layout
 * numbers.
 */
#include "platform/testing/Taps.h"

#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::testkit {

Vector2 ScreenCentreOf(const GameObject* object) {
    // Null covers both a missing object and one without a RectTransform.
    auto* rect = object ? dynamic_cast<const RectTransform*>(object->transform()) : nullptr;
    if (!rect) {
        Log::Error("[testkit] A tap needs a UI object with a rect transform.");
        return {};
    }
    const auto corners = rect->GetWorldCorners();
    const Canvas* canvas = Canvas::Of(object);
    // Corners 0 and 2 are taken as diagonal opposites, so their mean is the centre even of a
    // rotated rectangle.
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, (corners[0] + corners[2]) * 0.5f);
}

void TapOn(const GameObject* object) { Input::QueueTap(ScreenCentreOf(object)); }

}  // namespace platform::testkit
