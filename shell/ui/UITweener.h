#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/render2d/AnimationCurve.h"

namespace Fennmoor::Framework::UI::Utilities {

// The channels' easing curves (keyframed, Hermite, clamped outside their keys).
using TweenCurve = platform::AnimationCurve;
using CurveKey = platform::Keyframe;

enum class TweenerState { None = 0, Out = 1, In = 2 };
enum class TweenState { starting = 0, finishing = 1 };

// A declarative fade of one UI element between an "in" and an "out" state on up to five channels
// (opacity, scale, anchored position, size, rotation), each eased by its own curve. The tween package
// animates the values; this component picks the values, durations, delays and curves, stays busy
// (IsFading) for duration plus delay of scaled time, and raises its events when a fade starts and ends.
// A fade asked for while another runs is ignored unless forceFade is set.
class UITweener : public platform::Behaviour {
public:
    platform::SceneEvent<> OnFadeInFinished;
    platform::SceneEvent<> OnFadeOutFinished;
    // (state, isFadeIn), when a fade starts and when it finishes.
    platform::Event<TweenState, bool> OnTweenChanged;

    bool forceFade = false;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RectTransform> rectTransform;
    bool fadeAtStart = false;
    bool fadeOnEnable = false;
    float delayAtStart = 0;
    bool startWithInValues = true;
    float fadeDuration = 0.4f;

    bool enableAlpha = false;
    float outAlpha = 0, inAlpha = 1;
    TweenCurve alphaCurve;
    bool enableScale = false;
    platform::Vector3 outScale{0, 0, 0}, inScale{1, 1, 0};
    TweenCurve scaleCurve;
    bool enableAnchoredPosition = false;
    platform::Vector3 inAnchoredPosition, outAnchoredPosition;
    TweenCurve anchoredPositionCurve;
    bool enableSizeDelta = false;
    platform::Vector3 inSizeDelta, outSizeDelta;
    TweenCurve sizeDeltaCurve;
    bool enableRotation = false;
    platform::Vector3 inRotation, outRotation;  // Euler angles in degrees
    TweenCurve rotationCurve;

    bool IsFading() const { return isFading; }
    TweenerState State() const { return _tweenerState; }
    float TotalDuration() const { return fadeDuration + delayAtStart; }
    bool FadeWasSetted() const { return fadeWasSetted; }

    // A duration or delay of -1 stands for fadeDuration or delayAtStart.
    void FadeIn(float duration, float delay);
    void FadeIn(float duration) { FadeIn(duration, delayAtStart); }
    void FadeInDefault() { FadeIn(-1, -1); }
    // The delay is delayAtStart when useOriginalDelay, else `delay` (-1 meaning none).
    void FadeOut(float duration, float delay, bool useOriginalDelay);
    void FadeOut(float duration) { FadeOut(duration, delayAtStart, true); }
    // The default duration and no delay.
    void FadeOutDefault() { FadeOut(-1, -1, false); }

    // Shows the in (or out) values at once, unless a fade was ever asked for.
    void SetValues(bool isIn);

    // Authoring helpers: take the element's current values as the in (or out) values.
    void SetTweenValues(bool isIn);
    void SetAlphaValues(bool isIn);
    void SetScaleValues(bool isIn);
    void SetAnchoredPosition(bool isIn);
    void SetSizeDelta(bool isIn);
    void SetRotationValues(bool isIn);

    // The curve mirrored in time and in value (by its value range), so a fade-out mirrors a fade-in.
    static TweenCurve FlipCurveHorizontallyAndVertically(const TweenCurve& curve);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void LoadElements();
    void ApplyValues(bool isIn);
    void StartTweens(bool toIn, float duration, float delay);
    platform::Routine FadeRoutine(float duration, float delay, bool isFadeIn);

    bool isFading = false;
    TweenerState _tweenerState = TweenerState::None;
    bool fadeWasSetted = false;
};

}  // namespace Fennmoor::Framework::UI::Utilities
