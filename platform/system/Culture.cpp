#include "platform/system/Culture.h"

#include <memory>

namespace platform {
namespace {
thread_local std::unique_ptr<CultureInfo> tCurrent;
}

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant = [] {
        CultureInfo c;
        c.Name = "";
        return c;
    }();
    return invariant;
}

const CultureInfo& CultureInfo::Current() { return tCurrent ? *tCurrent : Invariant(); }
void CultureInfo::SetCurrent(const CultureInfo& culture) { tCurrent = std::make_unique<CultureInfo>(culture); }
void CultureInfo::ResetCurrent() { tCurrent.reset(); }

}  // namespace platform
