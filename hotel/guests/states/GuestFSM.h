#pragma once
#include <cstdint>
#include <vector>

#include "hotel/guests/IGuestStateMachine.h"
#include "hotel/guests/states/GuestState.h"
#include "hotel/places/PlaceGuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/system/Log.h"

namespace Wadewell {

// The guest's visit as a machine of state components on the guest's object. The list of states comes
// from the template (in scene data, "_states": [paths]; without it, the state components on the
// machine's own object in their order); a state asked for and missing is added to the object. The
// first state is the one a spawned guest enters.
//
// A transition runs the exit work of the current state, records the new one as current, initializes
// it and runs its entry work, so a transition asked for during entry work leaves the state being
// entered, and every exit matches the state left.
//
// Scene data: {"type": "GuestFSM", "_states": [paths]}.
class GuestFSM : public platform::Behaviour, public IGuestStateMachine, public IZoneCompletion {
public:
    BaseGuestController* Controller() const { return _controller.Get(); }
    GuestState* CurrentState() const { return _currentState.Get(); }
    std::vector<GuestState*> States() const;

    // Keeps the agent and enters the first state. The exit work of a state recorded in an earlier life
    // is not run: that life ended in its last state. Without states it logs, except for a special
    // visitor, whose behaviour moves it.
    void Run(BaseGuestController* controller) override;

    // The first listed state of kind T (or derived), added to the object when missing.
    template <typename T>
    void SetState() {
        GuestState* state = Find<T>();
        if (!state) {
            if (T* added = gameObject()->AddComponent<T>()) {
                _states.emplace_back(added);
                state = added;
            }
        }
        if (!state) {
            platform::Log::Error("State not found", Name());
            return;
        }
        Enter(state, true);
    }

    void SetStateArriving() override;
    void SetStateLeaveLodgery() override;
    // A rider taken off at the exit.
    void SetStateCompleteZone() override;

    void Deserialize(platform::SceneReader& reader) override;

private:
    template <typename T>
    GuestState* Find() {
        CollectStates();
        for (const auto& s : _states)
            if (s && dynamic_cast<T*>(s.Get())) return s.Get();
        return nullptr;
    }
    // Without listed states, the ones on the object.
    void CollectStates();
    void Enter(GuestState* state, bool exitCurrent);

    std::vector<platform::Ref<GuestState>> _states;
    platform::Ref<BaseGuestController> _controller;
    platform::Ref<GuestState> _currentState;
    uint64_t _entries = 0;
};

}  // namespace Wadewell
