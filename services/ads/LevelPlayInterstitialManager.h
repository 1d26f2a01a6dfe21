#pragma once
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Event.h"
#include "services/ads/AdsServiceBase.h"
#include "shell/popups/IAdsMediation.h"

namespace VuvodFramework::ToolManagers::Ads {

// Loads one interstitial ad (the build's Android ad unit) once the mediation service has started, shows it
// for a placement when it is ready, loads the next one after every close and reloads after a failed load
// with doubling waits, without end.
class LevelPlayInterstitialManager : public AdsServiceBase,
                                     public IAdsInterstitial,
                                     public Brackenfold::CentrilizedManager::IInterstitialAds {
public:
    std::shared_ptr<platform::sdk::InterstitialAd> interstitialAd;
    // Reload wait in seconds: doubled before every wait, back to 1 once an ad has loaded.
    double timeoutInterstitial = 1;

    // Its four events are those of the facade's port (IInterstitialAds); onInterstitialOpened is the
    // facade's to listen to and is not raised here.

    bool IsInterstitialReady() const override { return interstitialAd && interstitialAd->IsReady(); }
    // Creates the ad and loads it (on the service's start).
    void Load();
    // Loads the existing ad again.
    void LoadInterstitial() override;
    // Shows a ready ad (also on a capped placement: capping is only logged).
    void ShowInterstitial(const std::string& placement) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine TryLoadInterstitial();
    void Unhook();
    platform::ScopedSubscription _started;
    platform::ScopedSubscription _loaded, _loadFailed, _displayed, _clicked, _closed;
};

}  // namespace VuvodFramework::ToolManagers::Ads
