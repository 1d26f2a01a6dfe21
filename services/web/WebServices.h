#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Brackenfold::Http {

// The base addresses of the maker's servers, settings in content "Settings/WebServices" ({"webHost":
// "https://..."}). A base address must be https, or http to a loopback host; any other is refused, with
// a logged error, when it is read, and nothing is sent to it. The run's service host
// (`--service-host`) takes the place of each base address's scheme, host and port.
class WebServices {
public:
    static constexpr const char* SettingsPath = "Settings/WebServices";
    // The maker's web host: the legacy games list, code redemption.
    static constexpr const char* WebHost = "webHost";

    // The base address of the setting `key`, as the run sends to it; none (logged) when the setting is
    // missing, not text, or not an address of an allowed scheme.
    static std::optional<std::string> BaseAddress(std::string_view key);
    // The base address followed by `path` (which starts with "/"), with one "/" between them.
    static std::optional<std::string> Endpoint(std::string_view key, std::string_view path);
};

}  // namespace Brackenfold::Http
