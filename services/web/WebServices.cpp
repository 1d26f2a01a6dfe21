/*
 * Turns a settings key into an address that requests can be sent to. BaseAddress checks the
 * setting step by step and passes an accepted one through HostPolicy; Endpoint builds on it and
 * appends a path. Callers must test the result, since a refused setting comes back as no value.
 */
#include "services/web/WebServices.h"

#include "platform/engine/Resources.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::Http {

using platform::Log;

std::optional<std::string> WebServices::BaseAddress(std::string_view key) {
    const std::string where = "\"" + std::string(key) + "\" of " + SettingsPath;
    platform::Json settings;
    if (!platform::Resources::ReadJson(SettingsPath, settings) || !settings.is_object()) {
        Log::Error("[WebServices] There is no setting " + where + "; nothing is sent to that service.");
        return std::nullopt;
    }
    const auto it = settings.find(std::string(key));
    if (it == settings.end() || !it->is_string()) {
        Log::Error("[WebServices] The setting " + where + " is missing or not text; nothing is sent to that service.");
        return std::nullopt;
    }
    const std::string address = it->get<std::string>();
    const auto parts = platform::net::Url::Parse(address);
    const bool allowed = parts && (parts->scheme == "https" ||
                                   (parts->scheme == "http" && platform::net::HttpClient::IsLoopbackHost(parts->host)));
    if (!allowed) {
        Log::Error("[WebServices] The setting " + where + " (\"" + address +
                   "\") is not an https address (http is for a loopback host only); nothing is sent to it.");
        return std::nullopt;
    }
    return platform::net::HostPolicy::ServiceBaseAddress(address);
}

std::optional<std::string> WebServices::Endpoint(std::string_view key, std::string_view path) {
    auto base = BaseAddress(key);
    if (!base) return std::nullopt;
    while (!base->empty() && base->back() == '/') base->pop_back();
    std::string_view rest = path;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    return *base + "/" + std::string(rest);
}

}  // namespace Brackenfold::Http
