/*
 * Scrolls a texture by moving its image's UV rectangle by speed times frame time in every update.
 * Start falls back to the RawImage on the same object and disables the component when there is
 * none.
 */
#include "shell/ui/UIUvScroller.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"

namespace Fennmoor::Framework::UI::Utilities {

NH_REGISTER_COMPONENT(UIUvScroller);

void UIUvScroller::Start() {
    if (!target) target = GetComponent<platform::RawImage>();
    if (!target) {
        SetEnabled(false);
        return;
    }
    if (!useRandomStartScroll) return;
    platform::Rect uv = target->uvRect();
    // Only an axis that moves gets a random offset; a still one keeps its authored position.
    if (xSpeed != 0) uv.x = platform::Random::Range(0.0f, 10.0f);
    if (ySpeed != 0) uv.y = platform::Random::Range(0.0f, 10.0f);
    target->SetUvRect(uv);
}

void UIUvScroller::Update() {
    // Clearing scroll pauses the movement at the current offset.
    if (!scroll || !target) return;
    platform::Rect uv = target->uvRect();
    const float dt = platform::Time::deltaTime();
    uv.x += xSpeed * dt;
    uv.y += ySpeed * dt;
    target->SetUvRect(uv);
}

void UIUvScroller::Deserialize(platform::SceneReader& r) {
    r.ReadRef("target", target);
    r.Read("ySpeed", ySpeed);
    r.Read("xSpeed", xSpeed);
    r.Read("scroll", scroll);
    r.Read("useRandomStartScroll", useRandomStartScroll);
}

}  // namespace Fennmoor::Framework::UI::Utilities
