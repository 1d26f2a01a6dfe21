/*
 * Plays an ad mediation service without a real ad network. Requests pass their name and arguments
 * to Call, and their results come back later as posted events. Init and the ads' Load methods take
 * success, error and delay from the next answer queued under their name, while a rewarded show
 * follows the outcome set beforehand. The mediation's settings are guarded by _mutex, which is
 * released before events are posted or raised, so handlers can call back in. Interstitials and
 * banners post through their owner and stay alive until their events have run.
 */
#include "platform/sdk/AdsMediation.h"

#include <algorithm>

#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace platform::sdk {

std::string AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::RewardedVideo: return "REWARDED";
        case AdFormat::Interstitial: return "INTERSTITIAL";
        case AdFormat::Banner: return "BANNER";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new format is missing.
    return "UNKNOWN";
}

std::string AdError::ToString() const { return "code: " + std::to_string(code) + ", message: " + message; }

std::string AdInfo::ToString() const {
    return "adUnitId: " + adUnitId + ", adFormat: " + adFormat + ", adNetwork: " + adNetwork +
           ", placementName: " + placementName + ", instanceName: " + instanceName;
}

// Built on the first call and shared by the whole process, so settings and handlers last until
// Reset.
AdsMediation& AdsMediation::Get() {
    static AdsMediation instance;
    return instance;
}

// ---- start-up and settings ----

void AdsMediation::Init(const std::string& appKey, const std::optional<std::string>& userId, const std::vector<AdFormat>& formats) {
    // The key, the user id, then one name per format: a key "k" without a user and with Banner
    // gives "k", "", "BANNER". A missing user id and an empty one look the same here.
    std::vector<std::string> args{appKey, userId.value_or("")};
    for (AdFormat f : formats) args.push_back(AdFormatName(f));
    Call("Init", std::move(args));
    Answer a = Answers().Next("Init");
    if (a.success) {
        // The configuration text the mediation reports names no key: start-up logs print it.
        std::string config = "initialized with " + std::to_string(formats.size()) + " ad formats";
        // The flag is set when the event runs, not when Init returns, and before the handlers are
        // called, so a handler already sees IsInitialized as true. The inner block releases the
        // lock first, as that call takes it again.
        Post("InitSucceeded", [this, config] {
            {
                std::lock_guard lock(_mutex);
                _initialized = true;
            }
            InitSucceeded.Raise(config);
        }, a.delaySeconds);
    } else {
        // A failed start leaves _initialized as it was.
        AdError error{a.code, a.message};
        Post("InitFailed", [this, error] { InitFailed.Raise(error); }, a.delaySeconds);
    }
}

bool AdsMediation::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void AdsMediation::SetMetaData(const std::string& key, const std::string& value) {
    Call("SetMetaData", {key, value});
    std::lock_guard lock(_mutex);
    // Appends without looking for the key, so a key set twice is kept twice, in order of the
    // calls.
    _metaData.emplace_back(key, value);
}

void AdsMediation::SetConsent(bool consent) {
    Call("SetConsent", {ToString(consent)});
    std::lock_guard lock(_mutex);
    _consent = consent;
}

// UserId() reports what is set here; the id given to Init goes to Call only.
void AdsMediation::SetUserId(const std::string& userId) {
    Call("SetUserId", {userId});
    std::lock_guard lock(_mutex);
    _userId = userId;
}

void AdsMediation::SetSegment(const UserSegment& segment) {
    // An unset number becomes an empty text, which keeps it apart from a real 0.
    auto opt = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); };
    Call("SetSegment", {segment.name, opt(segment.level), opt(segment.age), opt(segment.paying)});
    std::lock_guard lock(_mutex);
    _segment = segment;
}

void AdsMediation::SetClientSideCallbacks(bool enabled) { Call("SetClientSideCallbacks", {ToString(enabled)}); }

void AdsMediation::SetPauseState(bool paused) {
    Call("SetPauseState", {ToString(paused)});
    std::lock_guard lock(_mutex);
    _paused = paused;
}

void AdsMediation::LaunchTestSuite() { Call("LaunchTestSuite"); }

// ---- rewarded video ----

AdInfo AdsMediation::RewardedInfo() const {
    // Built while an event is being raised, so it names the placement of the latest show at that
    // moment.
    return AdInfo{"rewarded", "REWARDED", "headless", _rewardedPlacement, "headless-rewarded"};
}

bool AdsMediation::IsRewardedVideoAvailable() const {
    std::lock_guard lock(_mutex);
    return _rewardedAvailable;
}

// Reports the request only. It neither makes a video available nor raises an event;
// SetRewardedAvailable and SimulateRewardedAvailable do that.
void AdsMediation::LoadRewardedVideo() { Call("LoadRewardedVideo"); }

// Settles the outcome and copies all it needs under the lock, then posts the events after
// releasing it. The placement is stored even when the show fails, so the failure event names it.
void AdsMediation::ShowRewardedVideo(const std::string& placementName) {
    Call("ShowRewardedVideo", {placementName});
    RewardedShowOutcome outcome;
    RewardPlacement reward;
    AdError failure;
    {
        std::lock_guard lock(_mutex);
        _rewardedPlacement = placementName;
        outcome = _outcome;
        // The reward comes from SetRewardAmount, not from the list that SetPlacementInfo fills.
        reward = RewardPlacement{placementName, _rewardName, _rewardAmount};
        failure = _showFailure;
        // Without an available video each outcome but Manual turns into Fail, with the stored
        // _showFailure as its error.
        if (!_rewardedAvailable && outcome != RewardedShowOutcome::Manual) outcome = RewardedShowOutcome::Fail;
        // A show uses up the video: a second one fails unless SetRewardedAvailable(true) is called
        // in between. Fail and Manual leave the flag alone.
        if (outcome != RewardedShowOutcome::Fail && outcome != RewardedShowOutcome::Manual) _rewardedAvailable = false;
    }
    switch (outcome) {
        case RewardedShowOutcome::RewardThenClose:
            SimulateRewardedOpened();
            SimulateRewarded(reward);
            SimulateRewardedClosed();
            break;
        // The reward arrives after the close, for callers that must not treat closing as the end
        // of the matter.
        case RewardedShowOutcome::CloseThenReward:
            SimulateRewardedOpened();
            SimulateRewardedClosed();
            SimulateRewarded(reward);
            break;
        case RewardedShowOutcome::CloseWithoutReward:
            SimulateRewardedOpened();
            SimulateRewardedClosed();
            break;
        case RewardedShowOutcome::Fail: SimulateRewardedShowFailed(failure); break;
        // Posts nothing; the caller raises the events itself through the Simulate methods, in the
        // order it wants.
        case RewardedShowOutcome::Manual: break;
    }
}

bool AdsMediation::IsPlacementCapped(const std::string& placementName) const {
    std::lock_guard lock(_mutex);
    return std::find(_capped.begin(), _capped.end(), placementName) != _capped.end();
}

void AdsMediation::SimulateRewardedOpened() {
    Post("RewardedOpened", [this] { RewardedOpened.Raise(RewardedInfo()); });
}
void AdsMediation::SimulateRewardedClosed() {
    Post("RewardedClosed", [this] { RewardedClosed.Raise(RewardedInfo()); });
}
void AdsMediation::SimulateRewarded(const RewardPlacement& placement) {
    // The placement is captured by copy, since the caller's reference may be gone when the event
    // runs.
    Post("RewardedRewarded", [this, placement] { RewardedRewarded.Raise(placement, RewardedInfo()); });
}
void AdsMediation::SimulateRewardedShowFailed(const AdError& error) {
    Post("RewardedShowFailed", [this, error] { RewardedShowFailed.Raise(error, RewardedInfo()); });
}
// Only raises the event; IsRewardedVideoAvailable keeps its answer. Without info the handlers
// receive null.
void AdsMediation::SimulateRewardedAvailable(bool withInfo) {
    Post("RewardedAvailable", [this, withInfo] {
        // Lives only inside this callback, so a handler must copy what it needs and not keep the
        // pointer.
        AdInfo info = RewardedInfo();
        RewardedAvailable.Raise(withInfo ? &info : nullptr);
    });
}

void AdsMediation::SimulateImpression(std::optional<ImpressionRecord> record, double delaySeconds) {
    // Asks for the Worker thread, so handlers must not assume the main one. The record moves into
    // the callback, which keeps the pointer valid during the raise; a missing record is passed as
    // null.
    Deliver("ImpressionSucceeded", CallbackThread::Worker, [this, record = std::move(record)] {
        ImpressionSucceeded.Raise(record ? &*record : nullptr);
    }, delaySeconds);
}

// ---- test settings and inspection ----

std::vector<std::pair<std::string, std::string>> AdsMediation::MetaData() const {
    // Returns a copy made under the lock, so the caller can walk through it while other threads
    // add entries.
    std::lock_guard lock(_mutex);
    return _metaData;
}
// Empty until SetConsent is called, which keeps "not asked" apart from a refusal.
std::optional<bool> AdsMediation::Consent() const {
    std::lock_guard lock(_mutex);
    return _consent;
}
std::optional<std::string> AdsMediation::UserId() const {
    std::lock_guard lock(_mutex);
    return _userId;
}
std::optional<UserSegment> AdsMediation::Segment() const {
    std::lock_guard lock(_mutex);
    return _segment;
}
std::optional<bool> AdsMediation::PauseState() const {
    std::lock_guard lock(_mutex);
    return _paused;
}
void AdsMediation::SetRewardedAvailable(bool available) {
    std::lock_guard lock(_mutex);
    _rewardedAvailable = available;
}
// The outcome holds for each later show until it is changed. `failure` also serves shows that fail
// because no video is available.
void AdsMediation::SetRewardedShowOutcome(RewardedShowOutcome outcome, AdError failure) {
    std::lock_guard lock(_mutex);
    _outcome = outcome;
    _showFailure = std::move(failure);
}
void AdsMediation::SetRewardAmount(std::string rewardName, int amount) {
    std::lock_guard lock(_mutex);
    _rewardName = std::move(rewardName);
    _rewardAmount = amount;
}
// Returns a copy, or nothing when no information was set for that name.
std::optional<RewardPlacement> AdsMediation::GetPlacementInfo(const std::string& placementName) const {
    std::lock_guard lock(_mutex);
    for (const auto& p : _placements)
        if (p.placementName == placementName) return p;
    return std::nullopt;
}

void AdsMediation::SetPlacementInfo(const RewardPlacement& placement) {
    std::lock_guard lock(_mutex);
    // Removes the old entry first, so each name has at most one and the latest call wins.
    std::erase_if(_placements, [&](const RewardPlacement& p) { return p.placementName == placement.placementName; });
    _placements.push_back(placement);
}

void AdsMediation::SetPlacementCapped(const std::string& placementName, bool capped) {
    std::lock_guard lock(_mutex);
    // Erased before it is added, so capping twice and uncapping once leaves the placement
    // uncapped. ShowRewardedVideo does not look at this list; callers ask IsPlacementCapped.
    std::erase(_capped, placementName);
    if (capped) _capped.push_back(placementName);
}
void AdsMediation::SetInterstitialAutoClose(bool autoClose) {
    std::lock_guard lock(_mutex);
    _interstitialAutoClose = autoClose;
}
// The copied pointers share ownership. Destroy does not take an ad off the list, so destroyed ads
// remain visible here until Reset.
std::vector<std::shared_ptr<InterstitialAd>> AdsMediation::Interstitials() const {
    std::lock_guard lock(_mutex);
    return _interstitials;
}
std::vector<std::shared_ptr<BannerAd>> AdsMediation::Banners() const {
    std::lock_guard lock(_mutex);
    return _banners;
}

// ---- ad objects ----

std::shared_ptr<InterstitialAd> AdsMediation::CreateInterstitial(const std::string& adUnitId) {
    Call("CreateInterstitial", {adUnitId});
    std::lock_guard lock(_mutex);
    // The ad must be owned by a shared_ptr, because its methods call shared_from_this. The lock
    // covers both the id and the list; interstitials and banners draw their ids from the same
    // counter.
    auto ad = std::make_shared<InterstitialAd>(*this, adUnitId, _nextAdId++);
    _interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<BannerAd> AdsMediation::CreateBanner(const std::string& adUnitId, const BannerConfig& config) {
    Call("CreateBanner", {adUnitId, config.size.description, config.placementName});
    std::lock_guard lock(_mutex);
    auto ad = std::make_shared<BannerAd>(*this, adUnitId, config, _nextAdId++);
    _banners.push_back(ad);
    return ad;
}

// Returns the single instance to a known start: handlers are dropped, settings emptied, and shows
// reward and then close again. No video is available afterwards, so a rewarded show fails with
// code 509 until one is set. Ads still held by a caller survive, but are no longer listed.
void AdsMediation::Reset() {
    StandIn::Reset();
    InitSucceeded.Clear();
    InitFailed.Clear();
    ImpressionSucceeded.Clear();
    RewardedOpened.Clear();
    RewardedClosed.Clear();
    RewardedRewarded.Clear();
    RewardedShowFailed.Clear();
    RewardedAvailable.Clear();
    std::lock_guard lock(_mutex);
    _initialized = false;
    _metaData.clear();
    _consent.reset();
    _userId.reset();
    _segment.reset();
    _paused.reset();
    _rewardedAvailable = false;
    _outcome = RewardedShowOutcome::RewardThenClose;
    _showFailure = AdError{509, "Show failed"};
    _rewardName = "Reward";
    _rewardAmount = 1;
    _rewardedPlacement.clear();
    _capped.clear();
    _placements.clear();
    _interstitialAutoClose = true;
    _nextAdId = 1;
    _interstitials.clear();
    _banners.clear();
}

AdInfo InterstitialAd::Info(const std::string& placement) const {
    return AdInfo{_adUnitId, "INTERSTITIAL", "headless", placement, "headless-interstitial"};
}

void InterstitialAd::Load() {
    _owner.Call("Interstitial.Load", {_adUnitId});
    Answer a = _owner.Answers().Next("InterstitialLoad");
    // Captured by the posted callback, so the ad outlives its last outside owner until the event
    // has run.
    auto self = shared_from_this();
    if (a.success) {
        _owner.Post("InterstitialLoaded", [self] {
            // Set before the event, so a handler of Loaded can call Show at once. The placement is
            // empty, as it is only known at Show.
            self->_ready = true;
            self->Loaded.Raise(self->Info({}));
        }, a.delaySeconds);
    } else {
        AdError error{a.code, a.message};
        _owner.Post("InterstitialLoadFailed", [self, error] {
            // A failed load also withdraws an ad that an earlier load had made ready.
            self->_ready = false;
            self->LoadFailed.Raise(error);
        }, a.delaySeconds);
    }
}

// Nothing clears _destroyed, so a destroyed ad is never ready again, even if a load completes
// later.
bool InterstitialAd::IsReady() const { return _ready && !_destroyed; }

void InterstitialAd::Show(const std::string& placementName) {
    _owner.Call("Interstitial.Show", {_adUnitId, placementName});
    auto self = shared_from_this();
    // Failure is reported as an event, not to the caller. It returns before _shownPlacement
    // changes, so later click and close events keep the placement last shown.
    if (!IsReady()) {
        _owner.Post("InterstitialDisplayFailed", [self, placementName] {
            self->DisplayFailed.Raise(AdError{509, "Interstitial is not ready"}, self->Info(placementName));
        });
        return;
    }
    // Used up right away, not when the event runs: a second Show before the next load fails.
    _ready = false;
    _shownPlacement = placementName;
    _owner.Post("InterstitialDisplayed", [self, placementName] { self->Displayed.Raise(self->Info(placementName)); });
    bool autoClose;
    {
        // Held only to read the setting and released before SimulateClosed posts its event.
        std::lock_guard lock(_owner._mutex);
        autoClose = _owner._interstitialAutoClose;
    }
    // Comes after the Displayed post, so the close is queued behind it. With auto-close off, the
    // caller ends the show through SimulateClosed.
    if (autoClose) SimulateClosed();
}

void InterstitialAd::Destroy() {
    _owner.Call("Interstitial.Destroy", {_adUnitId});
    _destroyed = true;
}

void InterstitialAd::SimulateClicked() {
    auto self = shared_from_this();
    _owner.Post("InterstitialClicked", [self] { self->Clicked.Raise(self->Info(self->_shownPlacement)); });
}

void InterstitialAd::SimulateClosed() {
    auto self = shared_from_this();
    _owner.Post("InterstitialClosed", [self] { self->Closed.Raise(self->Info(self->_shownPlacement)); });
}

AdInfo BannerAd::Info() const {
    return AdInfo{_adUnitId, "BANNER", "headless", _config.placementName, "headless-banner"};
}

// The event is captured by reference, so it must be a member of this banner; `self` keeps the
// banner, and the event with it, alive until the callback has run.
void BannerAd::Raise(const char* name, Event<const AdInfo&>& event) {
    auto self = shared_from_this();
    _owner.Post(name, [self, &event] { event.Raise(self->Info()); });
}

void BannerAd::Load() {
    _owner.Call("Banner.Load", {_adUnitId});
    Answer a = _owner.Answers().Next("BannerLoad");
    auto self = shared_from_this();
    if (a.success) {
        _owner.Post("BannerLoaded", [self] {
            // Checked when the callback runs, so a banner destroyed while loading stays silent.
            if (self->_destroyed) return;
            // State is set before each event, so handlers of Loaded see a loaded banner and those
            // of Displayed a visible one.
            self->_loaded = true;
            self->Loaded.Raise(self->Info());
            // The load itself shows the banner, without a call to Show. A Hide made before the
            // load completes does not prevent this.
            if (self->_config.displayOnLoad) {
                self->_visible = true;
                self->Displayed.Raise(self->Info());
            }
        }, a.delaySeconds);
    } else {
        AdError error{a.code, a.message};
        _owner.Post("BannerLoadFailed", [self, error] {
            if (!self->_destroyed) self->LoadFailed.Raise(error);
        }, a.delaySeconds);
    }
}

void BannerAd::Show() {
    _owner.Call("Banner.Show", {_adUnitId});
    // Has no effect before the load completes and is not remembered; call it again after Loaded.
    // It raises no Displayed event.
    if (_loaded && !_destroyed) _visible = true;
}
void BannerAd::Hide() {
    _owner.Call("Banner.Hide", {_adUnitId});
    // The banner stays loaded, so Show brings it back without another load.
    _visible = false;
}
void BannerAd::Destroy() {
    _owner.Call("Banner.Destroy", {_adUnitId});
    // Final: Show and pending loads check this flag and do nothing more.
    _destroyed = true;
    _visible = false;
}
void BannerAd::PauseAutoRefresh() {
    _owner.Call("Banner.PauseAutoRefresh", {_adUnitId});
    _refreshPaused = true;
}
void BannerAd::ResumeAutoRefresh() {
    _owner.Call("Banner.ResumeAutoRefresh", {_adUnitId});
    _refreshPaused = false;
}
void BannerAd::SimulateClicked() { Raise("BannerClicked", Clicked); }
void BannerAd::SimulateCollapsed() { Raise("BannerCollapsed", Collapsed); }
void BannerAd::SimulateExpanded() { Raise("BannerExpanded", Expanded); }
void BannerAd::SimulateLeftApplication() { Raise("BannerLeftApplication", LeftApplication); }
// Posts directly because Raise handles only events that carry an AdInfo alone, and this one also
// brings the error. The visible state does not change.
void BannerAd::SimulateDisplayFailed(AdError error) {
    auto self = shared_from_this();
    _owner.Post("BannerDisplayFailed", [self, error] { self->DisplayFailed.Raise(error, self->Info()); });
}

}  // namespace platform::sdk
