#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/Guid.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::VuvodFramework {

class VariableBase;

// How a variable condition compares.
enum class operation : int32_t { greater = 0, less = 1, equal = 2, greaterEqual = 3, lessEqual = 4, different = 5 };
enum class genOperation : int32_t { equal = 2, different = 5 };

// One comparison of a saved variable (by GUID text) against a constant text or against the value of a
// second saved variable. Numbers and date-times are read from the texts with the save's invariant parser;
// a text that does not read, or a variable that is not defined, makes the comparison false.
// Content: {"variable": GUID, "operation": 2, "value": "0", "compareVar": false, "variableToCompare": GUID}.
class NewGenericVarInfo {
public:
    std::string variable;
    // Qualified: the member shares the type's name.
    VuvodFramework::operation operation = VuvodFramework::operation::equal;
    std::string value = "0";
    bool compareVar = false;
    std::string variableToCompare;

    NewGenericVarInfo() = default;
    NewGenericVarInfo(const platform::Guid& var, VuvodFramework::operation op, std::string constant)
        : variable(var.ToString()), operation(op), value(std::move(constant)) {}
    NewGenericVarInfo(const platform::Guid& var, VuvodFramework::operation op, const platform::Guid& other)
        : variable(var.ToString()), operation(op), compareVar(true), variableToCompare(other.ToString()) {}

    bool Evaluate() const;
    // The comparison itself: val1 against the text val2. A date-time variable compares as dates (for
    // `greater`, "0" stands for the device's current local time); others as numbers; `equal` and
    // `different` compare the value texts ordinally.
    bool Operation(const VariableBase* val1, const std::string& val2) const;

    void Read(const platform::AssetReader& r);
};

// A variable condition: every comparison must hold, in list order; an empty list holds.
// Content: {"variables": [comparison, ...]}.
class NVarModifier {
public:
    std::vector<NewGenericVarInfo> variables;

    void AddVariable(const platform::Guid& var, operation op, std::string constant) { variables.emplace_back(var, op, std::move(constant)); }
    void AddVariable(const platform::Guid& var, operation op, const platform::Guid& other) { variables.emplace_back(var, op, other); }
    // The index must lie inside the list.
    void ChangeVariable(size_t index, const NewGenericVarInfo& info) { variables.at(index) = info; }
    void RemoveVariable(size_t index) { variables.erase(variables.begin() + static_cast<std::ptrdiff_t>(index)); }
    // False, changing nothing, for an index outside the list.
    bool ChangeValues(int index, const platform::Guid& var, operation op, std::string constant);
    bool ChangeValues(int index, const platform::Guid& var, operation op, const platform::Guid& other);

    bool Evaluate() const;

    void Read(const platform::AssetReader& r);
};

}  // namespace Brackenfold::VuvodFramework
