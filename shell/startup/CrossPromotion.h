#pragma once
#include "platform/system/Event.h"

namespace platform {
class Transform;
}

namespace Brackenfold::VuvodFramework {

// What the start-up asks of the cross-promotion service of the top layer: its manager's full-screen
// placement, and the event raised when a shown promotion closes. The service installs its manager lookup
// at start-up.
class CrossPromotion {
public:
    virtual ~CrossPromotion() = default;
    // Shows the full-screen placement under `newParent`; true only when a promotion is being shown.
    virtual bool ShowFullscreen(platform::Transform* newParent) = 0;

    // Raised when a shown promotion is hidden (the service's items raise it).
    static inline platform::Event<> OnClose;

    // The service's current manager; null while there is none or no service is installed.
    static CrossPromotion* Manager() { return _manager ? _manager() : nullptr; }
    static void Install(CrossPromotion* (*manager)()) { _manager = manager; }

private:
    static inline CrossPromotion* (*_manager)() = nullptr;
};

}  // namespace Brackenfold::VuvodFramework
