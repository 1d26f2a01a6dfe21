#pragma once
#include <deque>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace Bogstead {

class GuestController;
class PlacesManager;

// The line of arrived guests of the older simulation. While some place has room, the first guest asks by
// its balloon; the tap sends it to a place with room. Every released spot lets the line ask again.
//
// Scene data: {"type": "SpawnQueue", "CountChanged": listeners, "_queueLimit": 3, "_places": path}.
class SpawnQueue : public platform::Behaviour {
public:
    platform::SceneEvent<> CountChanged;

    int QueueLimit() const { return _queueLimit; }
    size_t Count() const { return _quonksInQueue.size(); }
    GuestController* First() const;
    bool HasAvailableSpace() const { return static_cast<int>(_quonksInQueue.size()) < _queueLimit; }

    void AddToQueue(GuestController* quonk);
    // Sends the first guest to a place with room, drawn uniformly; with none nothing happens.
    void SendGuestToPlace(GuestController* guest);
    // The first guest asks by its balloon while some place has room.
    void AttendNextInQueue();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    int _queueLimit = 3;
    platform::Ref<PlacesManager> _places;
    std::deque<platform::Ref<GuestController>> _quonksInQueue;
};

}  // namespace Bogstead
