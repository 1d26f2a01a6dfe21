/*
 * Keeps a flowchart's variables and blocks, builds both from scene content, and starts, stops and
 * queries the blocks. Values are read and written through GetValue and SetValue, which pick the
 * store by scope: the flowchart itself, the global table or the game's save. The typed getters,
 * Resolve and the flowchart's own tag substitution read through GetValue, so they agree on a
 * variable's value. Deserialize fills the lists through AddVariable and AddBlock; OnEnable and
 * Start launch the blocks whose start mode matches.
 */
#include "platform/dialogue/Flowchart.h"

#include <nlohmann/json.hpp>

#include "platform/dialogue/Command.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/StringSubstituter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/ActiveList.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(Flowchart);

namespace {
ActiveList<Flowchart>& Created() {
    static ActiveList<Flowchart> list;
    return list;
}

std::optional<VariableScope> ReadScope(const nlohmann::json& j) {
    // Takes the number or the exact, case-sensitive name: 3 gives SaveManager, while 4, 2.0 or
    // "global" give nullopt and Deserialize leaves the scope as it was.
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v >= 0 && v <= 3) return static_cast<VariableScope>(v);
        return std::nullopt;
    }
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    if (s == "Private") return VariableScope::Private;
    if (s == "Public") return VariableScope::Public;
    if (s == "Global") return VariableScope::Global;
    if (s == "SaveManager") return VariableScope::SaveManager;
    return std::nullopt;
}

std::optional<BlockStart> ReadStart(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v >= 0 && v <= 2) return static_cast<BlockStart>(v);
        return std::nullopt;
    }
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    if (s == "None") return BlockStart::None;
    if (s == "FlowchartStart") return BlockStart::FlowchartStart;
    if (s == "EachActivation") return BlockStart::EachActivation;
    return std::nullopt;
}
}  // namespace

Flowchart::Flowchart() { Created().Add(this); }

std::vector<Flowchart*> Flowchart::CachedFlowcharts() { return Created().Items(); }

// ---- blocks ----

Block* Flowchart::FindBlock(std::string_view blockName) const {
    // Block names are not kept unique: the first one added wins. References that no longer hold a
    // block are passed over.
    for (const Ref<Block>& b : _blocks)
        if (b && b->blockName == blockName) return b.Get();
    return nullptr;
}

bool Flowchart::ExecuteBlock(std::string_view blockName) {
    Block* b = FindBlock(blockName);
    if (!b) {
        Log::Error("[Flowchart] \"" + gameObject()->Name() + "\" has no block \"" + std::string(blockName) + "\".");
        return false;
    }
    return ExecuteBlock(b);
}

bool Flowchart::ExecuteBlock(Block* block, int commandIndex, std::function<void()> onComplete) {
    if (!block) return false;
    return block->Execute(commandIndex, std::move(onComplete));
}

void Flowchart::StopAllBlocks() {
    // Walks a copy, so _blocks may change while a block stops. Each block is tested just before
    // its turn, which skips one that an earlier Stop has already ended.
    for (const Ref<Block>& b : std::vector<Ref<Block>>(_blocks))
        if (b && b->IsExecuting()) b->Stop();
}

bool Flowchart::HasExecutingBlocks() const {
    for (const Ref<Block>& b : _blocks)
        if (b && b->IsExecuting()) return true;
    return false;
}

std::vector<Block*> Flowchart::GetExecutingBlocks() const {
    std::vector<Block*> out;
    for (const Ref<Block>& b : _blocks)
        if (b && b->IsExecuting()) out.push_back(b.Get());
    return out;
}

Block* Flowchart::AddBlock(std::string blockName, BlockStart startOn) {
    Block* b = gameObject()->AddComponent<Block>();
    b->blockName = std::move(blockName);
    b->startOn = startOn;
    b->_flowchart = this;
    _blocks.push_back(b);
    return b;
}

void Flowchart::StartBlocks(BlockStart startOn) {
    // The copy lets a started block add blocks without breaking the loop; those added meanwhile
    // are not started by this pass. A block still running is left alone, not restarted.
    for (const Ref<Block>& b : std::vector<Ref<Block>>(_blocks))
        if (b && b->startOn == startOn && !b->IsExecuting()) b->Execute();
}

void Flowchart::OnEnable() { StartBlocks(BlockStart::EachActivation); }
void Flowchart::Start() { StartBlocks(BlockStart::FlowchartStart); }

// ---- variables ----

void Flowchart::AddVariable(Variable variable) {
    // Replaces the variable in place when the key exists, so keys stay unique and a later record
    // in the content wins. A new key may move the vector's storage, so a pointer from FindVariable
    // must not be kept across this call.
    for (Variable& v : _variables)
        if (v.key == variable.key) {
            v = std::move(variable);
            return;
        }
    _variables.push_back(std::move(variable));
}

const Variable* Flowchart::FindVariable(std::string_view key) const {
    for (const Variable& v : _variables)
        if (v.key == key) return &v;
    return nullptr;
}

std::optional<VariableValue> Flowchart::GetValue(std::string_view key) const {
    const Variable* v = FindVariable(key);
    if (!v) {
        Log::Error("[Flowchart] \"" + gameObject()->Name() + "\" has no variable \"" + std::string(key) + "\".");
        return std::nullopt;
    }
    switch (v->scope) {
        // Global values live outside the flowchart, so flowcharts that declare the same key share
        // one; the authored value is passed along for a key that is not there yet.
        case VariableScope::Global: return GlobalVariables::GetOrAdd(v->key, v->value);
        case VariableScope::SaveManager: {
            auto text = SaveManagerVariables::Get(v->key);
            // A save without an answer, or with text that does not convert, gives the authored
            // value, so callers get nullopt only for a key this flowchart does not declare.
            if (!text) {
                Log::Error("[Flowchart] The saved variable \"" + v->key + "\" is not available.");
                return v->value;
            }
            if (auto converted = ConvertTo(VariableValue(*text), v->type)) return converted;
            Log::Error("[Flowchart] The saved variable \"" + v->key + "\" holds no " + VariableTypeName(v->type) + ".");
            return v->value;
        }
        default: return v->value;
    }
}

bool Flowchart::SetValue(std::string_view key, const VariableValue& value) {
    Variable* v = nullptr;
    for (Variable& candidate : _variables)
        if (candidate.key == key) v = &candidate;
    if (!v) {
        Log::Error("[Flowchart] \"" + gameObject()->Name() + "\" has no variable \"" + std::string(key) + "\".");
        return false;
    }
    // Converting before the switch means that each store gets a value of the declared type, and
    // that a value which does not convert changes nothing.
    auto converted = ConvertTo(value, v->type);
    if (!converted) {
        Log::Error("[Flowchart] The value \"" + ValueText(value) + "\" is no " + VariableTypeName(v->type) +
                   " for the variable \"" + v->key + "\".");
        return false;
    }
    switch (v->scope) {
        // Only the default branch touches v->value; for Global and SaveManager it stays the
        // authored value that GetValue passes on or falls back to.
        case VariableScope::Global: GlobalVariables::Set(v->key, *converted); return true;
        case VariableScope::SaveManager:
            if (!SaveManagerVariables::Set(v->key, ValueText(*converted))) {
                Log::Error("[Flowchart] The saved variable \"" + v->key + "\" was not written.");
                return false;
            }
            return true;
        default: v->value = std::move(*converted); return true;
    }
}

namespace {
template <typename T>
T Typed(const Flowchart& f, std::string_view key, VariableType type, T fallback) {
    // Converts once more because the caller may ask for another type than the declared one. T must
    // be the C++ type held for `type`, or std::get throws.
    auto v = f.GetValue(key);
    if (!v) return fallback;
    auto c = ConvertTo(*v, type);
    return c ? std::get<T>(*c) : fallback;
}
}  // namespace

bool Flowchart::GetBooleanVariable(std::string_view key) const { return Typed<bool>(*this, key, VariableType::Boolean, false); }
int Flowchart::GetIntegerVariable(std::string_view key) const { return Typed<int>(*this, key, VariableType::Integer, 0); }
float Flowchart::GetFloatVariable(std::string_view key) const { return Typed<float>(*this, key, VariableType::Float, 0.f); }
std::string Flowchart::GetStringVariable(std::string_view key) const {
    return Typed<std::string>(*this, key, VariableType::String, std::string());
}

int Flowchart::Resolve(const IntegerData& d) const {
    // With integerRef "coins" and integerVal 5 the result is the value of coins, or 5 when coins
    // is missing or does not convert; an empty integerRef gives 5 without a lookup.
    return d.integerRef.empty() ? d.integerVal : Typed<int>(*this, d.integerRef, VariableType::Integer, d.integerVal);
}
float Flowchart::Resolve(const FloatData& d) const {
    return d.floatRef.empty() ? d.floatVal : Typed<float>(*this, d.floatRef, VariableType::Float, d.floatVal);
}
bool Flowchart::Resolve(const BooleanData& d) const {
    return d.booleanRef.empty() ? d.booleanVal : Typed<bool>(*this, d.booleanRef, VariableType::Boolean, d.booleanVal);
}
std::string Flowchart::Resolve(const StringData& d) const {
    return d.stringRef.empty() ? d.stringVal : Typed<std::string>(*this, d.stringRef, VariableType::String, d.stringVal);
}

bool Flowchart::SubstituteOwnVariables(std::string& text, bool publicOnly) const {
    if (text.find("{$") == std::string::npos) return false;
    // The key may hold no braces, dollar sign or white space: "{$coins}" matches with the key
    // coins, while "{$my coins}" stays plain text.
    static const Regex tag(R"(\{\$([^{}$\s]+)\})");
    bool changed = false;
    std::string out = tag.Replace(text, [&](const Regex::Match& m) {
        const std::string& key = m.Groups[1].Value;
        // The key is looked for here first because GetValue logs an error for a missing one, and a
        // tag meant for another flowchart is no error.
        for (const Variable& v : _variables) {
            if (v.key != key) continue;
            if (publicOnly && v.scope == VariableScope::Private) break;
            if (auto value = GetValue(key)) {
                changed = true;
                return ValueText(*value);
            }
        }
        // An unknown or withheld tag stays as written, so the string substituter can still fill
        // it.
        return m.Value;
    });
    if (changed) text = std::move(out);
    return changed;
}

std::string Flowchart::SubstituteVariables(std::string_view text) const {
    std::string out(text);
    // Own variables go first: when another flowchart has the same key, this flowchart's value has
    // already replaced the tag.
    SubstituteOwnVariables(out, false);
    StringSubstituter().SubstituteStrings(out);
    return out;
}

// ---- content ----

void Flowchart::Deserialize(SceneReader& r) {
    r.Read("description", description);
    r.ReadRef("parentFlowchart", parentFlowchart);
    r.ForEachRecord("variables", [&](SceneReader& vr) {
        Variable v;
        std::string typeName;
        if (!vr.Read("key", v.key) || v.key.empty()) {
            Log::Error("[Flowchart] A variable of \"" + gameObject()->Name() + "\" has no key; skipped.");
            return;
        }
        vr.Read("type", typeName);
        auto type = ParseVariableType(typeName);
        if (!type) {
            Log::Error("[Flowchart] The variable \"" + v.key + "\" of \"" + gameObject()->Name() +
                       "\" has an unknown type \"" + typeName + "\"; skipped.");
            return;
        }
        v.type = *type;
        // Gives the value the alternative that fits the type, hence 0.f and not 0 for Float, so a
        // missing or unreadable "value" still leaves a usable variable.
        switch (v.type) {
            case VariableType::Boolean: v.value = false; break;
            case VariableType::Integer: v.value = 0; break;
            case VariableType::Float: v.value = 0.f; break;
            case VariableType::String: v.value = std::string(); break;
            case VariableType::DateTime: v.value = DateTime(); break;
        }
        if (const nlohmann::json* scope = vr.Raw("scope")) {
            if (auto s = ReadScope(*scope)) v.scope = *s;
            else Log::Error("[Flowchart] The variable \"" + v.key + "\" has an unknown scope; it stays Private.");
        }
        if (const nlohmann::json* value = vr.Raw("value")) {
            if (auto parsed = ValueFromJson(*value, v.type)) v.value = *parsed;
            else Log::Error("[Flowchart] The value of the variable \"" + v.key + "\" is no " + VariableTypeName(v.type) + ".");
        }
        AddVariable(std::move(v));
    });
    r.ForEachRecord("blocks", [&](SceneReader& br) {
        std::string name;
        br.Read("blockName", name);
        Block* block = AddBlock(name);
        br.Read("description", block->description);
        if (const nlohmann::json* start = br.Raw("startOn")) {
            if (auto s = ReadStart(*start)) block->startOn = *s;
            else Log::Error("[Flowchart] The block \"" + name + "\" has an unknown start; it starts when called.");
        }
        int index = 0;
        br.ForEachRecord("commands", [&](SceneReader& cr) {
            std::string type;
            cr.Read("type", type);
            Component* made = ComponentRegistry::Has(type) ? gameObject()->AddComponent(type) : nullptr;
            // The registry holds other components too: the type "Flowchart" would be created but
            // is no Command, so the cast gives null and the component is destroyed again instead
            // of staying on the object.
            auto* command = dynamic_cast<Command*>(made);
            if (!command) {
                if (made) Object::DestroyImmediate(made);
                Log::Error("[Flowchart] \"" + gameObject()->Name() + "\" block \"" + name + "\" command " +
                           std::to_string(index) + ": no command type \"" + type + "\"; skipped.");
                // Skipped entries count too, so the logged number is the position in the content:
                // in Say, an unknown type, Menu, the unknown one is 1 and Menu is 2.
                ++index;
                return;
            }
            ++index;
            block->AddCommand(command);
            command->Deserialize(cr);
        });
    });
}

}  // namespace platform::dialogue
