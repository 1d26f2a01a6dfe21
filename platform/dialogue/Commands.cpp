/*
 * Reads and runs the flow commands of a dialogue block. Deserialize fills the fields from scene
 * data; OnEnter does the work and then has to pass control on, through Continue or a Continuation
 * handed to whatever it waits for, or stop the block. Values are a literal or a variable
 * reference, resolved on entry, so they see the variables as they are at that moment. Conditions
 * steer by command index: a failed one searches forward for a branch that holds, while an ElseIf
 * or Else entered in normal flow jumps past the End.
 */
#include "platform/dialogue/Commands.h"

#include <nlohmann/json.hpp>

#include "platform/dialogue/Block.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Convert.h"
#include "platform/system/Log.h"

namespace platform::dialogue {

// Condition has no line here because it is abstract; only commands that can be created are
// registered.
NH_REGISTER_COMPONENT(DebugLog);
NH_REGISTER_COMPONENT(Call);
NH_REGISTER_COMPONENT(Wait);
NH_REGISTER_COMPONENT(Stop);
NH_REGISTER_COMPONENT(SetVariable);
NH_REGISTER_COMPONENT(If);
NH_REGISTER_COMPONENT(ElseIf);
NH_REGISTER_COMPONENT(Else);
NH_REGISTER_COMPONENT(End);

namespace {
// A value given directly or as {"ref": key} (or a "<name>Ref" key beside it).
template <typename Data, typename T>
void ReadData(SceneReader& r, std::string_view key, T Data::*val, std::string Data::*ref, Data& out) {
    // Both spellings give the same result: "duration": {"ref": "delay", "value": 2} and
    // "duration": 2 with "durationRef": "delay" each set the value to 2 and the reference to
    // "delay".
    const nlohmann::json* j = r.Raw(key);
    if (j && j->is_object()) {
        if (auto it = j->find("ref"); it != j->end() && it->is_string()) out.*ref = it->get<std::string>();
        r.ReadRecord(key, [&](SceneReader& inner) { inner.Read("value", out.*val); });
        // The object form is complete in itself, so a "<key>Ref" beside it is not read.
        return;
    }
    r.Read(key, out.*val);
    r.Read(std::string(key) + "Ref", out.*ref);
}
}  // namespace

void ReadValueData(SceneReader& r, std::string_view key, IntegerData& out) {
    ReadData(r, key, &IntegerData::integerVal, &IntegerData::integerRef, out);
}
void ReadValueData(SceneReader& r, std::string_view key, FloatData& out) { ReadData(r, key, &FloatData::floatVal, &FloatData::floatRef, out); }
void ReadValueData(SceneReader& r, std::string_view key, BooleanData& out) {
    ReadData(r, key, &BooleanData::booleanVal, &BooleanData::booleanRef, out);
}
void ReadValueData(SceneReader& r, std::string_view key, StringData& out) {
    ReadData(r, key, &StringData::stringVal, &StringData::stringRef, out);
}

// ---- DebugLog ----

void DebugLog::OnEnter() {
    Flowchart* f = GetFlowchart();
    // The reference is resolved before the substitution, so placeholders inside a referenced
    // variable's text are expanded too. Without a flowchart the literal is logged unexpanded.
    std::string message = f ? f->SubstituteVariables(f->Resolve(logMessage)) : logMessage.stringVal;
    switch (logType) {
        case DebugLogType::Warning: Log::Warning(message); break;
        case DebugLogType::Error: Log::Error(message); break;
        default: Log::Info(message); break;
    }
    Continue();
}

void DebugLog::Deserialize(SceneReader& r) {
    r.Read("logType", logType);
    ReadData(r, "logMessage", &StringData::stringVal, &StringData::stringRef, logMessage);
}

// ---- Call ----

void Call::OnEnter() {
    // An unset target means the command's own flowchart, where the name may also be that of the
    // running block.
    Flowchart* flowchart = targetFlowchart ? targetFlowchart.Get() : GetFlowchart();
    Block* target = flowchart ? flowchart->FindBlock(targetBlock) : nullptr;
    if (!target) {
        Log::Error("[Call] " + Where() + ": no block \"" + targetBlock + "\" to call.");
        Continue();
        return;
    }
    switch (callMode) {
        case CallMode::WaitUntilFinished:
            // When the target starts, its end runs the continuation and this command must not
            // continue as well. When Execute refuses, nobody would call the continuation, so the
            // block goes on here instead of hanging.
            if (!target->Execute(startIndex, Continuation())) Continue();
            return;
        case CallMode::Continue:
            target->Execute(startIndex);
            Continue();
            return;
        case CallMode::StopThenCall:
            // Stopping comes first so that the target can be this very block or one already
            // running: it is idle again by the time Execute starts it from startIndex. There is no
            // Continue, as this block has ended.
            StopParentBlock();
            if (target->IsExecuting()) target->Stop();
            target->Execute(startIndex);
            return;
        case CallMode::Stop:
            // A block that calls itself has to stop before it starts again; in the order used
            // below, StopParentBlock would end the run that Execute had just begun.
            if (target == ParentBlock()) {
                StopParentBlock();
                target->Execute(startIndex);
                return;
            }
            target->Execute(startIndex);
            StopParentBlock();
            return;
    }
}

void Call::Deserialize(SceneReader& r) {
    r.ReadRef("targetFlowchart", targetFlowchart);
    r.Read("targetBlock", targetBlock);
    r.Read("startIndex", startIndex);
    r.Read("callMode", callMode);
}

// ---- Wait ----

void Wait::OnEnter() {
    Flowchart* f = GetFlowchart();
    float seconds = f ? f->Resolve(duration) : duration.floatVal;
    // Control returns at once; the block moves on only when the delayed continuation runs.
    Invoke(Continuation(), seconds);
}

void Wait::Deserialize(SceneReader& r) { ReadData(r, "duration", &FloatData::floatVal, &FloatData::floatRef, duration); }

// ---- Stop ----

void Stop::OnEnter() {
    // No Continue follows, because the block this command belongs to is among those stopped.
    if (Flowchart* f = GetFlowchart()) f->StopAllBlocks();
}

// ---- operands ----

void OperandData::Read(SceneReader& r) {
    if (const nlohmann::json* j = r.Raw("value")) {
        if (j->is_boolean()) literal = j->get<bool>();
        else if (j->is_number_integer()) literal = ToInt32(j->get<double>());
        else if (j->is_number()) literal = j->get<float>();
        else if (j->is_string()) literal = j->get<std::string>();
    }
    r.Read("valueRef", variableRef);
}

std::optional<VariableValue> OperandData::Resolve(const Flowchart& f, VariableType type) const {
    std::optional<VariableValue> raw = literal;
    // A reference replaces the literal even when the variable yields nothing, so there is no
    // fallback to the literal.
    if (!variableRef.empty()) raw = f.GetValue(variableRef);
    if (!raw) return std::nullopt;
    // Converting to the caller's type is what lets SetVariable and If call std::get on the result
    // with the type of their own variable.
    return ConvertTo(*raw, type);
}

// ---- SetVariable ----

void SetVariable::OnEnter() {
    Flowchart* f = GetFlowchart();
    std::optional<VariableValue> current = f ? f->GetValue(variable) : std::nullopt;
    if (!current) {
        Continue();
        return;
    }
    const VariableType type = TypeOf(*current);
    std::optional<VariableValue> operand = value.Resolve(*f, type);
    // Negate is the one operator that can do without an operand, as it then works on the current
    // value.
    if (!operand && setOperator != SetOperator::Negate) {
        Log::Error("[SetVariable] " + Where() + ": no " + VariableTypeName(type) + " value for \"" + variable + "\".");
        Continue();
        return;
    }
    std::optional<VariableValue> result;
    // Integers and floats share this path in double, which holds each int exactly. An empty
    // result, as for a division by zero, leaves the variable unchanged and is reported below.
    auto arithmetic = [&](double a, double b) -> std::optional<double> {
        switch (setOperator) {
            case SetOperator::Add: return a + b;
            case SetOperator::Subtract: return a - b;
            case SetOperator::Multiply: return a * b;
            case SetOperator::Divide:
                if (b == 0) return std::nullopt;
                return a / b;
            default: return std::nullopt;
        }
    };
    if (setOperator == SetOperator::Assign) {
        result = operand;
    } else if (setOperator == SetOperator::Negate) {
        // With an operand the variable becomes the opposite of that operand; without one it flips
        // itself. Types other than Boolean leave the result empty.
        if (type == VariableType::Boolean) result = VariableValue(!std::get<bool>(operand ? *operand : *current));
    } else if (type == VariableType::Integer) {
        // Whole numbers saturate rather than wrap; a division truncates.
        if (auto r = arithmetic(std::get<int>(*current), std::get<int>(*operand))) result = VariableValue(ToInt32(*r));
    } else if (type == VariableType::Float) {
        if (auto r = arithmetic(std::get<float>(*current), std::get<float>(*operand))) result = VariableValue(static_cast<float>(*r));
    } else if (type == VariableType::String && setOperator == SetOperator::Add) {
        result = VariableValue(std::get<std::string>(*current) + std::get<std::string>(*operand));
    }
    if (!result) Log::Error("[SetVariable] " + Where() + ": the operation does not apply to \"" + variable + "\".");
    else f->SetValue(variable, *result);
    Continue();
}

void SetVariable::Deserialize(SceneReader& r) {
    r.Read("variable", variable);
    r.Read("setOperator", setOperator);
    value.Read(r);
}

// ---- conditions ----

void Condition::OnEnter() {
    if (EvaluateCondition()) Continue();
    else NextBranch(CommandIndex());
}

// Example: 0 If, 1 a, 2 ElseIf, 3 b, 4 Else, 5 c, 6 End. If the If fails, the search goes to 2; if
// that ElseIf fails too, it goes on to 4, and the Else continues at 5. Evaluating the ElseIf here,
// rather than entering it, matters because its OnEnter means "skip to the End".
void Condition::NextBranch(int index) {
    Block* block = ParentBlock();
    if (!block) return;
    const auto& commands = block->CommandList();
    for (int i = block->FindClosing(index, true);;) {
        // No branch or End was found: continuing at an index past the last command leaves nothing
        // more to run in the block.
        if (i >= static_cast<int>(commands.size())) {
            Continue(i);
            return;
        }
        Command* c = commands[i].Get();
        if (auto* elseIf = dynamic_cast<ElseIf*>(c)) {
            if (elseIf->EvaluateCondition()) {
                Continue(i + 1);
                return;
            }
            i = block->FindClosing(i, true);
            continue;
        }
        Continue(i + 1);  // an Else, or the End
        return;
    }
}

bool If::EvaluateCondition() {
    Flowchart* f = GetFlowchart();
    std::optional<VariableValue> left = f ? f->GetValue(variable) : std::nullopt;
    if (!left) return false;
    // The right side takes the type of the left, so the std::get in the visitor below matches the
    // alternative being visited.
    std::optional<VariableValue> right = value.Resolve(*f, TypeOf(*left));
    if (!right) {
        Log::Error("[If] " + Where() + ": no " + VariableTypeName(TypeOf(*left)) + " to compare \"" + variable + "\" with.");
        return false;
    }
    // One generic comparison serves all value types: texts compare character by character, false
    // is less than true, and floats must match exactly to be equal.
    auto compare = [&](const auto& a, const auto& b) {
        switch (compareOperator) {
            case CompareOperator::Equals: return a == b;
            case CompareOperator::NotEquals: return a != b;
            case CompareOperator::LessThan: return a < b;
            case CompareOperator::GreaterThan: return a > b;
            case CompareOperator::LessThanOrEquals: return a <= b;
            case CompareOperator::GreaterThanOrEquals: return a >= b;
        }
        return false;
    };
    return std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            return compare(a, std::get<T>(*right));
        },
        *left);
}

void If::Deserialize(SceneReader& r) {
    r.Read("variable", variable);
    r.Read("compareOperator", compareOperator);
    value.Read(r);
}

void ElseIf::OnEnter() {
    // Normal flow arrives here only from the end of the branch above. Passing false asks for the
    // closing End rather than the next branch, so the remaining branches are neither tested nor
    // run.
    Block* block = ParentBlock();
    Continue(block ? block->FindClosing(CommandIndex(), false) + 1 : CommandIndex() + 1);
}

void Else::OnEnter() {
    // The same jump as ElseIf; a failed condition never enters the Else, since NextBranch
    // continues at the command after it.
    Block* block = ParentBlock();
    Continue(block ? block->FindClosing(CommandIndex(), false) + 1 : CommandIndex() + 1);
}

}  // namespace platform::dialogue
