#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/AnimatorController.h"
#include "platform/render2d/StateMachineBehaviour.h"

namespace platform {

// What an animator layer is playing.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // of "Layer.state"
    int shortNameHash = 0;  // of "state"
    float normalizedTime = 0;  // 0 at the start, 1 at the end of one play; keeps growing (loops count)
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;  // the short name or "Layer.state"
};

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

// Plays the states of a controller (a model: states have lengths, nothing is animated). The frame
// loop advances every enabled animator after Update, by scaled time (or unscaled in UnscaledTime
// mode). Play takes effect at the animator's next update, as do the state changes it causes; state
// behaviours are told then: OnStateExit of the state left, OnStateEnter of the state entered, then
// OnStateUpdate of the current state. Transitions are instant; at most one per layer per update.
// Without keepAnimatorStateOnDisable, disabling returns every layer to its default state and the
// parameters to their defaults.
class Animator : public Behaviour {
public:
    ~Animator() override;
    // The engine's hash of a name (CRC-32), as state and parameter hashes use.
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return _controller; }
    void SetRuntimeAnimatorController(AnimatorController* controller);
    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    bool keepAnimatorStateOnDisable = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;  // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Plays a state (in `layer`, or the first layer that has it when -1) from `normalizedTime`; with
    // the default time a state already playing goes on, and another starts at 0. An unknown state is
    // logged and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    bool HasParameter(std::string_view name) const;

    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& layer : _layers)
            for (auto& state : layer.behaviours)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetBehaviour() const {
        auto all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Advances by `deltaTime` seconds now (the frame loop calls it).
    void Update(float deltaTime);
    // Test hook: runs the current state of `layer` to its end (normalised time 1) and takes the
    // transition that then fires, as an update would. True when the state was left.
    bool EndState(int layer = 0);
    // Every layer back to its default state, parameters to their defaults (no behaviour is told).
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;
    // "controller" (resource path), "speed", "keepAnimatorStateOnDisable", "updateMode".
    void Deserialize(SceneReader& reader) override;

    static constexpr float kKeepTime = -1e30f;

private:
    struct Param {
        AnimatorControllerParameter def;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int current = -1;
        bool entered = false;
        float time = 0;  // normalised
        float weight = 1;
        int pending = -1;
        float pendingTime = 0;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };
    const AnimatorControllerLayer* LayerData(int layer) const;
    AnimatorStateInfo Info(int layer) const;
    Param* FindParam(int hash, AnimatorControllerParameterType type, const char* what);
    const Param* FindParam(int hash, AnimatorControllerParameterType type, const char* what) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    // False when the animator died in a callback.
    bool Tell(int layer, int state, int which);
    bool Enter(int layer, int state, float time);
    bool Leave(int layer);
    // Takes the first transition that fires; -1 none, else whether it survived.
    int TryTransition(int layer);
    void BuildLayers();
    void ResetParams();

    AnimatorController* _controller = nullptr;
    float _speed = 1;
    std::vector<Layer> _layers;
    std::vector<Param> _params;
};

}  // namespace platform
