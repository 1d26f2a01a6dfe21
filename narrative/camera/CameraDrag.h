#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "core/util/EasingCurves.h"
#include "narrative/camera/FocusSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Bounds.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/BaseRaycaster.h"
#include "shell/view/CameraSettings.h"

namespace platform {
class BaseEventData;
class Camera;
class GameObject;
class Image;
struct PointerEventData;
}  // namespace platform

namespace ZQV_Framework {
class Tween;
}

namespace Brackenfold::NarrativeEngine {
class NActivityController;
}

namespace Brackenfold::Cameras::Drag {

// The camera of a narrative scene. One pointer dragged on a full-screen UI surface pans it, with inertia
// after release, inside its movement bounds and along the axis and direction allowed; presses that do not
// become drags pass through the surface to the object behind it. The narrative engine focuses it on an
// activity or a point (a smooth or immediate move of position, field of view and rotation) and returns it.
// It registers itself with the locator (Vuvod::CameraDrag()) when it is created.
// Scene data: {"settings": {camera settings}, "restrictPositionInsideBounds", "eventsHandlerImage": path,
// "inertia", "decelerationRate", "draggableDirection"}.
class CameraDrag : public platform::Behaviour {
public:
    enum class DragDirection { Left = 0, Right = 1, Up = 2, Down = 3, All = 4, None = 5 };
    using Controller = NarrativeEngine::NActivityController;
    using Callback = std::function<void()>;

    platform::Ref<platform::Camera> cameraObject;
    CameraSettings settings;
    bool restrictPositionInsideBounds = true;
    platform::Bounds movementBounds;
    platform::Ref<platform::Image> eventsHandlerImage;
    platform::Ref<platform::GameObject> sceneObjectBehindDuringDown;
    platform::RaycastResult raycastResultOfSceneObjectBehindDuringDown;
    bool inertia = true;
    float decelerationRate = 0.135f;
    platform::SceneEvent<> onDrag;
    bool dragging = false;
    DragDirection draggableDirection = DragDirection::All;
    platform::Vector2 velocity;
    std::shared_ptr<ZQV_Framework::Tween> smoothMovementTween;
    float orthographicSize = 0;
    platform::Vector3 previousPosition;
    bool moving = false;
    float fovBeforeFocus = 0;
    platform::Vector3 positionBeforeFocus;
    platform::Quaternion rotationBeforeFocus;
    platform::Ref<Controller> lastFocusedActivity;
    platform::Vector3 PositionBeforeBeginDrag;

    // ---- properties ----
    // False while the direction is None.
    bool Dragging() const { return draggableDirection != DragDirection::None && dragging; }
    void SetDragging(bool value) { dragging = value; }
    bool Moving() const { return moving; }
    bool Focusing() const { return _focusing; }
    bool ResettingFocus() const { return _resettingFocus; }
    const CameraSettings& Settings() const { return settings; }
    bool ProcessingFocus() const { return _processingFocus; }
    // A change is logged (at error level, so it shows in device logs).
    void SetProcessingFocus(bool value);
    float FOV() const;
    bool RestrictPositionInsideBounds() const { return restrictPositionInsideBounds; }
    // Turning the restriction off also blocks dragging (direction None).
    void SetRestrictPositionInsideBounds(bool value);
    platform::Vector3 Position() const;
    // x and y kept inside the movement bounds while the restriction is on; z as passed.
    void SetPosition(platform::Vector3 value);
    platform::Vector3 MoveDistanceSinceBeginDrag() const;
    platform::Quaternion Rotation() const;
    DragDirection DraggableDirection() const { return draggableDirection; }
    void SetDraggableDirection(DragDirection direction) { draggableDirection = direction; }
    bool SmoothMoveRunning() const;

    // ---- operations ----
    // Applies a scene's camera settings: lens, depth, the bounds the view may move in, the settings'
    // rotation and height, and the focused activity's x (else the settings' x); a smooth move is dropped.
    void Initialize(const CameraSettings& settings);
    // The x of the current narrative scene's focused activity, else the settings' x.
    float GetPositionFromActivity() const;
    // Remember the current field of view, position and rotation as the state before a focus.
    void Setup() { UpdateStateToCurrentState(); }
    void UpdateStateToCurrentState();
    // A field of view under 0.1 keeps the current one; the position keeps the current z.
    void Move(float fov, platform::Vector3 position, platform::Quaternion rotation);

    void Focus(Controller* activity, bool modifyProcessing);
    void Focus(const FocusSettings& focusSettings, platform::Vector3 targetPosition, bool modifyProcessing);
    void FocusSmoothly(Controller* activity, Callback onFinish) { FocusSmoothly(activity, false, std::move(onFinish)); }
    void FocusSmoothly(Controller* activity, bool modifyProcessing, Callback onFinish);
    void FocusSmoothly(platform::Vector3 targetPosition, const FocusSettings& focusSettings, Callback onFinish) {
        FocusSmoothly(targetPosition, focusSettings, false, std::move(onFinish));
    }
    // The target field of view is the current one minus the settings' fov.
    void FocusSmoothly(platform::Vector3 targetPosition, const FocusSettings& focusSettings, bool modifyProcessing, Callback onFinish);
    void ResetStateWithoutMove() { SetProcessingFocus(false); }
    void ResetToStateBeforeFocus();
    void ResetToStateBeforeFocusSmoothly(Callback onFinish);

    static platform::Vector2 ValidateTargetPosition(platform::Vector2 originalPosition, platform::Vector2 targetPosition, FocusAxis axis);
    platform::Quaternion ComputeLookRotation(platform::Vector3 position, platform::Vector3 offset, FocusAxis lookAxis) const;
    // Where a focus with these settings takes the camera for a point: the point's x (+ offset) along X, else
    // the camera's x; y likewise.
    platform::Vector2 FocusTarget(const FocusSettings& focusSettings, platform::Vector3 point) const;

    void DoMoveSmoothly(float startFOV, float targetFOV, platform::Vector3 startPosition, platform::Vector3 targetPosition,
                        platform::Quaternion startRotation, platform::Quaternion targetRotation, float time,
                        const std::optional<platform::AnimationCurve>& timeCurveModifier, ZQV_Framework::EasingCurves::List timeEaseModifier,
                        Callback onFinish);

    // ---- pointer handlers of the drag surface ----
    void OnPointerDown(platform::PointerEventData& data);
    void OnPointerUp(platform::PointerEventData& data);
    void OnPointerClick(platform::PointerEventData& data);
    void OnBeginDrag(platform::PointerEventData& data);
    void OnDrag(platform::PointerEventData& data);
    void OnEndDrag(platform::PointerEventData& data);

    void Awake() override;
    void LateUpdate() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool CanDrag(const platform::PointerEventData& data) const;
    void StopSmoothMove();
    void SetFOV(float fov);
    void RegisterPointerEvents();
    // The reset axis of the last focused activity's settings, else Everything.
    FocusAxis LastResetAxis() const;
    platform::Vector2 ResetTarget() const;

    bool _focusing = false;
    bool _resettingFocus = false;
    bool _processingFocus = false;
};

}  // namespace Brackenfold::Cameras::Drag
