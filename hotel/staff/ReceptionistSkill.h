#pragma once
#include <vector>

#include "core/patterns/EventListener.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/staff/SkillExecutor.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObjectTemplate;
}
namespace Wadewell {
class GuestController;
class Place;
class ZoneManager;
namespace Gameplay {
class StaffHolder;
}
}  // namespace Wadewell

namespace Fennmoor::Nookhaven {

class ZoneData;

// The receptionist's skill. For as long as it exists it answers every room-service order: a free staff
// member walks over when the guest's station can serve, otherwise the dish comes at once. While the
// skill executes it also takes the orders of its zone's guests by itself.
//
// Scene data: {"type": "ReceptionistSkill", "_puffParticlePrefab": template, "_zoneTarget": zone asset}.
class ReceptionistSkill : public SkillExecutor, public Patterns::EventBus::IEventPublisher {
public:
    void StartExecution() override;
    void StopExecution() override;
    bool IsTakingOrders() const { return _acceptOrdersRoutine.Running(); }
    Wadewell::ZoneManager* Zone() const { return _zone.Get(); }

    void OnEatActivityAttentionRequested(Patterns::EventBus::IEventPublisher* publisher, const EatActivityAttentionRequested& message);
    void AttendWithStaff(Wadewell::GuestController* guest, const EatActivityAttentionRequested& message);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine StaffWorking(platform::Ref<Wadewell::GuestController> guest, platform::Ref<Wadewell::Gameplay::StaffHolder> staff,
                                   EatActivityAttentionRequested message);
    platform::Routine AcceptOrders();
    RecipeData* DrawRecipe(Wadewell::GuestController* guest) const;
    bool IsAttended(const Wadewell::GuestController* guest) const;

    platform::Coroutine _acceptOrdersRoutine;
    platform::Ref<platform::GameObjectTemplate> _puffParticlePrefab;
    platform::Ref<ZoneData> _zoneTarget;
    platform::Ref<Wadewell::ZoneManager> _zone;
    std::vector<platform::Ref<Wadewell::Place>> _places;
    std::vector<platform::Ref<Wadewell::GuestController>> _attendedGuestsByStaff;
};

}  // namespace Fennmoor::Nookhaven
