/*
 * Parses batches of variable operations from JSON and applies them in order to persistent
 * variables. JSONAssimilation turns the text into a batch with FromJson, then
 * VariablesAssimilation finds each variable and hands it to ApplyOperation, which asks Result for
 * the new text and stores it. Everything is computed before the write, so a refused or failing
 * operation leaves its variable unchanged. Refusals come back as empty optionals and are logged,
 * while unreadable numbers or flags travel as OperandFormatError up to VariablesAssimilation,
 * which ends the batch there.
 */
#include "core/save/VariableOperations.h"

#include <cmath>
#include <limits>

#include "platform/system/Convert.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Brackenfold::VuvodFramework {

using platform::Log;

namespace {

constexpr const char* kInvalid = "Invalid operation for variable type";

// Used for log and error texts only. A code without an entry here is still handled and appears as
// its number.
constexpr std::pair<VarOperations, const char*> kOperationNames[] = {
    {VarOperations::Reset, "Reset"},
    {VarOperations::Assign, "Assign"},
    {VarOperations::Negation, "Negation"},
    {VarOperations::Addition, "Addition"},
    {VarOperations::Subtraction, "Subtraction"},
    {VarOperations::Multiplication, "Multiplication"},
    {VarOperations::Division, "Division"},
    {VarOperations::Modulus, "Modulus"},
    {VarOperations::Exponentiation, "Exponentiation"},
    {VarOperations::Floor, "Floor"},
};

// Other tags get only Reset and Assign, plus Negation for Bool.
bool IsNumeric(TypeData tag) { return tag == TypeData::Int || tag == TypeData::Float || tag == TypeData::Double; }

// Serves both the variable's current value and the operand; the parameter what puts the right one
// into the message. It throws before anything is stored.
double ReadNumber(const std::string& text, const char* what, const VariableBase& variable, VarOperations operation) {
    if (auto v = platform::TryParseDouble(text)) return *v;
    throw OperandFormatError("The " + std::string(what) + " \"" + text + "\" of " + VarOperationsName(operation) + " on \"" +
                             variable.FullPath() + "\" does not read as a number.");
}

// The text of a numeric result in the variable's own form: an Int truncates toward zero and saturates
// (NaN gives 0), a Float rounds to 32 bits. A Float or Double result that is not finite (a division by
// zero, a float beyond its range) gives nothing: its text would not read back as a number.
std::optional<std::string> NumberText(double result, TypeData tag) {
    // For example, 7 divided by 2 is 3.5: an Int stores 3, while a Float or Double stores 3.5.
    switch (tag) {
        case TypeData::Int: return PersistentTypeData::ToText(platform::ToInt32(result));
        case TypeData::Float: {
            // The check has to follow the narrowing: 1e39 is finite as a double but not as a
            // float.
            const float f = static_cast<float>(result);
            if (!std::isfinite(f)) return std::nullopt;
            return PersistentTypeData::ToText(f);
        }
        // Only Double gets here, because Result has already turned away the tags that are not
        // numeric.
        default:
            if (!std::isfinite(result)) return std::nullopt;
            return PersistentTypeData::ToText(result);
    }
}

// Works in double for all three numeric tags. A 32-bit integer is exact as a double, and an Int
// variable may have a fractional operand: 7 times 2.5 is 17.5, which is cut to 17 only when
// NumberText makes the text.
double Combine(double x, double v, VarOperations operation) {
    switch (operation) {
        case VarOperations::Addition: return x + v;
        case VarOperations::Subtraction: return x - v;
        case VarOperations::Multiplication: return x * v;
        // A zero divisor does not trap in floating point; it gives an infinity or NaN, which
        // NumberText then saturates, turns to 0 or refuses by tag.
        case VarOperations::Division: return x / v;
        // The result takes the sign of x: -7 with operand 3 gives -1. A zero operand gives NaN.
        case VarOperations::Modulus: return std::fmod(x, v);
        case VarOperations::Exponentiation: return std::pow(x, v);
        // A value of 9 with operand 2 gives 3. A negative value with operand 2 gives NaN.
        case VarOperations::Floor: return std::pow(x, 1.0 / v);  // the v-th root; nothing is rounded down
        default: return x;  // codes above the table leave the value as it is
    }
}

// The new value text of a valid operation, or nothing when the operation is invalid for the tag or (with
// `notFinite` set) its result is not a finite number.
std::optional<std::string> Result(const VariableBase& variable, const SaveManager::OperationOnVariable& op, bool& notFinite) {
    const TypeData tag = variable.IdType();
    const int32_t code = static_cast<int32_t>(op.operation);
    // Needs no operand and works for any tag, so it comes before the checks on type and number.
    if (op.operation == VarOperations::Reset) return variable.DefaultValue();
    if (op.operation == VarOperations::Assign) {
        // The operand is stored as it stands once it reads as the variable's type.
        if (!PersistentTypeData::TextFitsTag(op.value, tag)) return std::nullopt;
        return op.value;
    }
    // Reset is the lowest code and was handled above, so this stops only codes below -1. Codes
    // above the table go on and leave a numeric value as it is.
    if (code < static_cast<int32_t>(VarOperations::Reset)) return std::nullopt;
    // Has to come before the numeric check, which would refuse a Bool.
    if (op.operation == VarOperations::Negation && tag == TypeData::Bool) {
        const std::string current = variable.Value();
        auto flag = platform::TryParseBool(current);
        if (!flag)
            throw OperandFormatError("The value \"" + current + "\" of \"" + variable.FullPath() + "\" does not read as True or False.");
        return PersistentTypeData::ToText(!*flag);
    }
    if (!IsNumeric(tag)) return std::nullopt;
    const double x = ReadNumber(variable.Value(), "value", variable, op.operation);
    // Negation takes no operand, so op.value is not parsed and may be empty or any text.
    const double v = op.operation == VarOperations::Negation ? 0 : ReadNumber(op.value, "operand", variable, op.operation);
    // Negating the lowest Int, -2147483648, gives 2147483648, which saturates to 2147483647 in
    // NumberText.
    const double result = op.operation == VarOperations::Negation ? -x : Combine(x, v, op.operation);
    auto text = NumberText(result, tag);
    // Set only on this path. It lets the caller tell a result without a usable number from an
    // operation that the tag does not allow, since both return nothing.
    notFinite = !text;
    return text;
}

}  // namespace

std::string VarOperationsName(VarOperations operation) {
    for (auto& [op, name] : kOperationNames)
        if (op == operation) return name;
    return platform::ToString(static_cast<int>(operation));
}

// Returns false, after logging, when the operation is refused, and lets OperandFormatError pass to
// the caller. In both cases nothing has been written and no change event raised.
bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& operation) {
    // Logged before the calculation, so the old value is on record even when Result throws.
    Log::Info(VarOperationsName(operation.operation) + " " + PersistentTypeData::Name(variable.IdType()) + " " + variable.Value());
    bool notFinite = false;
    std::optional<std::string> text = Result(variable, operation, notFinite);
    // Tested before the empty text, because a result that is not finite leaves text empty too and
    // would get the wrong message.
    if (notFinite) {
        Log::Error("[SaveManager] " + VarOperationsName(operation.operation) + " on \"" + variable.FullPath() +
                   "\" gives a number that is not finite; the value was left as it was.");
        return false;
    }
    if (!text) {
        Log::Error(kInvalid);
        return false;
    }
    // Result already returns text that suits the tag, so it is stored without the conversion in
    // SetValue. The change event is raised even if the text equals the old one.
    variable.SetValueText(*text);
    return true;
}

namespace {
// "none", "0", "0, 2 and 3".
std::string IndexList(const std::vector<size_t>& indices) {
    if (indices.empty()) return "none";
    std::string text;
    for (size_t i = 0; i < indices.size(); ++i) {
        // The last index is joined with "and" and the ones before it with commas, so two indices
        // give "0 and 2".
        if (i > 0) text += i + 1 == indices.size() ? " and " : ", ";
        text += std::to_string(indices[i]);
    }
    return text;
}
}  // namespace

// Each operation reads the value left by those before it: Assign 5 followed by Addition 3 on an
// Int leaves 8. An unknown variable or a refused operation is skipped and the rest go on, but an
// operand or value that cannot be read ends the batch. True means that all were applied, which
// holds for an empty batch too.
bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& operations) {
    bool allApplied = true;
    std::vector<size_t> applied;
    for (size_t at = 0; at < operations.size(); ++at) {
        const OperationOnVariable& op = operations[at];
        auto id = op.guidVariable();
        // A text that is not a GUID and a GUID without a definition both end as null and share the
        // message below.
        VariableBase* variable = id ? GetPersistentVariableBase(*id) : nullptr;
        if (!variable) {
            Log::Error("[SaveManager] The operation " + VarOperationsName(op.operation) + " names \"" + op.idVariable +
                       "\", which is not a defined variable; it was skipped.");
            allApplied = false;
            continue;
        }
        // The index arithmetic in the handler counts what is left: with 5 operations and a failure
        // at 2, 5 - 2 - 1 = 2 follow it.
        try {
            if (ApplyOperation(*variable, op)) applied.push_back(at);
            else allApplied = false;
        } catch (const OperandFormatError& e) {
            // The operations before it stay applied: the log says which, so the sender knows what to resend.
            Log::Error("[SaveManager] " + std::string(e.what()) + " Operation " + std::to_string(at) + " and the " +
                       std::to_string(operations.size() - at - 1) + " after it were not applied; the operations applied " +
                       "before it: " + IndexList(applied) + ".");
            return false;
        }
    }
    return allApplied;
}

bool SaveManager::JSONAssimilation(std::string_view JSON) {
    bool complete = true;
    auto batch = OperationsOnVariables::FromJson(JSON, &complete);
    if (!batch) return false;
    // The batch has to be the left operand: && would skip it if complete were tested first, and
    // the readable operations would not be applied when one element had been left out.
    return VariablesAssimilation(batch->Variables) && complete;
}

// When the text does not parse, this returns before complete is touched, so a caller must check
// the returned optional before relying on the flag.
std::optional<SaveManager::OperationsOnVariables> SaveManager::OperationsOnVariables::FromJson(std::string_view text, bool* complete) {
    std::string error;
    auto data = platform::TryParseJson(text, &error);
    if (!data) {
        Log::Error("[SaveManager] The variable operations could not be read: " + error + ".");
        return std::nullopt;
    }
    return FromJson(*data, complete);
}

std::optional<SaveManager::OperationsOnVariables> SaveManager::OperationsOnVariables::FromJson(const nlohmann::json& data, bool* complete) {
    if (complete) *complete = true;
    if (!data.is_object()) {
        Log::Error("[SaveManager] The variable operations are not a JSON object.");
        return std::nullopt;
    }
    OperationsOnVariables batch;
    auto list = data.find("Variables");
    // A missing or null list is an empty batch and not an error; complete stays true.
    if (list == data.end() || list->is_null()) return batch;
    if (!list->is_array()) {
        Log::Error("[SaveManager] The member \"Variables\" of the variable operations is not an array.");
        return std::nullopt;
    }
    // Only JSON strings are taken. An operand sent as the number 5 reads as empty text, so numbers
    // have to be sent as "5".
    auto text = [](const nlohmann::json& o, const char* key) {
        auto m = o.find(key);
        return m != o.end() && m->is_string() ? m->get<std::string>() : std::string();
    };
    size_t index = 0;
    for (const nlohmann::json& element : *list) {
        // Counts the elements left out as well, so the log gives the position in the sent list.
        // VariablesAssimilation counts kept operations only: if element 0 is left out, element 2
        // is operation 1 there.
        const size_t at = index++;
        auto leaveOut = [&](const std::string& why) {
            Log::Error("[SaveManager] Variable operation " + std::to_string(at) + " " + why + "; it was left out.");
            if (complete) *complete = false;
        };
        if (!element.is_object()) {
            leaveOut("is not a JSON object");
            continue;
        }
        OperationOnVariable op;
        op.idVariable = text(element, "idVariable");
        op.value = text(element, "value");
        // Without this member the operation stays Assign. A null member is present but not an
        // integer, so its element is left out.
        if (auto code = element.find("operation"); code != element.end()) {
            // The JSON library keeps unsigned and signed integers apart, so each is compared in
            // its own type before narrowing. Thus 3000000000 is refused instead of wrapping to a
            // negative code, and 1.0 is refused because it is a floating-point number.
            const bool integer = code->is_number_integer() &&
                                 (code->is_number_unsigned() ? code->get<uint64_t>() <= INT32_MAX
                                                             : code->get<int64_t>() >= INT32_MIN && code->get<int64_t>() <= INT32_MAX);
            if (!integer) {
                leaveOut("has an \"operation\" that is not a 32-bit integer");
                continue;
            }
            // A code outside the enumeration is kept here; Result decides what it does.
            op.operation = static_cast<VarOperations>(code->get<int32_t>());
        }
        batch.Variables.push_back(std::move(op));
    }
    return batch;
}

std::string SaveManager::OperationsOnVariables::ToJson() const {
    platform::OrderedJson list = platform::OrderedJson::array();
    for (const OperationOnVariable& op : Variables)
        list.push_back({{"idVariable", op.idVariable}, {"value", op.value}, {"operation", static_cast<int32_t>(op.operation)}});
    platform::OrderedJson batch;
    batch["Variables"] = std::move(list);
    // Gives one line without indentation. Bytes that are not valid UTF-8 are replaced, where the
    // default handler would throw.
    return batch.dump(-1, ' ', false, decltype(batch)::error_handler_t::replace);
}

}  // namespace Brackenfold::VuvodFramework
