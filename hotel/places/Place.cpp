/*
 * Ties a place's guests, spots and activities to its furniture. Start frees the spots, wires up
 * the activities, then takes over the furniture's unlock state and follows its changes. From then
 * on guests come and go through RegisterGuest and ReleaseGuest, which keep the spot and the
 * guest's own link to the place in step.
 */
#include "hotel/places/Place.h"

#include <algorithm>

#include "economy/furniture/FurnitureData.h"
#include "hotel/places/FurnitureSource.h"
#include "hotel/places/PlaceActivity.h"
#include "hotel/places/PlaceGuest.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(Place);

int Place::MaxCapacity() const {
    if (!_useFurnitureAsCapacitySource) return _maxCapacity;
    Fennmoor::Nookhaven::FurnitureData* furniture = _furnitureSource ? _furnitureSource->FurnitureData() : nullptr;
    // Levels count from 0, so level 0 admits one guest and level 2 three. Without furniture the
    // authored capacity is used.
    return furniture ? furniture->CurrentLevel() + 1 : _maxCapacity;
}

int Place::AvailableCapacity() const {
    int capacity = MaxCapacity();
    const int spots = static_cast<int>(_spots.size());
    if (capacity > spots) {
        if (!_reportedSpotShortage)
            platform::Log::Warning("[Place] " + Name() + " has a capacity of " + std::to_string(capacity) + " but only " +
                                   std::to_string(spots) + " spots; it takes no more guests than spots.");
        _reportedSpotShortage = true;
        capacity = spots;
    }
    // Falls below zero when the capacity drops under the number of guests already here, so callers
    // test for more than zero.
    return capacity - _guests.Count();
}

void Place::SetUnlocked(bool isUnlocked) {
    // Written before the events, so listeners that ask the place see the new state. The events go
    // out even when the state is the same as before.
    _isUnlocked = isUnlocked;
    StateChanged.Raise(isUnlocked);
    if (isUnlocked) Unlocked.Raise(this);
    else Locked.Raise();
    CountChanged.Raise(this);
}

platform::Transform* Place::RegisterGuest(IPlaceGuest* guest) {
    // Take knows spots but not capacity: with four spots and a capacity of 2, the third guest has
    // to be refused here.
    if (!guest || !_isUnlocked || AvailableCapacity() <= 0 || _guests.Holds(guest)) return nullptr;
    platform::Transform* spot = _guests.Take(guest);
    if (!spot) return nullptr;
    // Set before CountChanged, so listeners find the guest and the place already linked.
    guest->SetCurrentPlace(this);
    CountChanged.Raise(this);
    return spot;
}

void Place::ReleaseGuest(IPlaceGuest* guest) {
    // A guest without a spot here may belong to another place, so its link must stay untouched.
    if (!_guests.Release(guest)) return;
    guest->SetCurrentPlace(nullptr);
    CountChanged.Raise(this);
}

void Place::ReleaseGuest(GuestController* guest) {
    // The cast picks the overload that does the releasing.
    if (PlaceGuest* side = PlaceGuest::Find(guest)) ReleaseGuest(static_cast<IPlaceGuest*>(side));
}

std::vector<PlaceActivity*> Place::Activities() const {
    std::vector<PlaceActivity*> list;
    // The main activity goes first, which decides ties in GetGuestInActivity.
    if (_mainActivity) list.push_back(_mainActivity.Get());
    for (const auto& a : _activities)
        if (a) list.push_back(a.Get());
    return list;
}

bool Place::IsInUse() const {
    const auto activities = Activities();
    return std::any_of(activities.begin(), activities.end(), [](PlaceActivity* a) { return a->IsInUse(); });
}

IPlaceGuest* Place::GetGuestInActivity(platform::Vector2 nearToPosition) const {
    std::vector<IPlaceGuest*> guests;
    for (PlaceActivity* activity : Activities())
        for (IPlaceGuest* guest : activity->CurrentGuests()) guests.push_back(guest);
    return NearestNotScared(guests, nearToPosition);
}

PlaceActivity* Place::GetRandomSecondaryActivity() const {
    std::vector<PlaceActivity*> available;
    for (const auto& a : _activities)
        if (a && a->IsAvailable()) available.push_back(a.Get());
    if (available.empty()) return nullptr;
    return available[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(available.size())))];
}

std::vector<PlaceActivity*> Place::GetActivitiesWithInteraction() const {
    std::vector<PlaceActivity*> list;
    for (PlaceActivity* a : Activities())
        if (a->RequiresInteraction()) list.push_back(a);
    return list;
}

void Place::Forward(PlaceActivity* activity) {
    activity->Initialize(this);
    Listen(activity->ActivityStarted, [this](PlaceActivity* a, IPlaceGuest*) { ActivityStatusChanged.Raise(a); });
    Listen(activity->ActivityFinished, [this](PlaceActivity* a, IPlaceGuest*) { ActivityStatusChanged.Raise(a); });
}

void Place::Start() {
    // Must precede SetUnlocked, whose listeners could not get a spot for a guest while the free
    // list is empty.
    _guests.Reset(_spots);
    for (PlaceActivity* activity : Activities()) Forward(activity);
    _furniture = _furnitureSource ? _furnitureSource->FurnitureData() : nullptr;
    if (_furniture) {
        // Replaces the authored flag. Without furniture that flag stands and no event is raised at
        // start.
        SetUnlocked(_furniture->UnlockData().IsUnlocked());
        Listen(_furniture->UnlockData().UnlockStateChanged,
               [this](Fennmoor::Nookhaven::Data::UnlockData& data) { SetUnlocked(data.IsUnlocked()); });
        // A new level can change MaxCapacity without a guest moving, so count listeners are told
        // here.
        Listen(_furniture->LevelChanged, [this](Fennmoor::Nookhaven::FurnitureData&) { CountChanged.Raise(this); });
    }
    if (IPlaceStaffStation* station = _staffController.Get()) station->Initialize(this);
}

void Place::Deserialize(platform::SceneReader& reader) {
    reader.Read("_isUnlocked", _isUnlocked);
    reader.Read("_canBeReachedWalking", _canBeReachedWalking);
    reader.Read("_minDistanceToJump", _minDistanceToJump);
    reader.ReadInterface("StaffController", _staffController);
    reader.ReadRefs("_spots", _spots);
    reader.Read("_useFurnitureAsCapacitySource", _useFurnitureAsCapacitySource);
    reader.ReadRef("_furnitureSource", _furnitureSource);
    reader.Read("_maxCapacity", _maxCapacity);
    reader.ReadRef("_mainActivity", _mainActivity);
    reader.ReadRefs("_activities", _activities);
    reader.ReadRef("_placeEntry", _placeEntry);
}

}  // namespace Wadewell
