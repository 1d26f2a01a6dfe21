#pragma once
#include <cstddef>
#include <vector>

#include "hotel/zones/IZoneGuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace Wadewell {

// A zone's reception queue. Its least form: the queue spots and the guests admitted and not yet let
// through; a guest that joins is announced to the zone. Tickets, turns and attention join it with the
// reception itself.
//
// Scene data: {"type": "ServiceQueue", "_queueSpots": [[x, y], ...]} (offsets from the queue's position).
class ServiceQueue : public platform::Behaviour {
public:
    // The guest that joined.
    platform::SceneEvent<IZoneGuest*> VisitorAdded;
    platform::SceneEvent<> CountChanged;

    size_t QueueLimit() const { return _queueSpots.size(); }
    size_t CurrentCount() const { return _unorderedQueue.size(); }
    bool HasAvailableSpace() const { return CurrentCount() < QueueLimit(); }

    // Appends the guest, raises CountChanged, then VisitorAdded with it.
    void AddToUnorderedQueue(IZoneGuest* guest);

    void SetQueueSpots(std::vector<platform::Vector2> spots) { _queueSpots = std::move(spots); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::InterfaceRef<IZoneGuest>> _unorderedQueue;
    std::vector<platform::Vector2> _queueSpots;
};

}  // namespace Wadewell
