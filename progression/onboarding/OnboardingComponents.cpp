/*
 * Connects scene objects to the onboarding through three small components. The host's methods are
 * registered by name, so that events in scene data can call them, and they end in an animator
 * trigger or in switching a camera object. The visitor holder starts listening to the reception
 * queue when it is enabled, keeps the guest that joins and passes later cues on to it. The welcome
 * remover waits in a coroutine for the "Main" tutorial to register and then decides once whether
 * to hide its object. References the scene left unset turn the matching action into a no-op.
 */
#include "progression/onboarding/OnboardingComponents.h"

#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/render2d/Sprite.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Animator.h"
#include "progression/tutorial/NHTutorialControllerBase.h"

NH_REGISTER_COMPONENT_AS(Wadewell::OnboardingCorvinController, "OnboardingCorvinController");
NH_REGISTER_COMPONENT_AS(Wadewell::Gameplay::OnboardingVisitorController, "OnboardingVisitorController");
NH_REGISTER_COMPONENT_AS(Wadewell::Gameplay::OnboardingWelcomeRemover, "OnboardingWelcomeRemover");

namespace {
// The strings are the names by which the methods are looked up. Renaming a C++ method leaves them
// as they are, while changing a string breaks the scene data that uses it.
void RegisterOnboardingMethods() {
    using platform::ComponentRegistry;
    using Wadewell::OnboardingCorvinController;
    using Wadewell::Gameplay::OnboardingVisitorController;
    ComponentRegistry::RegisterMethod("OnboardingCorvinController", "OnTriggerIdle", &OnboardingCorvinController::OnTriggerIdle);
    ComponentRegistry::RegisterMethod("OnboardingCorvinController", "OnTriggerFrustrated", &OnboardingCorvinController::OnTriggerFrustrated);
    ComponentRegistry::RegisterMethod("OnboardingCorvinController", "OnTriggerExploding", &OnboardingCorvinController::OnTriggerExploding);
    ComponentRegistry::RegisterMethod("OnboardingCorvinController", "TurnOnExplodingZoom", &OnboardingCorvinController::TurnOnExplodingZoom);
    ComponentRegistry::RegisterMethod("OnboardingCorvinController", "TurnOffExplodingZoom", &OnboardingCorvinController::TurnOffExplodingZoom);
    ComponentRegistry::RegisterMethod("OnboardingCorvinController", "TurnOffOnboardingCamera",
                                      &OnboardingCorvinController::TurnOffOnboardingCamera);
    ComponentRegistry::RegisterMethod("OnboardingVisitorController", "HoldCheer", &OnboardingVisitorController::HoldCheer);
    ComponentRegistry::RegisterMethod("OnboardingVisitorController", "TransitionToIdle", &OnboardingVisitorController::TransitionToIdle);
}
NH_STATIC_INIT(RegisterOnboardingMethods);
}  // namespace

namespace Wadewell {

// The name must match a trigger of the animator exactly.
void OnboardingCorvinController::SetTrigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}
void OnboardingCorvinController::OnTriggerIdle() { SetTrigger("Idle"); }
void OnboardingCorvinController::OnTriggerFrustrated() { SetTrigger("Frustrated"); }
void OnboardingCorvinController::OnTriggerExploding() { SetTrigger("Exploding"); }
void OnboardingCorvinController::TurnOnExplodingZoom() {
    if (_zoomCamera) _zoomCamera->SetActive(true);
}
void OnboardingCorvinController::TurnOffExplodingZoom() {
    if (_zoomCamera) _zoomCamera->SetActive(false);
}
void OnboardingCorvinController::TurnOffOnboardingCamera() {
    if (_defaultOnboardingCamera) _defaultOnboardingCamera->SetActive(false);
}

void OnboardingCorvinController::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_animator", _animator);
    r.ReadRef("_zoomCamera", _zoomCamera);
    r.ReadRef("_defaultOnboardingCamera", _defaultOnboardingCamera);
}

}  // namespace Wadewell

namespace Wadewell::Gameplay {

// Runs at every enabling, so a holder that is disabled and enabled again listens anew, and the
// next guest to join replaces the one it held.
void OnboardingVisitorController::OnEnable() {
    if (!_entryQueue) return;
    _joining = ListenWhileEnabled(_entryQueue->VisitorAdded, [this](IZoneGuest* guest) {
        auto* agent = dynamic_cast<GuestController*>(guest);
        // A guest of another kind is passed over and the listening goes on, so the holder can
        // still take a later one.
        if (!agent) return;
        _visitor = agent;
        // Stopping after the first match keeps later guests from replacing the held one.
        _joining.Stop();
    });
}

// A cue that comes before a guest has joined, or after it is gone, is dropped and not kept for
// later.
void OnboardingVisitorController::HoldCheer() {
    if (_visitor) _visitor->HoldCheer();
}

void OnboardingVisitorController::TransitionToIdle() {
    if (_visitor) _visitor->SetIdle();
}

void OnboardingVisitorController::Deserialize(platform::SceneReader& r) { r.ReadRef("_entryQueue", _entryQueue); }

void OnboardingWelcomeRemover::Start() { StartCoroutine(RemoveWhileTutorialRuns()); }

// Polls once a frame, because whether the tutorial is finished is asked only after it has
// registered. If "Main" does not register, the loop goes on and the welcome object stays as it is.
platform::Routine OnboardingWelcomeRemover::RemoveWhileTutorialRuns() {
    using Fennmoor::Nookhaven::Tutorial::NHTutorialControllerBase;
    while (!NHTutorialControllerBase::IsTutorialRegistered("Main")) co_await platform::NextFrame{};
    if (!NHTutorialControllerBase::IsTutorialFinished("Main") && _welcomeObject) _welcomeObject->SetActive(false);
}

void OnboardingWelcomeRemover::Deserialize(platform::SceneReader& r) { r.ReadRef("_welcomeObject", _welcomeObject); }

}  // namespace Wadewell::Gameplay
