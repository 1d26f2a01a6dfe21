/*
 * Looks up the code field's locally known codes and the promo game name in one JSON setting. Each
 * lookup goes through Member, which logs a missing setting or member and returns null. A missing
 * or wrongly typed value ends as an empty string or an empty list, so a caller has to test for
 * empty before it compares.
 */
#include "services/web/CodeSettings.h"

#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::Http {

namespace {

// The setting's member, or null (logged) when the settings or the member are missing.
const platform::Json* Member(platform::Json& settings, std::string_view key) {
    if (!platform::Resources::ReadJson(CodeSettings::SettingsPath, settings) || !settings.is_object()) {
        platform::Log::Error(std::string("[CodeSettings] There is no setting ") + CodeSettings::SettingsPath + "; no code matches.");
        return nullptr;
    }
    // The result points into settings, so each caller keeps that object alive until it has copied
    // the text out.
    const platform::Json* member = platform::FindMember(settings, key);
    if (!member) platform::Log::Error("[CodeSettings] The setting \"" + std::string(key) + "\" of " + CodeSettings::SettingsPath + " is missing.");
    return member;
}

}  // namespace

std::string CodeSettings::LocalCode(std::string_view action) {
    platform::Json settings;
    const platform::Json* codes = Member(settings, "localCodes");
    if (!codes) return "";
    // The is_object test guards the lookup: a "localCodes" of another type ends in the log line
    // below, as an absent action does.
    if (const platform::Json* code = codes->is_object() ? platform::FindMember(*codes, action) : nullptr; code && code->is_string())
        return code->get<std::string>();
    platform::Log::Error("[CodeSettings] The local code \"" + std::string(action) + "\" of " + SettingsPath + " is not set.");
    return "";
}

std::vector<std::string> CodeSettings::CheaterCodes() {
    platform::Json settings;
    std::vector<std::string> codes;
    if (const platform::Json* list = Member(settings, "cheaterCodes"); list && list->is_array())
        for (const platform::Json& code : *list)
            if (code.is_string() && !code.get<std::string>().empty()) codes.push_back(code.get<std::string>());
    return codes;
}

std::string CodeSettings::PromoGameName() {
    platform::Json settings;
    const platform::Json* name = Member(settings, "promoGameName");
    return name && name->is_string() ? name->get<std::string>() : std::string();
}

}  // namespace Brackenfold::Http
