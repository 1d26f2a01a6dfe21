#pragma once
#include <functional>
#include <string>

namespace Fennmoor::Framework::UI {

// Where the UI hands addresses to open (the browser, the mail app): the device's open-link service by
// default; tests may install their own handler.
class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;
    static void Open(const std::string& url);
    static void SetHandler(Handler handler);
    // Back to logging.
    static void ResetHandler();
};

}  // namespace Fennmoor::Framework::UI
