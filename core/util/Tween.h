#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/util/EaseFunctions.h"
#include "platform/engine/GameObject.h"

namespace ZQV_Framework {

// Drives one float from a start value to an end value over a duration through an ease function. The
// callbacks apply Value() (or Progress()) to whatever the caller animates.
class Tween {
public:
    // The description of one tween.
    class Config {
    public:
        Config(platform::GameObject* sceneObject, std::string id, float startValue, float endValue, float duration,
               bool useUnscaledTime = false);
        Config(std::string uniqueId, float startValue, float endValue, float duration, bool useUnscaledTime = false);

        // The object the tween belongs to; null for a tween made from a unique ID alone.
        const platform::Ref<platform::GameObject>& SceneObject() const { return _sceneObject; }
        void SetSceneObject(platform::GameObject* value) { _sceneObject = value; }
        // The caller's name of the tween; stopping, pausing and resuming by ID match it.
        const std::string& Id() const { return _id; }
        void SetId(std::string value) { _id = std::move(value); }
        // The registry key: the scene object's instance id followed by Id (or the unique ID given).
        const std::string& UniqueId() const { return _uniqueId; }
        void SetUniqueId(std::string value) { _uniqueId = std::move(value); }
        float StartValue() const { return _startValue; }
        void SetStartValue(float value) { _startValue = value; }
        float EndValue() const { return _endValue; }
        void SetEndValue(float value) { _endValue = value; }
        // |EndValue - StartValue| when built; informational only.
        float Length() const { return _length; }
        void SetLength(float value) { _length = value; }
        float Duration() const { return _duration; }
        void SetDuration(float value) { _duration = value; }
        bool UseUnscaledTime() const { return _useUnscaledTime; }
        void SetUseUnscaledTime(bool value) { _useUnscaledTime = value; }

    private:
        platform::Ref<platform::GameObject> _sceneObject;
        std::string _id;
        std::string _uniqueId;
        float _startValue = 0;
        float _endValue = 0;
        float _length = 0;
        float _duration = 0;
        bool _useUnscaledTime = false;
    };

    enum class State { Running = 0, Paused = 1, Stopped = 2 };
    enum class StopAction { CompleteInterpolationAndCallFinish = 0, CallFinish = 1, DoNothing = 2 };
    using Callback = std::function<void(Tween&)>;

    Tween(std::shared_ptr<Config> config, ZQV_Framework::EaseFunction easeFunction, Callback updateCallback, Callback finishCallback);

    // Shared with the caller, not copied.
    const std::shared_ptr<Config>& CurrentConfig() const { return _config; }
    State CurrentState() const { return _state; }
    // Seconds advanced so far, within [0, Duration].
    float Time() const { return _time; }
    float Progress() const { return _progress; }
    float DeltaProgress() const { return _deltaProgress; }
    float Value() const { return _value; }
    float DeltaValue() const { return _deltaValue; }
    Callback UpdateCallback;
    Callback FinishCallback;
    // Maps progress to eased progress; must be set.
    ZQV_Framework::EaseFunction EaseFunction;

    // Advances a running tween; does nothing in any other state.
    void Update(float elapsedTime);
    // Recomputes progress and value from Time() and calls the update callback.
    void UpdateInterpolation();
    void Pause();
    // Paused becomes Running; a stopped tween never runs again.
    void Resume();
    // Ends the tween once; later calls do nothing.
    void Stop(StopAction stopAction);

private:
    friend class TweenManager;
    // Ends the tween without a last interpolation and without callbacks (replaced by another).
    void Discard() { _state = State::Stopped; }

    std::shared_ptr<Config> _config;
    State _state = State::Running;
    float _time = 0;
    float _progress = 0;
    float _deltaProgress = 0;
    float _value = 0;
    float _deltaValue = 0;
};

}  // namespace ZQV_Framework
