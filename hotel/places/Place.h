#pragma once
#include <vector>

#include "hotel/guests/IGuestPlace.h"
#include "hotel/places/GuestSpots.h"
#include "hotel/places/IPlaceGuest.h"
#include "hotel/places/IPlaceStaffStation.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
namespace Gameplay {
class FurnitureSource;
}
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

class PlaceActivity;

// One unit of a zone's venue (a tent, a table, a fishing spot, a campfire, a boat): spots where guests
// settle, a main activity performed on arrival and secondary ones, a capacity that follows its
// furniture's level, and an unlock state that follows the furniture's. Capacity above the authored
// spots is capped at the spot count (logged once), so a guest is never promised a spot that is not
// there.
//
// Scene data: {"type": "Place", "_isUnlocked": bool, "_canBeReachedWalking": true, "_minDistanceToJump": 0,
// "StaffController": path, "_spots": [paths], "_useFurnitureAsCapacitySource": true,
// "_furnitureSource": path, "_maxCapacity": 1, "_mainActivity": path, "_activities": [paths],
// "_placeEntry": path}.
class Place : public platform::Behaviour, public IGuestPlace {
public:
    // Guests, capacity or unlock state changed.
    platform::Event<Place*> CountChanged;
    platform::Event<bool> StateChanged;
    // The main or a secondary activity started or finished for a guest.
    platform::Event<PlaceActivity*> ActivityStatusChanged;
    platform::Event<> Locked;
    platform::Event<Place*> Unlocked;

    // Reads and writes the flag without events.
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool value) { _isUnlocked = value; }
    bool CanBeReachedWalking() const { return _canBeReachedWalking; }
    float MinDistanceToJump() const { return _minDistanceToJump; }
    IPlaceStaffStation* StaffController() const { return _staffController.Get(); }
    PlaceActivity* MainActivity() const { return _mainActivity.Get(); }
    bool HasMainActivity() const { return static_cast<bool>(_mainActivity); }
    // The registered guests in the order they registered.
    std::vector<IPlaceGuest*> CurrentGuest() const { return _guests.Guests(); }
    bool HasGuests() const { return _guests.Count() > 0; }

    // The furniture's level + 1 when it is the capacity source, else the authored capacity.
    int MaxCapacity() const;
    // Capacity (at most the spot count) minus the registered guests; the lock does not count.
    int AvailableCapacity() const;
    bool HasAvailableCapacity() const { return _isUnlocked && AvailableCapacity() > 0; }

    // Stores the state, then StateChanged, Unlocked or Locked, and CountChanged.
    void SetUnlocked(bool isUnlocked);
    // The spot given to the guest, which now holds this place; null when locked, full or already here.
    platform::Transform* RegisterGuest(IPlaceGuest* guest);
    // Frees the guest's spot and clears its place; nothing for a guest without a spot here.
    void ReleaseGuest(IPlaceGuest* guest);
    // The guest agent lets the place go (a scared guest).
    void ReleaseGuest(GuestController* guest) override;

    // A guest that is not scared performs the main activity, or a secondary one is in use.
    bool IsInUse() const;
    // Among the guests of the main, then each secondary activity, the nearest one that is not scared;
    // the first met on a tie.
    IPlaceGuest* GetGuestInActivity(platform::Vector2 nearToPosition) const;
    // A uniform pick among the secondary activities that are available now; null when none is.
    PlaceActivity* GetRandomSecondaryActivity() const;
    std::vector<PlaceActivity*> GetActivitiesWithInteraction() const;

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<PlaceActivity*> Activities() const;
    // Initializes an activity and raises ActivityStatusChanged on its starts and finishes.
    void Forward(PlaceActivity* activity);

    bool _isUnlocked = false;
    bool _canBeReachedWalking = true;
    float _minDistanceToJump = 0;
    platform::InterfaceRef<IPlaceStaffStation> _staffController;
    std::vector<platform::Ref<platform::Transform>> _spots;
    bool _useFurnitureAsCapacitySource = true;
    platform::Ref<Fennmoor::Nookhaven::Gameplay::FurnitureSource> _furnitureSource;
    int _maxCapacity = 1;
    platform::Ref<PlaceActivity> _mainActivity;
    std::vector<platform::Ref<PlaceActivity>> _activities;
    platform::Ref<platform::Transform> _placeEntry;
    GuestSpots _guests;

    platform::Ref<Fennmoor::Nookhaven::FurnitureData> _furniture;  // listened to from start
    mutable bool _reportedSpotShortage = false;
};

}  // namespace Wadewell
