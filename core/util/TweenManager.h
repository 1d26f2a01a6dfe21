#pragma once
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/Easings.h"
#include "core/util/Tween.h"
#include "platform/engine/Component.h"

namespace ZQV_Framework {

// The process-wide registry of live tweens, keyed by UniqueId, advanced once per frame from the update
// of any TweenManager component. A tween created under a key already in use replaces the older one.
class TweenManager : public platform::Behaviour {
public:
    using TweenPtr = std::shared_ptr<Tween>;
    using Registry = std::map<std::string, TweenPtr>;

    void Update() override { RunPass(); }

    // Registers and returns a new running tween; makes the manager's object on first use.
    static TweenPtr Create(std::shared_ptr<Tween::Config> config, EaseFunction easeFunction,
                           Tween::Callback updateCallback, Tween::Callback finishCallback);
    // With the function of `easeType`; a value outside the table throws std::out_of_range, registering nothing.
    static TweenPtr Create(std::shared_ptr<Tween::Config> config, Easings::All easeType, Tween::Callback updateCallback,
                           Tween::Callback finishCallback);
    // With a keyed curve evaluated at the progress.
    template <typename Curve>
        requires requires(const Curve& c, float t) { { c.Evaluate(t) } -> std::convertible_to<float>; }
    static TweenPtr Create(std::shared_ptr<Tween::Config> config, const Curve& animationCurve,
                           Tween::Callback updateCallback, Tween::Callback finishCallback) {
        return Create(std::move(config), EaseFunction([animationCurve](float t) { return static_cast<float>(animationCurve.Evaluate(t)); }),
                      std::move(updateCallback), std::move(finishCallback));
    }

    // A timer: calls `finishCallback` after `time` seconds.
    static TweenPtr Delay(platform::GameObject* reference, std::string id, float time, bool useUnscaledTime,
                          Tween::Callback finishCallback);

    // By the tweens' Id (not UniqueId): every scene object's tween of that name.
    static void StopTween(std::string_view id, Tween::StopAction stopAction);
    // By scene object; null matches tweens without one and those whose object was destroyed.
    static void StopTween(const platform::Ref<platform::GameObject>& reference, Tween::StopAction stopAction);
    static void StopTween(std::nullptr_t, Tween::StopAction stopAction) { StopTween(platform::Ref<platform::GameObject>(), stopAction); }
    static void PauseTween(std::string_view id);
    static void PauseTween(const platform::Ref<platform::GameObject>& reference);
    static void PauseTween(std::nullptr_t) { PauseTween(platform::Ref<platform::GameObject>()); }
    static void ResumeTween(std::string_view id);
    static void ResumeTween(const platform::Ref<platform::GameObject>& reference);
    static void ResumeTween(std::nullptr_t) { ResumeTween(platform::Ref<platform::GameObject>()); }

    // The frame's pass: drops stopped tweens, then advances the rest; at most once per engine frame.
    static void RunPass();

    static const Registry& Tweens();
    // The scene object carrying the manager made by Create (null before, or once destroyed).
    static platform::GameObject* Root();
};

}  // namespace ZQV_Framework
