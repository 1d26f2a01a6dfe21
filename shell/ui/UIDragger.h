#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/EventData.h"

// Lets the player drag a content object sideways and snaps it, over 0.25 s of game time, to the nearest
// page (a whole multiple of DeltaLimit), biased 400 units in the drag's direction. With no page width
// (DeltaLimit 0) the content rests where it was let go. Buttons fake a short swipe.
class UIDragger : public platform::Behaviour,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler {
public:
    platform::Vector3 StartDragPositon;
    platform::Vector3 StartDragObjectPosition;
    platform::Vector3 EndDragObjectPosition;
    platform::Vector3 EndTargetVector;
    bool IsDraging = false;
    float StartTime = 0;

    platform::Ref<platform::Transform> DragTarget;
    float MinX = -1;
    float MaxX = -1;
    float DeltaLimit = 1000;
    float DragResistance = 1;
    bool Looped = true;

    void FakeSwipeLeft() { FakeSwipe(-25); }
    void FakeSwipeRight() { FakeSwipe(25); }
    void FakeSwipe(float FakeSwipeDelta);
    // Puts the content back at x = 0, at rest.
    void ResetContent();

    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    void Awake() override;
    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    // The x of the page nearest to x + bias + movement, or `x` itself with no page width.
    float SnapTarget(float x, float bias, float movement) const;
};
