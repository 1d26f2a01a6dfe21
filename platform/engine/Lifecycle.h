#pragma once
#include <exception>
#include <functional>

namespace platform {

class Behaviour;

// The one place that runs a behaviour's lifecycle callbacks. Every callback goes through Call: an
// exception is logged with the behaviour's name and the frame goes on.
struct Lifecycle {
    static void Call(Behaviour* b, const char* what, const std::function<void()>& fn);
    // The same, called in place (the every-frame callbacks).
    template <typename F>
    static void CallNow(Behaviour* b, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Failed(b, what, e.what());
        } catch (...) {
            Failed(b, what, nullptr);
        }
    }
    // Logs a callback's failure with the behaviour's name (`error` null: nothing more is known).
    static void Failed(Behaviour* b, const char* what, const char* error);
    // Awake once, then OnEnable when the behaviour is enabled and its object active (and not enabled yet).
    static void Activate(Behaviour* b);
    // OnDisable when OnEnable ran and OnDisable has not; then the listeners held while enabled go.
    static void Deactivate(Behaviour* b);
    // OnDisable (when enabled) and OnDestroy (when awake), then its listeners go and its routines stop.
    static void Destroy(Behaviour* b);
};

}  // namespace platform
