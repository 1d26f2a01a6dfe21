/*
 * Waits for the mediation service to start, then reloads one interstitial object again and again
 * and turns its callbacks into the facade's events. OnEnable subscribes to the start; its handler
 * creates the ad, hooks the callbacks and asks for the first load. From then on the callbacks
 * drive the cycle: a close loads the next ad at once, a failed load goes through the waiting
 * coroutine, and both paths end in LoadInterstitial on the same object.
 */
#include "services/ads/LevelPlayInterstitialManager.h"

#include "core/util/KeysFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/input/Screen.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "services/ads/LevelPlayAds.h"

namespace VuvodFramework::ToolManagers::Ads {

using platform::Log;
using platform::sdk::AdInfo;

void LevelPlayInterstitialManager::Load() {
    // An empty ad unit is passed as it is: the service's load failure drives the reloads.
    interstitialAd = platform::sdk::AdsMediation::Get().CreateInterstitial(KeysFile::LevelPlay_Interstitial_AdUnit_Android());
    _loaded = interstitialAd->Loaded.Subscribe([this](const AdInfo& info) {
        Log::Info("[LevelPlayInterstitialManager] : " + info.ToString());
        timeoutInterstitial = 1;
        onInterstitialLoaded.Raise();
    });
    // A failed load is reported through the close event too, with false; a real close raises true.
    _loadFailed = interstitialAd->LoadFailed.Subscribe([this](const platform::sdk::AdError& error) {
        Log::Error(platform::Format("[LevelPlayInterstitialManager] : {0} {1}", error.code, error.message));
        onInterstitialClosed.Raise(false);
        platform::Screen::SetOrientation(originalScreenOrientation);
        StartCoroutine(TryLoadInterstitial());
    });
    _displayed = interstitialAd->Displayed.Subscribe([](const AdInfo&) { Log::Info("InterstitialAdShowSucceededEvent"); });
    _clicked = interstitialAd->Clicked.Subscribe([this](const AdInfo&) {
        Log::Info("InterstitialAdClickedEvent");
        onInterstitialClicEvent.Raise();
    });
    _closed = interstitialAd->Closed.Subscribe([this](const AdInfo&) {
        Log::Info("InterstitialAdClosedEvent");
        // The next ad is asked for before the caller hears of the close.
        LoadInterstitial();
        onInterstitialClosed.Raise(true);
        platform::Screen::SetOrientation(originalScreenOrientation);
    });
    // Asked for after the handlers are in place, so no answer to this first load can go unheard.
    interstitialAd->Load();
}

void LevelPlayInterstitialManager::LoadInterstitial() {
    Log::Info(gameObject()->Name() + " (" + TypeName() + "), LoadInterstitial");
    // Null until the service has started: a load asked for before that does nothing.
    if (interstitialAd) interstitialAd->Load();
}

platform::Routine LevelPlayInterstitialManager::TryLoadInterstitial() {
    // Doubled before the wait, so from 1 the failures in a row wait 2, 4, 8 s and so on; a
    // successful load sets it back to 1.
    timeoutInterstitial *= 2;
    co_await platform::WaitForSeconds{static_cast<float>(timeoutInterstitial)};
    LoadInterstitial();
}

void LevelPlayInterstitialManager::ShowInterstitial(const std::string& placement) {
    const bool ready = IsInterstitialReady();
    const bool capped = platform::sdk::AdsMediation::Get().IsPlacementCapped(placement);
    Log::Info(platform::Format("Interstitial is ready: {0} and Interstitial placement is capped: {1}  ShowInsterstitial", ready, capped));
    // Without a ready ad nothing is shown and no event is raised from here.
    if (ready) interstitialAd->Show(placement);
}

void LevelPlayInterstitialManager::OnEnable() {
    _started = LevelPlayAds::OnLevelPlayInitialized.Subscribe([this] { Load(); });
}

void LevelPlayInterstitialManager::Unhook() {
    _loaded.Reset();
    _loadFailed.Reset();
    _displayed.Reset();
    _clicked.Reset();
    _closed.Reset();
}

void LevelPlayInterstitialManager::OnDisable() {
    _started.Reset();
    Unhook();
}

NH_REGISTER_COMPONENT(LevelPlayInterstitialManager);

}  // namespace VuvodFramework::ToolManagers::Ads
