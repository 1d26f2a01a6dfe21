#include "platform/render2d/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/render2d/Animator.h"
#include "platform/render2d/StateMachineBehaviour.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(AnimatorController);

namespace {
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

void StateMachineBehaviourRegistry::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) return nullptr;
    auto b = it->second();
    b->_typeName = std::string(name);
    return b;
}

int AnimatorControllerLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

namespace {
bool ReadMode(const nlohmann::json& j, AnimatorConditionMode& out) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual}};
    if (!j.is_string()) return false;
    auto it = modes.find(j.get<std::string>());
    if (it == modes.end()) return false;
    out = it->second;
    return true;
}
}  // namespace

void AnimatorController::Read(const nlohmann::json& data) {
    parameters.clear();
    layers.clear();
    auto fail = [&](const std::string& what) { Log::Error("[AnimatorController] In an animator controller" + AssetWhere(*this) + ", " + what); };
    if (data.contains("parameters") && data["parameters"].is_array()) {
        for (const auto& p : data["parameters"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                fail("a parameter has no name; skipped.");
                continue;
            }
            AnimatorControllerParameter param;
            param.name = p["name"].get<std::string>();
            param.nameHash = Animator::StringToHash(param.name);
            std::string type = platform::Read<std::string>(p, "type", "Float");
            if (type == "Float") param.type = AnimatorControllerParameterType::Float;
            else if (type == "Int") param.type = AnimatorControllerParameterType::Int;
            else if (type == "Bool") param.type = AnimatorControllerParameterType::Bool;
            else if (type == "Trigger") param.type = AnimatorControllerParameterType::Trigger;
            else {
                fail("the parameter \"" + param.name + "\" has the unknown type \"" + type + "\"; skipped.");
                continue;
            }
            if (p.contains("default")) {
                const auto& d = p["default"];
                if (d.is_boolean()) param.defaultBool = d.get<bool>();
                else if (d.is_number()) {
                    param.defaultFloat = platform::ToFloat(d);
                    param.defaultInt = SaturatingCast<int>(d.get<double>());
                }
            }
            parameters.push_back(std::move(param));
        }
    }
    if (!data.contains("layers") || !data["layers"].is_array()) return;
    for (const auto& l : data["layers"]) {
        if (!l.is_object()) continue;
        AnimatorControllerLayer layer;
        layer.name = platform::Read<std::string>(l, "name", "Base Layer");
        if (l.contains("weight") && l["weight"].is_number()) layer.defaultWeight = platform::ToFloat(l["weight"]);
        const nlohmann::json empty = nlohmann::json::array();
        const auto& states = l.contains("states") && l["states"].is_array() ? l["states"] : empty;
        for (const auto& s : states) {
            AnimatorState state;
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                fail("a state of layer \"" + layer.name + "\" has no name; skipped.");
                continue;
            }
            state.name = s["name"].get<std::string>();
            state.nameHash = Animator::StringToHash(state.name);
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            if (s.contains("length") && s["length"].is_number()) state.length = platform::ToFloat(s["length"]);
            if (s.contains("speed") && s["speed"].is_number()) state.speed = platform::ToFloat(s["speed"]);
            state.loop = platform::Read<bool>(s, "loop", false);
            if (s.contains("behaviours") && s["behaviours"].is_array())
                for (const auto& b : s["behaviours"]) {
                    if (b.is_string()) state.behaviours.push_back({b.get<std::string>(), "{}"});
                    else if (b.is_object() && b.contains("type") && b["type"].is_string())
                        state.behaviours.push_back({b["type"].get<std::string>(), b.dump()});
                    else fail("a behaviour of state \"" + state.name + "\" has no type; skipped.");
                }
            layer.states.push_back(std::move(state));
        }
        // Transitions name their destinations, so they are read once every state is known.
        auto readTransitions = [&](const nlohmann::json& list, std::vector<AnimatorStateTransition>& out, const std::string& from) {
            if (!list.is_array()) return;
            for (const auto& t : list) {
                if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
                    fail("a transition from \"" + from + "\" has no destination; skipped.");
                    continue;
                }
                AnimatorStateTransition tr;
                tr.destination = layer.FindState(Animator::StringToHash(t["to"].get<std::string>()));
                if (tr.destination < 0) {
                    fail("a transition from \"" + from + "\" goes to the unknown state \"" + t["to"].get<std::string>() + "\"; skipped.");
                    continue;
                }
                if (t.contains("exitTime") && t["exitTime"].is_number()) {
                    tr.hasExitTime = true;
                    tr.exitTime = platform::ToFloat(t["exitTime"]);
                }
                bool ok = true;
                if (t.contains("conditions") && t["conditions"].is_array())
                    for (const auto& c : t["conditions"]) {
                        AnimatorCondition cond;
                        if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string() ||
                            !ReadMode(c.value("mode", nlohmann::json("If")), cond.mode)) {
                            ok = false;
                            break;
                        }
                        cond.parameter = c["parameter"].get<std::string>();
                        if (c.contains("threshold") && c["threshold"].is_number()) cond.threshold = platform::ToFloat(c["threshold"]);
                        tr.conditions.push_back(std::move(cond));
                    }
                if (!ok) {
                    fail("a condition of a transition from \"" + from + "\" is malformed; skipped.");
                    continue;
                }
                out.push_back(std::move(tr));
            }
        };
        size_t si = 0;
        for (const auto& s : states) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            if (s.contains("transitions")) readTransitions(s["transitions"], layer.states[si].transitions, layer.states[si].name);
            ++si;
        }
        if (l.contains("anyStateTransitions")) readTransitions(l["anyStateTransitions"], layer.anyStateTransitions, "Any State");
        if (l.contains("defaultState") && l["defaultState"].is_string()) {
            int d = layer.FindState(Animator::StringToHash(l["defaultState"].get<std::string>()));
            if (d < 0) fail("the default state \"" + l["defaultState"].get<std::string>() + "\" does not exist.");
            else layer.defaultState = d;
        }
        layers.push_back(std::move(layer));
    }
}

}  // namespace platform
