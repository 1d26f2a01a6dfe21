/*
 * Holds guests in arrival order and lets the first one ask for a place. AddToQueue and released
 * spots call AttendNextInQueue; the guest's answer calls SendGuestToPlace, which removes it from
 * the line, assigns it and lets the next one ask.
 */
#include "hotel/legacy/SpawnQueue.h"

#include "hotel/legacy/GuestController.h"
#include "hotel/legacy/PlaceController.h"
#include "hotel/legacy/PlacesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

NH_REGISTER_COMPONENT_AS(Bogstead::SpawnQueue, "SpawnQueue");

namespace Bogstead {

void SpawnQueue::Awake() {
    if (_places) Listen(_places->SpotReleased, [this](PlaceController*) { AttendNextInQueue(); });
}

GuestController* SpawnQueue::First() const { return _quonksInQueue.empty() ? nullptr : _quonksInQueue.front().Get(); }

void SpawnQueue::AddToQueue(GuestController* quonk) {
    if (!quonk) return;
    _quonksInQueue.emplace_back(quonk);
    AttendNextInQueue();
}

void SpawnQueue::AttendNextInQueue() {
    if (!_places || !_places->HasAvailableSpace()) return;
    GuestController* first = First();
    // A guest already asking is left alone, so repeated calls do not stack requests.
    if (!first || first->IsRequestingInteraction()) return;
    first->RequestInteraction([this](GuestController* guest) { SendGuestToPlace(guest); }, nullptr);
}

void SpawnQueue::SendGuestToPlace(GuestController*) {
    PlaceController* place = _places ? _places->GetAvailableSpace() : nullptr;
    // With no room, the first guest asks again at the next released spot.
    if (!place || _quonksInQueue.empty()) return;
    platform::Ref<GuestController> first = _quonksInQueue.front();
    _quonksInQueue.pop_front();
    if (first) place->AssignGuest(first.Get());
    // Comes after AssignGuest, which has used up a spot: if that was the last one, the next guest
    // does not ask yet.
    AttendNextInQueue();
    CountChanged.Invoke();
}

void SpawnQueue::Deserialize(platform::SceneReader& reader) {
    reader.ReadEvent("CountChanged", CountChanged);
    reader.Read("_queueLimit", _queueLimit);
    reader.ReadRef("_places", _places);
}

}  // namespace Bogstead
