#include "services/ads/LevelPlayInterstitialManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/ads/LevelPlayAds.h"

namespace VuvodFramework::ToolManagers::Ads {

using platform::sdk::AdInfo;

void LevelPlayInterstitialManager::LoadInterstitial() {
    if (!interstitialAd) {
        interstitialAd = platform::sdk::AdsMediation::Get().CreateInterstitial(adUnitId);
        _loaded = interstitialAd->Loaded.Subscribe([this](const AdInfo&) { onInterstitialLoaded.Raise(); });
        _opened = interstitialAd->Displayed.Subscribe([this](const AdInfo&) { onInterstitialOpened.Raise(); });
        _clicked = interstitialAd->Clicked.Subscribe([this](const AdInfo&) { onInterstitialClicEvent.Raise(); });
        _closed = interstitialAd->Closed.Subscribe([this](const AdInfo&) { onInterstitialClosed.Raise(true); });
    }
    interstitialAd->Load();
}

void LevelPlayInterstitialManager::ShowInterstitial(const std::string& placement) {
    if (interstitialAd && interstitialAd->IsReady()) interstitialAd->Show(placement);
}

void LevelPlayInterstitialManager::Start() {
    if (LevelPlayAds::initialized) LoadInterstitial();
    else _started = LevelPlayAds::OnLevelPlayInitialized.Subscribe([this] { LoadInterstitial(); });
}

void LevelPlayInterstitialManager::OnDestroy() {
    _started.Reset();
    _loaded.Reset();
    _opened.Reset();
    _clicked.Reset();
    _closed.Reset();
}

NH_REGISTER_COMPONENT(LevelPlayInterstitialManager);

}  // namespace VuvodFramework::ToolManagers::Ads
