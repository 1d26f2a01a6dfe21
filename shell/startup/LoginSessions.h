#pragma once
#include "platform/engine/Port.h"

namespace Brackenfold::VuvodFramework {

// The player's login counter, which the progression keeps ("UserCurrentSession", counted as the start-up
// begins), so that the start-up's own count ("MySessions", advanced as it ends) never falls behind it: a
// start-up killed between the two would otherwise leave them apart for good. The progression's install
// fills it; while it is empty the start-up counts alone.
class LoginSessions {
public:
    // The login counter; 0 while nothing fills the port.
    static int Current() { return _current.Filled() ? _current.Filler()() : 0; }
    static void Install(int (*current)()) { _current.Fill(current); }

private:
    static inline platform::Port<int (*)()> _current{"LoginSessions", "progression", "the start-up counts its sessions alone"};
};

}  // namespace Brackenfold::VuvodFramework
