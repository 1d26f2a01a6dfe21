#pragma once
// Batches of operations on persistent variables, sent by remote cheats: each names a variable by GUID,
// an operation and an operand text. SaveManager::VariablesAssimilation applies them.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentTypeData.h"
#include "core/save/SaveManager.h"
#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework {

enum class VarOperations : int32_t {
    Reset = -1,
    Assign = 0,
    Negation = 1,
    Addition = 2,
    Subtraction = 3,
    Multiplication = 4,
    Division = 5,
    Modulus = 6,
    Exponentiation = 7,
    Floor = 8,
};

// The enumeration's name of an operation; the number for a code outside it.
std::string VarOperationsName(VarOperations operation);

// An operand, or the variable's current value, that does not read as a number (or a flag, for the
// negation of a Bool) where the operation needs one. Callers of ApplyOperation catch it.
class OperandFormatError : public ValueFormatError {
public:
    using ValueFormatError::ValueFormatError;
};

struct SaveManager::OperationOnVariable {
    std::string idVariable;
    std::string value;
    VarOperations operation = VarOperations::Assign;

    // The GUID that idVariable names; nothing when it is not a GUID text.
    std::optional<platform::Guid> guidVariable() const { return platform::Guid::TryParse(idVariable); }
};

struct SaveManager::OperationsOnVariables {
    std::vector<OperationOnVariable> Variables;

    // Reads {"Variables": [{"idVariable", "value", "operation"}...]}: members missing or of another type
    // keep their defaults, as the engine's record reader does. An element that is not an object or whose
    // "operation" is not an integer cannot be applied safely: it is logged and left out, and `complete`
    // (when given) is cleared. Nothing when the text is not a JSON object or "Variables" is not an array.
    static std::optional<OperationsOnVariables> FromJson(std::string_view text, bool* complete = nullptr);
    static std::optional<OperationsOnVariables> FromJson(const nlohmann::json& data, bool* complete = nullptr);
    // The batch in the same form.
    std::string ToJson() const;
};

}  // namespace Brackenfold::VuvodFramework
