#pragma once
#include <optional>
#include <string>

#include "platform/dialogue/Command.h"
#include "platform/dialogue/Variable.h"
#include "platform/dialogue/VariableData.h"
#include "platform/engine/Component.h"

namespace platform::dialogue {

// The package's flow commands. Their content fields are named as their members.

// Logs a message (variables expanded) at its level: 0 info, 1 warning, 2 error.
class DebugLog : public Command {
public:
    enum class DebugLogType { Info = 0, Warning = 1, Error = 2 };
    DebugLogType logType = DebugLogType::Info;
    StringData logMessage;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Starts a block by name (of this flowchart or `targetFlowchart`): then stops this block (Stop), goes on
// at once (Continue), waits for the called block to end (WaitUntilFinished), or stops this block first
// (StopThenCall, which may restart its own block). A missing block is logged and this block goes on.
class Call : public Command {
public:
    enum class CallMode { Stop = 0, Continue = 1, WaitUntilFinished = 2, StopThenCall = 3 };
    Ref<class Flowchart> targetFlowchart;
    std::string targetBlock;
    int startIndex = 0;
    CallMode callMode = CallMode::Stop;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Waits a number of seconds of scaled game time.
class Wait : public Command {
public:
    FloatData duration{1.f, {}};
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Stops every block of its flowchart (its own included).
class Stop : public Command {
public:
    void OnEnter() override;
};

// A value for a comparison or an assignment: a literal ("value") or another variable ("valueRef").
struct OperandData {
    std::optional<VariableValue> literal;
    std::string variableRef;
    void Read(SceneReader& reader);
    std::optional<VariableValue> Resolve(const class Flowchart& flowchart, VariableType type) const;
};

// Sets a variable: assign, negate (booleans), add, subtract, multiply, divide (numbers; add also joins
// texts). A missing variable is logged and the block goes on.
class SetVariable : public Command {
public:
    enum class SetOperator { Assign = 0, Negate = 1, Add = 2, Subtract = 3, Multiply = 4, Divide = 5 };
    std::string variable;
    SetOperator setOperator = SetOperator::Assign;
    OperandData value;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// A command that runs the commands after it, up to its End, only when its condition holds; an ElseIf or
// Else at its level takes over when it does not. Higher layers derive their own conditions from it.
class Condition : public Command {
public:
    virtual bool EvaluateCondition() = 0;
    void OnEnter() override;
    bool OpensBlock() const override { return true; }

protected:
    // Goes on past the branches that did not hold, from the branch command at `index`.
    void NextBranch(int index);
};

// Compares a variable with a value: ==, !=, <, >, <=, >= (0 to 5). A missing variable is logged and
// counts as false.
class If : public Condition {
public:
    enum class CompareOperator { Equals = 0, NotEquals = 1, LessThan = 2, GreaterThan = 3, LessThanOrEquals = 4, GreaterThanOrEquals = 5 };
    std::string variable;
    CompareOperator compareOperator = CompareOperator::Equals;
    OperandData value;
    bool EvaluateCondition() override;
    void Deserialize(SceneReader& reader) override;
};

// Reached after its branch ran: skips to the End.
class ElseIf : public If {
public:
    void OnEnter() override;
    bool OpensBlock() const override { return false; }
    bool IsBranch() const override { return true; }
};

class Else : public Command {
public:
    void OnEnter() override;
    bool IsBranch() const override { return true; }
};

class End : public Command {
public:
    bool ClosesBlock() const override { return true; }
};

}  // namespace platform::dialogue
