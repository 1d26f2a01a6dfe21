#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "hotel/navigation/Navigator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Wadewell {

class BaseGuestController;
class GuestController;
class GuestFSM;
class ZoneManager;

// One step of a guest's visit, a component on the guest's object. The machine initializes a state with
// itself, records it as current and then runs its entry work; when the machine moves on it drops the
// listeners the state attached while current and then runs its exit work.
class GuestState : public platform::Behaviour {
public:
    virtual void Initialize(GuestFSM* context);
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    GuestFSM* Context() const { return _context.Get(); }
    // Set by the machine as it enters the state: which entry this is, over the machine's whole life.
    void SetEntry(uint64_t entry) { _entry = entry; }
    // Run by the machine as the state exits, before its exit work: drops what ListenWhileCurrent attached.
    void StopListeningWhileCurrent();

protected:
    // The machine's agent, whatever kind of guest it is.
    BaseGuestController* BaseController() const;
    // The agent as a normal guest, or null.
    GuestController* Controller() const;
    // The normal guest's current zone, or null.
    ZoneManager* CurrentZone() const;
    // Whether this state is still the machine's current one, in the entry it was entered with.
    bool IsCurrent(uint64_t entry) const;
    // The entry being run now.
    uint64_t Entry() const { return _entry; }
    // A walk's callback that runs `then` only while this state is still current in this entry: a walk
    // left behind by an earlier state or an earlier life of the pooled guest does nothing.
    Navigator::Callback WhileCurrent(std::function<void()> then);
    // The normal guest, or null after logging that this state only serves normal guests.
    GuestController* RequireGuest(const char* state) const;
    // Listens until the state exits (or the guest is destroyed): the queue, the activity.
    template <typename Source, typename Handler>
    platform::Listening ListenWhileCurrent(Source&& source, Handler&& handler) {
        platform::Listening listening = Listen(std::forward<Source>(source), std::forward<Handler>(handler));
        _whileCurrent.push_back(listening);
        return listening;
    }

    platform::Ref<GuestFSM> _context;

private:
    uint64_t _entry = 0;
    std::vector<platform::Listening> _whileCurrent;
};

}  // namespace Wadewell
