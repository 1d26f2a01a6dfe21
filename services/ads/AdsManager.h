#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "services/ads/LevelPlayAds.h"
#include "shell/popups/IAdsMediation.h"

namespace VuvodFramework::ToolManagers::Ads {

// The advertising mediation layer's scene component, held by the ads facade. In its creation callback it
// adds the LevelPlayAds bootstrap to its object and starts it with the formats the scene enables. The iOS
// switches are kept with the scene data; the start reads the three Android ones on every platform.
class AdsManager : public platform::Behaviour, public Brackenfold::CentrilizedManager::IAdsMediation {
public:
    platform::Ref<LevelPlayAds> levelPlayAds;
    bool isRewardedVideoAndroidEnabled = false;
    bool isInterstitialAndroidEnabled = false;
    bool isBannerAndroidEnabled = false;
    bool isRewardedVideoIosEnabled = false;
    bool isInterstitialIosEnabled = false;
    bool isBannerIosEnabled = false;

    LevelPlayAds* LevelPlayAd() const { return levelPlayAds.Get(); }
    Brackenfold::CentrilizedManager::IRewardedVideoAds* RewardedVideoAds() const override;
    Brackenfold::CentrilizedManager::IInterstitialAds* InterstitialAds() const override;
    Brackenfold::CentrilizedManager::IBannerAds* BannerAds() const override;

    // Adds the bootstrap and starts it with the enabled formats (rewarded, interstitial, banner).
    void InitializeLevelPlay();
    // Another mediation service's start; nothing calls it.
    void InitialzeMAX() {}

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override { InitializeLevelPlay(); }
};

}  // namespace VuvodFramework::ToolManagers::Ads
