#pragma once
#include <vector>

#include "core/patterns/EventListener.h"
#include "hotel/events/GameplayEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace platform {
class GameObjectTemplate;
class Transform;
}  // namespace platform
namespace Fennmoor::Nookhaven {
class GuestsController;
class NormalGuestData;
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

class GuestController;
class ServiceQueue;
class ZoneManager;

// Sends a guest into its zone while the zone's queue has room: a pooled guest agent put at a spawn point
// (water points for aquatic agents, deck points for the others) with a random offset, given its guest
// data, and started in the zone as soon as its figure is there. A newly unlocked normal guest is sent at
// once, by every spawner.
//
// Scene data: {"type": "Wadewell.GuestSpawner", "_zone": path, "_guestsController": path, "_spawnQueue":
// path, "_waterSpawnPoints": [paths], "_deckSpawnPoints": [paths], "_spawnDispersion": [0.25, 0.25],
// "_holderPrefab": template asset, "QuonkSpawned": [listeners]}.
class GuestSpawner : public platform::Behaviour {
public:
    // Every guest sent, once it is placed and given its data.
    platform::SceneEvent<GuestController*> QuonkSpawned;

    // Sends one guest: a random unlocked one without data. Nothing while the queue has no room.
    void OnSpawnCompleted() { OnSpawnCompleted(nullptr); }
    void OnSpawnCompleted(Fennmoor::Nookhaven::NormalGuestData* visitorData);
    // Gives the agent its data, starts it once its figure exists, then tells QuonkSpawned.
    void SpawnVisitor(GuestController* visitor, Fennmoor::Nookhaven::NormalGuestData* data);
    // A random point of the kind the guest needs, of the other kind (logged) when there is none of it;
    // null when the spawner has no point at all.
    platform::Transform* GetSpawnPoint(GuestController* guest) const;
    // The origin moved by a random amount up to the dispersion either way on x and y.
    platform::Vector3 GetDispersedPosition(platform::Vector3 origin, platform::Vector3 dispersion) const;
    // A guest agent from the pool, or null (logged).
    GuestController* GetHolderInstance() const;

    // Sends the unlocked guest.
    void OnNormalGuestUnlocked(Fennmoor::Patterns::EventBus::IEventPublisher* publisher,
                               const Fennmoor::Nookhaven::Events::Gameplay::NormalGuestUnlocked& message);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine InitializeWhenVisible(platform::Ref<GuestController> visitor);

    platform::Ref<ZoneManager> _zone;
    platform::Ref<Fennmoor::Nookhaven::GuestsController> _guestsController;
    platform::Ref<ServiceQueue> _spawnQueue;
    std::vector<platform::Ref<platform::Transform>> _waterSpawnPoints;
    std::vector<platform::Ref<platform::Transform>> _deckSpawnPoints;
    platform::Vector2 _spawnDispersion{0.25f, 0.25f};
    platform::Ref<platform::GameObjectTemplate> _holderPrefab;
};

}  // namespace Wadewell
