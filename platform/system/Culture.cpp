#include "platform/system/Culture.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
namespace {
// The process's culture, read from any thread (SDK and HTTP threads make date texts too). Every culture
// once current is kept, one copy of each distinct culture, so a reference a reader took stays valid
// when another thread sets a new one.
std::atomic<const CultureInfo*> gCurrent{nullptr};
std::mutex gMutex;
std::vector<std::unique_ptr<const CultureInfo>>& Kept() {
    static auto* kept = new std::vector<std::unique_ptr<const CultureInfo>>();  // never destroyed
    return *kept;
}
}  // namespace

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant = [] {
        CultureInfo c;
        c.Name = "";
        return c;
    }();
    return invariant;
}

const CultureInfo& CultureInfo::Current() {
    const CultureInfo* c = gCurrent.load(std::memory_order_acquire);
    return c ? *c : Invariant();
}

void CultureInfo::SetCurrent(const CultureInfo& culture) {
    std::lock_guard lock(gMutex);
    for (const auto& kept : Kept())
        if (*kept == culture) {
            gCurrent.store(kept.get(), std::memory_order_release);
            return;
        }
    Kept().push_back(std::make_unique<const CultureInfo>(culture));
    gCurrent.store(Kept().back().get(), std::memory_order_release);
}

void CultureInfo::ResetCurrent() { gCurrent.store(nullptr, std::memory_order_release); }

}  // namespace platform
