/*
 * Answers a pointer query by picking a camera, sending its ray through the screen point into
 * Physics2D and turning the hits into event-system results. The camera is looked up afresh on each
 * call, and the same lookup feeds both the ray and the layer mask.
 */
#include "platform/physics2d/Physics2DRaycaster.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/Renderer.h"

namespace platform {

NH_REGISTER_COMPONENT(Physics2DRaycaster);

Camera* Physics2DRaycaster::eventCamera() const {
    if (Camera* own = GetComponent<Camera>()) return own;
    return Camera::main();
}

int Physics2DRaycaster::finalEventMask() const {
    Camera* cam = eventCamera();
    return cam ? cam->cullingMask & eventMask.value : eventMask.value;
}

void Physics2DRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& results) {
    Camera* cam = eventCamera();
    if (!cam) return;
    if (!cam->pixelRect().Contains(screen)) return;
    Ray ray = cam->ScreenPointToRay(Vector3(screen));
    // The ray starts on the near plane, so this length ends it at the far plane.
    float distance = cam->farClipPlane - cam->nearClipPlane;
    auto hits = Physics2D::GetRayIntersectionAll(ray, distance, finalEventMask());
    // Hits arrive nearest first, so the cut drops the farthest; a limit of 0 or less keeps them
    // all.
    if (maxRayIntersections > 0 && static_cast<int>(hits.size()) > maxRayIntersections) hits.resize(static_cast<size_t>(maxRayIntersections));
    // Numbers this call's hits from 0, even when the list already holds other entries.
    int index = 0;
    for (const RaycastHit2D& hit : hits) {
        RaycastResult r;
        r.gameObject = hit.collider->gameObject();
        r.module = this;
        r.distance = hit.distance;
        SortingInfo sorting = Renderer::SortingFor(hit.collider->gameObject());
        r.sortingLayer = sorting.layerValue;
        r.sortingOrder = sorting.order;
        r.screenPosition = screen;
        r.worldPosition = ray.GetPoint(hit.distance);
        r.index = index++;
        results.push_back(r);
    }
}

void Physics2DRaycaster::Deserialize(SceneReader& r) {
    ReadLayerMask(r, "eventMask", eventMask);
    r.Read("maxRayIntersections", maxRayIntersections);
}

}  // namespace platform
