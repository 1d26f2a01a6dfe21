/*
 * Starts a coroutine on enabling that waits a random time, plays the tweens and repeats.
 */
#include "shell/view/RandomJumpTween.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT(RandomJumpTween);

void RandomJumpTween::OnEnable() { StartCoroutine(JumpRoutine()); }

platform::Routine RandomJumpTween::JumpRoutine() {
    while (true) {
        // The wait comes first, so enabling plays nothing at once. The limits are read anew for
        // each round.
        co_await platform::WaitForSeconds{platform::Random::Range(_minDelay, _maxDelay)};
        if (_jumpTweener) _jumpTweener->TweenAll();
    }
}

void RandomJumpTween::Deserialize(platform::SceneReader& r) {
    r.Read("_minDelay", _minDelay);
    r.Read("_maxDelay", _maxDelay);
    r.ReadRef("_jumpTweener", _jumpTweener);
}
