/*
 * Places, turns and zooms a camera at once, through a tween, or by dragging a surface that passes
 * presses on to the scene object behind it. Focus, reset, drag and coasting all set the position
 * through SetPosition, which applies the movement box. A running tween takes precedence: dragging
 * and coasting wait until it ends. Each focus first stores where the camera stands, and a reset
 * reads that position back, so a focus has to come before a reset. Initialize supplies the view
 * size and the movement box that dragging relies on.
 */
#include "narrative/camera/CameraDrag.h"

#include <algorithm>
#include <cmath>

#include "core/util/Tween.h"
#include "core/util/TweenManager.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/scenes/NSceneController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::Cameras::Drag {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

NH_REGISTER_COMPONENT(CameraDrag);

namespace {
constexpr std::string_view MoveSmoothlyId = "MoveSmoothly";

// x and y into the box; a box whose minimum lies above its maximum (smaller than the view) holds the
// minimum, so an inverted box still gives one stable place.
Vector3 ClampInto(Vector3 position, const platform::Bounds& bounds) {
    const Vector3 lo = bounds.min(), hi = bounds.max();
    return {std::max(lo.x, std::min(position.x, hi.x)), std::max(lo.y, std::min(position.y, hi.y)), position.z};
}

// Zero counts as positive, which decides how OnDrag treats a pointer that did not move along an
// axis.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

// ---- properties ----

void CameraDrag::SetProcessingFocus(bool value) {
    if (value != _processingFocus) platform::Log::Error(std::string("Processing Focus Changed to ") + (value ? "True" : "False"));
    _processingFocus = value;
}

// Without a camera this is 0, a value that Move and DoMoveSmoothly read as "keep the current one".
float CameraDrag::FOV() const { return cameraObject ? cameraObject->fieldOfView : 0.0f; }

void CameraDrag::SetFOV(float fov) {
    if (cameraObject) cameraObject->fieldOfView = fov;
}

// Lifting the restriction also sets the draggable direction to None, which makes CanDrag refuse
// every drag. Setting it back to true does not restore the direction; the caller has to do that.
void CameraDrag::SetRestrictPositionInsideBounds(bool value) {
    restrictPositionInsideBounds = value;
    if (!value) SetDraggableDirection(DragDirection::None);
}

Vector3 CameraDrag::Position() const { return cameraObject ? cameraObject->transform()->position() : transform()->position(); }

// The clamp covers x and y, while z passes through as given. Since tweens come through here at
// each step, a target outside the box ends at its edge: with a box from 0 to 10, a target x of 14
// stops at 10.
void CameraDrag::SetPosition(Vector3 value) {
    const Vector3 position = restrictPositionInsideBounds ? ClampInto(value, movementBounds) : value;
    (cameraObject ? cameraObject->transform() : transform())->SetPosition(position);
}

// Distances per axis without sign, measured from the place stored by the last drag that CanDrag
// accepted.
Vector3 CameraDrag::MoveDistanceSinceBeginDrag() const {
    const Vector3 p = Position();
    return {std::fabs(PositionBeforeBeginDrag.x - p.x), std::fabs(PositionBeforeBeginDrag.y - p.y), std::fabs(PositionBeforeBeginDrag.z - p.z)};
}

Quaternion CameraDrag::Rotation() const { return (cameraObject ? cameraObject->transform() : transform())->rotation(); }

// The finish step of DoMoveSmoothly drops the tween, so both a missing tween and a stopped one
// count as not running.
bool CameraDrag::SmoothMoveRunning() const {
    return smoothMovementTween && smoothMovementTween->CurrentState() != ZQV_Framework::Tween::State::Stopped;
}

// ---- operations ----

void CameraDrag::Initialize(const CameraSettings& value) {
    // Stored first because the steps below, GetPositionFromActivity among them, read the member
    // and not the argument.
    settings = value;
    if (cameraObject) {
        platform::Camera& camera = *cameraObject;
        camera.cullingMask = settings.CullingMask();
        camera.fieldOfView = settings.FOV();
        camera.nearClipPlane = settings.NearClipPlane();
        camera.farClipPlane = settings.FarClipPlane();
        // Lens and depth are set before the bounds are computed, as both computations are handed
        // this camera.
        Vector3 p = camera.transform()->position();
        p.z = settings.Position().z;
        camera.transform()->SetPosition(p);
        platform::Bounds back, front;
        settings.ComputeBounds(camera, back, front);
        // Half the height of the front bounds; OnDrag turns pixels into world units with it.
        orthographicSize = front.extents.y;
        movementBounds = settings.GetBoundsForCamera(camera);
    }
    if (smoothMovementTween) StopSmoothMove();
    // Cleared here directly, so a new start does not depend on a finish callback of the tween just
    // stopped.
    moving = false;
    _focusing = false;
    _resettingFocus = false;
    SetProcessingFocus(false);
    (cameraObject ? cameraObject->transform() : transform())->SetRotation(settings.Rotation());
    // Comes last because the clamp uses the movement box computed above. x follows the focused
    // activity if there is one; y and z come from the settings.
    SetPosition({GetPositionFromActivity(), settings.Position().y, settings.Position().z});
}

// Has to run before the camera moves. The resets take just the position from here; their field of
// view and rotation come from the settings. A further focus overwrites the stored state, so a
// reset returns to the place held before the latest one.
void CameraDrag::UpdateStateToCurrentState() {
    fovBeforeFocus = FOV();
    positionBeforeFocus = Position();
    rotationBeforeFocus = Rotation();
}

void CameraDrag::StopSmoothMove() {
    if (smoothMovementTween) smoothMovementTween->Stop(ZQV_Framework::Tween::StopAction::DoNothing);
    smoothMovementTween.reset();
}

// The tween is stopped first, or its next step would overwrite what is set here. A field of view
// under 0.1 either way means "keep the current one", and the z passed in is ignored in favour of
// the camera's own.
void CameraDrag::Move(float fov, Vector3 position, Quaternion rotation) {
    StopSmoothMove();
    if (std::fabs(fov) < 0.1f) fov = FOV();
    SetFOV(fov);
    SetPosition({position.x, position.y, Position().z});
    (cameraObject ? cameraObject->transform() : transform())->SetRotation(rotation);
}

// Each axis in the settings takes the point plus the offset; the others keep the camera's place.
// With axis X alone, point (12, 3), offset (1, 5) and the camera at y 0, the target is (13, 0).
Vector2 CameraDrag::FocusTarget(const FocusSettings& focusSettings, Vector3 point) const {
    const Vector3 current = Position();
    const Vector2 offset = focusSettings.PositionOffset();
    return {Has(focusSettings.PositionAxis(), FocusAxis::X) ? point.x + offset.x : current.x,
            Has(focusSettings.PositionAxis(), FocusAxis::Y) ? point.y + offset.y : current.y};
}

void CameraDrag::Focus(const FocusSettings& focusSettings, Vector3 targetPosition, bool modifyProcessing) {
    if (modifyProcessing) SetProcessingFocus(true);
    UpdateStateToCurrentState();
    const Vector2 target = FocusTarget(focusSettings, targetPosition);
    Move(focusSettings.FOV(), {target.x, target.y, 0}, Quaternion::Euler(focusSettings.Rotation()));
}

// The settings' field of view is subtracted from the current one here: at 60, a value of 15 ends
// at 45, and 0 leaves the zoom alone. The overload for an activity takes the same value as the
// target itself.
void CameraDrag::FocusSmoothly(Vector3 targetPosition, const FocusSettings& focusSettings, bool modifyProcessing, Callback onFinish) {
    UpdateStateToCurrentState();
    if (modifyProcessing) SetProcessingFocus(true);
    _focusing = true;
    const Vector2 target = FocusTarget(focusSettings, targetPosition);
    const std::optional<platform::AnimationCurve> none;
    // If the settings' flag is set, no curve is handed over and the ease modifier shapes the
    // motion.
    DoMoveSmoothly(FOV(), FOV() - focusSettings.FOV(), Position(), {target.x, target.y, 0}, Rotation(), Quaternion::Euler(focusSettings.Rotation()),
                   focusSettings.Time(), focusSettings.UseTimeCurveModifierFromCameraData() ? none : focusSettings.TimeCurveModifier(),
                   focusSettings.TimeEaseModifier(), std::move(onFinish));
}

// Only the axes named by the last focused activity go back to the stored position. With axis X,
// stored (2, 1) and the camera at (9, 4), the target is (2, 4).
Vector2 CameraDrag::ResetTarget() const {
    const FocusAxis axis = LastResetAxis();
    const Vector3 current = Position();
    return {Has(axis, FocusAxis::X) ? positionBeforeFocus.x : current.x, Has(axis, FocusAxis::Y) ? positionBeforeFocus.y : current.y};
}

void CameraDrag::ResetToStateBeforeFocus() {
    const Vector2 target = ResetTarget();
    SetProcessingFocus(false);
    Move(settings.FOV(), {target.x, target.y, 0}, settings.Rotation());
}

// Processing focus stays on during the way back and is switched off at the end, just before the
// caller's callback. A callback that starts a new focus can therefore switch it on again without
// losing it.
void CameraDrag::ResetToStateBeforeFocusSmoothly(Callback onFinish) {
    const Vector2 target = ResetTarget();
    _resettingFocus = true;
    platform::Ref<CameraDrag> self(this);
    DoMoveSmoothly(FOV(), settings.FOV(), Position(), {target.x, target.y, 0}, Rotation(), settings.Rotation(), settings.FocusTime(), std::nullopt,
                   settings.FocusTimeEaseModifier(), [self, onFinish = std::move(onFinish)] {
                       if (self) self->SetProcessingFocus(false);
                       if (onFinish) onFinish();
                   });
}

// Chooses per axis between the two positions: for axis X, (1, 2) and (8, 9) give (8, 2).
Vector2 CameraDrag::ValidateTargetPosition(Vector2 originalPosition, Vector2 targetPosition, FocusAxis axis) {
    return {Has(axis, FocusAxis::X) ? targetPosition.x : originalPosition.x, Has(axis, FocusAxis::Y) ? targetPosition.y : originalPosition.y};
}

// Here an axis is one to turn about: without X the target is levelled with the camera, so there is
// no pitch, and without Y it is put at the camera's x, so there is no yaw. With neither, the
// result is identity and the offset is not applied.
Quaternion CameraDrag::ComputeLookRotation(Vector3 position, Vector3 offset, FocusAxis lookAxis) const {
    if (!Has(lookAxis, FocusAxis::X) && !Has(lookAxis, FocusAxis::Y)) return Quaternion::identity();
    const Vector3 camera = Position();
    Vector3 look = position;
    if (!Has(lookAxis, FocusAxis::X)) look.y = camera.y;
    if (!Has(lookAxis, FocusAxis::Y)) look.x = camera.x;
    const Vector3 d = look - camera;
    const float length = d.magnitude();
    const Vector3 forward = length < 1e-5f ? Vector3{} : d / length;
    // Perpendicular to the view direction and without an x part, so the view does not roll. For d
    // = (3, 4, 12) it is (0, 12, -4), and the dot product is 48 - 48 = 0. The length checks here
    // and above avoid dividing by almost zero.
    const Vector3 upRaw{0, d.z, -d.y};
    const float upLength = upRaw.magnitude();
    const Vector3 up = upLength < 1e-5f ? Vector3{} : upRaw / upLength;
    Vector3 euler = Quaternion::LookRotation(forward, up).eulerAngles();
    // Each angle made positive (eulerAngles gives [0, 360) already; kept for angles read back from offsets).
    auto positive = [](float a) { return a < 0 ? a + 360.0f : a; };
    euler = {positive(euler.x) + offset.x, positive(euler.y) + offset.y, positive(euler.z) + offset.z};
    return Quaternion::Euler(euler);
}

// Starts one tween from 0 to 1 and derives field of view, position and rotation from its progress.
// The callers set _focusing or _resettingFocus beforehand; the finish step clears both together
// with moving.
void CameraDrag::DoMoveSmoothly(float startFOV, float targetFOV, Vector3 startPosition, Vector3 targetPosition, Quaternion startRotation,
                                Quaternion targetRotation, float time, const std::optional<platform::AnimationCurve>& timeCurveModifier,
                                ZQV_Framework::EasingCurves::List timeEaseModifier, Callback onFinish) {
    moving = true;
    const float current = FOV();
    if (std::fabs(startFOV) < 0.1f) startFOV = current;
    if (std::fabs(targetFOV) < 0.1f) targetFOV = current;
    // What does not change is left out of the update: going from 60 to 60.05 never writes the
    // field of view, and rotations whose dot product exceeds 0.999999 count as equal.
    const bool changeFov = std::fabs(startFOV - targetFOV) > 0.1f;
    const bool move = (targetPosition - startPosition).sqrMagnitude() >= 1e-10f;
    const bool turn = !(Quaternion::Dot(startRotation, targetRotation) > 0.999999f);
    // Both ends get the present depth, so the motion keeps z whatever the callers pass; they pass
    // 0 for the target.
    const float z = Position().z;
    startPosition.z = z;
    targetPosition.z = z;

    platform::Ref<CameraDrag> self(this);
    // The optional may be a local of the caller that is gone before the tween ends, so the curve
    // is copied. Sharing the copy lets the update step be copied without duplicating the curve.
    std::shared_ptr<const platform::AnimationCurve> curve =
        timeCurveModifier ? std::make_shared<const platform::AnimationCurve>(*timeCurveModifier) : nullptr;
    auto update = [self, startFOV, targetFOV, startPosition, targetPosition, startRotation, targetRotation, changeFov, move, turn, curve,
                   ease = timeEaseModifier](ZQV_Framework::Tween& tween) {
        // The camera may be destroyed while the tween still runs; the step then does nothing.
        CameraDrag* camera = self.Get();
        if (!camera) return;
        const float v = tween.Value();
        // A curve takes precedence over the ease. Either may go beyond 1, and the formulas below
        // follow: at 1.1, a move from 60 to 40 gives 38. That is why the rotation uses the
        // unclamped slerp.
        const float a = curve ? curve->Evaluate(v) : ZQV_Framework::EasingCurves::GetEaseValue(ease, v);
        if (changeFov) camera->SetFOV(startFOV + a * (targetFOV - startFOV));
        if (move) camera->SetPosition(startPosition + (targetPosition - startPosition) * a);
        if (turn) (camera->cameraObject ? camera->cameraObject->transform() : camera->transform())->SetRotation(Quaternion::SlerpUnclamped(startRotation, targetRotation, a));
    };
    auto finish = [self, onFinish = std::move(onFinish)](ZQV_Framework::Tween&) {
        // State and tween are released before the callback, so a callback that starts another
        // smooth move does not have its flags or tween wiped. The callback also runs if the camera
        // is gone.
        if (CameraDrag* camera = self.Get()) {
            camera->_focusing = false;
            camera->_resettingFocus = false;
            camera->moving = false;
            camera->smoothMovementTween.reset();
        }
        if (onFinish) onFinish();
    };
    auto config = std::make_shared<ZQV_Framework::Tween::Config>(gameObject(), std::string(MoveSmoothlyId), 0.0f, 1.0f, time);
    // The tween itself runs linearly because the update step applies the easing; another ease here
    // would apply on top of it.
    smoothMovementTween = ZQV_Framework::TweenManager::Create(std::move(config), ZQV_Framework::Easings::All::Linear, update, finish);
}

// ---- the focused activity ----

float CameraDrag::GetPositionFromActivity() const {
    // With no scene or no focused activity, the x of the settings is used.
    NarrativeEngine::NSceneController* scene = NarrativeEngine::NSceneManager::CurrentScene();
    if (Controller* focused = scene ? scene->FocusedActivity.Get() : nullptr) return focused->transform()->position().x;
    return settings.Position().x;
}

// Without a last activity, or with one that has no data, a reset restores both axes.
FocusAxis CameraDrag::LastResetAxis() const {
    const Controller* last = lastFocusedActivity.Get();
    return last && last->Data() ? last->Data()->FocusSettings().PositionResetAxis() : FocusAxis::Everything;
}

// The activity's focus settings, or null (logged) for a missing activity or one without data.
static const FocusSettings* FocusSettingsOf(const CameraDrag::Controller* activity) {
    // The pointer leads into the activity's data and is meant for use within the call.
    if (activity && activity->Data()) return &activity->Data()->FocusSettings();
    platform::Log::Error("[CameraDrag] There is no activity with data to focus on; the camera stays.");
    return nullptr;
}

void CameraDrag::Focus(Controller* activity, bool modifyProcessing) {
    const FocusSettings* focus = FocusSettingsOf(activity);
    if (!focus) return;
    // Set once the settings are known, so a refused focus leaves the axis of the next reset
    // unchanged. The overload that takes plain settings does not touch it.
    lastFocusedActivity = activity;
    Focus(*focus, activity->transform()->position(), modifyProcessing);
}

// Without settings it returns before any state changes, and onFinish is not called, so a caller
// must not wait for it in that case.
void CameraDrag::FocusSmoothly(Controller* activity, bool modifyProcessing, Callback onFinish) {
    const FocusSettings* focus = FocusSettingsOf(activity);
    if (!focus) return;
    lastFocusedActivity = activity;
    UpdateStateToCurrentState();
    if (modifyProcessing) SetProcessingFocus(true);
    _focusing = true;
    const Vector2 target = FocusTarget(*focus, activity->transform()->position());
    const std::optional<platform::AnimationCurve> none;
    // The activity form moves to the settings' field of view itself (0 keeps the current one).
    DoMoveSmoothly(FOV(), focus->FOV(), Position(), {target.x, target.y, 0}, Rotation(), Quaternion::Euler(focus->Rotation()), focus->Time(),
                   focus->UseTimeCurveModifierFromCameraData() ? none : focus->TimeCurveModifier(), focus->TimeEaseModifier(), std::move(onFinish));
}

// ---- pointer events ----

void CameraDrag::RegisterPointerEvents() {
    // With no surface to receive events, dragging is switched off through the direction.
    if (!eventsHandlerImage) {
        SetDraggableDirection(DragDirection::None);
        return;
    }
    platform::GameObject* surface = eventsHandlerImage->gameObject();
    auto* trigger = surface->GetOrAddComponent<platform::EventTrigger>();
    // Makes a repeated registration replace the handlers instead of running each twice. It also
    // removes triggers that others have put on the surface.
    trigger->triggers().clear();
    platform::Ref<CameraDrag> self(this);
    // The trigger belongs to the surface and may outlive this component, hence the reference
    // checked at each event. Data that is not pointer data is ignored.
    auto bind = [&](platform::EventTriggerType type, void (CameraDrag::*handler)(platform::PointerEventData&)) {
        trigger->AddListener(type, [self, handler](platform::BaseEventData* data) {
            auto* pointer = dynamic_cast<platform::PointerEventData*>(data);
            if (self && pointer) (self.Get()->*handler)(*pointer);
        });
    };
    bind(platform::EventTriggerType::PointerDown, &CameraDrag::OnPointerDown);
    bind(platform::EventTriggerType::PointerUp, &CameraDrag::OnPointerUp);
    bind(platform::EventTriggerType::PointerClick, &CameraDrag::OnPointerClick);
    bind(platform::EventTriggerType::BeginDrag, &CameraDrag::OnBeginDrag);
    bind(platform::EventTriggerType::Drag, &CameraDrag::OnDrag);
    bind(platform::EventTriggerType::EndDrag, &CameraDrag::OnEndDrag);
}

void CameraDrag::OnPointerDown(platform::PointerEventData& data) {
    std::vector<platform::RaycastResult> hits;
    if (platform::EventSystem* system = platform::EventSystem::current()) system->RaycastAll(data, hits);
    // The first hit is the surface itself; the one behind it takes the press.
    const platform::RaycastResult behind = hits.size() >= 2 ? hits[1] : platform::RaycastResult{};
    // With fewer than two hits this is an empty result, so a press with nothing behind the surface
    // clears what an earlier press left.
    data.pointerCurrentRaycast = behind;
    data.pointerPressRaycast = behind;
    platform::GameObject* hit = behind.gameObject.Get();
    platform::GameObject* handler = platform::ExecuteEvents::GetEventHandler<platform::IPointerDownHandler>(hit);
    // An object that takes clicks but not presses is still remembered, so OnPointerClick can reach
    // it.
    if (!handler) handler = platform::ExecuteEvents::GetEventHandler<platform::IPointerClickHandler>(hit);
    sceneObjectBehindDuringDown = handler;
    raycastResultOfSceneObjectBehindDuringDown = behind;
    data.pointerPress = handler;
    data.rawPointerPress = hit;
}

// Goes to the object found at the press, wherever the pointer is now, with the raycast of that
// moment. The reference is kept, since OnPointerClick needs it too.
void CameraDrag::OnPointerUp(platform::PointerEventData& data) {
    platform::GameObject* behind = sceneObjectBehindDuringDown.Get();
    if (!behind) return;
    data.pointerCurrentRaycast = raycastResultOfSceneObjectBehindDuringDown;
    platform::ExecuteEvents::Execute<platform::IPointerUpHandler, platform::PointerEventData>(behind, data, &platform::IPointerUpHandler::OnPointerUp);
}

void CameraDrag::OnPointerClick(platform::PointerEventData& data) {
    platform::GameObject* behind = sceneObjectBehindDuringDown.Get();
    if (!behind) return;
    data.pointerCurrentRaycast = raycastResultOfSceneObjectBehindDuringDown;
    data.pointerPressRaycast = raycastResultOfSceneObjectBehindDuringDown;
    data.pointerPress = behind;
    platform::ExecuteEvents::Execute<platform::IPointerClickHandler, platform::PointerEventData>(behind, data, &platform::IPointerClickHandler::OnPointerClick);
}

// OnDrag asks this again at each event, so a tween that starts in the middle of a drag holds the
// camera against the pointer until it ends.
bool CameraDrag::CanDrag(const platform::PointerEventData& data) const {
    return data.button == platform::PointerEventData::InputButton::Left && !SmoothMoveRunning() && draggableDirection != DragDirection::None;
}

void CameraDrag::OnBeginDrag(platform::PointerEventData& data) {
    // A drag never clicks the object behind.
    sceneObjectBehindDuringDown = nullptr;
    // The object behind is dropped before this check, so even a refused drag, such as one with
    // another button, suppresses the forwarded release and click.
    if (!CanDrag(data)) return;
    PositionBeforeBeginDrag = Position();
    dragging = true;
    onDrag.Invoke();
}

void CameraDrag::OnDrag(platform::PointerEventData& data) {
    if (!CanDrag(data)) return;
    Vector2 delta = data.delta;
    // The locked axis is zeroed before the direction is tested, so the test sees what would really
    // move the camera.
    switch (settings.DraggableAxis()) {
        case CameraSettings::DragAxis::Horizontal: delta.y = 0; break;
        case CameraSettings::DragAxis::Vertical: delta.x = 0; break;
        case CameraSettings::DragAxis::All: break;
    }
    // The directions are those of the camera, which moves against the pointer: Left accepts a
    // pointer going right. As zero counts as positive, a zero delta passes for Left and Up and is
    // dropped for Right and Down.
    switch (draggableDirection) {
        case DragDirection::Left: if (Sign(delta.x) < 0) return; break;
        case DragDirection::Right: if (Sign(delta.x) > 0) return; break;
        case DragDirection::Up: if (Sign(delta.y) < 0) return; break;
        case DragDirection::Down: if (Sign(delta.y) > 0) return; break;
        default: break;
    }
    const float aspect = cameraObject ? cameraObject->aspect() : 1.0f;
    const float width = static_cast<float>(std::max(1, platform::Screen::width()));
    // World units per pixel: the view is 2 * orthographicSize * aspect wide. With aspect 2, size 5
    // and 1000 pixels this is 0.02, so dragging 100 pixels to the right moves the camera 2 units
    // to the left. The width is at least 1 to avoid a division by zero.
    const float units = aspect * orthographicSize / width * 2;
    const Vector3 p = Position();
    SetPosition({p.x - delta.x * units, p.y - delta.y * units, p.z});
    onDrag.Invoke();
}

// From here LateUpdate lets the camera coast with the velocity gathered during the drag.
void CameraDrag::OnEndDrag(platform::PointerEventData&) { dragging = false; }

// ---- lifecycle ----

void CameraDrag::Awake() {
    // A camera assigned beforehand is kept; otherwise the one on the same object is used, if there
    // is one.
    if (!cameraObject) cameraObject = GetComponent<platform::Camera>();
    ::Vuvod::SetCameraDrag(this);
    RegisterPointerEvents();
}

// During a drag this measures the camera's speed; after it, the camera coasts on that speed until
// it dies out. Both rest while a tween runs, as they would compete with it for the position.
void CameraDrag::LateUpdate() {
    if (SmoothMoveRunning()) return;
    const float dt = platform::Time::unscaledDeltaTime();
    Vector3 position = Position();
    if (!dragging && (velocity.x != 0 || velocity.y != 0)) {
        // Raising to the power of the frame time makes the slowdown independent of the frame rate:
        // a rate of 1 leaves a tenth of the speed after one second, however many frames that took.
        // Speeds under 1 unit a second are cut to 0, or the coasting would fade without ending.
        const float factor = std::pow(decelerationRate / 10.0f, dt);
        velocity.x *= factor;
        if (std::fabs(velocity.x) < 1) velocity.x = 0;
        position.x += dt * velocity.x;
        velocity.y *= factor;
        if (std::fabs(velocity.y) < 1) velocity.y = 0;
        position.y += dt * velocity.y;
        if (velocity.x != 0 || velocity.y != 0) SetPosition(position);
    } else if (dragging && inertia && dt > 0) {
        // A frame of no time gives no speed (the division would make the position NaN).
        const float blend = std::clamp(dt * 10.0f, 0.0f, 1.0f);
        // Approaches the measured speed gradually to smooth out jerks. With frames of 0.02 s the
        // blend is 0.2, so a steady 5 units a second brings the velocity from 0 to 1, then to 1.8.
        // From 0.1 s on, the measured speed is taken whole.
        velocity.x += ((position.x - previousPosition.x) / dt - velocity.x) * blend;
        velocity.y += ((position.y - previousPosition.y) / dt - velocity.y) * blend;
    }
    // Read back instead of using the local value because SetPosition may have clamped it; a camera
    // dragged against the edge thus measures no speed.
    previousPosition = Position();
}

void CameraDrag::Deserialize(platform::SceneReader& reader) {
    reader.ReadRecord("settings", [this](platform::SceneReader& r) { settings.Read(r); });
    // Written straight to the member, so a false value read here does not reset the draggable
    // direction as the setter would.
    reader.Read("restrictPositionInsideBounds", restrictPositionInsideBounds);
    reader.ReadRef("eventsHandlerImage", eventsHandlerImage);
    reader.Read("inertia", inertia);
    reader.Read("decelerationRate", decelerationRate);
    reader.Read("draggableDirection", draggableDirection);
}

}  // namespace Brackenfold::Cameras::Drag
