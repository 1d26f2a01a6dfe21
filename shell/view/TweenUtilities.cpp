/*
 * Plays authored tweens of position, rotation or scale on one object. TweenUtilities runs the same
 * operation over its records in list order, and each TweenSettings does the work. An animated play
 * goes through Prepare, which checks the target and kills the old tween, then Start, which builds
 * the new one, then Finish, which adds loops, ease and delay. An immediate play uses Prepare and
 * then Show. The tween handle kept in the record is what a later play or KillAll stops.
 */
#include "shell/view/TweenUtilities.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

using platform::Transform;
using platform::Tween;
using platform::Tweens;
using platform::Vector2;
using platform::Vector3;

NH_REGISTER_COMPONENT(TweenUtilities);
namespace {
void RegisterTweenUtilitiesMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("TweenUtilities", "TweenAll", &TweenUtilities::TweenAll);
    R::RegisterMethod("TweenUtilities", "TweenAllReverse", &TweenUtilities::TweenAllReverse);
    R::RegisterMethod("TweenUtilities", "TweenImmediately", &TweenUtilities::TweenImmediately);
    R::RegisterMethod("TweenUtilities", "TweenImmediatelyReversed", &TweenUtilities::TweenImmediatelyReversed);
    R::RegisterMethod("TweenUtilities", "KillAll", &TweenUtilities::KillAll);
}

// Anchored positions have two axes, so z is dropped on the way to a rectangle.
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace
NH_STATIC_INIT(RegisterTweenUtilitiesMethods);

// ---- TweenSettings ----

Transform* TweenSettings::Prepare(platform::GameObject* target) {
    if (!target) return nullptr;
    if (useRectTransform) {
        // Looked up again on each call, since a record may be played on different targets. Start
        // and Show use this reference without checking it, so Prepare must succeed before either
        // runs.
        rectTransform = dynamic_cast<platform::RectTransform*>(target->transform());
        if (!rectTransform) {
            platform::Log::Error("[TweenUtilities] \"" + target->Name() +
                                 "\" has no rect transform to tween; the tween is not played.");
            return nullptr;
        }
    }
    // Done before values are read or written, so the old tween cannot overwrite what the new play
    // sets. Alpha records get this far too, so playing one still stops an earlier tween.
    tween.Kill(false);  // stops where it is
    return target->transform();
}

Tween TweenSettings::Start(Transform* t, Vector3 from, Vector3 to, float duration, bool setFrom) {
    switch (tweenType) {
        case TweenType::Position:
            if (useRectTransform) {
                // The start value is written at once, not when the tween begins to move, so during
                // a delay the object already stands there. Without setFrom it starts from wherever
                // it is.
                if (setFrom) rectTransform->SetAnchoredPosition(XY(from));
                return Tweens::AnchorPos(rectTransform.Get(), XY(to), duration);
            }
            if (setFrom) t->SetLocalPosition(from);
            return Tweens::LocalMove(t, to, duration);
        case TweenType::Rotation:
            if (setFrom) t->SetLocalRotation(platform::Quaternion::Euler(from));
            return Tweens::LocalRotate(t, to, duration, platform::RotateMode::Fast);
        case TweenType::Scale:
            if (setFrom) t->SetLocalScale(from);
            return Tweens::Scale(t, to, duration);
        case TweenType::Alpha:
            break;
    }
    // Reached for Alpha: an empty tween, as there is nothing to animate.
    return {};
}

void TweenSettings::Finish(platform::Ease withEase, float withDelay) {
    if (!tween.IsValid()) return;
    // Zero leaves the tween's loop setting alone; another value, negative ones included, is passed
    // on.
    if (loops != 0) tween.SetLoops(loops, loopType);
    // The shape values count only as a pair. Both default to -1, so an untouched record gets the
    // plain ease.
    if (easeAmplitude > 0 && easePeriod > 0) tween.SetEase(withEase, easeAmplitude, easePeriod);
    else tween.SetEase(withEase);
    if (withDelay > 0) tween.SetDelay(withDelay);
}

Tween TweenSettings::PerformTween(platform::GameObject* target) {
    float duration = tweenDuration;
    // Any value but 0 turns the random duration on, while the second delay must be above 0. With 1
    // and 3 the duration is drawn between 1 and 3 seconds.
    if (tweenDuration2 != 0) duration = platform::Random::Range(tweenDuration, tweenDuration2);
    Transform* t = Prepare(target);
    if (!t) return {};
    // Must run before Start, which may move the object to the start value. An object at scale 3
    // with start value 1 stores 3 here; read afterwards it would store 1. The result overwrites
    // endValue and stays in the record for reversed and immediate plays, even after the flag is
    // cleared.
    if (useTransformValuesAsFinal) {
        switch (tweenType) {
            case TweenType::Position:
                // The anchored position has no z, so the stored end value gets 0 there.
                if (useRectTransform) endValue = {rectTransform->anchoredPosition().x, rectTransform->anchoredPosition().y, 0};
                else endValue = t->localPosition();
                break;
            case TweenType::Rotation: endValue = t->localEulerAngles(); break;
            case TweenType::Scale: endValue = t->localScale(); break;
            case TweenType::Alpha: break;
        }
    }
    if (tweenType != TweenType::Alpha) tween = Start(t, initialValue, endValue, duration, !useTransformValuesAsInitial);
    float wait = delay;
    if (delay2 > 0) wait = platform::Random::Range(delay, delay2);
    Finish(ease, wait);
    return tween;
}

Tween TweenSettings::PerformReversedTween(platform::GameObject* target) {
    // Written back to the record, so a later change of ease no longer affects reversed plays.
    if (easeReverse == platform::Ease::Unset) easeReverse = ease;
    Transform* t = Prepare(target);
    if (!t) return {};
    // The flag for the start value applies here as well: when set, the play begins at the current
    // value instead of jumping to endValue. Loops and their type are shared with the forward play,
    // while duration and delay have their own reverse fields and are not random.
    if (tweenType != TweenType::Alpha)
        tween = Start(t, endValue, initialValue, tweenDurationReverse, !useTransformValuesAsInitial);
    Finish(easeReverse, delayReverse);
    return tween;
}

// Needs a successful Prepare just before it, for the killed tween as well as for the rectangle
// reference.
void TweenSettings::Show(Transform* t, Vector3 value) {
    switch (tweenType) {
        case TweenType::Position:
            if (useRectTransform) rectTransform->SetAnchoredPosition(XY(value));
            else t->SetLocalPosition(value);
            break;
        case TweenType::Rotation: t->SetLocalEulerAngles(value); break;
        case TweenType::Scale: t->SetLocalScale(value); break;
        case TweenType::Alpha: break;
    }
}

void TweenSettings::PerformImmediateTween(platform::GameObject* target) {
    // Uses the stored endValue as it is; only an animated forward play refreshes it from the
    // transform.
    if (Transform* t = Prepare(target)) Show(t, endValue);
}

void TweenSettings::PerformImmediateTweenReversed(platform::GameObject* target) {
    if (Transform* t = Prepare(target)) Show(t, initialValue);
}

void TweenSettings::StopTween(bool complete) { tween.Kill(complete); }

void TweenSettings::Deserialize(platform::SceneReader& r) {
    r.Read("tweenType", tweenType);
    r.Read("useRectTransform", useRectTransform);
    r.Read("useTransformValuesAsInitial", useTransformValuesAsInitial);
    r.Read("useTransformValuesAsFinal", useTransformValuesAsFinal);
    r.Read("initialValue", initialValue);
    r.Read("endValue", endValue);
    r.Read("tweenDuration", tweenDuration);
    r.Read("tweenDuration2", tweenDuration2);
    r.Read("tweenDurationReverse", tweenDurationReverse);
    r.Read("loops", loops);
    r.Read("delay", delay);
    r.Read("delay2", delay2);
    r.Read("delayReverse", delayReverse);
    r.Read("loopType", loopType);
    r.Read("ease", ease);
    r.Read("easeReverse", easeReverse);
    r.Read("easeAmplitude", easeAmplitude);
    r.Read("easePeriod", easePeriod);
}

// ---- TweenUtilities ----

void TweenUtilities::TweenAll() {
    // The records start together, not one after another; a sequence in time has to come from their
    // delays.
    for (TweenSettings& s : tweens) s.PerformTween(gameObject());
}

void TweenUtilities::TweenAllReverse() {
    for (TweenSettings& s : tweens) s.PerformReversedTween(gameObject());
}

void TweenUtilities::TweenImmediately() {
    for (TweenSettings& s : tweens) s.PerformImmediateTween(gameObject());
}

void TweenUtilities::TweenImmediatelyReversed() {
    for (TweenSettings& s : tweens) s.PerformImmediateTweenReversed(gameObject());
}

void TweenUtilities::KillAll(bool complete) {
    for (TweenSettings& s : tweens)
        if (s.tween.IsValid()) s.StopTween(complete);
}

void TweenUtilities::OnEnable() {
    if (startTweenOnEnable) TweenAll();
}

void TweenUtilities::OnDisable() {
    // Completing moves the object to the tween's end, so it does not come back half way. After
    // OnApplicationQuit the tweens are left as they are.
    if (_killOndisable && !_isQuitting) KillAll(true);
}

void TweenUtilities::Deserialize(platform::SceneReader& r) {
    r.Read("excludeFromGroup", excludeFromGroup);
    r.Read("startTweenOnEnable", startTweenOnEnable);
    r.Read("_killOndisable", _killOndisable);
    if (r.Has("tweens")) {
        // Cleared only when the data holds a list, so data without one keeps the present records.
        tweens.clear();
        r.ForEachRecord("tweens", [this](platform::SceneReader& record) {
            tweens.emplace_back();
            tweens.back().Deserialize(record);
        });
    }
}
