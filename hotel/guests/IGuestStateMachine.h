#pragma once

namespace Wadewell {

class BaseGuestController;

// What the guest agent asks of the state machine on its object: run it for this agent from its first
// state, and the two moves the hotel's routing asks for. The guest state machine implements it.
class IGuestStateMachine {
public:
    virtual ~IGuestStateMachine() = default;
    virtual void Run(BaseGuestController* agent) = 0;
    // Walk to the target zone and ask to enter it.
    virtual void SetStateArriving() = 0;
    // Walk out through the exit.
    virtual void SetStateLeaveLodgery() = 0;
};

}  // namespace Wadewell
