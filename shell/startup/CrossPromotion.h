#pragma once
#include "platform/engine/Port.h"
#include "platform/system/Event.h"

namespace platform {
class Transform;
}

namespace Brackenfold::VuvodFramework {

// What the start-up asks of the cross-promotion service of the top layer: its manager's full-screen
// placement, and the event raised when a shown promotion closes. The services' install fills the manager
// lookup.
class CrossPromotion {
public:
    virtual ~CrossPromotion() = default;
    // Shows the full-screen placement under `newParent`; true only when a promotion is being shown.
    virtual bool ShowFullscreen(platform::Transform* newParent) = 0;

    // Raised when a shown promotion is hidden (the service's items raise it).
    static inline platform::Event<> OnClose;

    // The service's current manager; null while there is none or no service is installed.
    static CrossPromotion* Manager() {
        auto* manager = _manager.Use();
        return manager ? (*manager)() : nullptr;
    }
    static void Install(CrossPromotion* (*manager)()) { _manager.Fill(manager); }

private:
    static inline platform::Port<CrossPromotion* (*)()> _manager{"CrossPromotion", "services", "no promotion is shown"};
};

}  // namespace Brackenfold::VuvodFramework
