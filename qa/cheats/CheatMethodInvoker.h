#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/VariableOperations.h"
#include "platform/engine/MethodTable.h"
#include "qa/cheats/CheatSystemUtility.h"

namespace VuvodFramework::Cheats {

// The description of one cheat, as the cheat menu lists it and the remote-cheats server learns it.
// JSON members are the field names.
class CheatMethodInfo {
public:
    struct ParameterInfo {
        std::string internalType;  // "System.Int32", ...
        std::string type;          // "Int32", ...
        std::string name;
        bool hasDefaultValue = false;
        std::string defaultValue;  // its text form; "" without one

        const std::string& InternalType() const { return internalType; }
        const std::string& Type() const { return type; }
        const std::string& Name() const { return name; }
        bool HasDefaultValue() const { return hasDefaultValue; }
        const std::string& DefaultValue() const { return defaultValue; }
    };

    std::string classGUID;
    std::string className;
    std::string classDescription;
    std::string methodGUID;
    std::string methodName;
    std::string methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;

    CheatMethodInfo() = default;
    CheatMethodInfo(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute, const CheatMethod& method,
                    const CheatMethodAttribute& methodAttribute, bool isInternal);
    // Looks the class and the cheat up; throws std::invalid_argument ("There's no Cheat Class with the
    // GUID ..." or "There's no Cheat Method in the class ... with the GUID ...") when either is unknown.
    CheatMethodInfo(const std::string& classGUID, const std::string& methodGUID, bool isInternal);

    const std::string& ClassGUID() const { return classGUID; }
    const std::string& ClassName() const { return className; }
    const std::string& ClassDescription() const { return classDescription; }
    const std::string& MethodGUID() const { return methodGUID; }
    const std::string& MethodName() const { return methodName; }
    const std::string& MethodDescription() const { return methodDescription; }
    bool IsInternal() const { return isInternal; }
    const std::vector<ParameterInfo>& Parameters() const { return parameters; }

private:
    void Initialize(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute, const CheatMethod& method,
                    const CheatMethodAttribute& methodAttribute, bool isInternal);
};

// One call of a cheat written down: the element of a remote payload's "Methods".
class CheatMethodInvokeInfo {
public:
    struct ParameterInfo {
        std::string type;   // the full type name of the value
        std::string value;  // its text form
        // The value read back by its type; empty (logged "The value cannot be parsed.") when the text does
        // not read as its type or the type is none of the six a cheat may take.
        platform::MethodArg GetValue() const;
    };

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;

    CheatMethodInvokeInfo() = default;
    // One parameter per argument, with the type of the value itself and its text form. An empty value (a
    // date the menu's editor left unset) is recorded with the declared type in `declaredTypes`, when
    // given, and an empty text.
    CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID, const std::vector<platform::MethodArg>& arguments,
                          const std::vector<std::string>& declaredTypes = {});

    const std::string& ClassGUID() const { return classGUID; }
    const std::string& MethodGUID() const { return methodGUID; }
    const std::vector<ParameterInfo>& Parameters() const { return parameters; }
    std::vector<platform::MethodArg> GetArgumentObjects() const;
    const CheatClass* GetClassType() const { return CheatSystemUtility::GetClassByGuid(classGUID); }
    // The full type name of a value ("System.Int32"); "" for an empty value or a kind no cheat takes.
    static std::string TypeNameOf(const platform::MethodArg& value);
};

// Lists the cheats and runs call records. Everything on the main thread.
class CheatMethodInvoker {
public:
    // Every cheat whose parameters are all of the six offered types: holder classes in registration
    // order, cheats in declaration order.
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& methodInfo, const std::vector<platform::MethodArg>& parameterObjects);
    // Runs the recorded call. An unknown class or cheat does nothing and logs nothing; a wrong count, a
    // value that does not fit its parameter or a failing cheat is logged as an error and the game goes on.
    static void Invoke(const CheatMethodInvokeInfo& methodInvokeInfo);
};

// A remote-cheat payload: save-variable operations, then cheat calls. A missing array reads as empty.
struct CheatDefinition::cheat {
    std::vector<Brackenfold::VuvodFramework::SaveManager::OperationOnVariable> Variables;
    std::vector<CheatMethodInvokeInfo> Methods;
    // None, with the reason in `error`, when the text is not such a payload: not a JSON object, an array
    // that is not one, or an element that is not a record. Members of another type keep their defaults.
    static std::optional<cheat> Parse(std::string_view json, std::string& error);
};

void to_json(nlohmann::json& j, const CheatMethodInfo::ParameterInfo& p);
void to_json(nlohmann::json& j, const CheatMethodInfo& info);
void to_json(nlohmann::json& j, const CheatMethodInvokeInfo::ParameterInfo& p);
void to_json(nlohmann::json& j, const CheatMethodInvokeInfo& info);
// Members missing or of another type keep their defaults.
void from_json(const nlohmann::json& j, CheatMethodInvokeInfo::ParameterInfo& p);
void from_json(const nlohmann::json& j, CheatMethodInvokeInfo& info);

}  // namespace VuvodFramework::Cheats
