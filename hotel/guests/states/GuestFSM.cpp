/*
 * Keeps one state component current for a guest and hands control from it to the next. Run enters
 * the first live state, later requests go through SetState, and both paths end in Enter.
 */
#include "hotel/guests/states/GuestFSM.h"

#include "hotel/guests/BaseGuestController.h"
#include "hotel/guests/GuestController.h"
#include "hotel/guests/states/GSArriving.h"
#include "hotel/guests/states/GSCompleteZone.h"
#include "hotel/guests/states/GSLeaveLodgery.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GuestFSM, "GuestFSM");

namespace Wadewell {

std::vector<GuestState*> GuestFSM::States() const {
    std::vector<GuestState*> states;
    for (const auto& s : _states)
        if (s) states.push_back(s.Get());
    return states;
}

void GuestFSM::CollectStates() {
    bool any = false;
    // One live reference keeps the list as it is, gaps included: [null, A] stays and Run enters A,
    // while [null, null] is rebuilt from the object.
    for (const auto& s : _states) any = any || static_cast<bool>(s);
    if (any) return;
    _states.clear();
    for (GuestState* s : GetComponents<GuestState>()) _states.emplace_back(s);
}

void GuestFSM::Run(BaseGuestController* controller) {
    _controller = controller;
    CollectStates();
    for (const auto& s : _states) {
        if (!s) continue;
        Enter(s.Get(), false);
        return;
    }
    // A special visitor's machine may have nothing to run: its behaviour moves it.
    if (controller && !dynamic_cast<GuestController*>(controller)) return;
    platform::Log::Error("[GuestFSM] " + Name() + " has no states; the guest stands still.", Name());
}

void GuestFSM::Enter(GuestState* state, bool exitCurrent) {
    if (exitCurrent && _currentState) {
        _currentState->StopListeningWhileCurrent();
        _currentState->OnExit();
    }
    _currentState = state;
    // Counts on across Run calls, so re-entering the same state still gives it a new number.
    state->SetEntry(++_entries);
    state->Initialize(this);
    // Must stay last: entry work may call SetState, and the nested Enter's state has to remain
    // current.
    state->OnEnter();
}

void GuestFSM::SetStateArriving() { SetState<GSArriving>(); }
void GuestFSM::SetStateLeaveLodgery() { SetState<GSLeaveLodgery>(); }
void GuestFSM::SetStateCompleteZone() { SetState<GSCompleteZone>(); }

// Only the list is read here; Run sets the controller.
void GuestFSM::Deserialize(platform::SceneReader& r) { r.ReadRefs("_states", _states); }

}  // namespace Wadewell
