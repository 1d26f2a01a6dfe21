/*
 * Advances one value along an eased path and reports it through callbacks. Update moves the clock
 * and interpolates; on reaching the duration it hands over to Stop, which makes the last
 * interpolation and then calls finish. Pause and Resume only switch the state that Update checks.
 */
#include "core/util/Tween.h"

#include <cmath>
#include <stdexcept>

namespace ZQV_Framework {

Tween::Config::Config(platform::GameObject* sceneObject, std::string id, float startValue, float endValue,
                      float duration, bool useUnscaledTime)
    : _sceneObject(sceneObject), _id(std::move(id)), _startValue(startValue), _endValue(endValue),
      _length(std::fabs(endValue - startValue)), _duration(duration), _useUnscaledTime(useUnscaledTime) {
    if (!sceneObject) throw std::invalid_argument("Tween::Config needs a scene object to build its unique id from");
    // Instance id 42 with id "fade" gives "42fade", so two objects can use the same id without
    // colliding.
    _uniqueId = std::to_string(sceneObject->GetInstanceID()) + _id;
}

Tween::Config::Config(std::string uniqueId, float startValue, float endValue, float duration, bool useUnscaledTime)
    : _id(uniqueId), _uniqueId(std::move(uniqueId)), _startValue(startValue), _endValue(endValue),
      _length(std::fabs(endValue - startValue)), _duration(duration), _useUnscaledTime(useUnscaledTime) {}

Tween::Tween(std::shared_ptr<Config> config, ZQV_Framework::EaseFunction easeFunction, Callback updateCallback,
             Callback finishCallback)
    : UpdateCallback(std::move(updateCallback)), FinishCallback(std::move(finishCallback)),
      EaseFunction(std::move(easeFunction)), _config(std::move(config)) {}

void Tween::Update(float elapsedTime) {
    if (_state != State::Running) return;
    float t = _time + elapsedTime;
    // With duration 2 and time 1.5, a step of 1 is cut to 2, so progress ends exactly at 1.
    if (t > _config->Duration()) t = _config->Duration();
    if (t < 0) t = 0;
    _time = t;
    if (_time >= _config->Duration()) Stop(StopAction::CompleteInterpolationAndCallFinish);
    else UpdateInterpolation();
}

void Tween::UpdateInterpolation() {
    if (!EaseFunction) throw std::logic_error("A tween needs an ease function");
    // A tween without duration is complete at its single interpolation.
    float p = _config->Duration() > 0 ? _time / _config->Duration() : 1.0f;
    _deltaProgress = p - _progress;
    _progress = p;
    float e = EaseFunction(p);
    // Start 10, end 20 and eased 0.25 give 12.5; an ease result outside 0 to 1 overshoots the
    // ends.
    float v = _config->StartValue() + (_config->EndValue() - _config->StartValue()) * e;
    _deltaValue = v - _value;
    _value = v;
    if (UpdateCallback) UpdateCallback(*this);
}

void Tween::Pause() {
    if (_state == State::Running) _state = State::Paused;
}

void Tween::Resume() {
    if (_state == State::Paused) _state = State::Running;
}

void Tween::Stop(StopAction stopAction) {
    if (_state == State::Stopped) return;
    _state = State::Stopped;  // before any callback, so callbacks see the tween as stopped
    switch (stopAction) {
        case StopAction::CompleteInterpolationAndCallFinish:
            // Stopping early this way jumps to the end value before finish is called.
            _time = _config->Duration();
            UpdateInterpolation();
            if (FinishCallback) FinishCallback(*this);
            break;
        case StopAction::CallFinish:
            if (FinishCallback) FinishCallback(*this);
            break;
        case StopAction::DoNothing:
            break;
    }
}

}  // namespace ZQV_Framework
