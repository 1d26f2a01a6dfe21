#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system/DateTime.h"

namespace platform::dialogue {

// Where a flowchart variable's value lives: Private and Public on its flowchart (Public ones also
// substitute into any text), Global in one store shared by every flowchart of the world (the first
// flowchart that declares a key gives its value), SaveManager in the game's save (through the
// SaveManagerVariables port; the key is the saved variable's address).
enum class VariableScope { Private = 0, Public = 1, Global = 2, SaveManager = 3 };

enum class VariableType { Boolean, Integer, Float, String, DateTime };

using VariableValue = std::variant<bool, int, float, std::string, DateTime>;

// The type of a value, and a value converted to a type (a number to the other number, text parsed;
// nullopt when it does not convert).
VariableType TypeOf(const VariableValue& value);
std::optional<VariableValue> ConvertTo(const VariableValue& value, VariableType type);
// The value as text: "True"/"False", invariant numbers, the date-time's text.
std::string ValueText(const VariableValue& value);
// The value of a JSON scalar (bool, number, string), converted to `type`; nullopt otherwise.
std::optional<VariableValue> ValueFromJson(const nlohmann::json& j, VariableType type);
// "Boolean", "Integer", "Float", "String", "DateTime" (also "Bool", "Int"); nullopt for anything else.
std::optional<VariableType> ParseVariableType(std::string_view name);
const char* VariableTypeName(VariableType type);

// One variable of a flowchart. Read and write it through its flowchart, which applies its scope.
struct Variable {
    std::string key;
    VariableScope scope = VariableScope::Private;
    VariableType type = VariableType::Integer;
    VariableValue value = 0;  // the flowchart's own value (Private, Public; the default of the others)
};

// The Global scope's store: key to value, shared by every flowchart of the world.
class GlobalVariables {
public:
    static const VariableValue* Find(std::string_view key);
    // The stored value, after storing `initial` when the key is new.
    static const VariableValue& GetOrAdd(const std::string& key, const VariableValue& initial);
    static void Set(const std::string& key, VariableValue value);
    static void Clear();
};

}  // namespace platform::dialogue
