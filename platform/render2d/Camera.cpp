/*
 * Maps points between world, viewport and pixel space, and finds the main camera. World points
 * pass through camera space, where z is the distance ahead, then are scaled by half the view's
 * height and width to viewport coordinates from 0 to 1; the screen methods add the pixel rectangle
 * on top. Pixel sizes come from the target texture if one is set, else from the screen.
 * Constructor and destructor keep a list of existing cameras, which main() filters before it
 * resorts to a scene search.
 */
#include "platform/render2d/Camera.h"

#include <cmath>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/RenderTexture.h"

namespace platform {

NH_REGISTER_COMPONENT(Camera);

RenderTexture* Camera::targetTexture() const { return _targetTexture.Get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { _targetTexture = texture; }
int Camera::TargetWidth() const { return _targetTexture ? _targetTexture->width : Screen::width(); }
int Camera::TargetHeight() const { return _targetTexture ? _targetTexture->height : Screen::height(); }

// The cast drops fractions: half of a 1001 pixel wide target is 500.
int Camera::pixelWidth() const { return static_cast<int>(TargetWidth() * viewport.width); }
int Camera::pixelHeight() const { return static_cast<int>(TargetHeight() * viewport.height); }
Rect Camera::pixelRect() const {
    return {TargetWidth() * viewport.x, TargetHeight() * viewport.y, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}
float Camera::aspect() const { return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f; }
// With a half height of 5 and 500 pixels, 10 / 500 = 0.02 units per pixel.
float Camera::WorldUnitsPerPixel() const { return pixelHeight() > 0 ? orthographicSize * 2 / pixelHeight() : 0; }

namespace {
// Half the view's height at `distance` in front of the camera.
float HalfHeight(const Camera& c, float distance) {
    // An orthographic view is equally high at every distance, so the distance is ignored.
    if (c.orthographic) return c.orthographicSize;
    return distance * std::tan(c.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
}
// Camera space ignores the transform's scale, as a camera's view does.
Vector3 ToCamera(const Camera& c, Vector3 w) { return Quaternion::Inverse(c.transform()->rotation()) * (w - c.transform()->position()); }
// Exact reverse of ToCamera: rotate first, then move. Both must leave scale out or the round trip
// breaks.
Vector3 FromCamera(const Camera& c, Vector3 local) { return c.transform()->position() + c.transform()->rotation() * local; }
}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 local = ToCamera(*this, w);
    float halfH = HalfHeight(*this, local.z), halfW = halfH * aspect();
    // In perspective a point in the camera's own plane has half height 0; it is reported at the
    // view's centre instead of dividing by zero.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, local.z};
    // Maps -1..1 across the view to 0..1. A point behind a perspective camera can still land
    // within that range, so its negative z is what tells it apart.
    return {(local.x / halfW + 1) * 0.5f, (local.y / halfH + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = HalfHeight(*this, v.z), halfW = halfH * aspect();
    Vector3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
    return FromCamera(*this, local);
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    if (orthographic) {
        // The incoming z is replaced by the near plane, so the ray starts there whatever the
        // caller passed.
        Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
        return Ray(origin, transform()->forward());
    }
    // Any positive distance gives the same line through the eye, so 1 will do.
    Vector3 through = ViewportToWorldPoint({v.x, v.y, 1});
    return Ray(transform()->position(), through - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    Rect r = pixelRect();
    // A rectangle without width or height yields coordinate 0 rather than a division by zero.
    return ViewportPointToRay({r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, 0});
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 v = WorldToViewportPoint(w);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Rect r = pixelRect();
    Vector3 v{r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
    // With a 1000 x 500 screen and half height 5, pixel (1000, 500) becomes viewport (1, 1), then
    // (10, 5) in camera space; z passes through as the distance.
    return ViewportToWorldPoint(v);
}

namespace {
// Every camera component that exists, so that the main camera is found without walking the scenes.
std::vector<Camera*>& AllCameras() {
    // Created on first use, so a camera can register whatever the order of static initialisation.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { AllCameras().push_back(this); }
// Must stay paired with the constructor: main() dereferences each pointer in the list.
Camera::~Camera() { std::erase(AllCameras(), this); }

Camera* Camera::main() {
    // Nearly always one camera can be the main one: it is, when the scenes' walk reaches it. Among
    // several, the first in the walk's order is.
    Camera* only = nullptr;
    int candidates = 0;
    // The list is in order of construction, which need not be the scenes' order, so it can settle
    // the answer only for zero or one candidate.
    for (Camera* c : AllCameras()) {
        if (!c->IsAlive() || !c->enabled() || !c->gameObject() || !c->gameObject()->activeInHierarchy() || !c->CompareTag("MainCamera"))
            continue;
        only = c;
        ++candidates;
    }
    if (candidates == 0) return nullptr;
    if (candidates == 1) return Engine::Get().Reaches(only->gameObject()) ? only : nullptr;
    for (Camera* c : Engine::Get().FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Deserialize(SceneReader& r) {
    r.Read("orthographic", orthographic);
    r.Read("orthographicSize", orthographicSize);
    r.Read("fieldOfView", fieldOfView);
    r.Read("nearClipPlane", nearClipPlane);
    r.Read("farClipPlane", farClipPlane);
    r.Read("depth", depth);
    r.Read("cullingMask", cullingMask);
    ReadColor(r, "backgroundColor", backgroundColor);
}

}  // namespace platform
