#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Camera;
class BaseRaycaster;

// One object under a screen point, as a raycaster reports it. The event system sorts hits by module
// priority, then sorting layer and order, then depth, then distance.
struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int sortingLayer = 0;  // the layer's value (its place in the layer list)
    int sortingOrder = 0;
    int depth = 0;         // hierarchy depth or draw order inside a canvas
    Vector2 screenPosition;
    Vector3 worldPosition;
    int index = 0;         // order within the module's own results
};

// A source of pointer hits for the event system: UI graphics on a canvas, 2D colliders in the world.
class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const { return nullptr; }
    // Higher priorities are hit first.
    virtual int sortOrderPriority() const { return 0; }
    virtual int renderOrderPriority() const { return 0; }
};

}  // namespace platform
