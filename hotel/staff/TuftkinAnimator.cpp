/*
 * Plays a figure's poses through sequence runners and its walk, jump and squash through tweens.
 * The tweens work on the visual container and start from the scale that Start records, so they
 * leave the facing on the outer transform alone. A jump runs in stages: a hop with a stretch, a
 * timed wait, then Squash, whose completion clears _isJumping and raises JumpFinished. Disabling
 * or destroying the component stops the walk, kills the container's tweens and drops the jump
 * parameters.
 */
#include "hotel/staff/TuftkinAnimator.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/view/SequenceRunner.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(TuftkinAnimator);

using platform::Ease;
using platform::LoopType;
using platform::Tweens;
using platform::Vector2;
using platform::Vector3;

namespace {
// A jump's timed steps, run on the animator while it lives.
platform::Routine AfterSeconds(float seconds, std::function<void()> then) {
    // The callable is taken by value, so the coroutine's own frame keeps it across the wait.
    co_await platform::WaitForSeconds{seconds};
    then();
}
}  // namespace

void TuftkinAnimator::Run(const platform::Ref<SequenceRunner>& runner) {
    if (runner) runner->RunSequence();
}

void TuftkinAnimator::Stop(const platform::Ref<SequenceRunner>& runner) {
    if (runner) runner->StopSequence();
}

void TuftkinAnimator::Start() {
    // These rest scales are the base for later scaling: SetDirection multiplies the first, while
    // walk, jump and squash multiply the second. A value given earlier through SetInitialMainScale
    // is overwritten here.
    _initialMainScale = transform()->localScale();
    if (_visualContainer) _initialVisualScale = _visualContainer->localScale();
}

int TuftkinAnimator::CurrentDirection() const { return transform()->localScale().x >= 0 ? 1 : -1; }

void TuftkinAnimator::TransitionToHi() { Run(_hiState); }
void TuftkinAnimator::TransitionToHappy() {
    // The running sequence is stopped before the new pose starts. The hi, eating and fishing
    // transitions leave it as it is.
    Stop(_runningState);
    Run(_happyState);
}
void TuftkinAnimator::TransitionToSleep() {
    Stop(_runningState);
    Run(_sleepingState);
}
void TuftkinAnimator::TransitionToRunning() {
    Stop(_runningState);
    Run(_runningState);
}
void TuftkinAnimator::TransitionToHoldFood() {
    Stop(_runningState);
    Run(_holdFoodState);
}
void TuftkinAnimator::TransitionToEating() { Run(_eatingLoopState); }
void TuftkinAnimator::StopEatingLoop() { Stop(_eatingLoopState); }
void TuftkinAnimator::TransitionToFishing() { Run(_fishingState); }

void TuftkinAnimator::SetUpset(bool isUpset) {
    Stop(_runningState);
    Run(_scaredState);
    if (_upsetIndicator) _upsetIndicator->SetActive(isUpset);
}

void TuftkinAnimator::AnimateWalk() {
    // Stopping first clears an earlier walk's tweens, so repeated calls don't stack them, and puts
    // the container back at its rest scale before the new wobble starts.
    StopWalk();
    if (!_visualContainer) return;
    // The tilt starts at -5 and yoyos to 5 degrees. With the default 0.2 seconds each way, a full
    // sway takes 0.4 seconds.
    _visualContainer->SetLocalEulerAngles({0, 0, -5});
    _walkRotationTween =
        Tweens::LocalRotate(_visualContainer.Get(), {0, 0, 5}, _walkRotationDuration).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    // The default multiplier of 1, 1 keeps x and y at rest. With a rest scale of 2, 2 and a
    // multiplier of 1.1, 0.9 the target is 2.2, 1.8.
    const Vector2 bounce = Vector2::Scale({_initialVisualScale.x, _initialVisualScale.y}, _walkScaleMultiplier);
    _walkSquashTween =
        Tweens::Scale(_visualContainer.Get(), Vector3{bounce.x, bounce.y, 0}, _walkBounceDuration).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void TuftkinAnimator::StopWalk() {
    if (!_visualContainer) return;
    // A near-zero rest scale counts as not yet recorded, as when a walk is requested before Start.
    // It has to be read before the reset below, which would otherwise shrink the container to
    // nothing.
    if (_initialVisualScale.sqrMagnitude() < 1e-10f) _initialVisualScale = _visualContainer->localScale();
    _walkRotationTween.Kill(true);
    _walkSquashTween.Kill(true);
    _walkRotationTween = {};
    _walkSquashTween = {};
    // The pose is set explicitly after both kills, so the container ends upright at rest scale
    // wherever the wobble was.
    _visualContainer->SetLocalEulerAngles({0, 0, 0});
    _visualContainer->SetLocalScale(_initialVisualScale);
}

void TuftkinAnimator::JumpVisualToPivot(std::shared_ptr<INavigatorAgent::JumpParameters> jumpParameters) {
    if (_isJumping || !_visualContainer) return;
    _isJumping = true;
    const Vector2 start{_initialVisualScale.x, _initialVisualScale.y};
    // The target is the local origin, so the visual lands on its parent's pivot from wherever it
    // stood.
    platform::Tween jump = Tweens::LocalJump(_visualContainer.Get(), {0, 0, 0}, _jumpPower, 1, _jumpDuration);
    if (jumpParameters) {
        // The parameters keep the jump's tween, so the tween's own update holds both weakly and the animator
        // keeps the parameters until the landing: nothing holds itself alive.
        _jumpParameters = jumpParameters;
        std::weak_ptr<INavigatorAgent::JumpParameters> parameters = jumpParameters;
        std::weak_ptr<platform::detail::TweenCore> core = jump.Core();
        jump.OnUpdate([parameters, core] {
            auto held = parameters.lock();
            auto running = core.lock();
            if (!held || !running) return;
            // The handle is stored before the callback runs, so the callback can reach the running
            // tween through its argument. Sequence is not filled in before the first update.
            held->Sequence = platform::Tween(running);
            if (held->Callback) held->Callback(*held);
        });
    }
    const Vector2 stretch = Vector2::Scale(start, _stretchMultiplier);
    // Two loops of half the duration stretch and return within one jump: with 0.35 seconds, 0.175
    // out and 0.175 back.
    _stretchTween = Tweens::Scale(_visualContainer.Get(), Vector3{stretch.x, stretch.y, _initialVisualScale.z}, _jumpDuration * 0.5f)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetEase(Ease::InOutSine);
    platform::Ref<TuftkinAnimator> self(this);
    // By default the squash starts 0.45 seconds after takeoff, 0.1 after the hop ends.
    StartCoroutine(AfterSeconds(_jumpDuration + _bounceOffset, [self, start] {
        if (!self) return;
        // The stretch is ended first so that it and the squash don't both write the container's
        // scale.
        self->_stretchTween.Kill(false);
        self->Squash(start, {});
    }));
}

// Shares the landing's code, so it raises JumpFinished too, even when no jump came before it.
void TuftkinAnimator::SquashAnimation(std::function<void()> finishedCallback) {
    Squash({_initialVisualScale.x, _initialVisualScale.y}, std::move(finishedCallback));
}

void TuftkinAnimator::Squash(Vector2 from, std::function<void()> finishedCallback) {
    if (!_visualContainer) return;
    _visualContainer->SetLocalScale({from.x, from.y, _initialVisualScale.z});
    // From a scale of 1, 1 the defaults give 1.2 wide and 0.8 tall, reached in 0.2 seconds and
    // undone in another 0.2.
    const Vector2 squash = Vector2::Scale(from, _squashMultiplier);
    platform::Tween tween =
        Tweens::Scale(_visualContainer.Get(), Vector3{squash.x, squash.y, _initialVisualScale.z}, _bounceDuration).SetLoops(2, LoopType::Yoyo);
    // The easing reads the curve from this component on each step, so the tween must not outlive
    // the animator.
    if (_bounceCurve.length() > 0) tween.SetEase([this](float t) { return _bounceCurve.Evaluate(t); });
    else tween.SetEase(Ease::InOutSine);
    platform::Ref<TuftkinAnimator> self(this);
    tween.OnComplete([self, finishedCallback] {
        if (!self) return;
        // Jump state is cleared before the callback and the event, so a handler of either can
        // start the next jump at once.
        self->_isJumping = false;
        self->_jumpParameters.reset();
        if (finishedCallback) finishedCallback();
        self->JumpFinished.Raise();
    });
}

void TuftkinAnimator::SetDirection(int direction) {
    // Scaling the recorded value, not the current one, makes repeated calls harmless: with 1.5
    // recorded, -1 gives -1.5 each time. Other values than 1 and -1 would also change the width.
    transform()->SetLocalScale({_initialMainScale.x * static_cast<float>(direction), _initialMainScale.y, _initialMainScale.z});
}

void TuftkinAnimator::KillVisualTweens() {
    // Killing by target also reaches the hop and squash tweens, which no member holds.
    if (_visualContainer) Tweens::Kill(_visualContainer.Get());
}

void TuftkinAnimator::OnDisable() {
    StopWalk();
    KillVisualTweens();
    _jumpParameters.reset();
}

void TuftkinAnimator::OnDestroy() {
    StopWalk();
    KillVisualTweens();
    _jumpParameters.reset();
}

void TuftkinAnimator::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_hiState", _hiState);
    reader.ReadRef("_happyState", _happyState);
    reader.ReadRef("_sleepingState", _sleepingState);
    reader.ReadRef("_runningState", _runningState);
    reader.ReadRef("_scaredState", _scaredState);
    reader.ReadRef("_fishingState", _fishingState);
    reader.ReadRef("_holdFoodState", _holdFoodState);
    reader.ReadRef("_eatingLoopState", _eatingLoopState);
    reader.ReadRef("_visualContainer", _visualContainer);
    reader.ReadRef("_upsetIndicator", _upsetIndicator);
    reader.ReadRef("_spriteRenderer", _spriteRenderer);
    // Without a curve in the scene data _bounceCurve stays empty, and Squash falls back to the
    // sine easing.
    if (const auto* curve = reader.Raw("_bounceCurve")) platform::AnimationCurve::FromJson(*curve, _bounceCurve);
    reader.Read("_jumpPower", _jumpPower);
    reader.Read("_jumpDuration", _jumpDuration);
    reader.Read("_bounceDuration", _bounceDuration);
    reader.Read("_bounceOffset", _bounceOffset);
    reader.Read("_walkRotationDuration", _walkRotationDuration);
    reader.Read("_walkBounceDuration", _walkBounceDuration);
    reader.Read("_squashMultiplier", _squashMultiplier);
    reader.Read("_stretchMultiplier", _stretchMultiplier);
    reader.Read("_walkScaleMultiplier", _walkScaleMultiplier);
}

}  // namespace Fennmoor::Nookhaven
