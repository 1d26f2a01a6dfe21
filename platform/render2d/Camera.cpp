#include "platform/render2d/Camera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"

namespace platform {

NH_REGISTER_COMPONENT(Camera);

int Camera::pixelWidth() const { return static_cast<int>(Screen::width() * viewport.width); }
int Camera::pixelHeight() const { return static_cast<int>(Screen::height() * viewport.height); }
Rect Camera::pixelRect() const {
    return {Screen::width() * viewport.x, Screen::height() * viewport.y, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}
float Camera::aspect() const { return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f; }
float Camera::WorldUnitsPerPixel() const { return pixelHeight() > 0 ? orthographicSize * 2 / pixelHeight() : 0; }

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 local = transform()->InverseTransformPoint(w);
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {(local.x / halfW + 1) * 0.5f, (local.y / halfH + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Vector3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
    return transform()->TransformPoint(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 v = WorldToViewportPoint(w);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Rect r = pixelRect();
    Vector3 v{r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
    return ViewportToWorldPoint(v);
}

Camera* Camera::main() {
    for (Camera* c : Engine::Get().FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Deserialize(SceneReader& r) {
    r.Read("orthographic", orthographic);
    r.Read("orthographicSize", orthographicSize);
    r.Read("depth", depth);
    r.Read("cullingMask", cullingMask);
}

}  // namespace platform
