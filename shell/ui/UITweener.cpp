/*
 * Fades one UI element by starting a tween for each enabled channel and, beside them, a routine
 * that keeps the busy flag and raises the events. FadeIn and FadeOut settle duration and delay,
 * StartTweens puts the element in the opposite state and starts the channels, and FadeRoutine
 * waits out the same total time. The tweens and the routine are tied only by those two numbers.
 * Asking for a fade also sets fadeWasSetted, which stops Start from overwriting a fade begun in
 * OnEnable.
 */
#include "shell/ui/UITweener.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace Fennmoor::Framework::UI::Utilities {

using platform::Vector2;
using platform::Vector3;

NH_REGISTER_COMPONENT(UITweener);
namespace {
void RegisterTweenerMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("UITweener", "FadeInDefault", &UITweener::FadeInDefault);
    R::RegisterMethod("UITweener", "FadeOutDefault", &UITweener::FadeOutDefault);
    // FadeIn and FadeOut are overloaded, so these typed pointers select the one-float forms, which
    // use delayAtStart as their delay.
    void (UITweener::*fadeIn)(float) = &UITweener::FadeIn;
    void (UITweener::*fadeOut)(float) = &UITweener::FadeOut;
    R::RegisterMethod("UITweener", "FadeIn", fadeIn);
    R::RegisterMethod("UITweener", "FadeOut", fadeOut);
    R::RegisterMethod("UITweener", "SetValues", &UITweener::SetValues);
}
}  // namespace
NH_STATIC_INIT(RegisterTweenerMethods);

namespace {
// An empty curve leaves the tween package's default ease.
void EaseBy(platform::Tween& tween, const TweenCurve& curve) {
    // The curve is captured by value because the ease runs on later frames, when a flipped curve
    // made for the call is long gone.
    if (curve.length() > 0) tween.SetEase([curve](float t) { return curve.Evaluate(t); });
}
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace

void UITweener::Awake() { LoadElements(); }

void UITweener::LoadElements() {
    // The group is looked up or added on this object each time, replacing a reference read from
    // the scene, while a rectTransform that is already set is kept.
    canvasGroup = gameObject()->GetOrAddComponent<platform::CanvasGroup>();
    if (!rectTransform) rectTransform = dynamic_cast<platform::RectTransform*>(transform());
    if (!rectTransform) platform::Log::Warning(gameObject()->Name() + " doesn't have a Rect Transform");
}

void UITweener::OnEnable() {
    if (fadeOnEnable) FadeIn(fadeDuration, delayAtStart);
}

void UITweener::Start() {
    // This has to come before FadeIn, which sets fadeWasSetted and would turn SetValues into a
    // no-op.
    SetValues(startWithInValues);
    if (fadeAtStart) FadeIn(fadeDuration, delayAtStart);
}

// If a fade were cut off by disabling, a flag left set would make later fades be refused unless
// forceFade is on.
void UITweener::OnDisable() { isFading = false; }

void UITweener::SetValues(bool isIn) {
    if (fadeWasSetted) return;
    LoadElements();
    ApplyValues(isIn);
}

void UITweener::ApplyValues(bool isIn) {
    // Opacity is handled before the rectangle check, so an element without a RectTransform can
    // still fade its alpha.
    if (enableAlpha && canvasGroup) canvasGroup->SetAlpha(isIn ? inAlpha : outAlpha);
    platform::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    if (enableScale) rt->SetLocalScale(isIn ? inScale : outScale);
    if (enableAnchoredPosition) rt->SetAnchoredPosition(XY(isIn ? inAnchoredPosition : outAnchoredPosition));
    if (enableSizeDelta) rt->SetSizeDelta(XY(isIn ? inSizeDelta : outSizeDelta));
    if (enableRotation) rt->SetLocalEulerAngles(isIn ? inRotation : outRotation);
}

void UITweener::StartTweens(bool toIn, float duration, float delay) {
    if (!canvasGroup) LoadElements();  // asked before the element was ever active
    // Each channel starts from the opposite state.
    ApplyValues(!toIn);
    if (enableAlpha && canvasGroup) {
        platform::CanvasGroup* group = canvasGroup.Get();
        auto tween = platform::Tweens::Value(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                                             toIn ? inAlpha : outAlpha, duration);
        tween.SetDelay(delay);
        EaseBy(tween, alphaCurve);  // opacity fades out on the same curve
    }
    platform::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    // A fade-out runs the geometry curves mirrored, so the element retraces its way in. If a
    // fade-in has covered 80% of the way at half time, the fade-out has covered 20% by then and
    // stands at the same spot. An empty curve stays empty and keeps the default ease.
    auto curveFor = [toIn](const TweenCurve& c) { return toIn ? c : FlipCurveHorizontallyAndVertically(c); };
    if (enableScale) {
        auto tween = platform::Tweens::Scale(rt, toIn ? inScale : outScale, duration);
        tween.SetDelay(delay);
        EaseBy(tween, curveFor(scaleCurve));
    }
    if (enableAnchoredPosition) {
        auto tween = platform::Tweens::Vector(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); },
                                              XY(toIn ? inAnchoredPosition : outAnchoredPosition), duration);
        tween.SetDelay(delay);
        EaseBy(tween, curveFor(anchoredPositionCurve));
    }
    if (enableSizeDelta) {
        auto tween = platform::Tweens::Vector(rt, [rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->SetSizeDelta(v); },
                                              XY(toIn ? inSizeDelta : outSizeDelta), duration);
        tween.SetDelay(delay);
        EaseBy(tween, curveFor(sizeDeltaCurve));
    }
    if (enableRotation) {
        auto tween = platform::Tweens::LocalRotate(rt, toIn ? inRotation : outRotation, duration, platform::RotateMode::Fast);
        tween.SetDelay(delay);
        EaseBy(tween, curveFor(rotationCurve));
    }
}

void UITweener::FadeIn(float duration, float delay) {
    if (duration == -1) duration = fadeDuration;
    if (delay == -1) delay = delayAtStart;
    if (!isFading || forceFade) {
        // The tweens start before the routine, so listeners told of the starting state find the
        // element already in its out values.
        StartTweens(true, duration, delay);
        // An inactive element still gets its start values and tweens, but it never becomes busy
        // and raises no events for this fade.
        if (gameObject()->activeInHierarchy()) StartCoroutine(FadeRoutine(duration, delay, true));
    }
    // Set even when the fade was refused as busy.
    fadeWasSetted = true;
}

void UITweener::FadeOut(float duration, float delay, bool useOriginalDelay) {
    if (duration == -1) duration = fadeDuration;
    // With delayAtStart 0.1, FadeOutDefault passes -1 and waits 0, FadeOut(0.2) waits 0.1, and
    // FadeOut(0.2, 0.3, false) waits 0.3. The delay argument is ignored when useOriginalDelay is
    // true.
    delay = useOriginalDelay ? delayAtStart : (delay == -1 ? 0 : delay);
    if (!isFading || forceFade) {
        StartTweens(false, duration, delay);
        if (gameObject()->activeInHierarchy()) StartCoroutine(FadeRoutine(duration, delay, false));
    }
    fadeWasSetted = true;
}

platform::Routine UITweener::FadeRoutine(float duration, float delay, bool isFadeIn) {
    isFading = true;
    OnTweenChanged.Raise(TweenState::starting, isFadeIn);
    co_await platform::WaitForSeconds{duration + delay};
    // The flag is cleared before the events, so a handler can start the next fade without
    // forceFade.
    isFading = false;
    if (isFadeIn) OnFadeInFinished.Invoke();
    else OnFadeOutFinished.Invoke();
    // Handlers of the two finished events above still read the previous State(); OnTweenChanged
    // listeners read the new one.
    _tweenerState = isFadeIn ? TweenerState::In : TweenerState::Out;
    OnTweenChanged.Raise(TweenState::finishing, isFadeIn);
}

TweenCurve UITweener::FlipCurveHorizontallyAndVertically(const TweenCurve& curve) {
    const auto& keys = curve.keys();
    // front() below needs at least one key.
    if (keys.empty()) return curve;
    float maxTime = keys.front().time, maxValue = keys.front().value, minValue = keys.front().value;
    for (const CurveKey& k : keys) {
        maxTime = std::max(maxTime, k.time);
        maxValue = std::max(maxValue, k.value);
        minValue = std::min(minValue, k.value);
    }
    std::vector<CurveKey> flipped;
    flipped.reserve(keys.size());
    // For values from 0 to 1 over one second, a key at (0.25, 0.8) becomes (0.75, 0.2). The keys
    // come out in reverse time order, so the result relies on the curve sorting them.
    for (const CurveKey& k : keys) flipped.push_back({maxTime - k.time, (maxValue - minValue) - k.value, k.inTangent, k.outTangent});
    return TweenCurve(std::move(flipped));  // sorted by time
}

// ---- authoring helpers ----

void UITweener::SetTweenValues(bool isIn) {
    // Rotation is not captured here; SetRotationValues has to be called for it.
    SetAlphaValues(isIn);
    SetScaleValues(isIn);
    SetAnchoredPosition(isIn);
    SetSizeDelta(isIn);
}

void UITweener::SetAlphaValues(bool isIn) {
    if (!canvasGroup) LoadElements();
    (isIn ? inAlpha : outAlpha) = canvasGroup->alpha();
}

void UITweener::SetScaleValues(bool isIn) { (isIn ? inScale : outScale) = transform()->localScale(); }

void UITweener::SetAnchoredPosition(bool isIn) {
    // Without a rectangle the stored values stay as they were.
    if (!rectTransform) return;
    Vector2 p = rectTransform->anchoredPosition();
    (isIn ? inAnchoredPosition : outAnchoredPosition) = {p.x, p.y, 0};
}

void UITweener::SetSizeDelta(bool isIn) {
    if (!rectTransform) return;
    Vector2 s = rectTransform->sizeDelta();
    (isIn ? inSizeDelta : outSizeDelta) = {s.x, s.y, 0};
}

void UITweener::SetRotationValues(bool isIn) {
    Vector3 e = transform()->localEulerAngles();
    // Negative angles move up one turn, so -90 is stored as 270.
    auto positive = [](float a) { return a < 0 ? a + 360 : a; };
    e = {positive(e.x), positive(e.y), positive(e.z)};
    platform::Log::Info(e.ToString());
    (isIn ? inRotation : outRotation) = e;
}

void UITweener::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("OnFadeInFinished", OnFadeInFinished);
    r.ReadEvent("OnFadeOutFinished", OnFadeOutFinished);
    r.Read("forceFade", forceFade);
    r.ReadRef("canvasGroup", canvasGroup);
    r.ReadRef("rectTransform", rectTransform);
    r.Read("fadeAtStart", fadeAtStart);
    r.Read("fadeOnEnable", fadeOnEnable);
    r.Read("delayAtStart", delayAtStart);
    r.Read("startWithInValues", startWithInValues);
    r.Read("fadeDuration", fadeDuration);
    auto curve = [&r](const char* key, TweenCurve& out) {
        // A missing key leaves the curve as it is without a warning. A malformed one is only
        // logged, and loading goes on with the remaining fields.
        if (const auto* data = r.Raw(key); data && !TweenCurve::FromJson(*data, out))
            platform::Log::Warning(std::string("[UITweener] The curve \"") + key + "\" is not a list of keys; it was left empty.");
    };
    r.Read("enableAlpha", enableAlpha);
    r.Read("outAlpha", outAlpha);
    r.Read("inAlpha", inAlpha);
    curve("alphaCurve", alphaCurve);
    r.Read("enableScale", enableScale);
    r.Read("outScale", outScale);
    r.Read("inScale", inScale);
    curve("scaleCurve", scaleCurve);
    r.Read("enableAnchoredPosition", enableAnchoredPosition);
    r.Read("inAnchoredPosition", inAnchoredPosition);
    r.Read("outAnchoredPosition", outAnchoredPosition);
    curve("anchoredPositionCurve", anchoredPositionCurve);
    r.Read("enableSizeDelta", enableSizeDelta);
    r.Read("inSizeDelta", inSizeDelta);
    r.Read("outSizeDelta", outSizeDelta);
    curve("sizeDeltaCurve", sizeDeltaCurve);
    r.Read("enableRotation", enableRotation);
    r.Read("inRotation", inRotation);
    r.Read("outRotation", outRotation);
    curve("rotationCurve", rotationCurve);
}

}  // namespace Fennmoor::Framework::UI::Utilities
