/*
 * Ties a pooled guest's parts together, with each life running in the order load, initialize,
 * recycle. LoadData hands the character to the visual container, and the figure's visuals turn up
 * some time later, so poses pass through a lookup that tolerates their absence. Initialize binds
 * the navigator before it starts the state machine, which from then on drives the guest through
 * the move and pose calls. Contacts keep the grounded flag that switches the guest between walking
 * and swimming. Recycling drops the cached visuals, so the next life finds its own.
 */
#include "hotel/guests/BaseGuestController.h"

#include "economy/characters/CharacterData.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/guests/VisualContainer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/system/Log.h"
#include "shell/view/PoolManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::BaseGuestController, "BaseGuestController");

namespace Wadewell {

using namespace platform;

namespace {
// The ground under the guest: colliders overlapping a small circle on its position.
constexpr float kGroundProbeRadius = 0.05f;
constexpr float kGroundProbeDistance = 100;
}  // namespace

GuestVisuals* BaseGuestController::Visuals() {
    // Only a successful lookup is kept: while the figure is still loading the result stays null
    // and the next call searches again.
    if (!_visuals) _visuals = GetComponentInChildren<GuestVisuals>();
    return _visuals.Get();
}

GuestVisuals* BaseGuestController::VisualsFor(const char* pose) {
    GuestVisuals* visuals = Visuals();
    if (!visuals) Log::Warning(std::string("[BaseGuestController] ") + Name() + " has no visuals yet; " + pose + " is skipped.", Name());
    return visuals;
}

void BaseGuestController::LookRight(bool isLookingRight) {
    if (GuestVisuals* visuals = Visuals()) visuals->LookRight(isLookingRight);
}

void BaseGuestController::StartWalking() {
    if (_visuals) _visuals->SetWalking();
}

void BaseGuestController::StopWalking() {
    if (_visuals) _visuals->StopWalking();
}

void BaseGuestController::LoadData(Fennmoor::Nookhaven::CharacterData* data) {
    // Stored before the checks, so a null argument also clears the character of the previous load.
    _characterData = data;
    if (!data) {
        Log::Error("[BaseGuestController] " + Name() + " was given no character to show.", Name());
        return;
    }
    if (!_visualContainer) {
        Log::Error("[BaseGuestController] " + Name() + " has no visual container; its figure cannot load.", Name());
        return;
    }
    // The figure is not there yet when this returns; until it arrives Visuals() gives null and
    // poses are skipped.
    _visualContainer->LoadVisuals(static_cast<Fennmoor::Nookhaven::IDrawable*>(data));
}

void BaseGuestController::Initialize(ZoneManager*) {
    if (_navigator) {
        _navigator->Initialize(this);
        _navigator->SetSpeed(_defaultSpeed);
    } else {
        Log::Error("[BaseGuestController] " + Name() + " has no navigator; it cannot walk.", Name());
    }
    // Runs last, so a state that moves the guest at once finds the navigator already bound and
    // given a speed.
    if (IGuestStateMachine* machine = _stateMachine.Get()) machine->Run(this);
    else Log::Error("[BaseGuestController] " + Name() + " has no state machine to run.", Name());
}

// Without a navigator the request is dropped and the callback never runs; the same holds for the
// jump and the path below.
void BaseGuestController::GoToPoint(Vector3 position, Wadewell::Navigator::Callback pointReachedCallback, bool ignoreObstacles) {
    if (_navigator) _navigator->GoToPoint(position, std::move(pointReachedCallback), ignoreObstacles);
}

void BaseGuestController::JumpTo(Vector3 position, Wadewell::Navigator::Callback pointReachedCallback) {
    if (_navigator) _navigator->JumpTo(position, std::move(pointReachedCallback));
}

void BaseGuestController::GoToPoint(std::vector<Vector3Int> path, Wadewell::Navigator::Callback pointReached) {
    if (_navigator) _navigator->FollowPath(std::move(path), std::move(pointReached), true);
}

// Takes the pose as a member pointer so that the poses share one null check and one warning; the
// name serves only that warning.
void BaseGuestController::Pose(void (GuestVisuals::*pose)(), const char* name) {
    if (GuestVisuals* visuals = VisualsFor(name)) (visuals->*pose)();
}

void BaseGuestController::SetIdle() {
    // Happens even when there are no visuals to pose. The other poses leave the collider as it is.
    if (_collider) _collider->SetEnabled(true);
    Pose(&GuestVisuals::SetIdle, "SetIdle");
}
void BaseGuestController::SetSleeping() { Pose(&GuestVisuals::SetSleeping, "SetSleeping"); }
void BaseGuestController::SetSeating() { Pose(&GuestVisuals::SetSeating, "SetSeating"); }
void BaseGuestController::SetResting() { Pose(&GuestVisuals::SetResting, "SetResting"); }
void BaseGuestController::SetSwimming() { Pose(&GuestVisuals::SetSwimming, "SetSwimming"); }
void BaseGuestController::SetFishing() { Pose(&GuestVisuals::SetFishing, "SetFishing"); }
void BaseGuestController::Cheer() { Pose(&GuestVisuals::Cheer, "Cheer"); }
void BaseGuestController::HoldCheer() { Pose(&GuestVisuals::HoldCheer, "HoldCheer"); }

void BaseGuestController::RecycleInstance() {
    if (_visualContainer) _visualContainer->ReleaseCurrentVisuals();
    // Without this Visuals() would go on returning the released figure after the guest is reused
    // for another character.
    _visuals = nullptr;
    if (auto* record = GetComponent<RecycledObject>()) record->Recycle();
    else Log::Error("[BaseGuestController] " + Name() + " did not come from the pool and cannot go back to it.", Name());
}

void BaseGuestController::OnContactBegin(Collider2D*) {
    // Further contacts while grounded are ignored, so the landing event fires once until the guest
    // has left the ground.
    if (!_collisionEnabled || _isGrounded) return;
    _isGrounded = true;
    SetIdle();
    // SetIdle has just looked the visuals up, so the cached reference is filled here if there are
    // any. The sway comes after the idle pose, which leaves a landed guest walking.
    if (_visuals) _visuals->SetWalking();
    GroundTriggered.Invoke();
}

void BaseGuestController::OnContactEnd(Collider2D*) {
    // The ground probe only matters while collision detection is on.
    if (!_collisionEnabled) return;
    Vector3 p = transform()->position();
    // The direction is zero, so the circle is tested where the guest stands and not swept over the
    // distance.
    auto ground = Physics2D::CircleCastAll({p.x, p.y}, kGroundProbeRadius, Vector2::zero(), kGroundProbeDistance, _groundMask);
    // Crossing from one ground collider to an adjoining one ends the first contact while the
    // second still lies under the guest; it stays grounded and keeps its pose.
    if (!ground.empty()) return;
    _isGrounded = false;
    SetSwimming();
}

void BaseGuestController::Deserialize(SceneReader& r) {
    r.ReadEvent("GroundTriggered", GroundTriggered);
    r.Read("IsAquatic", IsAquatic);
    r.ReadInterface("_stateMachine", _stateMachine);
    r.ReadRef("_visualContainer", _visualContainer);
    // When the scene names the visuals here, Visuals() returns them without searching the
    // children.
    r.ReadRef("_visuals", _visuals);
    r.ReadRef("_navigator", _navigator);
    r.Read("_defaultSpeed", _defaultSpeed);
    r.ReadRef("_collider", _collider);
    ReadLayerMask(r, "_groundMask", _groundMask);
    r.Read("_collisionEnabled", _collisionEnabled);
}

}  // namespace Wadewell
