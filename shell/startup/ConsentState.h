#pragma once
namespace Brackenfold::VuvodFramework {

// What the start-up asks of the player's consent: whether the player counts as a minor, whom nothing may
// track and who gets no advertising consent form. The consent service of the top layer installs its answer
// at start-up; until it does, every player counts as a minor.
class ConsentState {
public:
    static bool IsMinor() { return _isMinor ? _isMinor() : true; }
    static void Install(bool (*isMinor)()) { _isMinor = isMinor; }

private:
    static inline bool (*_isMinor)() = nullptr;
};

}  // namespace Brackenfold::VuvodFramework
