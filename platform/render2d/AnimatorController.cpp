/*
 * Reads an animator controller from its asset record and keeps the registry that creates state
 * behaviours by type name. Reading turns names into hashes and state indices, so an Animator can
 * look up states by number. A faulty parameter, state, behaviour or transition is logged and
 * skipped by itself while the rest still loads. Behaviours are kept here as a type and a text;
 * Animator builds the objects from them later.
 */
#include "platform/render2d/AnimatorController.h"

#include <map>
#include <optional>

#include "platform/engine/AssetReader.h"
#include "platform/render2d/Animator.h"
#include "platform/render2d/StateMachineBehaviour.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/system/Convert.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(AnimatorController);

namespace {
// The transparent comparator lets Create search with a string_view without building a string.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

// Registering a name again replaces the earlier factory.
void StateMachineBehaviourRegistry::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) return nullptr;
    auto b = it->second();
    // Set after construction, so a behaviour's constructor cannot rely on it. The factory must
    // return an object, and an unknown name has already given null above.
    b->_typeName = std::string(name);
    return b;
}

// Accepts the hash of either form, "Run" or "Base.Run", and returns the first match, so the
// earlier of two states with the same name wins. The index is also the one used for an Animator
// layer's behaviour lists.
int AnimatorControllerLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

namespace {
bool ModeByName(const std::string& name, AnimatorConditionMode& out) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual}};
    auto it = modes.find(name);
    // Leaves out untouched for an unknown name; matching is case-sensitive.
    if (it == modes.end()) return false;
    out = it->second;
    return true;
}

// A record's text field, read quietly: its absence is a fault the caller logs in its own words.
bool Named(const AssetReader& r, std::string_view key, std::string& out) { return r.IsRecord() && r.Quietly().Read(key, out); }
}  // namespace

void AnimatorController::Read(const AssetReader& r) {
    // Cleared first, so reading again replaces the content instead of adding to it.
    parameters.clear();
    layers.clear();
    auto fail = [&](const std::string& what) { Log::Error("[AnimatorController] In an animator controller" + AssetWhere(*this) + ", " + what); };
    r.ForEachRecord("parameters", [&](const AssetReader& p) {
        AnimatorControllerParameter param;
        if (!Named(p, "name", param.name)) {
            fail("a parameter has no name; skipped.");
            return;
        }
        param.nameHash = Animator::StringToHash(param.name);
        // A parameter that gives no type is a Float.
        std::string type = "Float";
        p.Read("type", type);
        if (type == "Float") param.type = AnimatorControllerParameterType::Float;
        else if (type == "Int") param.type = AnimatorControllerParameterType::Int;
        else if (type == "Bool") param.type = AnimatorControllerParameterType::Bool;
        else if (type == "Trigger") param.type = AnimatorControllerParameterType::Trigger;
        else {
            fail("the parameter \"" + param.name + "\" has the unknown type \"" + type + "\"; skipped.");
            return;
        }
        // The default is a boolean or a number, whatever the parameter's type.
        if (p.Kind("default") == FieldKind::Bool) p.Read("default", param.defaultBool);
        else if (double d = 0; p.Kind("default") == FieldKind::Number && p.Read("default", d)) {
            p.Read("default", param.defaultFloat);
            // Taken from the double, because a float cannot hold every integer above 16777216.
            // Both number slots are filled, and the boolean default is left alone.
            param.defaultInt = SaturatingCast<int>(d);
        }
        parameters.push_back(std::move(param));
    });
    r.ForEachRecord("layers", [&](const AssetReader& l) {
        if (!l.IsRecord()) return;
        AnimatorControllerLayer layer;
        l.Read("name", layer.name);
        l.Read("weight", layer.defaultWeight);
        l.ForEachRecord("states", [&](const AssetReader& s) {
            AnimatorState state;
            if (!Named(s, "name", state.name)) {
                fail("a state of layer \"" + layer.name + "\" has no name; skipped.");
                return;
            }
            state.nameHash = Animator::StringToHash(state.name);
            // Needs the layer's name, which is why that is read before the states.
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            s.Read("length", state.length);
            s.Read("speed", state.speed);
            s.Read("loop", state.loop);
            // A behaviour is its type name, or a record with its type and its own fields.
            std::vector<std::optional<std::string>> names;
            // Runs parallel to the array below: an entry written as plain text has a value here,
            // and one written as a record has none.
            s.Quietly().Read("behaviours", names);
            size_t i = 0;
            s.ForEachRecord("behaviours", [&](const AssetReader& b) {
                std::string type;
                // The plain form has no fields of its own, so it stores an empty record for
                // BuildLayers to parse.
                if (i < names.size() && names[i]) state.behaviours.push_back({*names[i], "{}"});
                else if (Named(b, "type", type)) state.behaviours.push_back({type, b.Text()});
                else fail("a behaviour of state \"" + state.name + "\" has no type; skipped.");
                // Reached on every path, including the failed one, to stay in step with names.
                ++i;
            });
            layer.states.push_back(std::move(state));
        });
        // Transitions name their destinations, so they are read once every state is known.
        auto readTransitions = [&](const AssetReader& owner, std::string_view key, std::vector<AnimatorStateTransition>& out, const std::string& from) {
            owner.ForEachRecord(key, [&](const AssetReader& t) {
                std::string to;
                if (!Named(t, "to", to)) {
                    fail("a transition from \"" + from + "\" has no destination; skipped.");
                    return;
                }
                AnimatorStateTransition tr;
                // The search covers this layer alone, so a transition cannot lead into another
                // layer.
                tr.destination = layer.FindState(Animator::StringToHash(to));
                if (tr.destination < 0) {
                    fail("a transition from \"" + from + "\" goes to the unknown state \"" + to + "\"; skipped.");
                    return;
                }
                // The presence of a readable exit time is itself the switch; without one, the
                // conditions alone decide.
                tr.hasExitTime = t.Read("exitTime", tr.exitTime);
                bool ok = true;
                t.ForEachRecord("conditions", [&](const AssetReader& c) {
                    AnimatorCondition cond;
                    std::string mode = "If";
                    // A missing mode means If, but one that is present and unreadable or unknown
                    // is an error. After the first bad condition the rest are ignored.
                    if (!ok || !Named(c, "parameter", cond.parameter) || (c.Has("mode") && !c.Quietly().Read("mode", mode)) || !ModeByName(mode, cond.mode)) {
                        ok = false;
                        return;
                    }
                    c.Read("threshold", cond.threshold);
                    tr.conditions.push_back(std::move(cond));
                });
                // The whole transition is dropped, since losing just one condition would let it
                // fire more readily than written.
                if (!ok) {
                    fail("a condition of a transition from \"" + from + "\" is malformed; skipped.");
                    return;
                }
                out.push_back(std::move(tr));
            });
        };
        size_t si = 0;
        l.ForEachRecord("states", [&](const AssetReader& s) {
            std::string name;
            // Must skip exactly the states that the first pass skipped, or si would point at the
            // wrong one. With A, a nameless state and B, B is index 1 in both passes.
            if (!Named(s, "name", name)) return;
            readTransitions(s, "transitions", layer.states[si].transitions, layer.states[si].name);
            ++si;
        });
        readTransitions(l, "anyStateTransitions", layer.anyStateTransitions, "Any State");
        if (std::string name; l.Kind("defaultState") == FieldKind::Text && l.Read("defaultState", name)) {
            int d = layer.FindState(Animator::StringToHash(name));
            // The layer then keeps the default state it was constructed with.
            if (d < 0) fail("the default state \"" + name + "\" does not exist.");
            else layer.defaultState = d;
        }
        // Added even when it has no states, so later layers keep their numbers; Animator::Update
        // passes over such a layer.
        layers.push_back(std::move(layer));
    });
}

}  // namespace platform
