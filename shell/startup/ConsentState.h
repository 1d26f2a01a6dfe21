#pragma once
#include "platform/engine/Port.h"

namespace Brackenfold::VuvodFramework {

// What the start-up asks of the player's consent: whether the player counts as a minor, whom nothing may
// track and who gets no advertising consent form. The services' install fills it (the analytics' CCPA
// answer); until it does, every player counts as a minor.
class ConsentState {
public:
    static bool IsMinor() {
        auto* isMinor = _isMinor.Use();
        return isMinor ? (*isMinor)() : true;
    }
    static void Install(bool (*isMinor)()) { _isMinor.Fill(isMinor); }

private:
    static inline platform::Port<bool (*)()> _isMinor{"ConsentState", "services", "every player counts as a minor"};
};

}  // namespace Brackenfold::VuvodFramework
