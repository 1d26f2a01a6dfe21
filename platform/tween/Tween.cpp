/*
 * Turns elapsed time into a shown position and the callbacks that fall due, and gives callers a
 * handle for settings and control. Advance uses up the delay and passes the rest to GotoElapsed,
 * which finds the pass and the position in it, calls Apply and then runs the callbacks. Nested
 * tweens enter through GotoLocal instead and may move backwards. Handle methods write into the
 * shared core and accept an empty handle.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// Sums of frame times drift; an end this close counts as reached.
constexpr double kEpsilon = 1e-6;
const std::string kNoId;
}  // namespace

namespace detail {

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return duration * std::max(1, loops);
}

float TweenCore::Eased(float position) const {
    if (curve) return curve(position);
    return Evaluate(ease, position, amplitude, period);
}

void TweenCore::Run(const std::function<void()>& callback, bool silent) {
    if (!silent && callback) callback();
}

void TweenCore::Advance(double dt) {
    if (!active || !playing) return;
    // Time beyond the delay is not lost: with a delay of 0.5, 0.4 already waited and a dt of 0.3,
    // the tween moves by 0.2 in this same call.
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay - kEpsilon) return;
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    GotoElapsed(elapsed + dt);
}

void TweenCore::GotoLocal(double local, bool silent) {
    // A tween still inside its delay stays untouched, so its start value is read only when its
    // turn comes. Once started, an earlier time is clamped to 0 and shows the start.
    if (local < delay && !started) return;
    GotoElapsed(std::max(0.0, local - delay), silent);
}

void TweenCore::GotoElapsed(double e, bool silent) {
    if (!active) return;
    if (!started) {
        started = true;
        Startup();
        Run(onStart, silent);
        if (!active) return;
    }
    e = std::max(0.0, e);
    int passes = std::max(1, loops);
    int loopIndex = 0;
    double position = 1;
    int done = 0;
    bool finished = false;
    // Without a length there is nothing to divide by: the tween goes straight to its end, and an
    // endless one counts a single pass.
    if (duration <= 0) {
        loopIndex = Endless() ? 0 : passes - 1;
        done = Endless() ? 1 : passes;
        finished = true;
        e = 0;
    } else if (!Endless() && e >= FullDuration() - kEpsilon) {
        e = FullDuration();
        loopIndex = passes - 1;
        done = passes;
        finished = true;
    } else {
        // With a duration of 2 and e at 5, this gives pass 2, position 0.5 and 2 passes done.
        loopIndex = static_cast<int>(std::floor(e / duration));
        position = (e - loopIndex * duration) / duration;
        done = loopIndex;
    }
    elapsed = e;
    float shown = static_cast<float>(position);
    // Odd passes run backwards, so a yoyo with two loops ends at position 0.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) shown = 1 - shown;
    Apply(shown, loopIndex);
    Run(onUpdate, silent);
    if (!active) return;
    // Moving back lowers the count without a callback, so the same passes are reported again on
    // the way forward. A step across three pass ends runs onStepComplete three times.
    if (done < completedLoops) completedLoops = done;
    while (completedLoops < done) {
        ++completedLoops;
        Run(onStepComplete, silent);
        if (!active) return;
    }
    // onComplete runs only on the change to finished; moving back before the end clears the flag
    // and lets it run again.
    bool wasComplete = complete;
    complete = finished;
    if (finished && !wasComplete) Run(onComplete, silent);
}

void TweenCore::CompleteNow() {
    if (!active || complete) return;
    if (!Endless()) {
        GotoElapsed(FullDuration());
        return;
    }
    if (!started) {
        started = true;
        Startup();
        Run(onStart, false);
        if (!active) return;
    }
    // An endless tween has no last moment, so the end of pass 0 is shown; elapsed and the loop
    // count stay as they were.
    Apply(1, 0);
    complete = true;
    Run(onComplete, false);
}

void TweenCore::KillNow() {
    if (!active) return;
    // Cleared first, so a Kill from OnKilled or onKill returns at once and neither runs twice.
    active = false;
    playing = false;
    OnKilled();
    Run(onKill, false);
}

}  // namespace detail

// ---- handle ----

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0;
    if (!includeLoops) return static_cast<float>(_core->duration);
    return _core->Endless() ? std::numeric_limits<float>::infinity() : static_cast<float>(_core->FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!_core) return 0;
    if (includeLoops || _core->duration <= 0) return static_cast<float>(_core->elapsed);
    // The cap keeps a finished tween at its full length: duration 2, 3 loops and elapsed 6 give 6
    // - 2 * 2 = 2 instead of 0.
    return static_cast<float>(_core->elapsed - std::min(_core->completedLoops, std::max(1, _core->loops) - 1) * _core->duration);
}

const std::string& Tween::Id() const { return _core ? _core->id : kNoId; }

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
        _core->amplitude = kDefaultOvershoot;
        _core->period = 0;
        _core->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (_core) {
        _core->ease = ease;
        _core->amplitude = amplitude;
        _core->period = period;
        _core->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    if (_core) {
        _core->curve = std::move(curve);
        _core->ease = _core->curve ? Ease::InternalCustom : Ease::Linear;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Fixed once started, as the passes already counted depend on it. A count of 0 becomes 1.
    if (_core && !_core->started) {
        _core->loops = loops < 0 ? -1 : std::max(1, loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core && !_core->started) _core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (_core) _core->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (_core) _core->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (_core) {
        // Remembers that there was a target, so a reference that later reads as null means
        // destroyed rather than never set.
        _core->hasTarget = target != nullptr;
        _core->target = target;
        _core->targetKey = target;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (_core) _core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (_core) _core->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // A nested tween lives and dies with its sequence.
    if (!_core || !_core->active || _core->nested) return;
    auto keep = _core;  // callbacks may drop the last other handle
    if (complete && !keep->TargetGone()) keep->CompleteNow();
    keep->KillNow();
}

void Tween::Pause() {
    if (_core && !_core->nested) _core->playing = false;
}

void Tween::Play() {
    if (IsActive() && !_core->nested) _core->playing = true;
}

void Tween::TogglePause() {
    if (IsPlaying()) Pause();
    else Play();
}

void Tween::Restart() {
    if (!IsActive() || _core->nested) return;
    _core->delayElapsed = 0;
    _core->completedLoops = 0;
    _core->complete = false;
    _core->playing = true;
    // Silent, so showing the start runs no callbacks. The started flag stays set: onStart does not
    // run again and the start value captured the first time is kept.
    if (_core->started) _core->GotoElapsed(0, true);
    _core->elapsed = 0;
}

}  // namespace platform
