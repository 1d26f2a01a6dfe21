#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// One promotion the service has prepared: the promoted app and the picture of the placement's size.
struct CrossPromotionAd {
    std::string appId;
    std::string appName;
    std::string picture;  // the downloaded picture's file name
    std::string storeUrl;
};

// The maker's cross-promotion service: the promotion prepared for each placement (named by its size
// text, "INTERSTITIAL_PORTRAIT_1536x2048") and the impressions reported to it. Nothing is prepared until
// a test scripts it. Impressions are in the call log ("ReportImpression", with the app's name).
class CrossPromotion : public StandIn {
public:
    static CrossPromotion& Get();

    // The promotion ready for a placement; none while nothing is prepared.
    std::optional<CrossPromotionAd> ReadyAd(const std::string& placement);
    void ReportImpression(const CrossPromotionAd& ad);

    // ---- for tests ----
    // Prepares `ad` for every placement (ready = true), or takes every prepared promotion away.
    void SetAdReady(bool ready, CrossPromotionAd ad = {"nookhaven-friends", "Nookhaven Friends", "friends.png", {}});

    void Reset() override;

private:
    CrossPromotion() : StandIn("CrossPromotion") {}
    mutable std::mutex _mutex;
    std::optional<CrossPromotionAd> _ready;
};

}  // namespace platform::sdk
