#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace platform {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A move from one state to another, instant (no blending). It fires when all its conditions hold and,
// with an exit time, once the state's normalised time has reached it. One without either never fires.
struct AnimatorStateTransition {
    int destination = -1;  // state index in the layer
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorBehaviourEntry {
    std::string type;
    std::string data;  // the entry's JSON text, handed to the behaviour's Read
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "Layer.name"
    float length = 1;      // seconds of one play at speed 1
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimatorBehaviourEntry> behaviours;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    float defaultWeight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the state's own
    int FindState(int hash) const;  // by short or full-path hash; -1 when none
};

// The states, transitions and parameters animators play (the timing of each state; no curves).
// Content:
// {"type": "AnimatorController",
//  "parameters": [{"name": "CharLeft", "type": "Bool", "default": false}, {"name": "Go", "type": "Trigger"}],
//  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "idle",
//    "states": [{"name": "open", "length": 0.5, "loop": false, "speed": 1,
//                "behaviours": ["OpenLink", {"type": "Other", "field": 1}],
//                "transitions": [{"to": "idle", "exitTime": 1},
//                                {"to": "close", "conditions": [{"parameter": "Go", "mode": "If"}]}]}],
//    "anyStateTransitions": [...]}]}
// Condition modes: If, IfNot, Greater, Less, Equals, NotEqual (with "threshold").
class AnimatorController : public Asset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    void Read(const AssetReader& reader) override;
};

}  // namespace platform
