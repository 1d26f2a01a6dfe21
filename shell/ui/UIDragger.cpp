/*
 * Moves the content directly while a drag lasts, then hands it to a timed snap. OnEndDrag and
 * FakeSwipe both prepare that snap by storing a start position, an end position and a start time,
 * and Update interpolates between the two positions. IsDraging keeps Update from writing the
 * position while OnDrag does.
 */
#include "shell/ui/UIDragger.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"

NH_REGISTER_COMPONENT(UIDragger);
NH_STATIC_INIT([] {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("UIDragger", "FakeSwipeLeft", &UIDragger::FakeSwipeLeft);
    R::RegisterMethod("UIDragger", "FakeSwipeRight", &UIDragger::FakeSwipeRight);
    R::RegisterMethod("UIDragger", "FakeSwipe", &UIDragger::FakeSwipe);
    R::RegisterMethod("UIDragger", "ResetContent", &UIDragger::ResetContent);
});

namespace {
constexpr float kBias = 400;
constexpr float kSnapSpeed = 4;  // the snap takes 1/4 s
}  // namespace

void UIDragger::Awake() {
    if (!DragTarget) return;
    // Equal ends make Update hold the content where it was placed instead of pulling it to the
    // vectors' initial values.
    EndDragObjectPosition = EndTargetVector = DragTarget->localPosition();
}

float UIDragger::SnapTarget(float x, float bias, float movement) const {
    if (DeltaLimit == 0 || !std::isfinite(DeltaLimit)) return x;
    // Halves go to the even page.
    return static_cast<float>(std::nearbyint(static_cast<double>(x + bias + movement) / DeltaLimit)) * DeltaLimit;
}

void UIDragger::OnBeginDrag(platform::PointerEventData& e) {
    if (!DragTarget) return;
    StartDragPositon = {e.position.x, e.position.y, 0};
    StartDragObjectPosition = DragTarget->localPosition();
    IsDraging = true;
}

void UIDragger::OnDrag(platform::PointerEventData& e) {
    if (!DragTarget) return;
    platform::Vector3 p = DragTarget->localPosition();
    // Measured from the drag's start, not the last event: with content at 0 and resistance 1, a
    // pointer going from 300 to 200 puts it at -100.
    p.x = StartDragObjectPosition.x - (StartDragPositon.x - e.position.x) * DragResistance;
    DragTarget->SetLocalPosition(p);
}

void UIDragger::OnEndDrag(platform::PointerEventData& e) {
    IsDraging = false;
    if (!DragTarget) return;
    EndDragObjectPosition = DragTarget->localPosition();
    const float x = EndDragObjectPosition.x;
    const float bias = x > StartDragObjectPosition.x ? kBias : -kBias;
    // With DeltaLimit 1000, a drag from 0 to -150 with a last movement of -5 gives -555 and snaps
    // to -1000; one to -50 gives -455 and returns to 0.
    float target = SnapTarget(x, bias, e.delta.x);
    if (!Looped) {
        if (target < MinX) target = MinX;
        else if (target > MaxX) target = MaxX;
    }
    EndTargetVector = {target, EndDragObjectPosition.y, EndDragObjectPosition.z};
    StartTime = platform::Time::time();
}

void UIDragger::Update() {
    if (IsDraging || !DragTarget) return;
    const float f = (platform::Time::time() - StartTime) * kSnapSpeed;
    // After 0.25 s the clamped factor keeps writing the end position, so code that moves the
    // content must also set both end vectors, as ResetContent does.
    if (f > 0) DragTarget->SetLocalPosition(platform::Vector3::Lerp(EndDragObjectPosition, EndTargetVector, std::min(f, 1.0f)));
}

void UIDragger::FakeSwipe(float d) {
    if (!DragTarget) return;
    // Backdating by 0.1 s starts the snap at 0.1 * 4 = 40% of its way, leaving 0.15 s.
    StartTime = platform::Time::time() - 0.1f;
    StartDragPositon = {0, 0, 0};
    EndDragObjectPosition = StartDragObjectPosition = DragTarget->localPosition();
    platform::Vector3 p = DragTarget->localPosition();
    p.x = StartDragObjectPosition.x - (StartDragPositon.x - d) * DragResistance;
    DragTarget->SetLocalPosition(p);
    const float b = d > 0 ? kBias : -kBias;
    EndTargetVector = {SnapTarget(p.x, b, d), EndDragObjectPosition.y, EndDragObjectPosition.z};
}

void UIDragger::ResetContent() {
    if (!DragTarget) return;
    platform::Vector3 p = DragTarget->localPosition();
    p.x = 0;
    DragTarget->SetLocalPosition(p);
    EndDragObjectPosition = EndTargetVector = p;
}

void UIDragger::Deserialize(platform::SceneReader& r) {
    r.ReadRef("DragTarget", DragTarget);
    r.Read("MinX", MinX);
    r.Read("MaxX", MaxX);
    r.Read("DeltaLimit", DeltaLimit);
    r.Read("DragResistance", DragResistance);
    r.Read("Looped", Looped);
}
