/*
 * Links a state to its machine and agent, passing null on where a link is missing, and ties
 * delayed work to one entry through a check at call time and a sweep of listeners at exit.
 */
#include "hotel/guests/states/GuestState.h"

#include <string>

#include "hotel/guests/GuestController.h"
#include "hotel/guests/states/GuestFSM.h"
#include "platform/system/Log.h"

namespace Wadewell {

void GuestState::Initialize(GuestFSM* context) { _context = context; }

BaseGuestController* GuestState::BaseController() const { return _context ? _context->Controller() : nullptr; }

GuestController* GuestState::Controller() const { return dynamic_cast<GuestController*>(BaseController()); }

ZoneManager* GuestState::CurrentZone() const {
    GuestController* guest = Controller();
    return guest ? guest->CurrentZone() : nullptr;
}

bool GuestState::IsCurrent(uint64_t entry) const { return _context && _context->CurrentState() == this && _entry == entry; }

Navigator::Callback GuestState::WhileCurrent(std::function<void()> then) {
    // The entry number is copied now and compared later: if the walk began in entry 4 and the same
    // state object is current again in entry 9, 4 no longer matches and `then` is skipped.
    return [self = platform::Ref<GuestState>(this), entry = _entry, then = std::move(then)](Navigator*) {
        if (self && self->IsCurrent(entry)) then();
    };
}

void GuestState::StopListeningWhileCurrent() {
    for (platform::Listening& listening : _whileCurrent) listening.Stop();
    _whileCurrent.clear();
}

GuestController* GuestState::RequireGuest(const char* state) const {
    GuestController* guest = Controller();
    if (!guest) platform::Log::Error(std::string("[") + state + "] " + Name() + " has no normal guest to move; the state does nothing.", Name());
    return guest;
}

}  // namespace Wadewell
