/*
 * Watches a list of places, passes on their released spots and lets one be selected at a time. A
 * place selects itself and raises Selected; OnPlaceSelected then deselects the one before,
 * remembers the new one and listens for its Deselected. HasAvailableSpace and GetAvailableSpace
 * ask the places afresh on each call, so no count of free spots is kept here.
 */
#include "hotel/legacy/PlacesManager.h"

#include <algorithm>

#include "hotel/legacy/PlaceController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Random.h"

// Named with its namespace: the live places have a manager of their own.
NH_REGISTER_COMPONENT_AS(Bogstead::PlacesManager, "Bogstead.PlacesManager");

namespace Bogstead {

namespace {
void RegisterPlacesMethods() {
    platform::ComponentRegistry::RegisterMethod("Bogstead.PlacesManager", "OnWaterDoubleTaped", &PlacesManager::OnWaterDoubleTaped);
}
NH_STATIC_INIT(RegisterPlacesMethods);
}  // namespace

PlaceController* PlacesManager::SelectedPlace() const { return _placeSelected.Get(); }

void PlacesManager::Awake() {
    for (auto& place : _places) {
        if (!place) continue;
        Listen(place->Selected, [this](PlaceController* selected) { OnPlaceSelected(selected); });
        Listen(place->SpotReleased, [this](PlaceController* released, GuestController*) { SpotReleased(released); });
    }
}

bool PlacesManager::HasAvailableSpace() const {
    return std::any_of(_places.begin(), _places.end(), [](const auto& place) { return place && place->HasAvailableSpace(); });
}

// Places without room are left out before the draw: with three places and the second full, the
// draw is between the first and the third.
PlaceController* PlacesManager::GetAvailableSpace() const {
    std::vector<PlaceController*> open;
    for (const auto& place : _places)
        if (place && place->HasAvailableSpace()) open.push_back(place.Get());
    if (open.empty()) return nullptr;
    return open[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(open.size())))];
}

void PlacesManager::StopWatchingDeselection() {
    // Dropped here: only the selected place is watched, until it is deselected or another is selected.
    _deselected.Stop();
}

void PlacesManager::OnPlaceSelected(PlaceController* place) {
    if (PlaceController* before = _placeSelected.Get(); before && before != place) {
        StopWatchingDeselection();
        before->Deselect();
    }
    // Needed also when the same place is selected again, since the branch above is then skipped
    // and its earlier watch may still run.
    StopWatchingDeselection();
    _placeSelected = place;
    _deselected = Listen(place->Deselected, [this](PlaceController*) {
        _placeSelected = nullptr;
        StopWatchingDeselection();
    });
}

void PlacesManager::OnWaterDoubleTaped() {
    PlaceController* place = _placeSelected.Get();
    if (!place) return;
    // Dropped before Deselect, because the watcher would otherwise set _placeSelected to null.
    StopWatchingDeselection();
    place->Deselect();
}

void PlacesManager::Deserialize(platform::SceneReader& reader) { reader.ReadRefs("_places", _places); }

}  // namespace Bogstead
