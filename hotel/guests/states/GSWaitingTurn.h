#pragma once
#include <cstdint>

#include "hotel/guests/states/GuestState.h"
#include "platform/system/Event.h"

namespace Wadewell {

class ServiceQueue;

// Takes a ticket at the current zone's queue, waits in line as the turn moves up, and at the attention
// spot asks to be let through: at once, after a place frees, or when its balloon is answered. Then it
// cheers, leaves the line and goes to select a place. Left before that (a scared guest), it leaves the
// line from where it stands, so the guests behind it move up.
class GSWaitingTurn : public GuestState {
public:
    int64_t VisitorTurn() const { return _visitorTurn; }
    // Whether the state listens to its queue's turn and count changes.
    bool IsListeningToTurn() const { return _turnHandle.Active(); }
    bool IsListeningToCount() const { return _countHandle.Active(); }

    void OnEnter() override;
    void OnExit() override;

private:
    void OnTurnChanged(int64_t turn);
    void WalkToAttentionSpot();
    void OnAttentionSpotReached();
    void OnCountChanged();
    void OnAttentionReceived();

    int64_t _visitorTurn = 0;
    bool _inLine = false;  // holds its ticket
    platform::Ref<ServiceQueue> _queue;
    platform::Listening _turnHandle, _countHandle;
};

}  // namespace Wadewell
