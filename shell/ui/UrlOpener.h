#pragma once
#include <functional>
#include <string>

namespace Fennmoor::Framework::UI {

// Where the UI hands addresses to open (the browser, the mail app). Logs them until the device layer
// installs its open-link service with SetHandler.
class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;
    static void Open(const std::string& url);
    static void SetHandler(Handler handler);
    // Back to logging.
    static void ResetHandler();
};

}  // namespace Fennmoor::Framework::UI
