#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogue/Block.h"
#include "platform/dialogue/Variable.h"
#include "platform/dialogue/VariableData.h"
#include "platform/engine/Component.h"

namespace platform::dialogue {

class Block;

// A dialogue flowchart: variables and named blocks of ordered commands, authored on an object of a
// template or scene. Content:
//   {"type": "Flowchart",
//    "variables": [{"key": "coins", "type": "Integer", "scope": "Private", "value": 3}, ...],
//    "blocks": [{"blockName": "Init", "startOn": "FlowchartStart", "commands": [{"type": "Say", ...}]}],
//    "parentFlowchart": "Path/To/Object"}
// Scopes are "Private" 0, "Public" 1, "Global" 2, "SaveManager" 3; "startOn" is "None", "FlowchartStart"
// (the object's first frame) or "EachActivation" (every activation of the object, the first included).
// A command type nobody registered is logged and skipped; the block keeps the others.
class Flowchart : public Behaviour {
public:
    Flowchart();

    std::string description;
    // The flowchart this one runs under (set by content or the dialogue layer), or null.
    Ref<Flowchart> parentFlowchart;

    // ---- blocks ----
    Block* FindBlock(std::string_view blockName) const;
    bool HasBlock(std::string_view blockName) const { return FindBlock(blockName) != nullptr; }
    // Starts the block of that name; a missing block is logged and false.
    bool ExecuteBlock(std::string_view blockName);
    bool ExecuteBlock(Block* block, int commandIndex = 0, std::function<void()> onComplete = {});
    // Stops every executing block of this flowchart.
    virtual void StopAllBlocks();
    bool HasExecutingBlocks() const;
    std::vector<Block*> GetExecutingBlocks() const;
    const std::vector<Ref<Block>>& Blocks() const { return _blocks; }
    // Adds an empty block on this object (content reading and tests).
    Block* AddBlock(std::string blockName, BlockStart startOn = BlockStart::None);

    // ---- variables ----
    const std::vector<Variable>& Variables() const { return _variables; }
    void AddVariable(Variable variable);
    const Variable* FindVariable(std::string_view key) const;
    // The value of a variable as its scope holds it; nullopt (logged) when the key is missing.
    std::optional<VariableValue> GetValue(std::string_view key) const;
    // Sets a variable, converting the value to its type; false (logged) when the key is missing or the
    // value does not convert.
    bool SetValue(std::string_view key, const VariableValue& value);
    bool GetBooleanVariable(std::string_view key) const;
    int GetIntegerVariable(std::string_view key) const;
    float GetFloatVariable(std::string_view key) const;
    std::string GetStringVariable(std::string_view key) const;
    void SetBooleanVariable(std::string_view key, bool value) { SetValue(key, value); }
    void SetIntegerVariable(std::string_view key, int value) { SetValue(key, value); }
    void SetFloatVariable(std::string_view key, float value) { SetValue(key, value); }
    void SetStringVariable(std::string_view key, std::string value) { SetValue(key, std::move(value)); }
    // A value given directly or by variable key (a missing key logs and gives the direct value).
    int Resolve(const IntegerData& data) const;
    float Resolve(const FloatData& data) const;
    bool Resolve(const BooleanData& data) const;
    std::string Resolve(const StringData& data) const;

    // Expands "{$key}" tags of this flowchart's variables (every scope), then runs the string
    // substituter (public variables of every flowchart, the text table).
    std::string SubstituteVariables(std::string_view text) const;
    // Replaces "{$key}" tags of this flowchart's variables: every scope, or Public and Global only.
    bool SubstituteOwnVariables(std::string& text, bool publicOnly) const;

    // Item ids are unique within a flowchart (blocks and commands).
    int NextItemId() { return _nextItemId++; }

    // Live flowcharts in creation order (inactive ones included).
    static std::vector<Flowchart*> CachedFlowcharts();

    void OnEnable() override;
    void Start() override;
    void Deserialize(SceneReader& reader) override;

private:
    void StartBlocks(BlockStart startOn);
    std::vector<Variable> _variables;
    std::vector<Ref<Block>> _blocks;
    int _nextItemId = 0;
};

}  // namespace platform::dialogue
