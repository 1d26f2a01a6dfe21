/*
 * Plays named states on a curtain's animator and passes the end of an animation on to a callback.
 * RunAnimation gets the animator through CurtainAnimator, so it does not depend on Start having
 * run; Start only makes that lookup early. EnterExitOnTime starts a coroutine that plays two
 * states with a wait between them.
 */
#include "shell/popups/CurtainObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Animator.h"

namespace Brackenfold::CentrilizedManager {

platform::Animator* CurtainObject::CurtainAnimator() {
    if (!curtainAnimation) curtainAnimation = GetComponentInChildren<platform::Animator>(true);
    return curtainAnimation.Get();
}

void CurtainObject::Start() { CurtainAnimator(); }

void CurtainObject::RunAnimation(const std::string& stateName) {
    if (platform::Animator* animator = CurtainAnimator()) animator->Play(stateName);
}

void CurtainObject::AnimationEnded() { RunOnce(_animationEndedCallback); }

void CurtainObject::EnterExitOnTime(float seconds) { StartCoroutine(EnterExit(seconds)); }

platform::Routine CurtainObject::EnterExit(float seconds) {
    RunAnimation("Enter");
    // The wait counts from the start of Enter, not its end: with 2 seconds and a 3-second Enter,
    // Exit is played before Enter is done.
    co_await platform::WaitForSeconds{seconds};
    RunAnimation("Exit");
}

void CurtainObject::Deserialize(platform::SceneReader& reader) { reader.ReadRef("curtainAnimation", curtainAnimation); }

NH_REGISTER_COMPONENT_AS(CurtainObject, "CurtainObject");
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod<CurtainObject>("CurtainObject", "AnimationEnded", &CurtainObject::AnimationEnded);
    platform::ComponentRegistry::RegisterMethod<CurtainObject>("CurtainObject", "EnterExitOnTime", &CurtainObject::EnterExitOnTime);
    platform::ComponentRegistry::RegisterMethod<CurtainObject>("CurtainObject", "RunAnimation", &CurtainObject::RunAnimation);
});

}  // namespace Brackenfold::CentrilizedManager
