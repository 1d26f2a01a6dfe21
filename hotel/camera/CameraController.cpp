/*
 * Pans and zooms an orthographic view inside a rectangle given by four bound transforms. Each
 * frame Update and LateUpdate hand this controller to the current input adapter; panning moves the
 * camera target, zooming sets the virtual camera's lens size. The pan range shrinks as the view
 * grows, so a zoom change needs UpdateCameraOnZoom after it. Start has to run first, since it
 * finds the main camera and selects the adapter.
 */
#include "hotel/camera/CameraController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {
using platform::Vector2;
using platform::Vector3;

NH_REGISTER_COMPONENT(CameraController);

namespace {
float X(const platform::Transform* t) { return t ? t->position().x : 0; }
float Y(const platform::Transform* t) { return t ? t->position().y : 0; }

// Pixel width over pixel height, as a floating division; the screen's when there is no camera.
float PixelRatio(const platform::Camera* camera) {
    float width = camera ? static_cast<float>(camera->pixelWidth()) : static_cast<float>(platform::Screen::width());
    float height = camera ? static_cast<float>(camera->pixelHeight()) : static_cast<float>(platform::Screen::height());
    return height > 0 ? width / height : 1.0f;
}
}  // namespace

// Accepts an upper limit below the lower one and then returns the lower: with limits 3 and 1, the
// values 0, 2 and 5 all give 3.
float CameraController::Clamp(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper < lower ? lower : upper;
    return value;
}

// An orthographic size is half the view's height: a width of 32 at 1920 by 1080 gives 32 / 1.778 *
// 0.5, about 9.
float CameraController::SizeToFitWidth(const platform::Camera* camera, float width) {
    float ratio = PixelRatio(camera);
    return ratio > 0 ? width / ratio * 0.5f : 0.0f;
}

Vector2 CameraController::MinBounds() const { return {X(_left.Get()), Y(_bottom.Get())}; }
Vector2 CameraController::MaxBounds() const { return {X(_right.Get()), Y(_top.Get())}; }
float CameraController::CameraAspectRatio() const { return PixelRatio(_mainCamera.Get()); }

float CameraController::Zoom() const {
    // The lens comes first because SetCameraZoomTarget writes its size there.
    if (auto* vcam = _virtualCamera.Get()) return vcam->lens.OrthographicSize;
    return _mainCamera ? _mainCamera->orthographicSize : 0.0f;
}

Vector2 CameraController::CameraSizeHalf() const {
    float size = Zoom();
    return {size * CameraAspectRatio(), size};
}

float CameraController::MaxZoom() const { return SizeToFitWidth(_mainCamera.Get(), X(_right.Get()) - X(_left.Get())); }

Vector3 CameraController::ScreenToWorld(Vector2 screen) const {
    return _mainCamera ? _mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
}

void CameraController::SetCameraPositionTarget(Vector3 delta) {
    platform::Transform* target = _cameraTarget.Get();
    if (!target) return;
    Vector3 wanted = target->position() + delta;
    Vector2 half = CameraSizeHalf(), min = MinBounds(), max = MaxBounds();
    // Keeps the target half a view from each bound: bounds 0 to 20 with a half width of 6 allow x
    // from 6 to 14. Where the view is larger than the bounds, the lower limit wins and the view
    // lines up with the left or bottom bound.
    target->SetPosition({Clamp(wanted.x, min.x + half.x, max.x - half.x), Clamp(wanted.y, min.y + half.y, max.y - half.y), 0});
}

// A positive increment zooms out. The result is false when the clamp leaves the size as it was, or
// without a virtual camera.
bool CameraController::SetCameraZoomTarget(float zoomIncrement) {
    platform::VirtualCamera* vcam = _virtualCamera.Get();
    if (!vcam) return false;
    float size = vcam->lens.OrthographicSize;
    float next = Clamp(size + zoomIncrement, MinZoom, MaxZoom());
    vcam->lens.OrthographicSize = next;
    return next != size;
}

// The zero delta only repeats the clamp with the new view size; without it, zooming out near an
// edge would show what lies past the bounds.
void CameraController::UpdateCameraOnZoom() { SetCameraPositionTarget(Vector3::zero()); }

void CameraController::DragPerformed(Vector2 dragMagnitude) { PositionChanged.Invoke(dragMagnitude); }

void CameraController::PinchPerformed() { ZoomChanged.Invoke(); }

void CameraController::Start() {
    // Set before MaxZoom is used below, which takes its aspect ratio from this camera, or from the
    // screen if there is none.
    _mainCamera = platform::Camera::main();
    if (!_mainCamera) platform::Log::Error("[CameraController] The scene has no main camera; the camera does not pan or zoom.");
    if (!_left || !_right || !_top || !_bottom) platform::Log::Error("[CameraController] A bound of the camera is not set; it counts as 0.");
    if (!_cameraTarget) platform::Log::Error("[CameraController] No camera target is set; panning does nothing.");
    // Fully zoomed out: the view as wide as the bounds (or the closest zoom, where the bounds are narrower).
    if (auto* vcam = _virtualCamera.Get()) vcam->lens.OrthographicSize = Clamp(MaxZoom(), MinZoom, MaxZoom());
    _currentAdapter = &_mobileAdapter;
}

void CameraController::Update() {
    if (_currentAdapter) _currentAdapter->Update(*this);
}

void CameraController::LateUpdate() {
    if (_currentAdapter) _currentAdapter->LateUpdate(*this);
}

void CameraController::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("ZoomChanged", ZoomChanged);
    r.ReadEvent("PositionChanged", PositionChanged);
    r.ReadRef("_left", _left);
    r.ReadRef("_right", _right);
    r.ReadRef("_top", _top);
    r.ReadRef("_bottom", _bottom);
    r.Read("MinZoom", MinZoom);
    r.Read("_forceTouch", _forceTouch);
    r.ReadRef("VirtualCamera", _virtualCamera);
    r.ReadRef("CameraTarget", _cameraTarget);
}

}  // namespace Fennmoor::Nookhaven
