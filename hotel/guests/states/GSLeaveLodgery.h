#pragma once
#include "hotel/guests/states/GuestState.h"

namespace platform {
class GameObject;
}

namespace Wadewell {

// Any kind of guest leaves the inn: it walks to the scene's "ExitDoor", opens the gate on the door's
// parent, walks on to "ExitTerrestrial" (or "ExitAquatic", ignoring obstacles, for an aquatic guest)
// and returns to the pool. Without the door, its gate or the exit the guest is recycled at once.
class GSLeaveLodgery : public GuestState {
public:
    void OnEnter() override;
    void OnExit() override {}

private:
    platform::Ref<platform::GameObject> _exitDoor;
};

}  // namespace Wadewell
