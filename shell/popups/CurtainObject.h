#pragma once
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "shell/popups/NavigationItem.h"

namespace Brackenfold::CentrilizedManager {

// An animated curtain: plays states of its own animator (or its first child's) on request.
class CurtainObject : public NavigationItem {
public:
    // The curtain's animator: the one set in the template, else the first among its children.
    platform::Animator* CurtainAnimator();
    // Run (at most once) when the curtain's animation reports its end.
    void SetAnimationEndedCallback(std::function<void()> callback) { _animationEndedCallback = std::move(callback); }
    void RunAnimation(const std::string& stateName);
    // Called by the animation when it has ended.
    void AnimationEnded();
    // Plays "Enter", and "Exit" `seconds` later.
    void EnterExitOnTime(float seconds);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine EnterExit(float seconds);

    platform::Ref<platform::Animator> curtainAnimation;
    std::function<void()> _animationEndedCallback;
};

}  // namespace Brackenfold::CentrilizedManager
