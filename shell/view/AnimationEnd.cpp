/*
 * Records that an animation is over and switches the listed objects on or off, called either
 * through the method name registered at the bottom or by AnimationEndState, which searches from
 * the animator's object upwards and logs a warning when it finds no component to tell.
 */
#include "shell/view/AnimationEnd.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Animator.h"
#include "platform/system/Log.h"

void AnimationEnd::AnimationHasEnded() {
    animationEnded = true;
    for (const auto& g : turnOnOnEnd)
        if (g) g->SetActive(true);
    // Runs second, so an object in both lists ends up inactive. Unset references are skipped.
    for (const auto& g : turnOffOnEnd)
        if (g) g->SetActive(false);
}

void AnimationEnd::Deserialize(platform::SceneReader& reader) {
    reader.ReadRefs("turnOnOnEnd", turnOnOnEnd);
    reader.ReadRefs("turnOffOnEnd", turnOffOnEnd);
}

void AnimationEndState::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) {
    if (auto* end = animator.GetComponentInParent<AnimationEnd>(true)) end->AnimationHasEnded();
    else platform::Log::Warning("[AnimationEnd] The animator \"" + animator.gameObject()->Name() + "\" has no AnimationEnd to tell.");
}

NH_REGISTER_COMPONENT(AnimationEnd);
NH_REGISTER_STATE_BEHAVIOUR(AnimationEndState);
NH_STATIC_INIT(+[] { platform::ComponentRegistry::RegisterMethod("AnimationEnd", "AnimationHasEnded", &AnimationEnd::AnimationHasEnded); });
