/*
 * Turns JSON text into a cheat payload of variable operations and method calls, or into the fields
 * of a cheat reply. The two parsers work separately and report failure differently: the payload
 * parser returns nothing and fills the caller's error text, while the reply parser throws
 * std::invalid_argument and returns nothing only for empty text. A payload is accepted whole or
 * not at all.
 */
#include "qa/cheats/CheatDefinition.h"

#include <stdexcept>

#include "platform/system/JsonGlue.h"
#include "qa/cheats/CheatMethodInvoker.h"

namespace VuvodFramework::Cheats {

using Brackenfold::VuvodFramework::SaveManager;

std::optional<CheatDefinition::cheat> CheatDefinition::cheat::Parse(std::string_view json, std::string& error) {
    std::string reason;
    const std::optional<platform::Json> data = platform::TryParseJson(json, &reason);
    if (!data) {
        error = "the payload is not JSON (" + reason + ")";
        return std::nullopt;
    }
    if (!data->is_object()) {
        error = "the payload is not a JSON object";
        return std::nullopt;
    }
    bool complete = true;
    // A returned value is not enough: the complete flag must also still be true, so a partly read
    // list refuses the payload instead of applying some of its operations.
    auto variables = SaveManager::OperationsOnVariables::FromJson(*data, &complete);
    if (!variables || !complete) {
        error = "its \"Variables\" are not a list of variable operations";
        return std::nullopt;
    }
    cheat payload;
    payload.Variables = std::move(variables->Variables);
    // A missing or null "Methods" means no calls, as does an empty list; any other type, such as
    // {}, is an error.
    if (const auto methods = data->find("Methods"); methods != data->end() && !methods->is_null()) {
        if (!methods->is_array()) {
            error = "its \"Methods\" are not a list";
            return std::nullopt;
        }
        // One bad element drops everything: for [{...}, 5] the first call is already in the local
        // payload, but the 5 returns nothing.
        for (const platform::Json& record : *methods) {
            if (!record.is_object()) {
                error = "an element of its \"Methods\" is not a call record";
                return std::nullopt;
            }
            payload.Methods.push_back(record.get<CheatMethodInvokeInfo>());
        }
    }
    return payload;
}

std::optional<CheatDefinition::CheatResponse> CheatDefinition::CheatResponseParser::ParseData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string reason;
    const std::optional<platform::Json> data = platform::TryParseJson(text, &reason);
    // The message depends on how far parsing got: [1] parses but is not an object, while a lone {
    // does not parse and adds the parser's reason.
    if (!data || !data->is_object()) throw std::invalid_argument(data ? "the reply is not a JSON object" : "the reply is not JSON (" + reason + ")");
    CheatResponse response;
    response.success = platform::Read<int>(*data, "success");
    response.code = platform::Read<int>(*data, "code");
    response.message = platform::Read<std::string>(*data, "message");
    response.insertId = platform::Read<int>(*data, "insertId");
    // Without a bundle object the reply is still accepted, and its bundle keeps its default json.
    if (const platform::Json* bundle = platform::FindMember(*data, "bundle"); bundle && bundle->is_object())
        response.bundle.json = platform::Read<std::string>(*bundle, "json");
    return response;
}

}  // namespace VuvodFramework::Cheats
