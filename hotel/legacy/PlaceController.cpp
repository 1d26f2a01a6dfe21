/*
 * Keeps one place's spots in two lists, free and used, and moves a spot between them as guests
 * come and go. Awake fills the free list from _allSpots, AssignGuest moves a drawn spot to the
 * used list beside its guest, and RemoveGuest moves it back and raises SpotReleased, which
 * PlacesManager passes on to SpawnQueue. Selection runs apart from this: a double tap flips it,
 * switches the zoom camera and raises Selected or Deselected.
 */
#include "hotel/legacy/PlaceController.h"

#include <algorithm>

#include "hotel/legacy/GuestController.h"
#include "hotel/legacy/PlaceActivity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Bogstead::PlaceController, "PlaceController");

namespace Bogstead {

namespace {
void RegisterPlaceMethods() {
    platform::ComponentRegistry::RegisterMethod("PlaceController", "OnDoubleTapReceived", &PlaceController::OnDoubleTapReceived);
}
NH_STATIC_INIT(RegisterPlaceMethods);
}  // namespace

void PlaceController::Awake() {
    if (_zoomCamera) _zoomCamera->SetActive(false);
    // Until this copy is made no spot is free, so HasAvailableSpace is false and AssignGuest
    // fails.
    _availableSpots = _allSpots;
    if (PlaceActivity* main = _mainActivity.Get()) main->SetPlace(this);
    for (auto& activity : _activities)
        if (activity) activity->SetPlace(this);
}

// One guest fills a place with the default limit of 1, even with two spots listed; a limit of 0
// admits nobody.
bool PlaceController::HasAvailableSpace() const {
    // A spot must be left too: content with a limit above the spots would otherwise draw from none.
    return _isUnlocked && static_cast<int>(_usedSpots.size()) < _guestsLimit && !_availableSpots.empty();
}

std::vector<PlaceActivity*> PlaceController::FreeActivities() const {
    std::vector<PlaceActivity*> free;
    for (const auto& activity : _activities)
        if (activity && activity->IsAvailable()) free.push_back(activity.Get());
    return free;
}

bool PlaceController::HasAvailableActivities() const { return !FreeActivities().empty(); }

PlaceActivity* PlaceController::GetPlaceActivity() const {
    std::vector<PlaceActivity*> free = FreeActivities();
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
}

// Neither the lock nor the limit is tested here; SpawnQueue gets its place from GetAvailableSpace,
// which has tested both.
bool PlaceController::AssignGuest(GuestController* guest) {
    if (!guest) return false;
    if (_availableSpots.empty()) {
        platform::Log::Error("[PlaceController] " + Name() + " has no free spot for " + guest->Name() + ".", Name());
        return false;
    }
    const size_t index = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(_availableSpots.size())));
    _usedSpots.emplace_back(guest, _availableSpots[index]);
    _availableSpots.erase(_availableSpots.begin() + static_cast<std::ptrdiff_t>(index));
    // Called after the spot is recorded, so GetAssignedSpot already finds it while the guest is
    // being sent.
    guest->GoToPlace(this);
    return true;
}

platform::Transform* PlaceController::GetAssignedSpot(GuestController* guest) const {
    for (const auto& [held, spot] : _usedSpots)
        if (held.Get() == guest) return spot.Get();
    return nullptr;
}

void PlaceController::RemoveGuest(GuestController* guest) {
    auto used = std::find_if(_usedSpots.begin(), _usedSpots.end(), [guest](const auto& entry) { return entry.first.Get() == guest; });
    if (used == _usedSpots.end()) return;
    _availableSpots.push_back(used->second);
    _usedSpots.erase(used);
    // Raised last, when the spot is free again: a listener that asks HasAvailableSpace, as
    // SpawnQueue does through PlacesManager, then counts it.
    SpotReleased(this, guest);
}

void PlaceController::OnDoubleTapReceived() {
    if (_isSelected) Deselect();
    else SelectPlace();
}

void PlaceController::SelectPlace() {
    _isSelected = true;
    if (_zoomCamera) _zoomCamera->SetActive(true);
    Selected(this);
}

void PlaceController::Deselect() {
    _isSelected = false;
    if (_zoomCamera) _zoomCamera->SetActive(false);
    Deselected(this);
}

// _availableSpots is not read but copied from _allSpots in Awake, so this must run first.
void PlaceController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_zoomCamera", _zoomCamera);
    reader.Read("_isUnlocked", _isUnlocked);
    reader.Read("_guestsLimit", _guestsLimit);
    reader.ReadRef("VisualsContainer", VisualsContainer);
    reader.ReadRef("_mainActivity", _mainActivity);
    reader.ReadRefs("_activities", _activities);
    reader.ReadRef("_entry", _entry);
    reader.ReadRefs("_allSpots", _allSpots);
}

}  // namespace Bogstead
