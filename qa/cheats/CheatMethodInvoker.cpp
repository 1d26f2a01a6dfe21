/*
 * Turns registered cheats into descriptions and call records, and runs those records. A
 * description copies names, GUIDs and parameter texts out of the CheatSystemUtility registry,
 * while a call record keeps two GUIDs plus a type tag and a text per argument, so it can travel as
 * JSON. Running a record resolves the GUIDs again, parses each text by its tag and passes the
 * values to platform::MethodTable under the cheat's owner and name. Results are not cached here,
 * so a listing or call sees just the cheats registered by then.
 */
#include "qa/cheats/CheatMethodInvoker.h"

#include <optional>
#include <stdexcept>

#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace VuvodFramework::Cheats {

using platform::MethodArg;

// ---- descriptions ----

CheatMethodInfo::CheatMethodInfo(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute, const CheatMethod& method,
                                 const CheatMethodAttribute& methodAttribute, bool isInternal) {
    Initialize(cheatClass, classAttribute, method, methodAttribute, isInternal);
}

CheatMethodInfo::CheatMethodInfo(const std::string& classGUID, const std::string& methodGUID, bool isInternal) {
    const CheatClassAttribute* classAttribute = nullptr;
    const CheatClass* cheatClass = CheatSystemUtility::GetClassByGuid(classGUID, &classAttribute);
    if (!cheatClass) throw std::invalid_argument("There's no Cheat Class with the GUID " + classGUID);
    const CheatMethodAttribute* methodAttribute = nullptr;
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*cheatClass, methodGUID, &methodAttribute);
    if (!method) throw std::invalid_argument("There's no Cheat Method in the class " + cheatClass->name + " with the GUID " + methodGUID);
    // Both attribute pointers are set here, because each lookup fills its pointer whenever it
    // returns a hit.
    Initialize(*cheatClass, *classAttribute, *method, *methodAttribute, isInternal);
}

// Copies every text instead of keeping pointers, so a description stays valid when later
// registrations move the registry's entries.
void CheatMethodInfo::Initialize(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute, const CheatMethod& method,
                                 const CheatMethodAttribute& methodAttribute, bool internal) {
    classGUID = classAttribute.GUID();
    className = cheatClass.name;
    classDescription = classAttribute.Description();
    methodGUID = methodAttribute.GUID();
    methodName = method.name;
    methodDescription = methodAttribute.Description();
    isInternal = internal;
    parameters.clear();
    for (const platform::MethodParam& p : method.params) {
        // An empty variant means that no default was declared. The flag is needed beside the text
        // because a string default of "" would otherwise look the same as none.
        const bool hasDefault = !std::holds_alternative<std::monostate>(p.defaultValue);
        parameters.push_back({p.typeName, CheatSystemUtility::ShortTypeName(p.typeName), p.name, hasDefault,
                              hasDefault ? platform::ArgToString(p.defaultValue) : std::string()});
    }
}

// ---- call records ----

std::string CheatMethodInvokeInfo::TypeNameOf(const MethodArg& value) {
    // These tags are the ones GetValue compares against, so a kind added here needs a branch
    // there, and an entry in kAllowedTypes before its cheats are listed.
    if (std::holds_alternative<std::string>(value)) return "System.String";
    if (std::holds_alternative<bool>(value)) return "System.Boolean";
    if (std::holds_alternative<float>(value)) return "System.Single";
    if (std::holds_alternative<int>(value)) return "System.Int32";
    if (std::holds_alternative<double>(value)) return "System.Double";
    if (std::holds_alternative<platform::DateTime>(value)) return "System.DateTime";
    return "";
}

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGUID_, std::string methodGUID_, const std::vector<MethodArg>& arguments,
                                             const std::vector<std::string>& declaredTypes)
    : classGUID(std::move(classGUID_)), methodGUID(std::move(methodGUID_)) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (std::holds_alternative<std::monostate>(arguments[i])) {
            // An empty value has no type of its own, so the declared one is written to keep the
            // argument's place and tag. For a date this gives {"System.DateTime", ""}. Past the
            // end of declaredTypes the tag is empty too.
            parameters.push_back({i < declaredTypes.size() ? declaredTypes[i] : std::string(), std::string()});
            continue;
        }
        // The tag comes from the value and not from the declaration: an int given for a float
        // parameter is recorded as System.Int32.
        parameters.push_back({TypeNameOf(arguments[i]), platform::ArgToString(arguments[i])});
    }
}

MethodArg CheatMethodInvokeInfo::ParameterInfo::GetValue() const {
    std::optional<MethodArg> parsed;
    if (type == "System.String") {
        // Text is taken verbatim, so surrounding spaces survive and an empty text is a valid
        // string, not a failed parse.
        parsed = value;
    } else if (type == "System.Boolean") {
        if (auto b = platform::TryParseBool(value)) parsed = *b;
    } else if (type == "System.Single") {
        if (auto f = platform::TryParseFloat(value)) parsed = *f;
    } else if (type == "System.Int32") {
        if (auto i = platform::TryParseInt(value)) parsed = static_cast<int>(*i);
    } else if (type == "System.Double") {
        if (auto d = platform::TryParseDouble(value)) parsed = *d;
    } else if (type == "System.DateTime") {
        if (auto t = platform::DateTime::TryParse(value)) parsed = *t;
    }
    if (parsed) return *parsed;
    platform::Log::Error("The value cannot be parsed.");
    // A failed parse does not stop the call. The empty value holds the argument's position, so the
    // ones after it still line up with their parameters.
    return {};
}

std::vector<MethodArg> CheatMethodInvokeInfo::GetArgumentObjects() const {
    std::vector<MethodArg> out;
    out.reserve(parameters.size());
    // Yields one value per recorded parameter, in order, so a record with too few or too many
    // still reaches MethodTable with its wrong count.
    for (const ParameterInfo& p : parameters) out.push_back(p.GetValue());
    return out;
}

// ---- the invoker ----

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> out;
    for (const CheatClass* cheatClass : CheatSystemUtility::GetAllCheatClasses()) {
        for (const CheatMethod* method : CheatSystemUtility::GetAllCheatMethods(*cheatClass)) {
            bool offered = true;
            // One type outside the allowed set drops the whole cheat from the list; a cheat
            // without parameters stays in.
            for (const platform::MethodParam& p : method->params) offered = offered && CheatSystemUtility::IsAllowedType(p.typeName);
            if (!offered) continue;
            // GetAllCheatMethods walks the same name and attribute pairs that this lookup
            // searches, so there is an attribute for each method it returned.
            const CheatMethodAttribute* attribute = CheatSystemUtility::GetAttributteFromMethod(*method);
            out.emplace_back(*cheatClass, cheatClass->attribute, *method, *attribute, attribute->IsInternal());
        }
    }
    return out;
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& methodInfo, const std::vector<MethodArg>& parameterObjects) {
    std::vector<std::string> declared;
    // The declared types matter just for empty arguments; other values are tagged by their own
    // kind.
    for (const auto& p : methodInfo.parameters) declared.push_back(p.internalType);
    return CheatMethodInvokeInfo(methodInfo.classGUID, methodInfo.methodGUID, parameterObjects, declared);
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& methodInvokeInfo) {
    const CheatClass* cheatClass = CheatSystemUtility::GetClassByGuid(methodInvokeInfo.classGUID);
    if (!cheatClass) return;
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*cheatClass, methodInvokeInfo.methodGUID);
    if (!method) return;
    // The texts are parsed only after both lookups succeed, so an unknown GUID causes no parse
    // errors in the log. Parameter types are not checked against the allowed set, so a cheat
    // missing from the listing can still be run by its GUIDs.
    platform::MethodTable::InvokeChecked(method->owner, method->name, nullptr, methodInvokeInfo.GetArgumentObjects());
}

// ---- JSON ----

void to_json(nlohmann::json& j, const CheatMethodInfo::ParameterInfo& p) {
    // Each inner pair starts with a string, which makes nlohmann::json build an object here and
    // not an array.
    j = {{"internalType", p.internalType}, {"type", p.type}, {"name", p.name}, {"hasDefaultValue", p.hasDefaultValue}, {"defaultValue", p.defaultValue}};
}

void to_json(nlohmann::json& j, const CheatMethodInfo& info) {
    j = nlohmann::json::object();
    j["classGUID"] = info.classGUID;
    j["className"] = info.className;
    j["classDescription"] = info.classDescription;
    j["methodGUID"] = info.methodGUID;
    j["methodName"] = info.methodName;
    j["methodDescription"] = info.methodDescription;
    j["isInternal"] = info.isInternal;
    // Goes through the to_json of ParameterInfo for each element; a cheat without parameters gets
    // an empty array.
    j["parameters"] = info.parameters;
}

void to_json(nlohmann::json& j, const CheatMethodInvokeInfo::ParameterInfo& p) { j = {{"type", p.type}, {"value", p.value}}; }

void to_json(nlohmann::json& j, const CheatMethodInvokeInfo& info) {
    j = nlohmann::json::object();
    j["classGUID"] = info.classGUID;
    j["methodGUID"] = info.methodGUID;
    j["parameters"] = info.parameters;
}

void from_json(const nlohmann::json& j, CheatMethodInvokeInfo::ParameterInfo& p) {
    p.type = platform::Read<std::string>(j, "type");
    p.value = platform::Read<std::string>(j, "value");
}

void from_json(const nlohmann::json& j, CheatMethodInvokeInfo& info) {
    info.classGUID = platform::Read<std::string>(j, "classGUID");
    info.methodGUID = platform::Read<std::string>(j, "methodGUID");
    // Clearing first makes reading into a used record replace its arguments, and leaves none when
    // "parameters" is missing or is not an array.
    info.parameters.clear();
    if (const auto* list = platform::FindMember(j, "parameters"); list && list->is_array())
        for (const auto& element : *list)  // an element that is not a record keeps its place, as a value that does not parse
            info.parameters.push_back(element.is_object() ? element.get<CheatMethodInvokeInfo::ParameterInfo>() : CheatMethodInvokeInfo::ParameterInfo{});
}

}  // namespace VuvodFramework::Cheats
