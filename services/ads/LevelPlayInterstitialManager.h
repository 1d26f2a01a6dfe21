#pragma once
#include <memory>
#include <string>

#include "platform/sdk/AdsMediation.h"
#include "platform/system/Event.h"
#include "services/ads/AdsServiceBase.h"
#include "shell/popups/IAdsMediation.h"

namespace VuvodFramework::ToolManagers::Ads {

// Loads one interstitial ad once the mediation service has started and shows it for a placement when it
// is ready. Its events may also be assigned directly by the caller (clear, then subscribe).
class LevelPlayInterstitialManager : public AdsServiceBase,
                                     public IAdsInterstitial,
                                     public Brackenfold::CentrilizedManager::IInterstitialAds {
public:
    // The interstitial ad unit of this build (none configured yet).
    std::string adUnitId;
    std::shared_ptr<platform::sdk::InterstitialAd> interstitialAd;

    // Its four events are those of the facade's port (IInterstitialAds).

    bool IsInterstitialReady() const override { return interstitialAd && interstitialAd->IsReady(); }
    void LoadInterstitial() override;
    // Shows only when the ad is ready.
    void ShowInterstitial(const std::string& placement) override;

    void Start() override;
    void OnDestroy() override;

private:
    platform::ScopedSubscription _started;
    platform::ScopedSubscription _loaded, _opened, _clicked, _closed;
};

}  // namespace VuvodFramework::ToolManagers::Ads
