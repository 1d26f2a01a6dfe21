/*
 * Keeps a mixer's groups, named parameters and snapshots, and fades parameters between snapshots
 * over time. Each parameter has a snapshot value, which transitions move, and an optional set
 * value, which hides it from readers until cleared. Read fills the mixer from content,
 * TransitionToSnapshots works out start and target values once, and Tick moves the snapshot values
 * towards the targets. Live mixers are also listed in one shared list through their constructor
 * and destructor.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(AudioMixer);

namespace {
// Never destroyed: mixers held by other static objects leave it during exit, after the statics of this
// file would be gone.
std::vector<AudioMixer*>& Mixers() {
    static auto* all = new std::vector<AudioMixer*>();
    return *all;
}
}  // namespace

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (_mixer) _mixer->TransitionToSnapshots({this}, {1.0f}, seconds);
}

AudioMixer::AudioMixer() { Mixers().push_back(this); }
AudioMixer::~AudioMixer() { std::erase(Mixers(), this); }
const std::vector<AudioMixer*>& AudioMixer::All() { return Mixers(); }

void AudioMixer::Read(const AssetReader& r) {
    // Groups are added in content order, and a parent is looked up only among those already added,
    // so it must be listed before its children.
    r.ForEachRecord("groups", [this](const AssetReader& g) {
        if (!g.IsRecord()) return;
        std::string name, parent;
        g.Read("name", name);
        g.Read("parent", parent);
        AddGroup(std::move(name), parent);
    });
    // Values that are not numbers (or beyond float range) are logged and left out.
    using Values = std::map<std::string, float, std::less<>>;
    auto readValues = [this](const AssetReader& object, const std::string& where) {
        Values values;
        for (const std::string& name : object.Keys()) {
            double v = 0;
            // Read as a double first, so that a number too large for a float, such as 1e39, is
            // caught before the cast.
            if (object.Kind(name) == FieldKind::Number && object.Read(name, v) && std::fabs(v) <= std::numeric_limits<float>::max())
                values[name] = static_cast<float>(v);
            else Log::Error("[AudioMixer] The value of \"" + name + "\" in " + where + " of the mixer \"" + Name() + "\" is not a number; it was left out.");
        }
        return values;
    };
    r.ReadRecord("parameters", [&](const AssetReader& p) {
        for (auto& [name, value] : readValues(p, "the parameters")) AddParameter(name, value);
    });
    r.ForEachRecord("snapshots", [&](const AssetReader& s) {
        if (!s.IsRecord()) return;
        std::string name;
        s.Read("name", name);
        Values values;
        s.ReadRecord("values", [&](const AssetReader& v) { values = readValues(v, "the snapshot \"" + name + "\""); });
        AddSnapshot(name, std::move(values));
    });
    std::string mode = "Normal";
    r.Read("updateMode", mode);
    _updateMode = mode == "UnscaledTime" ? AudioMixerUpdateMode::UnscaledTime : AudioMixerUpdateMode::Normal;
    // The first snapshot is where the mixer starts.
    if (!_snapshots.empty())
        for (auto& [name, value] : _snapshots.front()->_values)
            if (auto p = _params.find(name); p != _params.end()) p->second.snapshotValue = value;
}

// If several groups share the parent's name, the last one added becomes the parent. An unknown
// parent is logged and the group is added at the top level.
void AudioMixer::AddGroup(std::string name, std::string_view parentName) {
    auto group = std::make_unique<AudioMixerGroup>();
    group->_mixer = this;
    for (auto& g : _groups)
        if (!parentName.empty() && g->Name() == parentName) group->_parent = g.get();
    if (!parentName.empty() && !group->_parent)
        Log::Warning("[AudioMixer] The group \"" + name + "\" names an unknown parent \"" + std::string(parentName) + "\".");
    // Must come before the name is moved away below. A group "Music" under "Master" gets the path
    // "Master/Music".
    group->_path = group->_parent ? group->_parent->_path + "/" + name : name;
    group->SetName(std::move(name));
    _groups.push_back(std::move(group));
}

// Adding a name again replaces its value and drops any set value.
void AudioMixer::AddParameter(std::string name, float value) { _params[std::move(name)] = Parameter{value, std::nullopt}; }

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name, std::map<std::string, float, std::less<>> values) {
    auto snapshot = std::make_unique<AudioMixerSnapshot>();
    snapshot->_mixer = this;
    snapshot->SetName(std::move(name));
    snapshot->_values = std::move(values);
    _snapshots.push_back(std::move(snapshot));
    return _snapshots.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : _groups) {
        const std::string& p = g->Path();
        // Matches a group's name, its full path or a whole leading part of the path. The '/' test
        // stops "Master" from matching a path such as "MasterFx/Echo"; an empty text matches every
        // group.
        bool match = subPath.empty() || g->Name() == subPath || p == subPath ||
                     (p.size() > subPath.size() && p.compare(0, subPath.size(), subPath) == 0 && p[subPath.size()] == '/');
        if (match) out.push_back(g.get());
    }
    return out;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& s : _snapshots)
        if (s->Name() == name) return s.get();
    return nullptr;
}

// Only known parameters can be set. The set value wins over snapshots, and a running transition
// continues unseen beneath it.
bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = _params.find(name);
    if (it == _params.end()) return false;
    it->second.set = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = _params.find(name);
    if (it == _params.end()) return false;
    value = it->second.set ? *it->second.set : it->second.snapshotValue;
    return true;
}

// Hands the parameter back to the snapshots; readers then get the current snapshot value, which
// may be partway through a fade.
bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = _params.find(name);
    if (it == _params.end()) return false;
    it->second.set.reset();
    return true;
}

// Blends the snapshots by weight and replaces any running transition, starting from the values
// reached so far. Null snapshots, those of another mixer and weights not above zero are ignored;
// if none remain, nothing changes.
void AudioMixer::TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots, const std::vector<float>& weights, float seconds) {
    Transition t;
    float total = 0;
    for (size_t i = 0; i < snapshots.size() && i < weights.size(); ++i)
        if (snapshots[i] && snapshots[i]->_mixer == this && weights[i] > 0) total += weights[i];
    if (total <= 0) return;
    for (auto& [name, p] : _params) {
        t.from[name] = p.snapshotValue;
        float blended = 0;
        for (size_t i = 0; i < snapshots.size() && i < weights.size(); ++i) {
            if (!snapshots[i] || snapshots[i]->_mixer != this || weights[i] <= 0) continue;
            auto v = snapshots[i]->_values.find(name);
            // Weights are divided by their total, so they need not add up to 1: values 0 and -80
            // with weights 1 and 3 give -60. A snapshot that lacks the parameter contributes its
            // current snapshot value.
            blended += (v != snapshots[i]->_values.end() ? v->second : p.snapshotValue) * (weights[i] / total);
        }
        t.to[name] = blended;
    }
    t.duration = seconds > 0 ? seconds : 0;
    _transition = std::move(t);
    // A transition without duration takes effect here, so callers can read the new values without
    // waiting for a tick.
    if (_transition->duration == 0) Tick(0, 0);
}

void AudioMixer::Tick(double scaledDelta, double unscaledDelta) {
    if (!_transition) return;
    Transition& t = *_transition;
    t.elapsed += _updateMode == AudioMixerUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
    double k = t.duration <= 0 ? 1 : std::clamp(t.elapsed / t.duration, 0.0, 1.0);
    // Summed frame times can fall just short of the end: ten steps of 0.1 add up to slightly less
    // than 1. Snapping lets the fade finish on that tick.
    if (k >= 1 - 1e-9) k = 1;
    for (auto& [name, p] : _params) {
        auto from = t.from.find(name), to = t.to.find(name);
        // A parameter added after the transition began has no start or target and keeps its value.
        if (from == t.from.end() || to == t.to.end()) continue;
        p.snapshotValue = static_cast<float>(from->second + (to->second - from->second) * k);
    }
    if (k >= 1) _transition.reset();
}

}  // namespace platform
