/*
 * Sends a guest out in two walks, first to the door, then to the exit. OnEnter looks up everything
 * both walks need before the first starts; the first arrival opens the gate and starts the second
 * walk, and the second arrival recycles the guest. WhileCurrent ties both arrivals to this stay in
 * the state.
 */
#include "hotel/guests/states/GSLeaveLodgery.h"

#include <string>

#include "hotel/guests/BaseGuestController.h"
#include "hotel/reception/WelcomeGate.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GSLeaveLodgery, "GSLeaveLodgery");

namespace Wadewell {

void GSLeaveLodgery::OnEnter() {
    BaseGuestController* guest = BaseController();
    if (!guest) {
        platform::Log::Error("[GSLeaveLodgery] " + Name() + " has no guest to send out.", Name());
        return;
    }
    _exitDoor = platform::GameObject::Find("ExitDoor");
    platform::Transform* doorParent = _exitDoor ? _exitDoor->transform()->parent() : nullptr;
    WelcomeGate* gate = doorParent ? doorParent->GetComponent<WelcomeGate>() : nullptr;
    const std::string exitName = guest->IsAquatic ? "ExitAquatic" : "ExitTerrestrial";
    platform::GameObject* exit = platform::GameObject::Find(exitName);
    if (!_exitDoor || !gate || !exit) {
        // Tested in order, so the log names the first thing missing: without the door the gate is
        // null too, but only the door is named.
        platform::Log::Error("[GSLeaveLodgery] The scene has no " +
                                 std::string(!_exitDoor ? "\"ExitDoor\"" : !gate ? "welcome gate on the exit door's parent" : "\"" + exitName + "\"") +
                                 "; " + guest->Name() + " goes back to the pool where it stands.",
                             Name());
        guest->RecycleInstance();
        return;
    }
    // The walk takes time and the scene can change under it, so the callback holds handles and
    // tests them. A vanished gate is skipped; a vanished exit recycles the guest at the door.
    platform::Ref<platform::GameObject> exitRef(exit);
    platform::Ref<WelcomeGate> gateRef(gate);
    guest->GoToPoint(_exitDoor->transform()->position(), WhileCurrent([this, exitRef, gateRef] {
                         BaseGuestController* g = BaseController();
                         if (!g) return;
                         if (gateRef) gateRef->Open();
                         if (!exitRef) {
                             g->RecycleInstance();
                             return;
                         }
                         g->GoToPoint(exitRef->transform()->position(), WhileCurrent([this] {
                                          if (BaseGuestController* last = BaseController()) last->RecycleInstance();
                                      }),
                                      g->IsAquatic);
                     }));
}

}  // namespace Wadewell
