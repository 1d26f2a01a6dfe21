#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Event.h"
#include "shell/popups/IAdsMediation.h"
#include "shell/popups/IOfferwall.h"
#include "shell/popups/PlacementReward.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}
namespace VuvodFramework::ToolManagers::Ads {
class AdsManager;
}

namespace Brackenfold::CentrilizedManager {

// The one door through which the game shows advertisements (Vuvod::Ads()). It hides the mediation layer
// (rewarded videos, interstitials, banners) and the offerwall: callers ask with a callback and get the
// outcome; rewarded outcomes also go to analytics. Init waits for the mediation layer's start-up and then
// listens to its managers, any of which may be missing. Every callback handed to it runs at most once and
// is then forgotten; a new request replaces the earlier callback of its kind. Main thread only. The
// mediation layer and the offerwall belong to the top layer: the facade reaches them through the ports
// of IAdsMediation.h and IOfferwall.h, and reports through the analytics sink.
class ToolAdsManager : public VuvodToolManager {
public:
    using VideoEndCallback = std::function<void(const PlacementReward& reward, bool completed)>;
    // Credits an offerwall reward to the persistent variable a listener chooses.
    using PayCallback = std::function<void(Brackenfold::VuvodFramework::VariableBase* currency, int amount)>;

    // The mediation layer's component, as its own class (a template, so the cast happens in the caller).
    template <typename T = ::VuvodFramework::ToolManagers::Ads::AdsManager>
    T* AdsManager() const {
        return dynamic_cast<T*>(_adsManager.GetObject());
    }
    bool IsShowingAds() const { return isShowingAds; }
    // The facade listens to the mediation layer's managers.
    bool IsSubscribed() const { return itsSubscribed; }

    void Init() override;

    // ---- rewarded video ----
    bool IsAdAvaible() const;
    // True unless the mediation reports the placement as capped.
    bool IsAdCappedAvailable(const std::string& placementName) const;
    // The reward amount of the mediation's placement of that name; -1 when it knows no such placement.
    int GetRewardVideoAd(const std::string& placementName) const;
    // Shows a video for the placement and reports its end to the callback. Without a mediation layer or a
    // video to show, the callback hears "not completed" at once. A video closed before its reward leaves
    // the request open for a late reward (the loader hidden, IsShowingAds false); a new request ends that
    // one as not completed first.
    void ShowVideoAd(VideoEndCallback callback, const std::string& placementName);
    // The last video has closed and its request waits for the reward.
    bool IsAwaitingReward() const;
    // Ends a request that waits for its reward as not completed now; nothing otherwise.
    void EndAwaitedReward();
    // Relays the mediation's rewarded-video availability changes.
    platform::Event<bool> onVideoAdAvaible;

    // ---- interstitial ----
    bool IsInterstitialAvaible() const;
    bool IsInterstitialReady() const;
    bool IsInterstitialPlacementCapped(const std::string& placementName) const;
    void LoadInterstitial(std::function<void()> OnLoaded, std::function<void()> OnShow, std::function<void(bool)> OnClose);
    // Shows the interstitial; the callback hears the close flag when it closes.
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& placement);
    void SetInterstitialClickAction(std::function<void()> onClickCallback);

    // ---- banner ----
    void LoadBanner(platform::sdk::BannerPosition position, std::function<void()> OnBannerLoaded, std::function<void()> OnBannerClicked,
                    platform::sdk::BannerSize adSize, const std::string& placementName, bool displayOnLoad, bool respectSafeArea);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ToggleAutoRefresh(bool toggle);

    // ---- offerwall ----
    // Opens the offerwall; the callback runs once its content has loaded (or failed to).
    void ShowOfferwall(std::function<void()> callback);
    // Raised for every credit above 0, with the pay callback (Paid) and the amount.
    platform::Event<PayCallback, int> onOfferwallCreditAvaible;
    // Reports the credit to analytics and adds the amount to the currency's integer value (when given).
    void Paid(Brackenfold::VuvodFramework::VariableBase* currency, int amount);

    // Runs attachEvents on the manager when there is one.
    template <typename T, typename F>
    static void WithManager(T* manager, F&& attachEvents) {
        if (manager) attachEvents(*manager);
    }

    void Deserialize(platform::SceneReader& reader) override;
    void OnDisable() override;

private:
    void LoadLevelPlayEvents();
    void UnloadLevelPlayEvents();
    void OnVideoHasFinished(const platform::sdk::RewardPlacement& placement, bool completed, const std::string& placementName,
                            const platform::sdk::AdError* error);
    void FinishVideo(const PlacementReward& reward, bool completed);
    void OnVideoClosedAwaitingReward();
    void OfferwallCredit(int amount);
    IRewardedVideoAds* RewardedManager() const;
    IInterstitialAds* InterstitialManager() const;
    IBannerAds* BannerManager() const;

    platform::InterfaceRef<IAdsMediation> _adsManager;
    platform::InterfaceRef<IOfferwall> _offerwallManager;
    platform::Ref<platform::GameObject> loaderObject;
    VideoEndCallback _videoEndCallback;
    std::function<void()> _onIntertitialClickCallback;
    std::function<void()> _onInterstitialLoadedCallback;
    std::function<void()> _onInterstitialShowedCallback;
    std::function<void(bool)> _onInterstitialClosedCallback;
    bool itsSubscribed = false;
    bool isShowingAds = false;
    std::function<void()> onOfferwallLoadedS;

    platform::EventHandle _levelPlayStarted;
    platform::ScopedSubscription _videoAvailable, _videoEnded, _videoClosed;
    platform::ScopedSubscription _interstitialClicked, _interstitialOpened, _interstitialLoaded, _interstitialClosed;
    platform::ScopedSubscription _offerwallCredit, _offerwallLoaded;
    bool _offerwallLoadedHooked = false;
};

}  // namespace Brackenfold::CentrilizedManager
