#pragma once

namespace Fennmoor::Nookhaven {

// What the economy asks of the hotel's guests controller: a bought recipe brings a new regular guest.
// The hotel installs where its controller is found; until then there is none.
class IGuestsController {
public:
    virtual ~IGuestsController() = default;
    // Unlocks one random locked normal guest that is not premium, or logs that none is left.
    virtual void UnlockRandomNormalGuest() = 0;

    using Finder = IGuestsController* (*)();
    // The guests controller held by the hotel; null while none is installed or the hotel holds none.
    static IGuestsController* Current() { return _current ? _current() : nullptr; }
    static void Install(Finder finder) { _current = finder; }

private:
    static inline Finder _current = nullptr;
};

}  // namespace Fennmoor::Nookhaven
