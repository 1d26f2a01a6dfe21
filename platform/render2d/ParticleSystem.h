#pragma once
#include <cstdint>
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
//
// A system's settings and state live in one dense table of every system rather than in the component:
// a crowd's frame then reads a few packed lines per system and not each component far apart in memory.
class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };
    bool playOnAwake = true;

    float duration() const;
    void SetDuration(float seconds);
    bool loop() const;
    void SetLoop(bool on);
    float startLifetime() const;
    void SetStartLifetime(float seconds);
    float rateOverTime() const;
    void SetRateOverTime(float perSecond);
    int maxParticles() const;
    void SetMaxParticles(int n);
    bool useUnscaledTime() const;
    void SetUseUnscaledTime(bool on);
    const std::vector<Burst>& bursts() const;
    // Kept sorted by time.
    void SetBursts(std::vector<Burst> bursts);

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

    bool isPlaying() const;
    bool isPaused() const;
    bool isEmitting() const;
    bool isStopped() const;
    int particleCount() const;
    float time() const;
    // Particles emitted since the last Play (for tests and debugging).
    int emittedCount() const;

    ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;  // a copy would share the original's row
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;
    // "duration", "loop", "startLifetime", "rateOverTime", "maxParticles", "playOnAwake",
    // "useUnscaledTime", "bursts" ([{"time": 0, "count": 10}]).
    void Deserialize(SceneReader& reader) override;

private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void PlaySelf();
    // Joins the systems the frame advances when alive, active and enabled, unless idle or there already.
    void Wake();
    uint32_t _state;  // its row in the table of systems
};

}  // namespace platform
