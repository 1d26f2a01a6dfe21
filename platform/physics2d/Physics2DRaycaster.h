#pragma once
#include "platform/physics2d/LayerMask.h"
#include "platform/ui/BaseRaycaster.h"

namespace platform {

// Reports the 2D colliders under a screen point for the event system: the point becomes a ray of the
// event camera (the camera on this object, else the main camera), met by each collider in its own
// plane; hits carry the sorting of their object (its sorting group, else its renderer) and come
// nearest first. Points outside the camera's pixel rectangle hit nothing.
class Physics2DRaycaster : public BaseRaycaster {
public:
    LayerMask eventMask = LayerMask::Everything;
    int maxRayIntersections = 0;  // 0: no limit

    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    // Colliders the camera draws and the mask lets through.
    int finalEventMask() const;

    // "eventMask" (a mask or layer names), "maxRayIntersections".
    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform
