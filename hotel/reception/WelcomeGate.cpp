/*
 * Shows a passing guest an open gate for a moment, using one restartable coroutine that opens,
 * waits and closes.
 */
#include "hotel/reception/WelcomeGate.h"

#include "hotel/guests/GateController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(WelcomeGate);

void WelcomeGate::Open() {
    // Drops the wait of an earlier pass, which would otherwise close the gate too soon: reopened
    // 0.6 s into a 1 s wait, after only 0.4 s.
    StopAllCoroutines();
    _currentCorroutine = StartCoroutine(OpenRoutine());
}

platform::Routine WelcomeGate::OpenRoutine() {
    OpenGate();
    co_await platform::WaitForSeconds{_openDuration};
    CloseGate();
}

void WelcomeGate::OpenGate() {
    if (auto* gate = gameObject()->GetComponentInChildren<GateController>()) gate->OpenGate();
}

void WelcomeGate::CloseGate() {
    if (auto* gate = gameObject()->GetComponentInChildren<GateController>()) gate->CloseGate();
}

void WelcomeGate::Deserialize(platform::SceneReader& reader) { reader.Read("_openDuration", _openDuration); }

}  // namespace Wadewell
