/*
 * Turns the content's setting into HttpClient's loopback switch and points service addresses at a
 * host chosen for the run. The switch itself lives in HttpClient, which checks it before each
 * connection; here only the service host is stored. InstallNetwork must run before a world is set
 * up for Reload to take part in it.
 */
#include "platform/net/HostPolicy.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/Install.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/system/Log.h"

namespace platform::net {
namespace {
std::mutex gMutex;
std::string gServiceHost;
}  // namespace

void HostPolicy::Reload() {
    // Refusal is the starting point: a missing asset, a non-object, a missing member and a
    // non-boolean value all leave it at false.
    bool allow = false;
    nlohmann::json settings;
    if (Resources::ReadJson(SettingsPath, settings)) {
        const auto it = settings.is_object() ? settings.find("allowRemoteHosts") : settings.end();
        if (settings.is_object() && it != settings.end()) {
            if (it->is_boolean()) allow = it->get<bool>();
            else Log::Error("[HostPolicy] \"allowRemoteHosts\" of " + std::string(SettingsPath) + " is not true or false; outside hosts stay refused.");
        }
    }
    // Applied on every path, so permission from an earlier world does not carry over.
    HttpClient::SetLoopbackOnly(!allow);
}

bool HostPolicy::AllowRemoteHosts() { return !HttpClient::LoopbackOnly(); }

void HostPolicy::SetServiceHost(std::string origin) {
    std::lock_guard lock(gMutex);
    gServiceHost = std::move(origin);
}

std::string HostPolicy::ServiceHost() {
    std::lock_guard lock(gMutex);
    // Returned as a copy made under the lock, so a later SetServiceHost cannot change it in the
    // caller's hands.
    return gServiceHost;
}

std::string HostPolicy::ServiceBaseAddress(std::string_view defaultBase) {
    const std::string host = ServiceHost();
    if (host.empty()) return std::string(defaultBase);
    auto parts = Url::Parse(defaultBase);
    if (!parts) return std::string(defaultBase);
    // Plain joining works because the host is an origin without a trailing slash: a base with path
    // "/v1" keeps "/v1" behind the new host.
    return host + parts->pathAndQuery;
}

std::optional<std::string> HostPolicy::ParseServiceHost(std::string_view text, std::string& error) {
    auto parts = Url::Parse(text);
    if (!parts) {
        error = "needs an http or https address with a host, such as http://127.0.0.1:8080";
        return std::nullopt;
    }
    // The raw text is searched as well, so a bare "?" or "#" is refused whatever the parsed path
    // looks like.
    if (parts->pathAndQuery != "/" || text.find_first_of("?#") != std::string_view::npos) {
        error = "names a host only, with no path, query or fragment";
        return std::nullopt;
    }
    return parts->Origin();
}

}  // namespace platform::net

namespace platform {
// Every new world applies the content's host policy; the service host is the run's and stays.
void InstallNetwork() {
    Engine::RegisterWorldSetup("HostPolicy", [](Engine&) { net::HostPolicy::Reload(); });
}
}  // namespace platform
