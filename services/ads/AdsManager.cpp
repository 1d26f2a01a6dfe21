/*
 * Turns the format switches read from the scene into one start of LevelPlay, and hands out the
 * managers that result from it. Deserialize fills the switches, Awake runs InitializeLevelPlay,
 * and that passes the enabled formats to a LevelPlayAds on the same object. The three getters look
 * through that component, so the switches have to be set before the component awakes.
 */
#include "services/ads/AdsManager.h"

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "services/ads/LevelPlayBannerManager.h"
#include "services/ads/LevelPlayInterstitialManager.h"
#include "services/ads/LevelPlayRewardedVideoManager.h"

namespace VuvodFramework::ToolManagers::Ads {

using platform::sdk::AdFormat;

void AdsManager::InitializeLevelPlay() {
    levelPlayAds = gameObject()->GetOrAddComponent<LevelPlayAds>();
    std::vector<AdFormat> formats;
    if (isRewardedVideoAndroidEnabled) formats.push_back(AdFormat::RewardedVideo);
    if (isInterstitialAndroidEnabled) formats.push_back(AdFormat::Interstitial);
    if (isBannerAndroidEnabled) formats.push_back(AdFormat::Banner);
    // The bootstrap is already on the object here, but without Init it creates no managers, so the
    // getters return null after this error.
    if (formats.empty()) {
        platform::Log::Error("No LevelPlay Ad Format is enabled");
        return;
    }
    levelPlayAds->Init(formats);
}

void AdsManager::Deserialize(platform::SceneReader& reader) {
    reader.Read("isRewardedVideoAndroidEnabled", isRewardedVideoAndroidEnabled);
    reader.Read("isInterstitialAndroidEnabled", isInterstitialAndroidEnabled);
    reader.Read("isBannerAndroidEnabled", isBannerAndroidEnabled);
    reader.Read("isRewardedVideoIosEnabled", isRewardedVideoIosEnabled);
    reader.Read("isInterstitialIosEnabled", isInterstitialIosEnabled);
    reader.Read("isBannerIosEnabled", isBannerIosEnabled);
}

// Null means either that the bootstrap has not been added yet or that it holds no manager for this
// format.
Brackenfold::CentrilizedManager::IRewardedVideoAds* AdsManager::RewardedVideoAds() const {
    return levelPlayAds ? levelPlayAds->levelPlayRewardedVideoManager() : nullptr;
}

Brackenfold::CentrilizedManager::IInterstitialAds* AdsManager::InterstitialAds() const {
    return levelPlayAds ? levelPlayAds->levelPlayInterstitialManager() : nullptr;
}

Brackenfold::CentrilizedManager::IBannerAds* AdsManager::BannerAds() const { return levelPlayAds ? levelPlayAds->levelPlayBannerManager() : nullptr; }

NH_REGISTER_COMPONENT(AdsManager);

}  // namespace VuvodFramework::ToolManagers::Ads
