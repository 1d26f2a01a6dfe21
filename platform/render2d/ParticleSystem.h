#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A particle emitter as counts and timing (nothing is drawn). While playing it emits rateOverTime
// particles per second (and the bursts at the start of each cycle) for `duration` seconds, again and
// again when looping; each particle lives startLifetime seconds. The frame loop advances every enabled
// system after Update by scaled time (unscaled with useUnscaledTime); it walks only those that are not
// idle (a step moves a system alone, so the order of the walk is no matter).
// isPlaying: playing and not paused, up to the moment a stopped or finished system's last particle
// dies; isEmitting: new particles still come; isStopped: stopped with no particle left.
class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float rateOverTime = 10;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    std::vector<Burst> bursts;

    // Children's systems too, with `withChildren`.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (also while stopped), up to maxParticles.
    void Emit(int count);
    void Simulate(float seconds);
    // The frame's step: advances the enabled systems that are not idle.
    static void AdvanceMoving();
    // The engine's reset: no system is walked any more.
    static void ForgetMoving();

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isEmitting() const { return _playing && !_paused && _emitting; }
    bool isStopped() const { return !_playing && _ages.empty(); }
    int particleCount() const { return static_cast<int>(_ages.size()); }
    float time() const { return _time; }
    // Particles emitted since the last Play (for tests and debugging).
    int emittedCount() const { return _emittedTotal; }

    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;
    // "duration", "loop", "startLifetime", "rateOverTime", "maxParticles", "playOnAwake",
    // "useUnscaledTime", "bursts" ([{"time": 0, "count": 10}]).
    void Deserialize(SceneReader& reader) override;

private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void Spawn(int count);
    void PlaySelf();
    // Stopped and empty, or paused: a step changes nothing.
    bool Idle() const { return _paused || (!_playing && _ages.empty()); }
    // Joins the systems the frame advances when alive, active and enabled, unless idle or there already.
    void Wake();
    void Leave();
    static constexpr size_t kNotMoving = ~size_t(0);
    std::vector<float> _ages;  // remaining life of each particle
    size_t _movingAt = kNotMoving;  // its place in the list the frame advances
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    float _time = 0;
    float _rateCarry = 0;
    int _emittedTotal = 0;
    size_t _nextBurst = 0;
};

}  // namespace platform
