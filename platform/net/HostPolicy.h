#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// Which hosts the game's requests may reach, and where its online services are.
// The project runs no servers of its own and no run may send a device id or a player's data out, so
// requests stay on the loopback interface unless the content's setting "allowRemoteHosts" (asset
// "Settings/Network", off when absent) allows outside hosts; tests and CI never turn it on. A refused host
// is an ordinary connection error. A run can point every service at one host (a loopback fake in tests).
class HostPolicy {
public:
    static constexpr const char* SettingsPath = "Settings/Network";

    // Reads the setting and applies it to the HTTP client (every new world does).
    static void Reload();
    static bool AllowRemoteHosts();

    // The host every service base address is pointed at: "scheme://host[:port]", or "" for none.
    static void SetServiceHost(std::string origin);
    static std::string ServiceHost();
    // The base address a service uses: its own one, or with the service host's scheme, host and port in
    // place of its own (the path kept). An address that is not http or https is returned as it is.
    static std::string ServiceBaseAddress(std::string_view defaultBase);
    // A service host as given on the command line: an http or https address with a host and at most a "/"
    // path; its origin ("scheme://host:port"), or none with the reason in `error`.
    static std::optional<std::string> ParseServiceHost(std::string_view text, std::string& error);
};

}  // namespace platform::net
