#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"

namespace platform {

class AudioMixer;

// A bus of the mixer that sources output to.
class AudioMixerGroup : public Object {
public:
    AudioMixer* audioMixer() const { return _mixer; }
    AudioMixerGroup* parent() const { return _parent; }
    // "Master/SFX".
    const std::string& Path() const { return _path; }

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;
    AudioMixerGroup* _parent = nullptr;
    std::string _path;
};

// A stored set of values of the mixer's exposed parameters.
class AudioMixerSnapshot : public Object {
public:
    AudioMixer* audioMixer() const { return _mixer; }
    // Moves the mixer to this snapshot over `seconds`.
    void TransitionTo(float seconds);
    const std::map<std::string, float, std::less<>>& Values() const { return _values; }

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;
    std::map<std::string, float, std::less<>> _values;
};

enum class AudioMixerUpdateMode { Normal, UnscaledTime };

// The audio mixer: groups, exposed parameters (decibels) and snapshots with timed transitions, advanced
// by the frame loop. A parameter set by SetFloat no longer follows snapshots until ClearFloat.
// Content: {"type": "AudioMixer", "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}],
//           "parameters": {"SFX": 0}, "snapshots": [{"name": "Snapshot", "values": {"SFX": 0}}],
//           "updateMode": "Normal" | "UnscaledTime"}
class AudioMixer : public Asset {
public:
    AudioMixer();
    ~AudioMixer() override;

    void Read(const AssetReader& reader) override;
    // Builds a mixer in code (tests and generated content).
    void AddGroup(std::string name, std::string_view parentName = {});
    void AddParameter(std::string name, float value);
    AudioMixerSnapshot* AddSnapshot(std::string name, std::map<std::string, float, std::less<>> values);

    // Groups whose path or name matches `subPath` ("" matches every group), in authored order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // False when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);
    bool HasParameter(std::string_view name) const { return _params.count(name) > 0; }

    // Blends the snapshots by weight (normalised) and moves there over `seconds`.
    void TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots, const std::vector<float>& weights, float seconds);
    bool InTransition() const { return _transition.has_value(); }
    AudioMixerUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AudioMixerUpdateMode mode) { _updateMode = mode; }

    // Advances a running transition; the frame hook calls this for every mixer.
    void Tick(double scaledDelta, double unscaledDelta);
    // Every mixer that exists now.
    static const std::vector<AudioMixer*>& All();

private:
    struct Parameter {
        float snapshotValue = 0;
        std::optional<float> set;
    };
    struct Transition {
        std::map<std::string, float, std::less<>> from, to;
        double duration = 0, elapsed = 0;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    std::map<std::string, Parameter, std::less<>> _params;
    std::optional<Transition> _transition;
    AudioMixerUpdateMode _updateMode = AudioMixerUpdateMode::Normal;
};

}  // namespace platform
