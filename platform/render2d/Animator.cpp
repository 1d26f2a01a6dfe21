/*
 * Runs one small state machine per controller layer. Play and the parameter setters merely record
 * requests; Update then applies a pending play, makes the first entry or advances the time, takes
 * at most one transition, and finally tells the current state's behaviours. The layers and their
 * behaviour lists run parallel to the controller's layers and states, so one index serves both
 * sides. A behaviour callback may destroy the animator, which is why the stepping helpers report
 * survival and their callers stop at once when it is gone.
 */
#include "platform/render2d/Animator.h"
#include "platform/system/JsonGlue.h"

#include "platform/Install.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/ActiveList.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_COMPONENT(Animator);

namespace {
// Shared by OnEnable, OnDisable and the frame service; being a local static, it is constructed on
// first use.
ActiveList<Animator>& Active() {
    static ActiveList<Animator> list;
    return list;
}

const std::array<uint32_t, 256>& CrcTable() {
    // Each entry is the effect of pushing one byte through the reflected CRC polynomial bit by
    // bit. For 128, seven shifts leave 1, and the eighth step gives 0xEDB88320 itself.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

void InstallAnimators() {
    FrameServices::Install({"animators", FramePhase::AfterUpdate, 10,
                            [] {
                                Active().ForEachActive([](Animator& a) {
                                    // The mode is looked up on each run, so a change to updateMode
                                    // takes effect the next time the service runs.
                                    a.Update(a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
                                });
                            },
                            [] { Active().Clear(); }});
}

// Works on raw bytes, so names are case-sensitive. The unsigned result is reinterpreted as int, so
// a valid hash may be negative and its sign says nothing about validity.
int Animator::StringToHash(std::string_view name) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = CrcTable()[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

Animator::~Animator() = default;

// Starts over even when given the same controller: behaviours are created anew, every layer is
// unentered, and the old state gets no OnStateExit. The controller is held by plain pointer and
// must outlive its use here. Null leaves no layers and no parameters.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    _controller = controller;
    BuildLayers();
    ResetParams();
}

void Animator::BuildLayers() {
    _layers.clear();
    if (!_controller) return;
    for (const auto& data : _controller->layers) {
        Layer layer;
        layer.weight = data.defaultWeight;
        for (const auto& state : data.states) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            for (const auto& entry : state.behaviours) {
                // Each animator creates its own behaviour objects, so fields changed on one do not
                // show up on another that uses the same controller.
                auto b = StateMachineBehaviourRegistry::Create(entry.type);
                if (!b) {
                    Log::Error("[Animator] The state behaviour \"" + entry.type + "\" of state \"" + state.name + "\" is not known.", Name());
                    continue;
                }
                const nlohmann::json fields = platform::ParseJsonOrDiscarded(entry.data);
                b->Read(AssetReader(fields, _controller));
                list.push_back(std::move(b));
            }
            // Pushed even when empty or when a behaviour was skipped, because Tell finds the list
            // by state index.
            layer.behaviours.push_back(std::move(list));
        }
        _layers.push_back(std::move(layer));
    }
}

void Animator::ResetParams() {
    _params.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters) {
        // All three value slots are seeded whatever the type; the type decides later which one is
        // used. Bool and Trigger share the boolean slot.
        Param param{p, p.defaultFloat, p.defaultInt, p.defaultBool};
        _params.push_back(param);
    }
}

// Resets the existing layers in place, so behaviour objects and their fields survive, unlike in
// BuildLayers. Without a controller there are no layers, so the weight loop does not touch the
// null pointer.
void Animator::Rebind() {
    for (auto& l : _layers) {
        l.current = -1;
        l.entered = false;
        l.time = 0;
        l.pending = -1;
    }
    for (size_t i = 0; i < _layers.size(); ++i) _layers[i].weight = _controller->layers[i].defaultWeight;
    ResetParams();
}

// Gives null for a missing controller or an index out of range; the public queries that take a
// layer number from outside rely on this check.
const AnimatorControllerLayer* Animator::LayerData(int layer) const {
    if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->layers.size())) return nullptr;
    return &_controller->layers[static_cast<size_t>(layer)];
}

std::string Animator::GetLayerName(int layer) const {
    const auto* d = LayerData(layer);
    return d ? d->name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (LayerData(i)->name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0;
}

// The weight is stored for GetLayerWeight to return; Update does not consult it.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) _layers[static_cast<size_t>(layer)].weight = weight;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Finds the layer here and passes it on explicitly, so that a failure can be logged with the
    // state's name instead of its hash.
    int hash = StringToHash(stateName);
    for (int i = 0; i < layerCount(); ++i)
        if ((layer < 0 || layer == i) && LayerData(i)->FindState(hash) >= 0) {
            Play(hash, i, normalizedTime);
            return;
        }
    Log::Warning("[Animator] The state \"" + std::string(stateName) + "\" could not be found.", Name());
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && layer != i) continue;
        int state = LayerData(i)->FindState(hash);
        if (state < 0) continue;
        Layer& l = _layers[static_cast<size_t>(i)];
        // Exact comparison works because the sentinel is passed through unchanged, never computed.
        bool keep = normalizedTime == kKeepTime;
        // A queued play counts as what is playing. With Idle current and Run queued, Play("Idle")
        // without a time replaces the queued Run, and Idle then restarts from 0.
        int playing = l.pending >= 0 ? l.pending : (l.entered ? l.current : -1);
        if (keep && playing == state) return;
        l.pending = state;
        // Only the request is stored; a later Play before the next update overwrites it.
        l.pendingTime = keep ? 0 : normalizedTime;
        return;
    }
    Log::Warning("[Animator] The state with hash " + std::to_string(hash) + " could not be found.", Name());
}

bool Animator::HasState(int layer, int hash) const {
    const auto* d = LayerData(layer);
    return d && d->FindState(hash) >= 0;
}

AnimatorStateInfo Animator::Info(int layer) const {
    AnimatorStateInfo info;
    const auto* d = LayerData(layer);
    if (!d || d->states.empty()) return info;
    const Layer& l = _layers[static_cast<size_t>(layer)];
    // Before the first update a layer reports its default state at time 0. A queued play does not
    // show until it has been applied.
    int s = l.entered ? l.current : d->defaultState;
    const AnimatorState& st = d->states[static_cast<size_t>(s)];
    info.fullPathHash = st.fullPathHash;
    info.shortNameHash = st.nameHash;
    info.normalizedTime = l.entered ? l.time : 0;
    info.length = st.length;
    info.speed = st.speed;
    info.loop = st.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return Info(layer); }

// ---- parameters ----

Animator::Param* Animator::FindParam(int hash, AnimatorControllerParameterType type, const char* what) {
    // Reuses the const search and its warnings; the cast is allowed because this overload is
    // called on a non-const animator.
    return const_cast<Param*>(std::as_const(*this).FindParam(hash, type, what));
}

const Animator::Param* Animator::FindParam(int hash, AnimatorControllerParameterType type, const char* what) const {
    for (const Param& p : _params)
        if (p.def.nameHash == hash) {
            if (p.def.type == type) return &p;
            // A type mismatch counts as not found: setters then do nothing and getters return
            // false or 0.
            Log::Warning(std::string("[Animator] The parameter \"") + p.def.name + "\" is not a " + what + ".", Name());
            return nullptr;
        }
    Log::Warning(std::string("[Animator] There is no ") + what + " parameter with hash " + std::to_string(hash) + ".", Name());
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const {
    int h = StringToHash(name);
    return std::any_of(_params.begin(), _params.end(), [h](const Param& p) { return p.def.nameHash == h; });
}

// The trigger stays set across updates until a transition that tests it is taken, or until it is
// reset by hand.
void Animator::SetTrigger(int h) { if (Param* p = FindParam(h, AnimatorControllerParameterType::Trigger, "trigger")) p->b = true; }
void Animator::ResetTrigger(int h) { if (Param* p = FindParam(h, AnimatorControllerParameterType::Trigger, "trigger")) p->b = false; }
void Animator::SetBool(int h, bool v) { if (Param* p = FindParam(h, AnimatorControllerParameterType::Bool, "bool")) p->b = v; }
bool Animator::GetBool(int h) const {
    // Asking for a trigger here logs a warning and yields false, although triggers are kept in the
    // same slot.
    const Param* p = FindParam(h, AnimatorControllerParameterType::Bool, "bool");
    return p && p->b;
}
void Animator::SetInteger(int h, int v) { if (Param* p = FindParam(h, AnimatorControllerParameterType::Int, "int")) p->i = v; }
int Animator::GetInteger(int h) const {
    const Param* p = FindParam(h, AnimatorControllerParameterType::Int, "int");
    return p ? p->i : 0;
}
void Animator::SetFloat(int h, float v) { if (Param* p = FindParam(h, AnimatorControllerParameterType::Float, "float")) p->f = v; }
float Animator::GetFloat(int h) const {
    const Param* p = FindParam(h, AnimatorControllerParameterType::Float, "float");
    return p ? p->f : 0;
}
void Animator::SetTrigger(std::string_view n) { SetTrigger(StringToHash(n)); }
void Animator::ResetTrigger(std::string_view n) { ResetTrigger(StringToHash(n)); }
void Animator::SetBool(std::string_view n, bool v) { SetBool(StringToHash(n), v); }
bool Animator::GetBool(std::string_view n) const { return GetBool(StringToHash(n)); }
void Animator::SetInteger(std::string_view n, int v) { SetInteger(StringToHash(n), v); }
int Animator::GetInteger(std::string_view n) const { return GetInteger(StringToHash(n)); }
void Animator::SetFloat(std::string_view n, float v) { SetFloat(StringToHash(n), v); }
float Animator::GetFloat(std::string_view n) const { return GetFloat(StringToHash(n)); }

// ---- playing ----

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // Every condition must hold. An empty list holds as well, which is what lets a transition with
    // just an exit time fire.
    for (const auto& c : t.conditions) {
        int h = StringToHash(c.parameter);
        const Param* p = nullptr;
        for (const Param& q : _params)
            if (q.def.nameHash == h) p = &q;
        // A condition on an unknown parameter blocks its transition, without a log entry.
        if (!p) return false;
        // Comparisons are made in float: a true boolean counts as 1, so it is Greater than 0.5,
        // and integers beyond 16777216 may be rounded.
        float value = p->def.type == AnimatorControllerParameterType::Float ? p->f
                      : p->def.type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                            : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p->b; break;
            case AnimatorConditionMode::IfNot: ok = !p->b; break;
            case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
            case AnimatorConditionMode::Less: ok = value < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs for the transition taken and no other, so a trigger tested by a transition that did not
// fire stays set. Plain booleans are left alone.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        int h = StringToHash(c.parameter);
        for (Param& p : _params)
            if (p.def.nameHash == h && p.def.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
}

// The value of which selects the callback: 0 enter, 1 update, anything else exit. Returns false as
// soon as a callback has ended the animator's life, and the remaining behaviours are then not
// told.
bool Animator::Tell(int layer, int state, int which) {
    auto& list = _layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)];
    if (list.empty()) return true;
    // Taken once before the loop, so every behaviour of the state sees the same time and state.
    AnimatorStateInfo info = Info(layer);
    std::vector<StateMachineBehaviour*> snapshot;
    for (auto& b : list) snapshot.push_back(b.get());
    for (StateMachineBehaviour* b : snapshot) {
        try {
            if (which == 0) b->OnStateEnter(*this, info, layer);
            else if (which == 1) b->OnStateUpdate(*this, info, layer);
            else b->OnStateExit(*this, info, layer);
        } catch (const std::exception& e) {
            // One failing behaviour does not keep the others from being told, nor does it stop the
            // state change.
            Log::Error(std::string("[Animator] A state behaviour of \"") + Name() + "\" failed: " + e.what(), Name());
        }
        if (!IsAlive()) return false;
    }
    return true;
}

bool Animator::Leave(int layer) {
    Layer& l = _layers[static_cast<size_t>(layer)];
    // Nothing has been entered yet, so nothing is exited: a Play before the first update goes
    // straight to its state without touching the default one.
    if (!l.entered) return true;
    return Tell(layer, l.current, 2);
}

bool Animator::Enter(int layer, int state, float time) {
    Layer& l = _layers[static_cast<size_t>(layer)];
    // The fields are set before the callbacks so that the info passed to OnStateEnter describes
    // the new state.
    l.current = state;
    l.entered = true;
    l.time = time;
    return Tell(layer, state, 0);
}

int Animator::TryTransition(int layer) {
    const AnimatorControllerLayer* d = LayerData(layer);
    Layer& l = _layers[static_cast<size_t>(layer)];
    auto fires = [&](const AnimatorStateTransition& t) {
        // A transition with neither an exit time nor a condition does not fire.
        if (!t.hasExitTime && t.conditions.empty()) return false;
        // The time counts whole plays and keeps growing. With an exit time of 0.75, 0.7 waits,
        // while 0.8 and later values such as 1.2 pass.
        if (t.hasExitTime && l.time < t.exitTime) return false;
        return ConditionsHold(t);
    };
    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions take precedence over the state's own, and within a list the first that
    // fires wins. The destination may be the current state, which is then left and entered again.
    for (const auto& t : d->anyStateTransitions)
        if (fires(t)) { chosen = &t; break; }
    if (!chosen)
        for (const auto& t : d->states[static_cast<size_t>(l.current)].transitions)
            if (fires(t)) { chosen = &t; break; }
    if (!chosen) return -1;
    // Done before the callbacks, so a trigger set inside OnStateExit or OnStateEnter remains for a
    // later update.
    ConsumeTriggers(*chosen);
    int to = chosen->destination;
    if (!Leave(layer)) return 0;
    return Enter(layer, to, 0) ? 1 : 0;
}

void Animator::Update(float dt) {
    if (!_controller) return;
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorControllerLayer* d = LayerData(i);
        // Without states the default index refers to nothing, so the layer is passed over.
        if (d->states.empty()) continue;
        Layer& l = _layers[static_cast<size_t>(i)];
        if (l.pending >= 0) {
            int to = l.pending;
            float t = l.pendingTime;
            // Cleared before the callbacks run: a Play made inside them is then kept for the next
            // update instead of being wiped.
            l.pending = -1;
            if (!Leave(i) || !Enter(i, to, t)) return;
        } else if (!l.entered) {
            if (!Enter(i, d->defaultState, 0)) return;
        } else {
            const AnimatorState& st = d->states[static_cast<size_t>(l.current)];
            float step = dt * _speed * st.speed;
            // Time is measured in plays: dt 0.5 at speed 1 and state speed 2 is a step of 1, which
            // adds 0.25 when the length is 4. A state without length finishes a whole play on any
            // non-zero step, and a zero step leaves it where it is.
            l.time += st.length > 0 ? step / st.length : (step != 0 ? 1.0f : 0.0f);
        }
        // Zero means the animator died; -1 and 1 both go on. After a transition the new state
        // receives OnStateUpdate in this same update.
        if (TryTransition(i) == 0) return;
        if (!Tell(i, l.current, 1)) return;
    }
}

bool Animator::EndState(int layer) {
    if (!LayerData(layer) || LayerData(layer)->states.empty()) return false;
    // This is a full update of every layer with no time added, so it may also take a transition
    // and call behaviours.
    Update(0);  // applies a pending play or the first entry
    if (!IsAlive()) return false;
    Layer& l = _layers[static_cast<size_t>(layer)];
    // Keeps a time already past the end, such as 2.3, so later exit times still count as reached.
    l.time = std::max(l.time, 1.0f);
    // Dying during the transition also counts as having left the state, whereas dying in the
    // update above gives false.
    return TryTransition(layer) == 1 || !IsAlive();
}

void Animator::OnEnable() { Active().Add(this); }

void Animator::OnDisable() {
    Active().Remove(this);
    // When the state is kept, parameters and a queued Play also wait for the next enable.
    if (!keepAnimatorStateOnDisable && _controller) Rebind();
}

void Animator::Deserialize(SceneReader& r) {
    AnimatorController* c = nullptr;
    // If no controller could be read, the present one stays, along with its layers and parameters.
    if (r.ReadAsset("controller", c)) SetRuntimeAnimatorController(c);
    r.Read("speed", _speed);
    r.Read("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
    r.Read("updateMode", updateMode);
}

}  // namespace platform
