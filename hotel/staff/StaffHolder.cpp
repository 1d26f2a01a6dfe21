/*
 * Represents a staff member in the scene and passes movement on to its navigator and looks to its
 * visual container. The station sets and clears the resting spot through AssignRestingSpot and
 * ClearTarget, and ReturnToRestingSpot walks back there after a job. Both scene references are
 * optional, so each use tests them first.
 */
#include "hotel/staff/StaffHolder.h"

#include "economy/characters/CharacterData.h"
#include "hotel/guests/VisualContainer.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell::Gameplay {

NH_REGISTER_COMPONENT_AS(Wadewell::Gameplay::StaffHolder, "StaffHolder");

void StaffHolder::Initialize(Fennmoor::Nookhaven::CharacterData* data) {
    _staffData = data;
    if (_visualContainer && data) _visualContainer->LoadVisuals(static_cast<Fennmoor::Nookhaven::IDrawable*>(data));
    if (_navigator) _navigator->Initialize(this);
}

void StaffHolder::AssignRestingSpot(PlaceStaffServiceController* station, platform::Transform* spot) {
    _currentPlace = station;
    _restTarget = spot;
}

void StaffHolder::ClearTarget() {
    _currentPlace = nullptr;
    _restTarget = nullptr;
}

void StaffHolder::ReturnToRestingSpot() {
    // With no spot or no navigator there is no walk to wait for, so the member rests where it
    // stands instead of staying at work.
    if (!_restTarget || !_navigator) {
        SetResting();
        return;
    }
    // The walk can outlast this object, so the callback holds a checked reference rather than a
    // bare this.
    platform::Ref<StaffHolder> self(this);
    _navigator->GoToPoint(_restTarget->position(), [self](Wadewell::Navigator*) {
        if (self) self->SetResting();
    });
}

void StaffHolder::GoToPoint(platform::Vector3 position, Wadewell::Navigator::Callback callback, bool ignoreObstacles) {
    // Without a navigator nothing moves and the callback is not called.
    if (_navigator) _navigator->GoToPoint(position, std::move(callback), ignoreObstacles);
}

void StaffHolder::JumpTo(platform::Vector3 position, Wadewell::Navigator::Callback callback) {
    if (_navigator) _navigator->JumpTo(position, std::move(callback));
}

void StaffHolder::GoToPoint(std::vector<platform::Vector3Int> path, Wadewell::Navigator::Callback callback) {
    if (_navigator) _navigator->FollowPath(std::move(path), std::move(callback));
}

void StaffHolder::LookRight(bool isLookingRight) {
    // A scale of -1 on x mirrors the picture only; the holder's own transform, which is used for
    // positioning, is untouched.
    if (_visualContainer) _visualContainer->transform()->SetLocalScale({isLookingRight ? 1.f : -1.f, 1.f, 1.f});
}

void StaffHolder::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_visualContainer", _visualContainer);
    reader.ReadRef("_navigator", _navigator);
}

}  // namespace Wadewell::Gameplay
