#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/StandIn.h"
#include "platform/system/Event.h"

namespace platform::sdk {

enum class AdFormat { RewardedVideo, Interstitial, Banner };
std::string AdFormatName(AdFormat format);

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const;  // "code: 509, message: No fill"
};

// What the service tells about one ad it loaded or showed.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string adNetwork;
    std::string placementName;
    std::string instanceName;
    std::string ToString() const;
};

// The reward of a rewarded-video placement. An empty record has both names empty and amount 0.
struct RewardPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// One impression as the service reports it.
struct ImpressionRecord {
    std::string adNetwork;
    std::string placement;
    std::string adUnit;
    std::optional<double> revenue;  // US dollars; absent when the network reports none
    std::string instanceName;
    std::string instanceId;
    std::string auctionId;
    std::string country;
};

// The user segment the service targets.
struct UserSegment {
    std::string name;
    std::optional<int> level;
    std::optional<int> age;
    std::optional<int> paying;
};

struct BannerSize {
    int width = 320;
    int height = 50;
    std::string description = "BANNER";
    static BannerSize Standard() { return {}; }
    bool operator==(const BannerSize&) const = default;
};
enum class BannerPosition { TopCenter, BottomCenter, Center };

struct BannerConfig {
    BannerSize size = BannerSize::Standard();
    BannerPosition position = BannerPosition::TopCenter;
    std::string placementName;
    bool displayOnLoad = true;
    bool respectSafeArea = true;
};

class AdsMediation;

// The events every loadable ad unit raises.
struct AdUnitEvents {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdError&, const AdInfo&> DisplayFailed;
    Event<const AdInfo&> Clicked;
};

// One interstitial ad unit. Its events arrive on the main thread.
class InterstitialAd : public AdUnitEvents, public std::enable_shared_from_this<InterstitialAd> {
public:
    InterstitialAd(AdsMediation& owner, std::string adUnitId, int id) : _owner(owner), _adUnitId(std::move(adUnitId)), _id(id) {}
    const std::string& AdUnitId() const { return _adUnitId; }
    int Id() const { return _id; }

    Event<const AdInfo&> Closed;

    // Loads as scripted under "InterstitialLoad" (default: loaded at once).
    void Load();
    bool IsReady() const;
    // Shows a ready ad: displayed, then closed unless the test closes it (SetInterstitialAutoClose).
    // An ad that is not ready reports a display failure.
    void Show(const std::string& placementName = {});
    void Destroy();

    // ---- for tests ----
    void SimulateClicked();
    void SimulateClosed();

private:
    friend class AdsMediation;
    AdInfo Info(const std::string& placement) const;
    AdsMediation& _owner;
    std::string _adUnitId;
    int _id;
    bool _ready = false;
    bool _destroyed = false;
    std::string _shownPlacement;
};

// One banner ad. Its events arrive on the main thread.
class BannerAd : public AdUnitEvents, public std::enable_shared_from_this<BannerAd> {
public:
    BannerAd(AdsMediation& owner, std::string adUnitId, BannerConfig config, int id)
        : _owner(owner), _adUnitId(std::move(adUnitId)), _config(std::move(config)), _id(id) {}
    const std::string& AdUnitId() const { return _adUnitId; }
    const BannerConfig& Config() const { return _config; }
    int Id() const { return _id; }

    Event<const AdInfo&> Collapsed;
    Event<const AdInfo&> LeftApplication;
    Event<const AdInfo&> Expanded;

    // Loads as scripted under "BannerLoad" (default: loaded at once; displayed when display-on-load).
    void Load();
    void Show();
    void Hide();
    void Destroy();
    void PauseAutoRefresh();
    void ResumeAutoRefresh();

    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _visible; }
    bool IsDestroyed() const { return _destroyed; }
    bool AutoRefreshPaused() const { return _refreshPaused; }

    // ---- for tests ----
    void SimulateClicked();
    void SimulateDisplayFailed(AdError error);
    void SimulateCollapsed();
    void SimulateExpanded();
    void SimulateLeftApplication();

private:
    AdInfo Info() const;
    void Raise(const char* name, Event<const AdInfo&>& event);
    AdsMediation& _owner;
    std::string _adUnitId;
    BannerConfig _config;
    int _id;
    bool _loaded = false, _visible = false, _destroyed = false, _refreshPaused = false;
};

// The advertising mediation service: started with an app key and ad formats, configured with named
// text settings, a consent flag, a user id and a segment; it shows rewarded videos, interstitials and
// banners and reports impressions. Start results and ad events arrive on the main thread; impression
// records arrive on the service's own (worker) thread, as the real service delivers them.
class AdsMediation : public StandIn {
public:
    // What a rewarded-video show does by itself.
    enum class RewardedShowOutcome {
        RewardThenClose,     // opened, rewarded, closed (default)
        CloseThenReward,     // opened, closed, rewarded
        CloseWithoutReward,  // opened, closed
        Fail,                // show failed with the scripted error
        Manual,              // nothing: the test simulates every event
    };

    static AdsMediation& Get();

    Event<const std::string&> InitSucceeded;  // the service's configuration as text
    Event<const AdError&> InitFailed;
    ThreadSafeEvent<const ImpressionRecord*> ImpressionSucceeded;  // worker thread; null when the service sent no record

    Event<const AdInfo&> RewardedOpened;
    Event<const AdInfo&> RewardedClosed;
    Event<const RewardPlacement&, const AdInfo&> RewardedRewarded;
    Event<const AdError&, const AdInfo&> RewardedShowFailed;
    Event<const AdInfo*> RewardedAvailable;  // null when the service gives no ad info

    // Answers as scripted under "Init" (default: success at once).
    void Init(const std::string& appKey, const std::optional<std::string>& userId, const std::vector<AdFormat>& formats);
    bool IsInitialized() const;
    void SetMetaData(const std::string& key, const std::string& value);
    void SetConsent(bool consent);
    void SetUserId(const std::string& userId);
    void SetSegment(const UserSegment& segment);
    void SetClientSideCallbacks(bool enabled);
    void SetPauseState(bool paused);
    void LaunchTestSuite();

    bool IsRewardedVideoAvailable() const;
    void LoadRewardedVideo();
    void ShowRewardedVideo(const std::string& placementName);
    bool IsPlacementCapped(const std::string& placementName) const;
    // The rewarded-video placement of that name as configured on the service; nothing when unknown.
    std::optional<RewardPlacement> GetPlacementInfo(const std::string& placementName) const;

    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId);
    std::shared_ptr<BannerAd> CreateBanner(const std::string& adUnitId, const BannerConfig& config);

    // ---- for tests ----
    // The named settings in the order they were sent.
    std::vector<std::pair<std::string, std::string>> MetaData() const;
    std::optional<bool> Consent() const;
    std::optional<std::string> UserId() const;
    std::optional<UserSegment> Segment() const;
    std::optional<bool> PauseState() const;
    void SetRewardedAvailable(bool available);
    void SetRewardedShowOutcome(RewardedShowOutcome outcome, AdError failure = {509, "Show failed"});
    void SetRewardAmount(std::string rewardName, int amount);
    void SetPlacementCapped(const std::string& placementName, bool capped);
    void SetPlacementInfo(const RewardPlacement& placement);
    void SetInterstitialAutoClose(bool autoClose);
    // Events of a rewarded video, each delivered on the main thread.
    void SimulateRewardedOpened();
    void SimulateRewardedClosed();
    void SimulateRewarded(const RewardPlacement& placement);
    void SimulateRewardedShowFailed(const AdError& error);
    void SimulateRewardedAvailable(bool withInfo = true);
    // An impression report from the service's thread; no record when `record` is empty.
    void SimulateImpression(std::optional<ImpressionRecord> record, double delaySeconds = 0);
    std::vector<std::shared_ptr<InterstitialAd>> Interstitials() const;
    std::vector<std::shared_ptr<BannerAd>> Banners() const;

    void Reset() override;

private:
    friend class InterstitialAd;
    friend class BannerAd;
    AdsMediation() : StandIn("AdsMediation") {}
    void Call(std::string name, std::vector<std::string> args = {}) { Record(std::move(name), std::move(args)); }
    void Post(std::string_view name, std::function<void()> fn, double delay = 0) {
        Deliver(name, CallbackThread::Main, std::move(fn), delay);
    }
    AdInfo RewardedInfo() const;
    mutable std::mutex _mutex;
    bool _initialized = false;
    std::vector<std::pair<std::string, std::string>> _metaData;
    std::optional<bool> _consent;
    std::optional<std::string> _userId;
    std::optional<UserSegment> _segment;
    std::optional<bool> _paused;
    bool _rewardedAvailable = false;
    RewardedShowOutcome _outcome = RewardedShowOutcome::RewardThenClose;
    AdError _showFailure{509, "Show failed"};
    std::string _rewardName = "Reward";
    int _rewardAmount = 1;
    std::string _rewardedPlacement;
    std::vector<std::string> _capped;
    std::vector<RewardPlacement> _placements;
    bool _interstitialAutoClose = true;
    int _nextAdId = 1;
    std::vector<std::shared_ptr<InterstitialAd>> _interstitials;
    std::vector<std::shared_ptr<BannerAd>> _banners;
};

}  // namespace platform::sdk
