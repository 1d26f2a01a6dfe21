/*
 * Holds at most one prepared promotion and returns a copy of it for whichever placement asks, so
 * the placement name only reaches the recorded call.
 */
#include "platform/sdk/CrossPromotion.h"

namespace platform::sdk {

CrossPromotion& CrossPromotion::Get() {
    static CrossPromotion instance;
    return instance;
}

std::optional<CrossPromotionAd> CrossPromotion::ReadyAd(const std::string& placement) {
    Record("ReadyAd", {placement});
    std::lock_guard lock(_mutex);
    return _ready;
}

void CrossPromotion::ReportImpression(const CrossPromotionAd& ad) {
    Record("ReportImpression", {ad.appName});
}

void CrossPromotion::SetAdReady(bool ready, CrossPromotionAd ad) {
    std::lock_guard lock(_mutex);
    // A new promotion replaces the earlier one; when ready is false, `ad` is ignored.
    if (ready) _ready = std::move(ad);
    else _ready.reset();
}

void CrossPromotion::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _ready.reset();
}

}  // namespace platform::sdk
