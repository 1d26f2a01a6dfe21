#pragma once
#include "platform/engine/Port.h"

namespace Fennmoor::Nookhaven {

// What the economy asks of the hotel's guests controller: a bought recipe brings a new regular guest.
// The hotel's install fills where its controller is found; until then there is none.
class IGuestsController {
public:
    virtual ~IGuestsController() = default;
    // Unlocks one random locked normal guest that is not premium, or logs that none is left.
    virtual void UnlockRandomNormalGuest() = 0;

    using Finder = IGuestsController* (*)();
    // The guests controller held by the hotel; null while none is installed or the hotel holds none.
    static IGuestsController* Current() {
        auto* current = _current.Use();
        return current ? (*current)() : nullptr;
    }
    static void Install(Finder finder) { _current.Fill(finder); }

private:
    static inline platform::Port<Finder> _current{"IGuestsController", "hotel", "a bought recipe brings no new guest"};
};

}  // namespace Fennmoor::Nookhaven
