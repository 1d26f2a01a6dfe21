/*
 * Answers queries from a list of package names and a failure reason, both guarded by one mutex.
 */
#include "platform/device/InstalledApps.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/Application.h"

namespace platform::device {
namespace {
std::mutex gMutex;
std::vector<std::string> gInstalled;
std::string gFailure;
}  // namespace

InstalledApps::Answer InstalledApps::Query(std::string_view packageName) {
    // The order decides the answer: platform first, then the scripted failure, then the list. Off
    // Android, even a listed package gives an error.
    if (Application::platform() != RuntimePlatform::Android)
        return {false, "The installed-app query is only available on Android."};
    std::lock_guard lock(gMutex);
    if (!gFailure.empty()) return {false, gFailure};
    // Names must match exactly, including case. The empty error marks the query as answered.
    return {std::find(gInstalled.begin(), gInstalled.end(), packageName) != gInstalled.end(), {}};
}

void InstalledApps::SetInstalled(std::vector<std::string> packageNames) {
    std::lock_guard lock(gMutex);
    gInstalled = std::move(packageNames);
}

void InstalledApps::SetFailure(std::string reason) {
    std::lock_guard lock(gMutex);
    gFailure = std::move(reason);
}

void InstalledApps::Reset() {
    std::lock_guard lock(gMutex);
    gInstalled.clear();
    gFailure.clear();
}

}  // namespace platform::device
