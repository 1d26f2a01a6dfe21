/*
 * Records share requests and keeps the completion callback until Complete hands it a result, with
 * a mutex guarding both. The request history survives completion and is emptied by Reset.
 */
#include "platform/device/ShareSheet.h"

#include <mutex>

namespace platform::device {
namespace {
std::mutex gMutex;
std::vector<ShareRequest> gRequests;
// Holding a value means a sheet is open, even when the function inside is empty.
std::optional<std::function<void(const ShareResult&)>> gPending;
}  // namespace

void ShareSheet::Share(ShareRequest request, std::function<void(const ShareResult&)> onDone) {
    std::lock_guard lock(gMutex);
    gRequests.push_back(std::move(request));
    gPending = std::move(onDone);
}

std::vector<ShareRequest> ShareSheet::Requests() {
    std::lock_guard lock(gMutex);
    return gRequests;
}

bool ShareSheet::IsOpen() {
    std::lock_guard lock(gMutex);
    return gPending.has_value();
}

bool ShareSheet::Complete(ShareResult result) {
    std::function<void(const ShareResult&)> done;
    {
        std::lock_guard lock(gMutex);
        if (!gPending) return false;
        done = std::move(*gPending);
        gPending.reset();
    }
    // Runs after the lock is released, so the callback can call back into ShareSheet without
    // deadlocking.
    if (done) done(result);
    return true;
}

void ShareSheet::Reset() {
    std::lock_guard lock(gMutex);
    gRequests.clear();
    gPending.reset();
}

}  // namespace platform::device
