#pragma once
#include <functional>
#include <map>
#include <vector>

#include "hotel/places/IPlaceStaffStation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObjectTemplate;
class Transform;
}  // namespace platform
namespace Fennmoor::Nookhaven::Gameplay {
class FurnitureHolder;
}
namespace Wadewell {
class Place;
}  // namespace Wadewell

namespace Wadewell::Gameplay {

class StaffHolder;

// A place's staff station: spots where staff members rest between orders. It opens with its furniture
// (a station without furniture is never open, though it still seats staff).
//
// Scene data: {"type": "PlaceStaffServiceController", "_puffParticlePrefab": template, "_furniture": path,
// "_spots": [paths]}.
class PlaceStaffServiceController : public platform::Behaviour, public IPlaceStaffStation {
public:
    Wadewell::Place* Place() const { return _place.Get(); }
    const std::vector<StaffHolder*> CurrentStaff() const;
    int AvailableCapacity() const;
    bool IsOpen() const;
    bool IsAvailable() const;

    void Initialize(Wadewell::Place* place) override;
    // Seats the staff member on a random free spot (a puff where it was, then it stands there); null when
    // the station is not available or seats it already.
    virtual platform::Transform* RegisterStaff(StaffHolder* staff);
    void ReleaseStaff(StaffHolder* staff);
    bool ContainsStaff(const StaffHolder* staff) const;
    // Open, and either an idle member sits here or a spot is free for one from elsewhere.
    bool CanGiveService() const;

    // The spot draw in [0, count): the engine's random numbers unless replaced.
    void SetDraw(std::function<int(int)> draw) { _draw = std::move(draw); }

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool FurnitureUnlocked() const;

    platform::Ref<platform::GameObjectTemplate> _puffParticlePrefab;
    platform::Ref<Fennmoor::Nookhaven::Gameplay::FurnitureHolder> _furniture;
    std::vector<platform::Ref<platform::Transform>> _spots;
    std::vector<platform::Ref<platform::Transform>> _availableSpots;
    std::map<const StaffHolder*, platform::Ref<platform::Transform>> _occupiedSpots;
    std::vector<platform::Ref<StaffHolder>> _currentStaff;
    platform::Ref<Wadewell::Place> _place;
    std::function<int(int)> _draw;
};

}  // namespace Wadewell::Gameplay
