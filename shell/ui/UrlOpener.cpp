/*
 * Passes each address to one process-wide handler, which starts as the log-and-open function and
 * can be swapped at run time.
 */
#include "shell/ui/UrlOpener.h"

#include "platform/device/Links.h"
#include "platform/system/Log.h"

namespace Fennmoor::Framework::UI {

namespace {
// The device's open-link service (recorded headless, never opened).
void LogOnly(const std::string& url) {
    platform::Log::Info("[UrlOpener] Opening " + url);
    platform::device::Links::Open(url);
}
UrlOpener::Handler& Current() {
    static UrlOpener::Handler handler = LogOnly;
    return handler;
}
}  // namespace

void UrlOpener::Open(const std::string& url) { Current()(url); }
// An empty handler selects the default, so Open never calls an empty std::function, which would
// throw std::bad_function_call.
void UrlOpener::SetHandler(Handler handler) { Current() = handler ? std::move(handler) : Handler(LogOnly); }
void UrlOpener::ResetHandler() { Current() = LogOnly; }

}  // namespace Fennmoor::Framework::UI
