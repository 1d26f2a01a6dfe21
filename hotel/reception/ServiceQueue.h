#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "hotel/zones/IZoneGuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {
class CharacterData;
}
namespace platform {
class Sprite;
}

namespace Wadewell {

class GuestController;
class Place;
class PlacesManager;
class WelcomeGate;

// A zone's reception. Guests that reach the zone join it, take numbered tickets, stand on the queue
// spots in ticket order, and one at a time step to the attention spot, where the reception lets them
// through to a free place at once (Go), makes them wait for one (NoAttention), or shows a request
// balloon over their head that the player or the reception's manager answers (Wait).
//
// The guests in the queue hold the tickets CurrentTurn() to the next ticket - 1, one each, in arrival
// order; the holder of the current turn stands at the attention spot, the others on spot (ticket -
// CurrentTurn()), so the first queue spot is never used. A zone admits a guest only while the queue
// HasAvailableSpace().
//
// Scene data: {"type": "ServiceQueue", "_queueSpots": [[x, y(, z)], ...], "_attentionSpot": [x, y(, z)]
// (offsets from the queue's position), "_serviceIcon": sprite, "_places": path (the places manager),
// "_gate": path (a WelcomeGate), "_manager": character path, and the events "VisitorAdded",
// "CountChanged", "TurnChanged", "VisitorAttended", "AttentionRequested"}.
class ServiceQueue : public platform::Behaviour {
public:
    enum class AttentionResponse { NoAttention = 0, Wait = 1, Go = 2 };
    using AttentionReceived = std::function<void(GuestController*)>;

    // The guest that joined.
    platform::SceneEvent<IZoneGuest*> VisitorAdded;
    // Raised whenever the number of queued guests or the availability of places may have changed.
    platform::SceneEvent<> CountChanged;
    // The current turn.
    platform::SceneEvent<int64_t> TurnChanged;
    // A guest was let through without a balloon.
    platform::SceneEvent<> VisitorAttended;
    // The guest whose balloon was just shown.
    platform::SceneEvent<GuestController*> AttentionRequested;
    // A guest behind the front gave up this ticket: every later ticket moves up by one.
    platform::SceneEvent<int64_t> TicketGivenUp;

    PlacesManager* Places() const { return _places.Get(); }
    const std::vector<platform::InterfaceRef<IZoneGuest>>& UnorderedQueue() const { return _unorderedQueue; }
    int64_t CurrentTurn() const { return _currentTurn; }
    // The guest whose balloon is showing at the attention spot, or null.
    GuestController* CurrentGuestWaiting() const;
    Fennmoor::Nookhaven::CharacterData* Manager() const { return _manager.Get(); }

    size_t QueueLimit() const { return _queueSpots.size(); }
    size_t CurrentCount() const { return _unorderedQueue.size(); }
    bool HasAvailableSpace() const { return CurrentCount() < QueueLimit(); }
    platform::Vector3 AttentionSpot() const { return ConvertSpotToWorld(_attentionSpot); }

    // Appends the guest, raises CountChanged, then VisitorAdded with it (the zone admits it there).
    void AddToUnorderedQueue(IZoneGuest* guest);
    // The next ticket.
    int64_t RequestTurn(GuestController* guest);
    // Where the holder of that ticket waits: queue spot (turn - CurrentTurn()) in the world. A turn
    // outside the spots is logged and clamped to them; without spots, the queue's own position.
    platform::Vector3 GetPositionByTurn(int64_t turn) const;
    // At the attention spot: NoAttention while no place is free; Go (VisitorAttended) when the manager is
    // unlocked and in use or the places need no tap; otherwise the guest shows its balloon with
    // `attentionReceivedCallback` as its action (AttentionRequested) and waits.
    AttentionResponse RequestAttention(GuestController* guest, AttentionReceived attentionReceivedCallback);
    // The guest is let through: the gate opens, the turn moves on by one, then TurnChanged and
    // CountChanged. A guest that is not in the queue is ignored (logged).
    void LeaveQueue(GuestController* guest);
    // The guest leaves the line before it is served (scared away), from wherever it stands. At the front
    // (`ticket` is the current turn) it leaves as LeaveQueue lets a guest through. Further back it gives
    // its ticket up: TicketGivenUp(ticket) moves every later ticket up by one, so the next ticket is one
    // lower, then TurnChanged (the line walks to its spots) and CountChanged. A guest that is not in the
    // line is refused (logged); false then.
    bool LeaveLine(GuestController* guest, int64_t ticket);
    // A free place of the zone, or null.
    Place* RequestAvailablePlace();
    platform::Vector3 ConvertSpotToWorld(platform::Vector3 spot) const;

    void SetQueueSpots(std::vector<platform::Vector3> spots) { _queueSpots = std::move(spots); }
    void SetAttentionSpotOffset(platform::Vector3 offset) { _attentionSpot = offset; }
    void SetServiceIcon(platform::Sprite* icon) { _serviceIcon = icon; }
    void SetGate(WelcomeGate* gate);
    // Both re-wire the queue's listeners.
    void SetPlaces(PlacesManager* places);
    void SetManager(Fennmoor::Nookhaven::CharacterData* manager);

    // The queue spots and the attention spot, as green markers of radius 0.3.
    void OnDrawGizmos() const;

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    bool ManagerAttends() const;
    // The guest's entry in the line, or the end.
    std::vector<platform::InterfaceRef<IZoneGuest>>::iterator FindQueued(GuestController* guest);
    void FollowPlacesAndManager();
    void OnAvailabilityChanged();
    void OnManagerUseChanged();

    platform::Ref<platform::Sprite> _serviceIcon;
    platform::Ref<PlacesManager> _places;
    std::vector<platform::InterfaceRef<IZoneGuest>> _unorderedQueue;
    platform::Vector3 _attentionSpot;
    platform::Ref<WelcomeGate> _gate;
    platform::Ref<Fennmoor::Nookhaven::CharacterData> _manager;
    std::vector<platform::Vector3> _queueSpots;
    int64_t _nextTurn = 0;
    int64_t _currentTurn = 0;
    platform::Ref<GuestController> _currentGuestWaiting;

    bool _awake = false;
    platform::Listening _availabilityHandle;
    platform::Listening _managerHandle;
};

}  // namespace Wadewell
