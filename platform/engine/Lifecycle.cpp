/*
 * Moves a behaviour through waking, enabling, disabling and destruction, steered by two flags on
 * it, _awakeCalled and _enabledCalled. Activate and Deactivate may be called repeatedly, because
 * both check these flags before running a callback, and Destroy goes through Deactivate before its
 * own teardown.
 */
#include "platform/engine/Lifecycle.h"

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"

namespace platform {

void Lifecycle::Call(Behaviour* b, const char* what, const std::function<void()>& fn) { CallNow(b, what, fn); }

void Lifecycle::Failed(Behaviour* b, const char* what, const char* error) {
    if (error)
        Log::Error(std::string("[Engine] ") + what + " of \"" + b->Name() + "\" failed: " + error, b->Name());
    else
        Log::Error(std::string("[Engine] ") + what + " of \"" + b->Name() + "\" failed.", b->Name());
}

void Lifecycle::Activate(Behaviour* b) {
    Ref<Behaviour> alive(b);
    if (!b->_awakeCalled) {
        // Set before the callback, so a nested Activate from inside Awake does not run Awake
        // again. An Awake that throws is logged and not retried.
        b->_awakeCalled = true;
        Call(b, "Awake", [b] { b->Awake(); });
    }
    // Awake may have destroyed, disabled or deactivated it.
    if (alive && b->_enabled && !b->_enabledCalled && b->gameObject()->activeInHierarchy()) {
        b->_enabledCalled = true;
        Engine::Get().Enabled(b);
        Call(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void Lifecycle::Deactivate(Behaviour* b) {
    if (!b->_enabledCalled) return;
    b->_enabledCalled = false;
    Engine::Get().Disabled(b);
    Call(b, "OnDisable", [b] { b->OnDisable(); });
    // Dropped after OnDisable, which therefore still runs with these listeners held.
    b->_listenersWhileEnabled.DropAll();
}

void Lifecycle::Destroy(Behaviour* b) {
    Deactivate(b);
    if (b->_awakeCalled) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
    // Also the listeners of a behaviour that never woke (set up by another object beforehand).
    b->_listenersWhileEnabled.DropAll();
    b->_listeners.DropAll();
    Engine::Get().Routines().StopAll(b);
}

}  // namespace platform
