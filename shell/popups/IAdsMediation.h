#pragma once
#include <functional>
#include <string>

#include "platform/engine/Port.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Event.h"

namespace Brackenfold::CentrilizedManager {

// What the ads facade uses of the advertising mediation layer of the top layer: one manager per ad
// format, reached through the layer's scene component, and the process-wide start-up state. The formats'
// events are the managers' own: they raise them, the facade listens.

// Rewarded videos for a named placement.
class IRewardedVideoAds {
public:
    virtual ~IRewardedVideoAds() = default;

    bool adPlaying = false;
    // The video has closed before its reward came: the request stays open, as the reward may still come.
    bool awaitingReward = false;
    // Raised with true when the poll finds a video available.
    platform::Event<bool> onAdAvaible;
    // (placement record, completed, placement name, error or null): once per request that has ended.
    platform::Event<const platform::sdk::RewardPlacement&, bool, const std::string&, const platform::sdk::AdError*> onVideoAdHasEnded;
    // Raised when a video closes before its reward (awaitingReward is then true): the video is off the
    // screen, its request has not ended.
    platform::Event<> onVideoClosedAwaitingReward;

    // Whether the service has a rewarded video available now.
    virtual bool adReady() const = 0;
    // A request that awaits its reward ends at once (not completed) before the new show.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    // Ends a request that awaits its reward as not completed now; nothing otherwise.
    virtual void EndAwaitedReward() {}
};

// One interstitial ad, loaded on request and shown for a placement.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    platform::Event<> onInterstitialLoaded;
    platform::Event<> onInterstitialOpened;
    platform::Event<> onInterstitialClicEvent;
    platform::Event<bool> onInterstitialClosed;

    // A loaded interstitial is ready to show.
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

// One banner: configured, loaded, shown, hidden, destroyed; its auto-refresh paused and resumed.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    std::function<void()> OnBannerLoaded;
    std::function<void()> OnBannerClicked;

    virtual void Configure(platform::sdk::BannerPosition position, platform::sdk::BannerSize size, const std::string& placementName,
                           bool displayOnLoad, bool respectSafeArea) = 0;
    virtual void Load() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void PauseAutoRefresh() = 0;
    virtual void ResumeAutoRefresh() = 0;
};

// The mediation layer's scene component (scene data names it by object path).
class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;

    // The format managers; null for a format that is not enabled or before the service has started.
    virtual IRewardedVideoAds* RewardedVideoAds() const = 0;
    virtual IInterstitialAds* InterstitialAds() const = 0;
    virtual IBannerAds* BannerAds() const = 0;

    // The service has reported a successful start (process-wide).
    static inline bool initialized = false;
    // Raised once when the service has started and the format managers exist.
    static inline platform::Event<> OnInitialized;

    // Sends the user segment for the level (nothing while no mediation layer is installed; the services'
    // install fills it).
    static void CreateSegment(int level) {
        if (auto* createSegment = _createSegment.Use()) (*createSegment)(level);
    }
    static void InstallSegments(void (*createSegment)(int level)) { _createSegment.Fill(createSegment); }

private:
    static inline platform::Port<void (*)(int level)> _createSegment{"IAdsMediation", "services", "no user segment is sent"};
};

}  // namespace Brackenfold::CentrilizedManager
