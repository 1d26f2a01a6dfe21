#pragma once
#include "platform/engine/Component.h"

namespace Brackenfold::VuvodFramework {

// Loads the save when the game scene is created rather than at the first read of a variable, then removes
// its own object.
class SaveManagerInitializator : public platform::Behaviour {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace Brackenfold::VuvodFramework
