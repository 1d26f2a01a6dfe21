#pragma once
#include "platform/engine/Component.h"

namespace Brackenfold::CentrilizedManager {

// The base of every tool manager (popups, audio, ads, cheats, ...). The locator calls Init on the tools it
// holds when it starts, and the registry calls it on every tool manager of its scene when it is created;
// with both in a scene a manager is reached twice, so an Init does its set-up once and returns at once
// when called again (guard it with BeginInit).
class VuvodToolManager : public platform::Behaviour {
public:
    virtual void Init() = 0;
    // Whether Init has done its set-up.
    bool IsInitialized() const { return _initialized; }

protected:
    // True the first time; false on every later call, when Init should do nothing.
    bool BeginInit() {
        if (_initialized) return false;
        _initialized = true;
        return true;
    }

private:
    bool _initialized = false;
};

}  // namespace Brackenfold::CentrilizedManager
