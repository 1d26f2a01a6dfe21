/*
 * Keeps opened links in order behind a mutex. Readers get copies, so links opened later do not
 * change a list already returned.
 */
#include "platform/device/Links.h"

#include <mutex>

#include "platform/system/Log.h"

namespace platform::device {
namespace {
std::mutex gMutex;
std::vector<std::string> gOpened;
}  // namespace

void Links::Open(const std::string& url) {
    // Because empty links are not recorded, "" from LastOpened can only mean that none was.
    if (url.empty()) {
        Log::Warning("[Links] An empty link was not opened.");
        return;
    }
    std::lock_guard lock(gMutex);
    gOpened.push_back(url);
}

std::vector<std::string> Links::Opened() {
    std::lock_guard lock(gMutex);
    return gOpened;
}

std::string Links::LastOpened() {
    std::lock_guard lock(gMutex);
    return gOpened.empty() ? std::string() : gOpened.back();
}

void Links::Reset() {
    std::lock_guard lock(gMutex);
    gOpened.clear();
}

}  // namespace platform::device
