#pragma once
#include "shell/view/TweenUtilities.h"

// Plays a TweenUtilities again and again, each time after a random wait of scaled time.
class RandomJumpTween : public platform::Behaviour {
public:
    float _minDelay = 3;
    float _maxDelay = 20;
    platform::Ref<TweenUtilities> _jumpTweener;

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine JumpRoutine();
};
