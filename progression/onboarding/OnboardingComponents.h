#pragma once
// The onboarding scene's small components: the host character with its two cameras, the holder of the
// first guest to join the reception, and the remover of the welcome object while the main tutorial runs.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Listeners.h"

namespace platform {
class Animator;
}

namespace Wadewell {

class ServiceQueue;
class GuestController;

// The host: flowchart and timeline events set its animation triggers and switch its cameras.
//
// Scene data: {"type": "OnboardingCorvinController", "_animator": path, "_zoomCamera": path,
// "_defaultOnboardingCamera": path}.
class OnboardingCorvinController : public platform::Behaviour {
public:
    void OnTriggerIdle();
    void OnTriggerFrustrated();
    void OnTriggerExploding();
    void TurnOnExplodingZoom();
    void TurnOffExplodingZoom();
    void TurnOffOnboardingCamera();
    void Deserialize(platform::SceneReader& reader) override;

private:
    void SetTrigger(const char* name);

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::GameObject> _zoomCamera;
    platform::Ref<platform::GameObject> _defaultOnboardingCamera;
};

}  // namespace Wadewell

namespace Wadewell::Gameplay {

// Takes the first guest that joins the reception queue while it is enabled, to cheer or stand idle on cue.
//
// Scene data: {"type": "OnboardingVisitorController", "_entryQueue": path}.
class OnboardingVisitorController : public platform::Behaviour {
public:
    void HoldCheer();
    void TransitionToIdle();
    GuestController* Visitor() const { return _visitor.Get(); }
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<ServiceQueue> _entryQueue;
    platform::Ref<GuestController> _visitor;
    platform::Listening _joining;
};

// Hides the welcome object once the main tutorial has registered, when that tutorial still has blocks to
// run; acts once.
//
// Scene data: {"type": "OnboardingWelcomeRemover", "_welcomeObject": path}.
class OnboardingWelcomeRemover : public platform::Behaviour {
public:
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine RemoveWhileTutorialRuns();
    platform::Ref<platform::GameObject> _welcomeObject;
};

}  // namespace Wadewell::Gameplay
