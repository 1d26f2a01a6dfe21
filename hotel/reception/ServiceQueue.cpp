/*
 * Runs a reception line on consecutive tickets: a guest's place is its ticket minus the current
 * turn, and that distance picks the spot it stands on. The guest list holds who is in line, while
 * _currentTurn and _nextTurn hold the order, so leaving has to update both. A guest asking for
 * attention is let through, made to wait for a tap, or refused; LeaveQueue then moves the turn on.
 * Changes in places or the manager come back in through listeners, which repeat the current turn
 * to the line or answer the waiting guest.
 */
#include "hotel/reception/ServiceQueue.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/util/AdvancedGizmos.h"
#include "economy/characters/CharacterData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/reception/WelcomeGate.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(ServiceQueue);

GuestController* ServiceQueue::CurrentGuestWaiting() const { return _currentGuestWaiting.Get(); }

// Adds the guest to the list without giving it a ticket, which RequestTurn does, and sets no upper
// limit. The guest is in the list before either event, so listeners read the new count.
void ServiceQueue::AddToUnorderedQueue(IZoneGuest* guest) {
    _unorderedQueue.push_back(platform::InterfaceRef<IZoneGuest>::FromObject(ZoneGuestObject(guest)));
    CountChanged.Invoke();
    VisitorAdded.Invoke(guest);
}

int64_t ServiceQueue::RequestTurn(GuestController*) { return _nextTurn++; }

// With three spots and the current turn at 5, ticket 5 gets spot 0 and ticket 7 spot 2; ticket 9
// is logged and shares spot 2, and ticket 4, already past, is logged and gets spot 0.
platform::Vector3 ServiceQueue::GetPositionByTurn(int64_t turn) const {
    if (_queueSpots.empty()) {
        platform::Log::Error("[ServiceQueue] " + gameObject()->Name() + " has no queue spots; turn " + std::to_string(turn) +
                             " waits at the queue itself.");
        return ConvertSpotToWorld({});
    }
    // The index is a 32-bit number, as the tickets' distance always is while the queue keeps its size.
    const int64_t wide = std::clamp<int64_t>(turn - _currentTurn, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    const int32_t index = static_cast<int32_t>(wide);
    const int32_t last = static_cast<int32_t>(_queueSpots.size()) - 1;
    if (index < 0 || index > last) {
        platform::Log::Error("[ServiceQueue] Turn " + std::to_string(turn) + " is " + std::to_string(wide) +
                             " places from the current turn " + std::to_string(_currentTurn) + " in " + gameObject()->Name() +
                             ", which has " + std::to_string(_queueSpots.size()) + " spots; it waits at the nearest spot.");
    }
    return ConvertSpotToWorld(_queueSpots[static_cast<size_t>(std::clamp(index, 0, last))]);
}

bool ServiceQueue::ManagerAttends() const {
    auto* manager = _manager.Get();
    return manager && manager->UnlockData().IsUnlocked() && manager->UseData().IsInUse();
}

// Go and NoAttention are answered at once and leave the callback unused; only Wait hands it to the
// guest. No answer moves the turn, which waits for LeaveQueue.
ServiceQueue::AttentionResponse ServiceQueue::RequestAttention(GuestController* guest, AttentionReceived attentionReceivedCallback) {
    PlacesManager* places = _places.Get();
    if (!places) {
        platform::Log::Error("[ServiceQueue] " + gameObject()->Name() + " has no places manager; no guest can be let through.");
        return AttentionResponse::NoAttention;
    }
    // Asked before the tap is considered, so no guest is made to request one while there is no
    // place for it.
    if (!places->HasAvailablePlaces()) return AttentionResponse::NoAttention;
    if (ManagerAttends() || !places->RequiresInteraction()) {
        VisitorAttended.Invoke();
        return AttentionResponse::Go;
    }
    if (!guest) {
        platform::Log::Error("[ServiceQueue] No guest asked for attention at " + gameObject()->Name() + ".");
        return AttentionResponse::NoAttention;
    }
    // Stored before the request, so that whatever the request or the event sets off already finds
    // the guest here.
    _currentGuestWaiting = guest;
    guest->RequestInteraction(std::move(attentionReceivedCallback), _serviceIcon.Get());
    AttentionRequested.Invoke(guest);
    return AttentionResponse::Wait;
}

// Matches by object identity; the null test keeps a null guest from matching an entry whose object
// is gone.
std::vector<platform::InterfaceRef<IZoneGuest>>::iterator ServiceQueue::FindQueued(GuestController* guest) {
    platform::Object* leaving = guest;
    return std::find_if(_unorderedQueue.begin(), _unorderedQueue.end(),
                        [leaving](const platform::InterfaceRef<IZoneGuest>& g) { return leaving && g.GetObject() == leaving; });
}

// The caller must know that the guest holds the current ticket, as only membership is checked.
// List, turn and waiting guest are all updated before the events, so listeners see one consistent
// state: with the turn going from 5 to 6, ticket 7 moves from spot 2 to spot 1.
void ServiceQueue::LeaveQueue(GuestController* guest) {
    auto queued = FindQueued(guest);
    if (queued == _unorderedQueue.end()) {
        // Moving the turn on for it would leave a queued guest without its ticket.
        platform::Log::Error("[ServiceQueue] " + (guest ? guest->gameObject()->Name() : std::string("A missing guest")) +
                             " is not in the queue of " + gameObject()->Name() + "; the turn stays at " +
                             std::to_string(_currentTurn) + ".");
        return;
    }
    if (auto* gate = _gate.Get()) gate->Open();
    _currentGuestWaiting = nullptr;
    _unorderedQueue.erase(queued);
    _currentTurn += 1;
    TurnChanged.Invoke(_currentTurn);
    CountChanged.Invoke();
}

// Takes out a guest from anywhere in the line. With tickets 5 to 8 out and the turn at 5, giving
// up 6 lowers _nextTurn from 9 to 8 and announces 6; the holders of 7 and 8 have to step down to 6
// and 7, or the next RequestTurn would hand out 8 twice.
bool ServiceQueue::LeaveLine(GuestController* guest, int64_t ticket) {
    auto queued = FindQueued(guest);
    if (queued == _unorderedQueue.end()) {
        platform::Log::Error("[ServiceQueue] " + (guest ? guest->gameObject()->Name() : std::string("A missing guest")) +
                             " left the line of " + gameObject()->Name() + " without being in it; the line stays as it is.");
        return false;
    }
    // The front ticket passes the turn on instead of closing a gap, and also opens the gate.
    if (ticket == _currentTurn) {
        LeaveQueue(guest);
        return true;
    }
    if (_currentGuestWaiting.Get() == guest) _currentGuestWaiting = nullptr;
    _unorderedQueue.erase(queued);
    if (ticket > _currentTurn && ticket < _nextTurn) {
        _nextTurn -= 1;
        // Sent before TurnChanged, so listeners can renumber before the line is told to find its
        // spots.
        TicketGivenUp.Invoke(ticket);
    } else {
        // Its spot is freed; no ticket of the line is its own.
        platform::Log::Error("[ServiceQueue] " + guest->gameObject()->Name() + " left the line of " + gameObject()->Name() +
                             " with the ticket " + std::to_string(ticket) + ", which is not one of the line's (" +
                             std::to_string(_currentTurn) + " to " + std::to_string(_nextTurn - 1) + ").");
    }
    // The turn has not moved; it is repeated so that guests can look up their spots again.
    TurnChanged.Invoke(_currentTurn);
    CountChanged.Invoke();
    return true;
}

Place* ServiceQueue::RequestAvailablePlace() {
    PlacesManager* places = _places.Get();
    if (!places) {
        platform::Log::Error("[ServiceQueue] " + gameObject()->Name() + " has no places manager to give a place.");
        return nullptr;
    }
    return places->GetRandomAvailablePlace();
}

// Adds the position only, so the object's rotation and scale do not affect the spots.
platform::Vector3 ServiceQueue::ConvertSpotToWorld(platform::Vector3 spot) const { return transform()->position() + spot; }

// ---- listeners ----

void ServiceQueue::FollowPlacesAndManager() {
    // Dropped here: places or a manager set anew replace the ones followed.
    _availabilityHandle.Stop();
    _managerHandle.Stop();
    if (PlacesManager* places = _places.Get()) _availabilityHandle = Listen(places->AvailabilityChanged, [this] { OnAvailabilityChanged(); });
    if (auto* manager = _manager.Get())
        _managerHandle = Listen(manager->UseStateChanged, [this](Fennmoor::Nookhaven::CharacterData&) { OnManagerUseChanged(); });
}

void ServiceQueue::OnAvailabilityChanged() {
    // The line is sent again to the spots it holds, and the guest at the attention spot asks again.
    TurnChanged.Invoke(_currentTurn);
    CountChanged.Invoke();
}

void ServiceQueue::OnManagerUseChanged() {
    auto* manager = _manager.Get();
    if (!manager || !manager->UseData().IsInUse()) return;
    // Putting the manager to work serves the guest in front.
    GuestController* waiting = _currentGuestWaiting.Get();
    // The guest stays stored until it leaves, perhaps after its request was answered, so it is
    // first asked whether it still waits for the tap.
    if (waiting && waiting->IsRequestingInteraction()) waiting->OnBallonClicked();
}

void ServiceQueue::SetGate(WelcomeGate* gate) { _gate = gate; }

void ServiceQueue::SetPlaces(PlacesManager* places) {
    _places = places;
    // Before Awake the setters only store the value; Awake then subscribes to whatever is set by
    // that time.
    if (_awake) FollowPlacesAndManager();
}

void ServiceQueue::SetManager(Fennmoor::Nookhaven::CharacterData* manager) {
    _manager = manager;
    if (_awake) FollowPlacesAndManager();
}

void ServiceQueue::Awake() {
    _awake = true;
    FollowPlacesAndManager();
}

void ServiceQueue::OnDrawGizmos() const {
    const platform::Color green{0, 1, 0, 1};
    for (const platform::Vector3& spot : _queueSpots)
        ZQV_Framework::AdvancedGizmos::Circle(ConvertSpotToWorld(spot), platform::Vector3::forward(), green, 0.3f);
    ZQV_Framework::AdvancedGizmos::Circle(AttentionSpot(), platform::Vector3::forward(), green, 0.3f);
}

void ServiceQueue::Deserialize(platform::SceneReader& reader) {
    reader.ReadEvent("VisitorAdded", VisitorAdded);
    reader.ReadEvent("CountChanged", CountChanged);
    reader.ReadEvent("TurnChanged", TurnChanged);
    reader.ReadEvent("VisitorAttended", VisitorAttended);
    reader.ReadEvent("AttentionRequested", AttentionRequested);
    reader.ReadEvent("TicketGivenUp", TicketGivenUp);
    platform::ReadSprite(reader, "_serviceIcon", _serviceIcon);
    reader.ReadRef("_places", _places);
    reader.Read("_attentionSpot", _attentionSpot);
    reader.ReadRef("_gate", _gate);
    reader.ReadAsset("_manager", _manager);
    // A missing or non-array value keeps the spots there were. Entries without two leading numbers
    // are skipped and later ones move up: [[0,0],[1],[2,0]] gives two spots, both with z at 0.
    if (const nlohmann::json* spots = reader.Raw("_queueSpots"); spots && spots->is_array()) {
        _queueSpots.clear();
        for (const auto& s : *spots)
            if (s.is_array() && s.size() >= 2 && s[0].is_number() && s[1].is_number())
                _queueSpots.push_back({s[0].get<float>(), s[1].get<float>(), s.size() > 2 && s[2].is_number() ? s[2].get<float>() : 0.f});
    }
}

}  // namespace Wadewell
