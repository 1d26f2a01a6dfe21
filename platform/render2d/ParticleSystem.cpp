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
constexpr uint32_t kNotMoving = UINT32_MAX;

// One system's settings and state, a row of the table of every system.
struct State {
    double clock = 0;  // the seconds its steps added up
    // Each live particle's time of death on `clock`, in the order they were born: a step moves the clock
    // and lets the oldest go rather than ageing every particle. Those before `oldest` are dead. In order of
    // death while every particle was born with the same lifetime; otherwise a step looks at them all.
    std::vector<double> deaths;
    uint32_t oldest = 0;
    uint32_t movingAt = kNotMoving;  // its place in the list the frame advances
    float duration = 5, startLifetime = 5, rateOverTime = 10;
    float time = 0, rateCarry = 0;
    int maxParticles = 1000, emittedTotal = 0;
    uint32_t nextBurst = 0;
    bool loop = true, useUnscaledTime = false;
    bool playing = false, paused = false, emitting = false, deathsInOrder = true;
    std::vector<ParticleSystem::Burst> bursts;

    bool Empty() const { return oldest == deaths.size(); }
    int Count() const { return static_cast<int>(deaths.size() - oldest); }
    // Stopped and empty, or paused: a step changes nothing.
    bool Idle() const { return paused || (!playing && Empty()); }
    void ClearParticles() {
        deaths.clear();
        oldest = 0;
        deathsInOrder = true;
    }
    void Spawn(int count) {
        const double death = clock + static_cast<double>(startLifetime);
        for (int i = 0; i < count && Count() < maxParticles; ++i) {
            if (!Empty() && death < deaths.back()) deathsInOrder = false;
            deaths.push_back(death);
            ++emittedTotal;
        }
    }
    void Step(float dt);
};

// Never destroyed, so that a system freed late still finds them.
std::vector<State>& Table() {
    static auto* table = new std::vector<State>;
    return *table;
}
std::vector<uint32_t>& FreeRows() {
    static auto* rows = new std::vector<uint32_t>;
    return *rows;
}
// The rows of the systems that may have something to do in a step, all active and enabled: playing, paused
// or holding particles. A system joins when it comes to life while enabled or is enabled alive, and leaves
// when disabled, destroyed or found idle. A guest's systems mostly wait stopped and empty, so the frame
// walks these rather than every enabled one.
std::vector<uint32_t>& Moving() {
    static auto* list = new std::vector<uint32_t>;
    return *list;
}

void Leave(uint32_t row) {
    State& s = Table()[row];
    if (s.movingAt == kNotMoving) return;
    auto& moving = Moving();
    const uint32_t last = moving.back();
    moving[s.movingAt] = last;
    Table()[last].movingAt = s.movingAt;
    moving.pop_back();
    s.movingAt = kNotMoving;
}

void State::Step(float dt) {
    if (Idle()) return;  // stopped and empty: nothing moves
    // Age first: particles born in this step live their whole lifetime from now.
    clock += static_cast<double>(dt);
    if (deathsInOrder) {
        while (oldest < deaths.size() && deaths[oldest] <= clock) ++oldest;
    } else {
        deaths.erase(std::remove_if(deaths.begin() + oldest, deaths.end(), [this](double d) { return d <= clock; }), deaths.end());
    }
    if (Empty()) {
        ClearParticles();
    } else if (oldest >= 64 && oldest * 2 >= deaths.size()) {
        // The dead at the front go once they are as many as the living: each particle moves about once.
        deaths.erase(deaths.begin(), deaths.begin() + oldest);
        oldest = 0;
    }
    if (playing && emitting) {
        float end = time + dt;
        while (true) {
            // Bursts of this cycle that are now due.
            while (nextBurst < bursts.size() && bursts[nextBurst].time <= std::min(end, duration)) Spawn(bursts[nextBurst++].count);
            float stop = std::min(end, duration);
            rateCarry += std::max(0.0f, stop - time) * rateOverTime;
            int n = static_cast<int>(std::floor(rateCarry));
            rateCarry -= static_cast<float>(n);
            Spawn(n);
            if (end < duration || duration <= 0) {
                time = end;
                break;
            }
            if (!loop) {
                time = duration;
                emitting = false;
                break;
            }
            end -= duration;  // next cycle
            time = 0;
            nextBurst = 0;
        }
    }
    if (playing && !emitting && Empty()) playing = false;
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
    auto& table = Table();
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    for (size_t i = 0; i < moving.size();) {
        // The oldest particles of a system a few turns ahead are fetched early.
        if (i + 4 < moving.size()) {
            const State& ahead = table[moving[i + 4]];
            __builtin_prefetch(ahead.deaths.data() + ahead.oldest);
        }
        State& s = table[moving[i]];
        s.Step(s.useUnscaledTime ? unscaled : scaled);
        if (s.Idle()) {
            Leave(moving[i]);
            continue;  // the last one took its place
        }
        ++i;
    }
}

void ParticleSystem::ForgetMoving() {
    for (uint32_t row : Moving()) Table()[row].movingAt = kNotMoving;
    Moving().clear();
}

ParticleSystem::ParticleSystem() {
    auto& free = FreeRows();
    if (free.empty()) {
        _state = static_cast<uint32_t>(Table().size());
        Table().emplace_back();
    } else {
        _state = free.back();
        free.pop_back();
    }
}

ParticleSystem::~ParticleSystem() {
    Leave(_state);
    Table()[_state] = State{};
    FreeRows().push_back(_state);
}

float ParticleSystem::duration() const { return Table()[_state].duration; }
void ParticleSystem::SetDuration(float seconds) { Table()[_state].duration = seconds; }
bool ParticleSystem::loop() const { return Table()[_state].loop; }
void ParticleSystem::SetLoop(bool on) { Table()[_state].loop = on; }
float ParticleSystem::startLifetime() const { return Table()[_state].startLifetime; }
void ParticleSystem::SetStartLifetime(float seconds) { Table()[_state].startLifetime = seconds; }
float ParticleSystem::rateOverTime() const { return Table()[_state].rateOverTime; }
void ParticleSystem::SetRateOverTime(float perSecond) { Table()[_state].rateOverTime = perSecond; }
int ParticleSystem::maxParticles() const { return Table()[_state].maxParticles; }
void ParticleSystem::SetMaxParticles(int n) { Table()[_state].maxParticles = n; }
bool ParticleSystem::useUnscaledTime() const { return Table()[_state].useUnscaledTime; }
void ParticleSystem::SetUseUnscaledTime(bool on) { Table()[_state].useUnscaledTime = on; }
const std::vector<ParticleSystem::Burst>& ParticleSystem::bursts() const { return Table()[_state].bursts; }
void ParticleSystem::SetBursts(std::vector<Burst> bursts) {
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    Table()[_state].bursts = std::move(bursts);
}

bool ParticleSystem::isPlaying() const {
    const State& s = Table()[_state];
    return s.playing && !s.paused;
}
bool ParticleSystem::isPaused() const { return Table()[_state].paused; }
bool ParticleSystem::isEmitting() const {
    const State& s = Table()[_state];
    return s.playing && !s.paused && s.emitting;
}
bool ParticleSystem::isStopped() const {
    const State& s = Table()[_state];
    return !s.playing && s.Empty();
}
int ParticleSystem::particleCount() const { return Table()[_state].Count(); }
float ParticleSystem::time() const { return Table()[_state].time; }
int ParticleSystem::emittedCount() const { return Table()[_state].emittedTotal; }

void ParticleSystem::Wake() {
    State& s = Table()[_state];
    if (s.movingAt != kNotMoving || s.Idle() || !IsAlive() || !isActiveAndEnabled()) return;
    s.movingAt = static_cast<uint32_t>(Moving().size());
    Moving().push_back(_state);
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::PlaySelf() {
    State& s = Table()[_state];
    if (s.paused) {
        s.paused = false;
        Wake();
        return;
    }
    if (s.playing && s.emitting) return;
    s.playing = true;
    s.emitting = true;
    s.time = 0;
    s.rateCarry = 0;
    s.emittedTotal = 0;
    s.nextBurst = 0;
    s.Step(0);  // bursts at time 0
    Wake();
}

void ParticleSystem::Play(bool withChildren) { ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); }); }

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        State& s = Table()[p._state];
        s.emitting = false;
        s.paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            s.ClearParticles();
            s.playing = false;
        }
        if (s.Empty()) s.playing = false;
        p.Wake();  // unpaused with particles left
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        State& s = Table()[p._state];
        if (s.playing) s.paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        State& s = Table()[p._state];
        s.ClearParticles();
        if (!s.emitting) s.playing = false;
    });
}

void ParticleSystem::Emit(int count) {
    Table()[_state].Spawn(std::max(0, count));
    Wake();
}

void ParticleSystem::Simulate(float dt) { Table()[_state].Step(dt); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
    Wake();  // played while disabled
}

void ParticleSystem::OnDisable() {
    Leave(_state);
    State& s = Table()[_state];
    s.ClearParticles();
    s.playing = s.emitting = s.paused = false;
}

void ParticleSystem::Deserialize(SceneReader& r) {
    State& s = Table()[_state];
    r.Read("duration", s.duration);
    r.Read("loop", s.loop);
    r.Read("startLifetime", s.startLifetime);
    r.Read("rateOverTime", s.rateOverTime);
    r.Read("maxParticles", s.maxParticles);
    r.Read("playOnAwake", playOnAwake);
    r.Read("useUnscaledTime", s.useUnscaledTime);
    std::vector<Burst> bursts;
    r.ForEachRecord("bursts", [&bursts](SceneReader& b) {
        Burst burst;
        b.Read("time", burst.time);
        b.Read("count", burst.count);
        bursts.push_back(burst);
    });
    SetBursts(std::move(bursts));
}

}  // namespace platform
