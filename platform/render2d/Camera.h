#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Ray.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {

class RenderTexture;

// A camera over the screen: maps world points to screen pixels and back. It looks along its forward
// axis (+z unrotated). Orthographic, it sees a box of half height orthographicSize; in perspective, a
// frustum of vertical angle fieldOfView, where a screen point's z is the distance in front of it.
// Screen pixels run from (0, 0) at the bottom left to (width, height). With a target texture it draws
// into that texture instead of the screen, and its pixel size is the texture's.
class Camera : public Behaviour {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;  // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    Color backgroundColor = Color::black();
    Rect viewport{0, 0, 1, 1};  // normalised rect of the screen it draws to

    Camera();
    ~Camera() override;

    RenderTexture* targetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    // The ray from the camera through a screen point (orthographic: from the near plane, straight ahead).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    // World units per screen pixel (orthographic).
    float WorldUnitsPerPixel() const;

    // The first enabled camera tagged "MainCamera" (null when none).
    static Camera* main();

    void Deserialize(SceneReader& reader) override;

private:
    // The size it draws to: its target texture's, else the screen's.
    int TargetWidth() const;
    int TargetHeight() const;
    Ref<RenderTexture> _targetTexture;
};

}  // namespace platform
