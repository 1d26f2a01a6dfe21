/*
 * Holds a guest in line until it is served. OnEnter takes a ticket; while the ticket is not
 * current, each turn change moves the guest along the line, and at its turn it walks to the
 * attention spot. There it asks for attention, asking again on count changes while there is none,
 * and OnAttentionReceived sends it on to GSSelectingPlace. _inLine marks a ticket still held,
 * which OnExit must give up.
 */
#include "hotel/guests/states/GSWaitingTurn.h"

#include "hotel/guests/GuestController.h"
#include "hotel/guests/states/GSSelectingPlace.h"
#include "hotel/guests/states/GuestFSM.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GSWaitingTurn, "GSWaitingTurn");

namespace Wadewell {

void GSWaitingTurn::OnEnter() {
    // Set before the early returns, so OnExit does not give up a ticket that was not taken.
    _inLine = false;
    GuestController* guest = RequireGuest("GSWaitingTurn");
    if (!guest) return;
    ZoneManager* zone = CurrentZone();
    _queue = zone ? zone->ServiceQueue() : nullptr;
    if (!_queue) {
        platform::Log::Error("[GSWaitingTurn] " + guest->Name() + " is in no zone with a queue; it moves on.", Name());
        Fennmoor::Nookhaven::HotelController::Instance()->GuestCompletedZone(guest);
        return;
    }
    _visitorTurn = _queue->RequestTurn(guest);
    _inLine = true;
    // A guest ahead that gives its ticket up moves this one up.
    ListenWhileCurrent(_queue->TicketGivenUp, [this](int64_t ticket) {
        // Keeps the number matched to the shortened line: with ticket 7, giving up 5 makes it 6,
        // and giving up 9 changes nothing.
        if (ticket < _visitorTurn) --_visitorTurn;
    });
    if (_visitorTurn == _queue->CurrentTurn()) {
        WalkToAttentionSpot();
        return;
    }
    _turnHandle = ListenWhileCurrent(_queue->TurnChanged, [this](int64_t turn) { OnTurnChanged(turn); });
    guest->GoToPoint(_queue->GetPositionByTurn(_visitorTurn), nullptr);
}

void GSWaitingTurn::OnTurnChanged(int64_t turn) {
    GuestController* guest = Controller();
    if (!guest || !_queue) return;
    if (turn != _visitorTurn) {
        guest->GoToPoint(_queue->GetPositionByTurn(_visitorTurn), nullptr);
        return;
    }
    _turnHandle.Stop();  // dropped here: at its turn the line no longer moves it
    WalkToAttentionSpot();
}

void GSWaitingTurn::WalkToAttentionSpot() {
    if (GuestController* guest = Controller())
        guest->GoToPoint(_queue->AttentionSpot(), WhileCurrent([this] { OnAttentionSpotReached(); }));
}

void GSWaitingTurn::OnAttentionSpotReached() {
    GuestController* guest = Controller();
    if (!guest || !_queue) return;
    // The answer can come after the guest left this state or even entered it anew. The handle
    // covers a destroyed state, and the entry number makes an answer to an earlier stay count for
    // nothing.
    const uint64_t entry = Entry();
    auto received = [self = platform::Ref<GSWaitingTurn>(this), entry](GuestController*) {
        if (self && self->IsCurrent(entry)) self->OnAttentionReceived();
    };
    switch (_queue->RequestAttention(guest, received)) {
        case ServiceQueue::AttentionResponse::Go: OnAttentionReceived(); break;
        case ServiceQueue::AttentionResponse::NoAttention:
            if (!_countHandle.Active()) _countHandle = ListenWhileCurrent(_queue->CountChanged, [this] { OnCountChanged(); });
            break;
        // Nothing to do here: the callback given above moves the guest on.
        case ServiceQueue::AttentionResponse::Wait: break;
    }
}

void GSWaitingTurn::OnCountChanged() {
    GuestController* guest = Controller();
    if (!guest || !_queue || _queue->CurrentTurn() != _visitorTurn) return;
    const uint64_t entry = Entry();
    auto received = [self = platform::Ref<GSWaitingTurn>(this), entry](GuestController*) {
        if (self && self->IsCurrent(entry)) self->OnAttentionReceived();
    };
    switch (_queue->RequestAttention(guest, received)) {
        // Dropped at an answer: it asks again only while there is no attention.
        case ServiceQueue::AttentionResponse::Go:
            _countHandle.Stop();
            OnAttentionReceived();
            break;
        case ServiceQueue::AttentionResponse::Wait: _countHandle.Stop(); break;
        case ServiceQueue::AttentionResponse::NoAttention: break;
    }
}

void GSWaitingTurn::OnAttentionReceived() {
    GuestController* guest = Controller();
    if (!guest || !_queue) return;
    guest->Cheer();
    // This and LeaveQueue come before SetState: with _inLine false OnExit does not call LeaveLine
    // as well, and _queue, which OnExit clears, is still set.
    _inLine = false;
    _queue->LeaveQueue(guest);
    _context->SetState<GSSelectingPlace>();
}

void GSWaitingTurn::OnExit() {
    // Left while still in line (scared away): it gives its place in line up, balloon and all.
    GuestController* guest = Controller();
    if (_inLine && _queue && guest) {
        if (guest->IsRequestingInteraction()) guest->HideInteraction();
        // _visitorTurn has followed the tickets given up ahead, so this is the up-to-date number,
        // not the one first handed out.
        _queue->LeaveLine(guest, _visitorTurn);
    }
    _inLine = false;
    _queue = nullptr;
}

}  // namespace Wadewell
