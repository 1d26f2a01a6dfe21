#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/StateMachineBehaviour.h"

// Marks the end of an animation that code waits for (the splash waits on the logo's). The animation
// calls AnimationHasEnded when it ends: scene data binds it, or an animator state carries
// AnimationEndState.
class AnimationEnd : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> turnOnOnEnd;
    std::vector<platform::Ref<platform::GameObject>> turnOffOnEnd;
    // Set once the animation has ended.
    bool animationEnded = false;

    // Sets the flag, turns on every object of turnOnOnEnd, then turns off every object of turnOffOnEnd.
    void AnimationHasEnded();

    void Deserialize(platform::SceneReader& reader) override;
};

// An animator state behaviour: entering its state ends the animation of the AnimationEnd on the animator's
// object (or the nearest one above it).
class AnimationEndState : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
};
