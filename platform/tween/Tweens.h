#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {

class Transform;
class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

// How a rotation tween turns: the shortest way on each axis, or by the full difference of the angles.
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {
inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Vector4 LerpValue(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of one value read and written through a getter and a setter.
template <typename T>
class Tweener : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    bool hasFrom = false;
    // Adjusts start and end once they are known (the shortest way of a rotation).
    std::function<void(T&, T&)> prepare;

protected:
    void Startup() override {
        if (TargetGone()) return;
        if (!hasFrom && getter) start = getter();
        if (prepare) prepare(start, end);
    }
    void Apply(float position, int loopIndex) override {
        if (TargetGone() || !setter) return;
        float k = Eased(position);
        if (loopType == LoopType::Incremental) k += static_cast<float>(loopIndex);
        setter(LerpValue(start, end, k));
    }
};

// Adds a new tween to the running set (it advances from the next frame on).
void Register(const std::shared_ptr<TweenCore>& core);
}  // namespace detail

// The tween package: creates tweens, advances them every frame (FramePhase::AfterUpdate) in scaled or
// unscaled time, and kills them by target or id. Every world starts with no tweens.
class Tweens {
public:
    template <typename T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <typename T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    // ---- any value through a getter and a setter ----
    template <typename T>
    static Tween To(Getter<T> getter, Setter<T> setter, T end, float duration) {
        return Make<T>(nullptr, std::move(getter), std::move(setter), end, duration);
    }
    template <typename T>
    static Tween To(Object* target, Getter<T> getter, Setter<T> setter, T end, float duration) {
        return Make<T>(target, std::move(getter), std::move(setter), end, duration);
    }
    // From a given start value, shown at once.
    template <typename T>
    static Tween FromTo(Object* target, Getter<T> getter, Setter<T> setter, T from, T end, float duration) {
        Tween t = Make<T>(target, std::move(getter), nullptr, end, duration);
        auto* core = static_cast<detail::Tweener<T>*>(t.Core().get());
        core->setter = std::move(setter);
        core->start = from;
        core->hasFrom = true;
        if (core->setter) core->setter(from);
        return t;
    }
    static Tween Float(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
        return To<float>(target, std::move(getter), std::move(setter), end, duration);
    }
    static Tween ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
        return To<Color>(target, std::move(getter), std::move(setter), end, duration);
    }
    // The alpha of a colour, the other channels left as they are.
    static Tween Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration);
    // A value in [0, 1] or any float (canvas-group alpha, fill amount, slider value).
    static Tween Value(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
        return Float(target, std::move(getter), std::move(setter), end, duration);
    }
    static Tween Vector(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
        return To<Vector2>(target, std::move(getter), std::move(setter), end, duration);
    }

    // ---- transforms (the transform is the target) ----
    static Tween Move(Transform* transform, Vector3 end, float duration);
    static Tween LocalMove(Transform* transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* transform, float end, float duration);
    static Tween LocalMoveY(Transform* transform, float end, float duration);
    static Tween Scale(Transform* transform, Vector3 end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);
    // Local Euler angles in degrees.
    static Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // Hops `jumps` times to `end` with arcs `height` high (world or local position).
    static Tween Jump(Transform* transform, Vector3 end, float height, int jumps, float duration);
    static Tween LocalJump(Transform* transform, Vector3 end, float height, int jumps, float duration);

    // ---- audio ----
    static Tween Fade(AudioSource* source, float volume, float duration);

    // ---- UI and sprites (the component is the target) ----
    // The colour or its alpha of an image or text.
    static Tween ColorTo(Graphic* graphic, Color end, float duration);
    static Tween Fade(Graphic* graphic, float alpha, float duration);
    static Tween Fade(CanvasGroup* group, float alpha, float duration);
    static Tween FillAmount(Image* image, float end, float duration);
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static Tween ColorTo(SpriteRenderer* renderer, Color end, float duration);
    static Tween Fade(SpriteRenderer* renderer, float alpha, float duration);

    // ---- sequences ----
    static Sequence NewSequence();
    // A tween that only waits (for callbacks and delays).
    static Tween Delay(float seconds, std::function<void()> onComplete);

    // ---- control ----
    // Kills every tween of the target; returns how many. With `complete`, each first jumps to its end.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target) { return Kill(target, true); }
    static bool IsTweening(const Object* target);
    static int ActiveCount();
    static int Pause(const Object* target);
    static int Play(const Object* target);

    // The ease of new tweens (Ease::OutQuad unless changed).
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Advances every running tween; the frame hook calls this.
    static void Update(double scaledDelta, double unscaledDelta);
    // Drops every tween without callbacks (a new world).
    static void Reset();

private:
    template <typename T>
    static Tween Make(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        auto core = std::make_shared<detail::Tweener<T>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->end = end;
        core->duration = duration > 0 ? duration : 0;
        Tween t(core);
        if (target) t.SetTarget(target);
        detail::Register(core);
        return t;
    }
};

}  // namespace platform
