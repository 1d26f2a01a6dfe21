#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

// What a declarative tween animates. Alpha is accepted in data but animates nothing.
enum class TweenType { Scale = 0, Rotation = 1, Position = 2, Alpha = 3 };

// One authored animation of a scene object: what to animate, from which value to which, for how long,
// with which ease, delay and loops. Each record owns at most one running tween: every play kills the
// previous one where it stands first.
struct TweenSettings {
    platform::Tween tween;
    TweenType tweenType = TweenType::Scale;
    bool useRectTransform = false;
    bool useTransformValuesAsInitial = false;
    bool useTransformValuesAsFinal = false;
    platform::Vector3 initialValue;
    platform::Vector3 endValue;
    float tweenDuration = 0.1f;
    float tweenDuration2 = 0;  // not 0: the duration is drawn between tweenDuration and this
    float tweenDurationReverse = 0.1f;
    int loops = 0;
    float delay = 0;
    float delay2 = 0;  // above 0: the delay is drawn between delay and this
    float delayReverse = 0;
    platform::LoopType loopType = platform::LoopType::Restart;
    platform::Ease ease = platform::Ease::Unset;
    platform::Ease easeReverse = platform::Ease::Unset;  // unset: the forward ease (stored on first use)
    float easeAmplitude = -1;
    float easePeriod = -1;
    platform::Ref<platform::RectTransform> rectTransform;

    // Plays from the start value (or the current one) to the end value; returns the new tween.
    platform::Tween PerformTween(platform::GameObject* target);
    // Plays from the end value back to the start value.
    platform::Tween PerformReversedTween(platform::GameObject* target);
    // Shows the end (or start) value at once.
    void PerformImmediateTween(platform::GameObject* target);
    void PerformImmediateTweenReversed(platform::GameObject* target);
    // Kills the record's tween; with `complete` it first jumps to its end.
    void StopTween(bool complete);

    void Deserialize(platform::SceneReader& reader);

private:
    // The transform the record animates, or null (logged) when a rectangle is asked for and missing.
    platform::Transform* Prepare(platform::GameObject* target);
    platform::Tween Start(platform::Transform* t, platform::Vector3 from, platform::Vector3 to, float duration,
                          bool setFrom);
    void Finish(platform::Ease withEase, float withDelay);
    void Show(platform::Transform* t, platform::Vector3 value);
};

// A list of authored tweens played together on the component's own object.
class TweenUtilities : public platform::Behaviour {
public:
    bool excludeFromGroup = false;
    bool startTweenOnEnable = false;
    std::vector<TweenSettings> tweens;
    bool _killOndisable = true;  // a disabled component completes its running tweens

    bool ExcludeFromGroup() const { return excludeFromGroup; }

    void TweenAll();
    void TweenAllReverse();
    void TweenImmediately();
    void TweenImmediatelyReversed();
    // Kills every record's tween; with `complete` each first jumps to its end.
    void KillAll(bool complete);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { _isQuitting = true; }
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _isQuitting = false;
};
