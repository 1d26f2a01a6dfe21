#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace platform {
class GameObjectTemplate;
}
namespace Wadewell {
class GuestController;
namespace Gameplay {
class StaffHolder;
}
}  // namespace Wadewell

namespace Fennmoor::Nookhaven {

class CharacterData;
class ProductsCatalogData;

// The hired staff: which members are active (in use, at most six), the pooled holder that stands for
// each active member in the scene, the price of the next hire, and the member sent to serve a guest.
//
// Scene data: {"type": "StaffTeamController", "_visualContainerPrefab": holder template,
// "_firstStaffCost": 5, "_defaultStaffCost": 15, "_consecutiveStaffCost": 12}.
class StaffTeamController : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr int MaxActiveStaff = 6;

    platform::Event<CharacterData&> StaffEnabled;
    platform::Event<CharacterData&> StaffDisabled;

    const std::vector<CharacterData*>& ActiveStaff() const { return _activeStaff; }
    double ConsecutiveStaffCost() const { return _consecutiveStaffCost; }
    // The first hire's price while nobody is unlocked, then the default price.
    double StaffCost() const;

    // Keeps the catalog, listens to every member's use and activates the unlocked ones in use (all of
    // them, even above the limit: a stored game may hold more).
    void Initialize(ProductsCatalogData* staffCatalog);
    int GetUnlockedStaffCount() const;
    bool HasStaffToUnlock() const;
    int GetActiveStaffCount() const { return static_cast<int>(_activeStaff.size()); }
    // A uniform pick among the locked members; null when everyone is hired.
    CharacterData* GetRandomLockedStaff() const;
    // A hire: unlocked, and put in use while there is room.
    void UnlockStaff(CharacterData* staff);
    void UnlockStaff(const std::string& id);
    void AddActiveStaff(CharacterData* staff);
    Wadewell::Gameplay::StaffHolder* CreateStaffVisuals(CharacterData* staff);
    void UnloadStaffVisuals(CharacterData* staff);
    // The member's holder (created when missing), switched on.
    Wadewell::Gameplay::StaffHolder* GetStaffHolder(CharacterData* staff);
    // The holder of a member, or null (nothing is created).
    Wadewell::Gameplay::StaffHolder* FindStaffHolder(const CharacterData* staff) const;
    bool HasAvailableStaff() const;
    // The member to send to the guest: one free at the guest's station first, else the nearest free one,
    // moved to that station while it has room. Null when the guest has no place or the place no station.
    Wadewell::Gameplay::StaffHolder* GetAvailableActiveStaff(Wadewell::GuestController* guestTarget);
    float GetTopStaffTip() const;
    float GetAverageStaffTip() const;
    void PutStaffToRest(CharacterData* staff);
    void OnStaffUseChanged(CharacterData& staff);

    // The draw of GetRandomLockedStaff, in [0, count): the engine's random numbers unless replaced.
    void SetDraw(std::function<int(int)> draw) { _draw = std::move(draw); }

    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

    // The characters of the staff catalog, in catalog order (hired or not).
    std::vector<CharacterData*> Members() const;

private:

    platform::Ref<platform::GameObjectTemplate> _visualContainerPrefab;
    std::vector<CharacterData*> _activeStaff;
    std::vector<CharacterData*> _workingStaff;
    platform::Ref<ProductsCatalogData> _staffCatalog;
    std::map<const CharacterData*, platform::Ref<Wadewell::Gameplay::StaffHolder>> _staffHolders;
    double _firstStaffCost = 5;
    double _defaultStaffCost = 15;
    double _consecutiveStaffCost = 12;
    std::function<int(int)> _draw;
};

}  // namespace Fennmoor::Nookhaven
