#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Wadewell {

// A gate that opens for a moment when a guest passes: the reception's as a guest leaves the line, the
// exit door's as a guest leaves the inn. The gate's look is the first GateController on it or below.
//
// Scene data: {"type": "WelcomeGate", "_openDuration": 1}.
class WelcomeGate : public platform::Behaviour {
public:
    // Opens the gate and closes it _openDuration seconds of game time later; opening it again while it
    // is open starts the wait over.
    void Open();
    void OpenGate();
    void CloseGate();

    float OpenDuration() const { return _openDuration; }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine OpenRoutine();

    float _openDuration = 1;
    platform::Coroutine _currentCorroutine;
};

}  // namespace Wadewell
