/*
 * Keeps one process-wide text behind a mutex. Reset goes through SetText, which takes the lock, so
 * it must not lock first.
 */
#include "platform/device/Clipboard.h"

#include <mutex>

namespace platform::device {
namespace {
std::mutex gMutex;
std::string gText;
}  // namespace

std::string Clipboard::Text() {
    std::lock_guard lock(gMutex);
    return gText;
}

void Clipboard::SetText(std::string text) {
    std::lock_guard lock(gMutex);
    gText = std::move(text);
}

void Clipboard::Reset() { SetText({}); }

}  // namespace platform::device
