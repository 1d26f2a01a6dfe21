#pragma once
#include <vector>

#include "core/patterns/EventListener.h"
#include "hotel/guests/IGuestStateMachine.h"
#include "hotel/navigation/INavigationAgent.h"
#include "hotel/navigation/Navigator.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/SceneEvent.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Collider2D;
}
namespace Fennmoor::Nookhaven {
class CharacterData;
}

namespace Wadewell {

class GuestVisuals;
class VisualContainer;
class ZoneManager;

// The agent every kind of guest shares: it owns the guest's navigator, visuals and state machine,
// forwards poses and moves, tells ground from water by contacts, and returns the guest to its pool.
class BaseGuestController : public platform::Behaviour,
                            public INavigationAgent,
                            public Fennmoor::Patterns::EventBus::IEventPublisher,
                            public platform::ITriggerHandler2D {
public:
    // Raised when the guest lands on ground.
    platform::SceneEvent<> GroundTriggered;
    // The guest leaves by the aquatic exit.
    bool IsAquatic = false;

    IGuestStateMachine* StateMachine() const { return _stateMachine.Get(); }
    // The visuals inside the loaded figure, looked up (and kept) while unknown.
    GuestVisuals* Visuals();
    Wadewell::Navigator* Navigator() const { return _navigator.Get(); }
    Fennmoor::Nookhaven::CharacterData* CharacterData() const { return _characterData.Get(); }
    float DefaultSpeed() const { return _defaultSpeed; }
    bool CollisionEnabled() const { return _collisionEnabled; }
    void SetCollisionEnabled(bool value) { _collisionEnabled = value; }
    bool IsRequestingInteraction() const { return _isRequestingInteraction; }
    void SetIsRequestingInteraction(bool value) { _isRequestingInteraction = value; }
    bool IsGrounded() const { return _isGrounded; }

    // ---- the navigator's agent ----
    void LookRight(bool isLookingRight) override;
    // The walking sway, only on visuals already found.
    void StartWalking() override;
    void StopWalking() override;

    // Keeps the data and loads its figure; the visuals appear later.
    virtual void LoadData(Fennmoor::Nookhaven::CharacterData* data);
    // Becomes the navigator's agent at the default speed and runs the state machine. The zone is for
    // the kinds of guest that keep it.
    virtual void Initialize(ZoneManager* currentZone);
    virtual void GoToPoint(platform::Vector3 position, Wadewell::Navigator::Callback pointReachedCallback, bool ignoreObstacles = false);
    virtual void JumpTo(platform::Vector3 position, Wadewell::Navigator::Callback pointReachedCallback);
    // Follows the cells as they are.
    virtual void GoToPoint(std::vector<platform::Vector3Int> path, Wadewell::Navigator::Callback pointReached);

    // ---- poses, on the visuals when there are any ----
    // Also enables the collider.
    void SetIdle();
    void SetSleeping();
    void SetSeating();
    void SetResting();
    void SetSwimming();
    void SetFishing();
    void Cheer();
    void HoldCheer();

    // Lets go of the figure and returns the guest to its pool.
    virtual void RecycleInstance();

    // Contacts: landing on anything makes the guest grounded; leaving a contact with no ground left
    // under it makes it swim. Both only while collisions are enabled.
    void OnTriggerEnter2D(platform::Collider2D* other) override { OnContactBegin(other); }
    void OnTriggerExit2D(platform::Collider2D* other) override { OnContactEnd(other); }

    // The fields by their names; "_stateMachine" is the object holding the state machine.
    void Deserialize(platform::SceneReader& reader) override;

protected:
    virtual void OnContactBegin(platform::Collider2D* other);
    virtual void OnContactEnd(platform::Collider2D* other);
    // The visuals, or null with a warning that the pose was skipped.
    GuestVisuals* VisualsFor(const char* pose);
    // Shows the pose on the visuals, when there are any.
    void Pose(void (GuestVisuals::*pose)(), const char* name);

    platform::InterfaceRef<IGuestStateMachine> _stateMachine;
    platform::Ref<VisualContainer> _visualContainer;
    platform::Ref<GuestVisuals> _visuals;
    platform::Ref<Wadewell::Navigator> _navigator;
    float _defaultSpeed = 3;
    platform::Ref<platform::Collider2D> _collider;
    platform::LayerMask _groundMask;
    bool _collisionEnabled = true;
    bool _isRequestingInteraction = false;
    platform::Ref<Fennmoor::Nookhaven::CharacterData> _characterData;
    bool _isGrounded = false;
};

}  // namespace Wadewell
