#pragma once
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "economy/products/ProductFacets.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace platform {
class Transform;
}
namespace Fennmoor::Nookhaven {
class ProductsCatalogData;
class SpecialGuestData;
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

class SpecialGuestController;

// A named set of scene points (a visitor's start points, for example).
struct SpecialGuestInfo {
    std::string InfoName;
    std::vector<platform::Ref<platform::Transform>> Targets;
};

// Times the appearances of one special or unwanted visitor at a time, from the unlocked visitors of its
// catalog: after an interval of game time drawn in [_minSecondsToSpawn, _maxSecondsToSpawn] it picks one
// at random and, once that visitor's own conditions hold, takes its holder from the pool and starts it;
// while a visitor is in the inn, or when none is unlocked, it looks again every 20 seconds.
//
// A visitor's spawn condition may also be named here, beside the scene that runs it (the product data is
// read by lower layers that know no hotel conditions): at start it is given to the visitor's data.
//
// Scene data: {"type": "SpecialGuestsController", "_specialGuests": catalog asset, "_minSecondsToSpawn": 90,
// "_maxSecondsToSpawn": 240, "_infos": [{"InfoName": text, "Targets": [paths]}],
// "_spawnConditions": [{"Visitor": special guest data asset, "Condition": {"asset": condition asset}}]}.
class SpecialGuestsController : public platform::Behaviour, public Fennmoor::Patterns::EventBus::IEventPublisher {
public:
    // A visitor left the inn, tapped away or at the end of its time (its TimeExceeded tells which); raised as
    // it leaves, its holder already back in the pool.
    platform::Event<SpecialGuestController&> VisitorLeft;

    // The visitor in the inn now, or null.
    SpecialGuestController* CurrentSpecial() const { return _currentSpecial.Get(); }
    // When the last visitor left, in real seconds since start-up (0 before any).
    float LastTimeSpawned() const { return _lastTimeSpawned; }
    const std::vector<SpecialGuestInfo>& Infos() const { return _infos; }

    // The first info of that name, or null.
    const SpecialGuestInfo* GetInfo(const std::string& infoName) const;
    // Unlocks the visitor whose inventory item is `id`, when it is locked.
    void UnlockGuest(const std::string& id);
    // Unlocks one random locked visitor of the catalog (logged when none is left).
    void UnlockRandom();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<Fennmoor::Nookhaven::SpecialGuestData*> Visitors() const;
    platform::Routine Appearances();
    platform::Routine WaitGameSeconds(float seconds);
    platform::Routine ShowVisitor(platform::Ref<Fennmoor::Nookhaven::SpecialGuestData> data);
    void OnVisitorLeft(SpecialGuestController* visitor);

    platform::Ref<Fennmoor::Nookhaven::ProductsCatalogData> _specialGuests;
    float _minSecondsToSpawn = 90;
    float _maxSecondsToSpawn = 240;
    std::vector<SpecialGuestInfo> _infos;
    struct SpawnCondition {
        platform::Ref<Fennmoor::Nookhaven::SpecialGuestData> visitor;
        platform::InterfaceRef<Fennmoor::Nookhaven::ISpecialSpawnCondition> condition;
    };
    std::vector<SpawnCondition> _spawnConditions;
    platform::Ref<SpecialGuestController> _currentSpecial;
    float _lastTimeSpawned = 0;
    platform::Listening _leftHandle;
};

}  // namespace Wadewell
