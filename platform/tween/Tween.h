#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

// How a tween repeats: from the start again, back and forth, or each loop continuing from the last.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

// The state shared by a tween and every handle to it. Tweeners animate one value; sequences drive
// nested tweens on a timeline. Positions are computed from the elapsed time alone, so a sequence can
// move its nested tweens forwards and backwards.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // ---- settings ----
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float amplitude = kDefaultOvershoot;
    float period = 0;
    EaseCurve curve;
    bool unscaled = false;
    bool hasTarget = false;
    Ref<Object> target;
    const Object* targetKey = nullptr;  // identity for kill-by-target, valid also once the target died
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    bool active = true;   // false once killed or completed
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool nested = false;  // owned by a sequence
    double delayElapsed = 0;
    double elapsed = 0;  // after the delay, across loops
    int completedLoops = 0;
    int64_t createdFrame = 0;

    double FullDuration() const;  // without the delay; infinite for endless loops
    bool Endless() const { return loops < 0; }
    bool TargetGone() const { return hasTarget && !target; }
    float Eased(float position) const;

    // Moves the delay and elapsed time on by dt seconds (a tween run by the manager).
    void Advance(double dt);
    // Places the tween at `e` seconds after its delay; `silent` skips the callbacks.
    void GotoElapsed(double e, bool silent = false);
    // Places a nested tween at `local` seconds after its insertion point (its delay included).
    void GotoLocal(double local, bool silent);
    // Jumps to the end (the end of a forward pass for endless loops) and runs the completion.
    void CompleteNow();
    // Ends the tween: runs onKill once.
    void KillNow();

protected:
    // Captures the start values when the tween first starts (after its delay).
    virtual void Startup() {}
    // Shows the tween at `position` in [0, 1] of pass `loopIndex` (already mirrored for yoyo passes).
    virtual void Apply(float position, int loopIndex) = 0;
    virtual void OnKilled() {}

private:
    void Run(const std::function<void()>& callback, bool silent);
};

}  // namespace detail

// A handle to a running tween. Copies refer to the same tween; a default handle refers to none.
// Settings return the handle so they chain: Tweens::Scale(t, end, 0.2f).SetEase(Ease::OutBack).SetDelay(1);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    bool IsValid() const { return static_cast<bool>(_core); }
    // Not yet completed or killed.
    bool IsActive() const { return _core && _core->active; }
    bool IsPlaying() const { return IsActive() && _core->playing; }
    bool IsComplete() const { return _core && _core->complete; }
    float Duration(bool includeLoops = false) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return _core ? _core->completedLoops : 0; }
    int Loops() const { return _core ? _core->loops : 0; }
    float Delay() const { return _core ? static_cast<float>(_core->delay) : 0; }
    Object* Target() const { return _core ? _core->target.Get() : nullptr; }
    const std::string& Id() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(EaseCurve curve);
    // A count of -1 loops endlessly.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs on unscaled time (also while the game's time scale is 0).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(std::string id);
    // Ties the tween to an object: it ends quietly when the object is destroyed, and Tweens::Kill(target)
    // finds it.
    Tween& SetTarget(Object* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is, or first jumps it to its end (running its completion) when `complete`.
    void Kill(bool complete = false);
    // Jumps to the end and ends the tween.
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start (the delay included) and playing.
    void Restart();

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }
    bool operator==(const Tween& o) const { return _core == o._core; }
    explicit operator bool() const { return IsActive(); }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace platform
