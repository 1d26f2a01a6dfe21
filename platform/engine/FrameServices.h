#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Points in the frame where services plug in. The frame runs, in this order: Input, scene loads,
// SceneLoads, then per fixed step FixedUpdate, FixedStep, AfterFixedStep; BeforeUpdate, Start, Update,
// routines after Update, AfterUpdate, LateUpdate, AfterLateUpdate, end-of-frame routines, EndOfFrame,
// deferred destroys, the main-thread dispatcher.
enum class FramePhase {
    Input,          // first: injected input becomes this frame's state
    SceneLoads,     // after pending scene loads advanced and activated
    FixedStep,      // after FixedUpdate, once per fixed step (physics)
    AfterFixedStep, // triggers and contacts of that step
    BeforeUpdate,
    AfterUpdate,    // after Update and the routines that resume after it
    AfterLateUpdate,
    EndOfFrame,     // after end-of-frame routines, before deferred destroys
};

const char* FramePhaseName(FramePhase phase);

// A platform or game service that plugs into the frame: it runs at its phase, in its order within the
// phase (low first), and is reset when a new world starts.
struct FrameService {
    std::string name;
    FramePhase phase = FramePhase::AfterUpdate;
    int order = 0;
    std::function<void()> run;
    std::function<void()> reset;  // optional: clears the service's state for a new world
};

// The installed frame services. Modules install theirs from explicit Install functions, called in layer
// order by the app and by each test binary's main, so the frame's order is written, not link-dependent.
class FrameServices {
public:
    // Installs a service; installing a name again replaces it.
    static void Install(FrameService service);
    // Every installed service by phase, then order, then name.
    static std::vector<FrameService> InOrder();
    // "Phase order name" for each, in frame order (for tests and the diagnostics).
    static std::vector<std::string> Describe();
};

}  // namespace platform
