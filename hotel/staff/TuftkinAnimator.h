#pragma once
#include <functional>
#include <memory>

#include "hotel/carried/INavigatorAgent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "platform/tween/Tween.h"

class SequenceRunner;

namespace platform {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace Fennmoor::Nookhaven {

// Animates a figure: eight pose sequences, a walking wobble, a jump with stretch and landing squash,
// facing left or right, and an upset marker. Facing is the component's own x scale; the wobble, jump and
// squash move the inner visual transform.
//
// Scene data: {"type": "TuftkinAnimator", "_hiState", "_happyState", "_sleepingState", "_runningState",
// "_scaredState", "_fishingState", "_holdFoodState", "_eatingLoopState": sequence runner paths,
// "_visualContainer": path, "_upsetIndicator": path, "_spriteRenderer": path, "_bounceCurve": curve,
// "_jumpPower": 0.5, "_jumpDuration": 0.35, "_bounceDuration": 0.2, "_bounceOffset": 0.1,
// "_walkRotationDuration": 0.2, "_walkBounceDuration": 0.1, "_squashMultiplier": [1.2, 0.8],
// "_stretchMultiplier": [0.8, 1.2], "_walkScaleMultiplier": [x, y]}.
class TuftkinAnimator : public platform::Behaviour {
public:
    platform::Event<> JumpFinished;

    platform::Transform* VisualContainer() const { return _visualContainer.Get(); }
    platform::GameObject* UpsetIndicator() const { return _upsetIndicator.Get(); }
    platform::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    bool IsJumping() const { return _isJumping; }
    // 1 when the own x scale is zero or more, else -1.
    int CurrentDirection() const;

    void TransitionToHi();
    void TransitionToHappy();
    void TransitionToSleep();
    void TransitionToRunning();
    void TransitionToHoldFood();
    void TransitionToEating();
    void StopEatingLoop();
    void TransitionToFishing();
    // Starts the scared pose either way; the marker follows `isUpset`.
    void SetUpset(bool isUpset);

    void AnimateWalk();
    void StopWalk();
    // Ignored while a jump is under way. Given parameters get the jump's tween and a call on every update of it.
    void JumpVisualToPivot(std::shared_ptr<INavigatorAgent::JumpParameters> jumpParameters = {});
    void SquashAnimation(std::function<void()> finishedCallback);
    void SetDirection(int direction);
    void SetInitialMainScale(platform::Vector3 scale) { _initialMainScale = scale; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    static void Run(const platform::Ref<SequenceRunner>& runner);
    static void Stop(const platform::Ref<SequenceRunner>& runner);
    void Squash(platform::Vector2 from, std::function<void()> finishedCallback);
    void KillVisualTweens();

    platform::Ref<SequenceRunner> _hiState, _happyState, _sleepingState, _runningState, _scaredState, _fishingState,
        _holdFoodState, _eatingLoopState;
    platform::Ref<platform::Transform> _visualContainer;
    platform::Ref<platform::GameObject> _upsetIndicator;
    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
    platform::AnimationCurve _bounceCurve;
    float _jumpPower = 0.5f;
    float _jumpDuration = 0.35f;
    float _bounceDuration = 0.2f;
    float _bounceOffset = 0.1f;
    float _walkRotationDuration = 0.2f;
    float _walkBounceDuration = 0.1f;
    platform::Vector2 _squashMultiplier{1.2f, 0.8f};
    platform::Vector2 _stretchMultiplier{0.8f, 1.2f};
    platform::Vector3 _initialMainScale{};
    platform::Vector3 _initialVisualScale{};
    platform::Tween _walkRotationTween, _walkSquashTween, _stretchTween;
    // The parameters of the jump under way, kept until it lands.
    std::shared_ptr<INavigatorAgent::JumpParameters> _jumpParameters;
    platform::Vector2 _walkScaleMultiplier{1, 1};
    bool _isJumping = false;
};

}  // namespace Fennmoor::Nookhaven
