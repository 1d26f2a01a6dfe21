#pragma once
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace platform {
class Transform;
}

namespace Bogstead {

class GuestController;
class PlaceActivity;

// A place of the older simulation: spots for up to _guestsLimit guests, the main activity a guest takes at
// its spot and the activities it may take second. A double tap selects it (its zoom camera comes on) or
// deselects it.
//
// Scene data: {"type": "PlaceController", "_zoomCamera": path, "_isUnlocked": true, "_guestsLimit": 1,
// "VisualsContainer": path, "_mainActivity": path, "_activities": [paths], "_entry": path, "_allSpots":
// [paths]}; the place's double tap binds to "OnDoubleTapReceived".
class PlaceController : public platform::Behaviour {
public:
    platform::Event<PlaceController*> Selected;
    platform::Event<PlaceController*> Deselected;
    platform::Event<PlaceController*, GuestController*> SpotReleased;

    // Guests are parented under it from the entry on.
    platform::Ref<platform::Transform> VisualsContainer;

    // Unlocked, below the guests limit and with a spot left.
    bool HasAvailableSpace() const;
    bool HasAvailableActivities() const;
    PlaceActivity* MainActivity() const { return _mainActivity.Get(); }
    platform::Transform* Entry() const { return _entry.Get(); }
    bool IsSelected() const { return _isSelected; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }
    size_t UsedSpots() const { return _usedSpots.size(); }

    // A free spot, drawn uniformly, for the guest, which is sent to the place. False (logged) with no spot.
    bool AssignGuest(GuestController* guest);
    // The guest's spot, or none.
    platform::Transform* GetAssignedSpot(GuestController* guest) const;
    // Frees the guest's spot and raises SpotReleased; nothing for a guest without one.
    void RemoveGuest(GuestController* guest);
    // A listed activity without a guest, drawn uniformly, or none.
    PlaceActivity* GetPlaceActivity() const;

    void OnDoubleTapReceived();
    void SelectPlace();
    void Deselect();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<PlaceActivity*> FreeActivities() const;

    platform::Ref<platform::GameObject> _zoomCamera;
    bool _isUnlocked = true;
    int _guestsLimit = 1;
    platform::Ref<PlaceActivity> _mainActivity;
    std::vector<platform::Ref<PlaceActivity>> _activities;
    platform::Ref<platform::Transform> _entry;
    std::vector<std::pair<platform::Ref<GuestController>, platform::Ref<platform::Transform>>> _usedSpots;
    std::vector<platform::Ref<platform::Transform>> _allSpots;
    std::vector<platform::Ref<platform::Transform>> _availableSpots;
    bool _isSelected = false;
};

}  // namespace Bogstead
