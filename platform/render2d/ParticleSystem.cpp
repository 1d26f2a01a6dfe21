#include "platform/render2d/ParticleSystem.h"

#include "platform/Install.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"

namespace platform {

NH_REGISTER_COMPONENT(ParticleSystem);

namespace {
// The systems that may have something to do in a step, all active and enabled: playing, paused or holding
// particles. A system joins when it comes to life while enabled or is enabled alive, and leaves when
// disabled, destroyed or found idle. A guest's systems mostly wait stopped and empty, so the frame walks
// these rather than every enabled one. Never destroyed, so that a system freed late still finds it.
std::vector<ParticleSystem*>& Moving() {
    static auto* list = new std::vector<ParticleSystem*>;
    return *list;
}

}  // namespace

void InstallParticles() {
    FrameServices::Install({"particles", FramePhase::AfterUpdate, 20,
                            [] { ParticleSystem::AdvanceMoving(); },
                            [] { ParticleSystem::ForgetMoving(); }});
}

void ParticleSystem::AdvanceMoving() {
    // A step changes no list: a system moves only its own particles. One found idle leaves.
    auto& moving = Moving();
    for (size_t i = 0; i < moving.size();) {
        // A crowd's systems are far apart in memory: the ones a few turns ahead are fetched early.
        if (i + 8 < moving.size()) __builtin_prefetch(moving[i + 8]);
        if (i + 4 < moving.size()) __builtin_prefetch(moving[i + 4]->_ages.data());
        ParticleSystem* p = moving[i];
        if (!p->Idle()) p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        if (p->Idle()) {
            p->Leave();
            continue;  // the last one took its place
        }
        ++i;
    }
}

void ParticleSystem::ForgetMoving() {
    for (ParticleSystem* p : Moving()) p->_movingAt = kNotMoving;
    Moving().clear();
}

void ParticleSystem::Wake() {
    if (_movingAt != kNotMoving || Idle() || !IsAlive() || !isActiveAndEnabled()) return;
    _movingAt = Moving().size();
    Moving().push_back(this);
}

void ParticleSystem::Leave() {
    if (_movingAt == kNotMoving) return;
    auto& moving = Moving();
    ParticleSystem* last = moving.back();
    moving[_movingAt] = last;
    last->_movingAt = _movingAt;
    moving.pop_back();
    _movingAt = kNotMoving;
}

ParticleSystem::~ParticleSystem() { Leave(); }

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::PlaySelf() {
    if (_paused) {
        _paused = false;
        Wake();
        return;
    }
    if (_playing && _emitting) return;
    _playing = true;
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
    _emittedTotal = 0;
    _nextBurst = 0;
    Simulate(0);  // bursts at time 0
    Wake();
}

void ParticleSystem::Play(bool withChildren) { ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); }); }

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p._emitting = false;
        p._paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            p._ages.clear();
            p._playing = false;
        }
        if (p._ages.empty()) p._playing = false;
        p.Wake();  // unpaused with particles left
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p._playing) p._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p._ages.clear();
        if (!p._emitting) p._playing = false;
    });
}

void ParticleSystem::Spawn(int count) {
    for (int i = 0; i < count && static_cast<int>(_ages.size()) < maxParticles; ++i) {
        _ages.push_back(startLifetime);
        ++_emittedTotal;
    }
}

void ParticleSystem::Emit(int count) {
    Spawn(std::max(0, count));
    Wake();
}

void ParticleSystem::Simulate(float dt) {
    if (_paused || (!_playing && _ages.empty())) return;  // stopped and empty: nothing moves
    // Age first: particles born in this step live their whole lifetime from now.
    for (float& a : _ages) a -= dt;
    std::erase_if(_ages, [](float a) { return a <= 0; });
    if (_playing && _emitting) {
        float end = _time + dt;
        while (true) {
            // Bursts of this cycle that are now due.
            while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= std::min(end, duration)) Spawn(bursts[_nextBurst++].count);
            float stop = std::min(end, duration);
            _rateCarry += std::max(0.0f, stop - _time) * rateOverTime;
            int n = static_cast<int>(std::floor(_rateCarry));
            _rateCarry -= static_cast<float>(n);
            Spawn(n);
            if (end < duration || duration <= 0) {
                _time = end;
                break;
            }
            if (!loop) {
                _time = duration;
                _emitting = false;
                break;
            }
            end -= duration;  // next cycle
            _time = 0;
            _nextBurst = 0;
        }
    }
    if (_playing && !_emitting && _ages.empty()) _playing = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
    Wake();  // played while disabled
}

void ParticleSystem::OnDisable() {
    Leave();
    _ages.clear();
    _playing = _emitting = _paused = false;
}

void ParticleSystem::Deserialize(SceneReader& r) {
    r.Read("duration", duration);
    r.Read("loop", loop);
    r.Read("startLifetime", startLifetime);
    r.Read("rateOverTime", rateOverTime);
    r.Read("maxParticles", maxParticles);
    r.Read("playOnAwake", playOnAwake);
    r.Read("useUnscaledTime", useUnscaledTime);
    r.ForEachRecord("bursts", [this](SceneReader& b) {
        Burst burst;
        b.Read("time", burst.time);
        b.Read("count", burst.count);
        bursts.push_back(burst);
    });
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

}  // namespace platform
