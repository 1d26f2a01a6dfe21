/*
 * Passes a link on to the device only when its scheme is on a short list: Open() asks Allowed()
 * first, and a refusal is logged and returned as false.
 */
#include "services/crosspromo/StoreLinks.h"

#include <array>

#include "platform/device/Links.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace BrackenfoldCrossPromo {

bool StoreLinks::Allowed(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string scheme = platform::ToLowerInvariant(url.substr(0, colon));
    static constexpr std::array<std::string_view, 4> kSchemes{"https", "http", "market", "itms-apps"};
    // A scheme with nothing after it is refused too: in "market:" the colon is at 6 and the size
    // is 7, so 7 > 7 fails.
    for (std::string_view allowed : kSchemes)
        if (scheme == allowed) return url.size() > colon + 1;
    return false;
}

bool StoreLinks::Open(const std::string& url, std::string_view context) {
    if (!Allowed(url)) {
        platform::Log::Error("The link \"" + url + "\" is not an https, http or store address; it was not opened.", context);
        return false;
    }
    platform::device::Links::Open(url);
    return true;
}

}  // namespace BrackenfoldCrossPromo
