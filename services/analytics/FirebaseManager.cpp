/*
 * Runs the game's mobile backend and queues or sends its analytics. Start creates the helpers and
 * asks the backend to check its dependencies; the answer comes back on a worker thread, is posted
 * to the main thread and there starts the services whose flags are set. Events and user properties
 * go through static queues until analyticsInitialized turns true, then straight to the backend.
 * Backend callbacks that need the manager hold a Ref and reach it through OnMainThread, so a late
 * answer finds either a live manager or nothing. The minor check stands in front of the start-up
 * and of the event and property senders.
 */
#include "services/analytics/FirebaseManager.h"
#include "platform/system/JsonGlue.h"

#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/BackendRemoteConfig.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/analytics/CCPA.h"
#include "shell/localization/LanguageDetect.h"

namespace Brackenfold::CentrilizedManager {

using platform::Log;
using platform::Preferences;
using platform::sdk::BackendAnalytics;
using platform::sdk::BackendMessaging;
using platform::sdk::DependencyStatus;

namespace {
constexpr const char* kTag = "[FirebaseManager] ";

// Feeds only the debug line of LogAtBackend. The ordered type keeps "name" before "value", as in
// [{"name":"Level","value":"4"}], and the replace handler swaps bytes that are not valid UTF-8 for
// a substitute character, where the default handler would throw out of a mere log call.
std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& p : parameters) list.push_back({{"name", p.name}, {"value", p.ValueText()}});
    return list.dump(-1, ' ', false, decltype(list)::error_handler_t::replace);
}

// Shared exit of events sent at once and events flushed from the queue. It checks neither the
// player's age nor whether analytics is ready, so callers have to settle both first.
void LogAtBackend(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<platform::sdk::EventParameter> backend;
    backend.reserve(parameters.size());
    for (const auto& p : parameters) backend.push_back(p.ToBackend());
    BackendAnalytics::Get().LogEvent(eventName, std::move(backend));
    Log::Debug("Analytic: " + eventName + " Data: " + ParametersJson(parameters));
}

// Posts work to the main thread for a manager that may be gone by then.
template <typename F>
void OnMainThread(platform::Ref<FirebaseManager> self, F work) {
    // The manager is looked up when the work runs, not when it is posted, since it may be
    // destroyed in between; in that case the work is dropped silently.
    platform::MainThread::Post([self, work = std::move(work)]() mutable {
        if (FirebaseManager* manager = self.Get()) work(*manager);
    });
}

// "[-]hh:mm:ss" of an offset from UTC.
std::string OffsetText(platform::TimeSpan offset) { return offset.ToString(); }

// The preferences the save, the privacy gate and the QA tools own.
constexpr std::string_view kSystemOwnedKeys[] = {
    VuvodFramework::SaveManager::CollectionKey, VuvodFramework::SaveManager::OldSaveKey,
    VuvodFramework::SaveManager::OldSaveBackupKey, "PlayerAge", "GDPROut", "CCPAOut", "HasShownGDPR", "CEMS", "QA_MENU",
    "dUIToServer", "MasSnapShots", "timeToSnapshot", "lastSnapshotID", "branchId", "currBranchId", "SnapShotOriginal",
    "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"};
}  // namespace

// ---- analytics start-up ----

void FirebaseAnalyticsManager::InitializeAnalytics(FirebaseManager& owner, bool& analyticsInitialized) {
    // Returning here leaves analyticsInitialized false, so no later caller takes the backend for
    // ready.
    if (CCPA::isMinor()) return;
    BackendAnalytics& backend = BackendAnalytics::Get();
    backend.SetAnalyticsCollectionEnabled(true);
    backend.SetUserProperty(BackendAnalytics::UserPropertySignUpMethod, "Google");
    backend.SetUserId(FirebaseManager::UserID);
    backend.SetUserProperty("userTimeZone", OffsetText(platform::DeviceClock::BaseUtcOffset()));
    backend.SetUserProperty("Language", Lexmere::LanguageDetect::GetISODevice());
    backend.SetSessionTimeout(30 * 60);
    // Refers to FirebaseManager's static flag, and has to be set before "OnOpenApp" is sent below.
    // With the flag still false, SendEvents would put "OnOpenApp" at the back of the queue, behind
    // the events that were raised earlier.
    analyticsInitialized = true;
    Log::Info("Firebase Analitics Initialized");
    owner.FollowFinishedTuto();
    FirebaseManager::SendEvents("OnOpenApp");
    // The queued events were completed when they were raised, so they go out after "OnOpenApp"
    // although their time stamps may be earlier.
    SendPendingEvents();
    SendPendingUserProperties();
}

void FirebaseAnalyticsManager::SendPendingEvents() {
    // Taking the whole queue out first leaves the static list empty and lets the loop walk a local
    // copy, which an event queued in the meantime cannot disturb.
    auto pending = std::exchange(FirebaseManager::FIFOEvents, {});
    for (const auto& [name, parameters] : pending) LogAtBackend(name, parameters);
}

void FirebaseAnalyticsManager::SendPendingUserProperties() {
    // Same exchange as for the events. Because this runs after the start-up's own properties, a
    // queued property of the same name, such as "Language", is set last.
    auto pending = std::exchange(FirebaseManager::FIFOProperties, {});
    for (const auto& [property, value] : pending) BackendAnalytics::Get().SetUserProperty(property, value);
}

void FirebaseAnalyticsManager::SendEngineAnalitics(const std::string& eventName) {
    if (CCPA::isMinor()) return;
    platform::sdk::EngineAnalytics::Get().CustomEvent(eventName);
}

void FirebaseAnalyticsManager::SendEngineAnalitics(const std::string& eventName, float, float, float) { SendEngineAnalitics(eventName); }

// ---- the sink ----

bool FirebaseManager::IsEnabled() { return !CCPA::isMinor(); }

// Builds the full parameter list before deciding between sending and queueing, so both ways carry
// the same data. A minor's event is dropped here and not queued.
void FirebaseManager::SendEvents(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (CCPA::isMinor()) return;
    std::vector<AnalyticsParameter> all;
    all.reserve(parameters.size() + 3);
    // Time and level are read at the call, not at the flush. An event raised at 10:00:00 on level
    // 4 still reports both when it leaves the queue after the player has reached level 5.
    all.emplace_back("timeStamp", platform::DateTime::Now().ToString("G"));
    const int level = VuvodFramework::SaveManager::GetPersistentVariable<int>("System", "Level", 0);
    all.emplace_back("Level", std::to_string(level));
    all.emplace_back("userID", UserID);
    all.insert(all.end(), parameters.begin(), parameters.end());
    if (analyticsInitialized) {
        LogAtBackend(eventName, all);
    } else {
        // The queue has no limit and is emptied by SendPendingEvents or ResetStatics; if analytics
        // does not start, the events stay in it.
        FIFOEvents.emplace_back(eventName, std::move(all));
        Log::Debug("analyticsInitialized = false");
    }
}

void FirebaseManager::SetUserProperty(const std::string& property, const std::string& value) {
    // Checked before the queue as well, so a minor's properties are not kept for a later flush.
    if (CCPA::isMinor()) return;
    if (analyticsInitialized) BackendAnalytics::Get().SetUserProperty(property, value);
    else FIFOProperties.emplace_back(property, value);
}

void FirebaseManager::EventLogin() {
    // Like GroupJoin and SendEvent below, this goes past the queue and LogAtBackend: the event has
    // no common parameters and leaves no debug line, and the minor check is its only condition.
    if (!CCPA::isMinor()) BackendAnalytics::Get().LogEvent(BackendAnalytics::EventLogin);
}

void FirebaseManager::GroupJoin(const std::string& groupName) {
    if (!CCPA::isMinor()) BackendAnalytics::Get().LogEvent(BackendAnalytics::EventJoinGroup, {{BackendAnalytics::ParameterGroupId, groupName}});
}

void FirebaseManager::SendEvent(const std::string& eventName, const std::string& subName, double value) {
    if (!CCPA::isMinor()) BackendAnalytics::Get().LogEvent(eventName, {{subName, value}});
}

// Needs Start to have run, since loadingTime is counted from startingAppTime. Started at 10:00:00,
// called at 10:00:04 and with 09:00:00 of the same day stored, it sends a loadingTime of 4 and a
// time_since_last_session of 3604.
void FirebaseManager::AppStartEvent() {
    // One reading serves both differences, so they end at the same instant.
    const platform::DateTime now = platform::DateTime::Now();
    double sinceLastSession = 0;
    if (Preferences::HasKey("ApplicationQuitPause")) {
        const std::string stored = Preferences::GetString("ApplicationQuitPause");
        // The text was written by ReportUnfinishedTutorial or FTUE with DateTime's ToString, so
        // that format and TryParse have to stay compatible. Without a stored key 0 is sent
        // silently; an unreadable one is logged and also gives 0.
        if (auto last = platform::DateTime::TryParse(stored)) sinceLastSession = (now - *last).TotalSeconds();
        else Log::Error(std::string(kTag) + "The stored \"ApplicationQuitPause\" is not a date and time (\"" + stored + "\"); 0 is sent.");
    }
    SendEvents("appStart", {{"loadingTime", (now - startingAppTime).TotalSeconds()}, {"time_since_last_session", sinceLastSession}});
    Log::Info("appStart");
}

// ---- start-up ----

void FirebaseManager::Deserialize(platform::SceneReader& reader) {
    reader.Read("usesRemoteConfig", usesRemoteConfig);
    reader.Read("usesMessaging", usesMessaging);
    reader.Read("usesAnalytics", usesAnalytics);
    reader.Read("usesDatabase", usesDatabase);
    reader.Read("topic", topic);
    reader.Read("finishedTuto", finishedTuto);
}

void FirebaseManager::Start() {
    // Both helpers have to exist before InitFirebase, because OnDependenciesChecked uses
    // firebaseAnalyticsManager without a null check.
    firebaseErrorHandler = std::make_unique<FirebaseErrorHandler>(this);
    firebaseAnalyticsManager = std::make_unique<FirebaseAnalyticsManager>();
    startingAppTime = platform::DateTime::Now();
    // Goes to the engine's own analytics, which does not wait for the backend, so "AppStart" is
    // sent even when the dependency check fails later.
    FirebaseAnalyticsManager::SendEngineAnalitics("AppStart");
    InitFirebase();
}

void FirebaseManager::InitFirebase() {
    // For a minor the dependency check is not even asked for, and with it none of the services
    // that OnDependenciesChecked starts.
    if (CCPA::isMinor()) return;
    taskScheduler = &platform::TaskScheduler::MainThread();
    // The backend answers on a worker thread; the answer is handed to the main thread before it touches
    // anything, and dropped when this manager is gone by then.
    platform::Ref<FirebaseManager> self(this);
    platform::sdk::Backend::Get().CheckAndFixDependencies([self](DependencyStatus status) {
        OnMainThread(self, [status](FirebaseManager& manager) { manager.OnDependenciesChecked(status); });
    });
}

// Runs on the main thread. On any status but Available it stops before the first service, so
// analyticsInitialized stays false and events keep queueing.
void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: " + std::string(platform::sdk::DependencyStatusName(status)));
        return;
    }
    if (usesRemoteConfig) InitializeRemoteConfig();
    if (usesMessaging) InitializeMessaging();
    if (usesAnalytics) firebaseAnalyticsManager->InitializeAnalytics(*this, analyticsInitialized);
    if (usesDatabase) InitializeDatabase();
    // The True or False speaks of analytics alone; the other services have flags of their own.
    Log::Info(std::string("its ok: ") + (analyticsInitialized ? "True" : "False"));
}

void FirebaseManager::FollowFinishedTuto() {
    VuvodFramework::VariableBase* variable = VuvodFramework::SaveManager::GetPersistentVariableBase(std::string_view(finishedTuto));
    // A tutorial finished in an earlier session gets no listener, so its completion is not
    // reported again at each launch. An undefined variable gives nothing to follow.
    if (!variable || FinishedTuto()) return;
    Listen(variable->ChangeVariableEvent, [] { FTUE(); });
}

// ---- first-time-user reports ----

bool FirebaseManager::FinishedTuto() const {
    if (!VuvodFramework::SaveManager::GetPersistentVariableBase(std::string_view(finishedTuto))) return false;
    return VuvodFramework::SaveManager::GetPersistentVariable<bool>(std::string_view(finishedTuto), false);
}

// Losing focus counts as a possible end of the session, because a suspended app may be closed
// without a quit callback; hence both callbacks make the same report.
void FirebaseManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) SendEvents("OnFocusApp");
    else ReportUnfinishedTutorial();
}

void FirebaseManager::OnApplicationQuit() { ReportUnfinishedTutorial(); }

void FirebaseManager::ReportUnfinishedTutorial() {
    const Brackenfold::TutorialBlock* last = Brackenfold::TutorialManager::LastFinishedBlock();
    // The return comes before the preferences are written, so without a finished block, or with
    // the tutorial done, neither of them changes.
    if (FinishedTuto() || !last) return;
    Preferences::SetString("ApplicationQuitPause", platform::DateTime::Now().ToString());
    Preferences::SetString("tutorialTracking", "true");
    // "complete" is sent as text and the step as the block's order. After block 3 the parameters
    // are timeStamp, Level, userID, complete "false" and stepTutorial 3.
    SendEvents("FTUE", {{"complete", "false"}, {"stepTutorial", last->order}});
}

// Static, so the listener set in FollowFinishedTuto can call it without holding a manager. It
// reads the last finished block when called and sends nothing if there is none.
void FirebaseManager::FTUE() {
    const Brackenfold::TutorialBlock* last = Brackenfold::TutorialManager::LastFinishedBlock();
    if (!last) return;
    Preferences::SetString("ApplicationQuitPause", platform::DateTime::Now().ToString());
    Preferences::SetString("tutorialTracking", "true");
    SendEvents("FTUE", {{"complete", "true"}, {"stepTutorial", last->order}});
}

// ---- messaging ----

std::string FirebaseManager::TokenForLog(std::string_view token) {
    // Shows six characters of a token longer than twelve, otherwise a quarter rounded down: 36
    // characters show 6, 12 show 3, and 3 show none, leaving just the dots. A short token is thus
    // not printed whole.
    const size_t shown = token.size() > 12 ? 6 : token.size() / 4;
    return std::string(token.substr(0, shown)) + "...";
}

void FirebaseManager::InitializeMessaging() {
    if (CCPA::isMinor()) return;
    BackendMessaging& messaging = BackendMessaging::Get();
    platform::Ref<FirebaseManager> self(this);
    // Both notifications arrive on the backend's thread and are handed to the main thread.
    Listen(platform::ScopedSubscription(messaging.MessageReceived.Subscribe([self](const platform::sdk::PushMessage& message) {
        // The message is captured by value because the reference belongs to the backend's call,
        // which may be over when the main thread gets to the work.
        OnMainThread(self, [message](FirebaseManager& manager) { manager.OnMessageReceived(message.from, message); });
    })));
    Listen(platform::ScopedSubscription(messaging.TokenReceived.Subscribe([self](const std::string& token) {
        OnMainThread(self, [token](FirebaseManager& manager) { manager.OnTokenReceived(std::string(), token); });
    })));
    // Started after the subscriptions, as a fallback: a token that arrives within the wait stops
    // this request before it asks.
    tokenRequest = StartCoroutine(TokenRequest());
    SubscribeNotification(topic);
    Log::Info("Firebase Messaging Initialized");
    messaging.RequestPermission([](const platform::TaskResult<bool>& task) {
        // LogTaskCompletion is static and touches no member, so this needs the main thread but no
        // Ref to the manager.
        platform::MainThread::Post([task] { LogTaskCompletion(task, "RequestPermissionAsync"); });
    });
    // Says that messaging has been set up, not that the permission, the topic or the token has
    // been granted; those answers arrive later.
    messagingInitialized = true;
}

platform::Routine FirebaseManager::TokenRequest() {
    // Gives the backend five seconds to deliver the token by itself through TokenReceived.
    co_await platform::WaitForSeconds{5};
    GetCMToken(false);
}

void FirebaseManager::OnTokenReceived(const std::string&, const std::string& token) {
    // Ends the waiting TokenRequest, which would otherwise ask for a token that is already here.
    StopCoroutine(tokenRequest);
    Log::Info("Received Registration Token: " + TokenForLog(token));
    tokenCM = token;
}

void FirebaseManager::GetCMToken(bool showToast) {
    Log::Info("GetCMToken");
    // taskScheduler is null until InitFirebase has run and again after ResetStatics; the fallback
    // keeps the method usable then.
    platform::TaskScheduler* scheduler = taskScheduler ? taskScheduler : &platform::TaskScheduler::MainThread();
    BackendMessaging::Get().GetToken([scheduler, showToast](const platform::TaskResult<std::string>& task) {
        // Captures the result and the toast flag but no manager: the token goes to the static
        // tokenCM, so the answer counts even if the manager is gone.
        scheduler->Schedule([task, showToast] {
            if (task.IsCanceled()) {
                Log::Warning("TokenAsync was canceled.");
            } else if (task.IsFaulted()) {
                std::string errors;
                // Joins the errors into one line, so two of them read "first; second".
                for (const auto& e : task.errors) errors += (errors.empty() ? "" : "; ") + e;
                Log::Warning("TokenAsync encountered an error: " + errors);
            } else {
                Log::Info("Firebase Cloud Messaging token generated: " + TokenForLog(task.value));
                if (showToast) platform::device::NativeDialogs::ShowToast("Firebase Cloud Messaging token generated.");
                // Written on success only; a canceled or failed request leaves the token known
                // before.
                tokenCM = task.value;
            }
        });
    });
}

void FirebaseManager::ToggleTokenOnInit() {
    BackendMessaging& messaging = BackendMessaging::Get();
    messaging.SetTokenRegistrationOnInitEnabled(!messaging.TokenRegistrationOnInitEnabled());
}

void FirebaseManager::SubscribeNotification(const std::string& topic) {
    // The caller gets no result: success, cancellation and errors show up only in the log, once
    // the main thread runs the posted work.
    BackendMessaging::Get().Subscribe(topic, [](const platform::TaskResult<bool>& task) {
        platform::MainThread::Post([task] { LogTaskCompletion(task, "SubscribeAsync"); });
    });
}

void FirebaseManager::UnsubscribeNotification(const std::string& topic) {
    BackendMessaging::Get().Unsubscribe(topic, [](const platform::TaskResult<bool>& task) {
        platform::MainThread::Post([task] { LogTaskCompletion(task, "UnsubscribeAsync"); });
    });
}

bool FirebaseManager::LogTaskCompletion(const platform::TaskResult<bool>& task, const std::string& operation) {
    // Cancellation and failure are ruled out in turn, so "completed" and true are left for a task
    // that ended normally.
    if (task.IsCanceled()) {
        Log::Info(operation + " canceled.");
        return false;
    }
    if (task.IsFaulted()) {
        Log::Info(operation + " encounted an error.");
        for (const auto& error : task.errors) Log::Info(error);
        return false;
    }
    Log::Info(operation + " completed");
    return true;
}

void FirebaseManager::OnMessageReceived(const std::string& sender, const platform::sdk::PushMessage& message) {
    Log::Info("Received a new message");
    if (message.notification) {
        Log::Info("title: " + message.notification->title);
        Log::Info("body: " + Log::Quote(message.notification->body));
        if (message.notification->androidChannelId) Log::Info("android channel_id: " + *message.notification->androidChannelId);
    }
    if (!sender.empty()) Log::Info("from: " + sender);
    if (!message.link.empty()) Log::Info("link: " + message.link);
    if (message.data.empty()) return;
    // The counter is collected in a pass of its own because "cheatCounter" may come after "cheats"
    // in the data, and the redeemer needs both in one call.
    std::optional<std::string> counter;
    for (const auto& [key, value] : message.data)
        if (key == "cheatCounter") counter = value;
    Log::Info("data:");
    for (const auto& [key, value] : message.data) {
        if (key == "cheats") {
            // Use gives null while no redeemer is installed; the entry is then only logged by the
            // line below, like the other data.
            if (const CheatsRedeemer* redeem = _cheatsRedeemer.Use()) (*redeem)(value, counter);
        }
        Log::Info("  " + key + ": " + value);
    }
}

// ---- remote configuration ----

void FirebaseManager::InitializeRemoteConfig() {
    platform::Ref<FirebaseManager> self(this);
    platform::sdk::BackendRemoteConfig::Get().SetDefaults(
        {{"config_test_string", std::string("default local string")},
         {"config_test_int", int64_t{1}},
         {"config_test_float", 1.0},
         {"config_test_bool", false}},
        [self](const platform::TaskResult<bool>&) {
            OnMainThread(self, [](FirebaseManager& manager) {
                manager.DebugLog("RemoteConfig configured and ready!");
                // Set when the backend answers, unlike messagingInitialized and
                // databaseInitialized, which are set as soon as their requests are made.
                remoteConfigInitialized = true;
            });
        });
}

// ---- realtime database ----

void FirebaseManager::InitializeDatabase() {
    // Asked again because the dependency answer can come well after InitFirebase looked, and
    // because a subclass may reach this method by its own way.
    if (CCPA::isMinor()) return;
    auto& database = platform::sdk::BackendDatabase::Get();
    platform::Ref<FirebaseManager> self(this);
    // Each device listens to its own node below "Users", named by the device's unique identifier.
    const int id = database.ListenValueChanged("Users/" + platform::device::DeviceInfo::UniqueIdentifier(),
                                               [self](const platform::sdk::NodeChange& change) {
                                                   OnMainThread(self, [change](FirebaseManager& manager) { manager.OnDatabaseChanged(change); });
                                               });
    // Wraps the listener's id so that releasing the subscription stops the listening. It captures
    // the id alone and so does not depend on the manager still existing.
    Listen(platform::ScopedSubscription([id] { platform::sdk::BackendDatabase::Get().StopListening(id); }));
    databaseInitialized = true;
}

void FirebaseManager::OnDatabaseChanged(const platform::sdk::NodeChange& change) {
    if (change.error) {
        Log::Error(*change.error);
        return;
    }
    // A missing or removed node is not an error, and preferences stored from it earlier stay as
    // they are.
    if (!change.exists) return;
    ApplyDatabaseValue(change.json);
}

// Compares whole keys exactly. A new preference that the game itself must control has to be added
// to kSystemOwnedKeys, or ApplyDatabaseValue may overwrite it.
bool FirebaseManager::IsSystemOwnedKey(std::string_view key) {
    for (std::string_view owned : kSystemOwnedKeys)
        if (key == owned) return true;
    return false;
}

// Checks the complete node before it writes anything, so a node is refused as a whole:
// {"Firebase": {"1": "1", "2": 2}} stores neither key, because 2 is not a text. Text that cannot
// be parsed fails the first check, as it is no object.
void FirebaseManager::ApplyDatabaseValue(const std::string& json) {
    const auto root = platform::ParseOrderedJsonOrDiscarded(json);
    bool groupsOfTexts = root.is_object();
    if (groupsOfTexts)
        for (const auto& [name, group] : root.items()) {
            groupsOfTexts = groupsOfTexts && group.is_object();
            if (!groupsOfTexts) break;
            for (const auto& [key, value] : group.items()) groupsOfTexts = groupsOfTexts && value.is_string();
        }
    if (!groupsOfTexts) {
        Log::Error(std::string(kTag) + "The database node is not an object of groups of texts; nothing is applied.");
        return;
    }
    const auto firebase = root.find("Firebase");
    // A well-formed node without this group is normal and passes without a log line.
    if (firebase == root.end()) return;
    for (const auto& [key, node] : firebase->items()) {
        if (key.empty() || IsSystemOwnedKey(key)) {
            Log::Warning(std::string(kTag) + "The database may not set the preference \"" + key + "\", which the game itself keeps; it is left alone.");
            // Skips the refused key alone; the other keys of the group are still applied.
            continue;
        }
        const std::string value = node.get<std::string>();
        // The node arrives whole on each change, so unchanged values have to be filtered out here
        // to avoid setting their user property again. The single space stands in for a key that is
        // not stored yet.
        if (Preferences::GetString(key, " ") == value) continue;
        Preferences::SetString(key, value);
        SetUserProperty(key, value);
    }
}

// ---- the rolling log ----

void FirebaseManager::DebugLog(const std::string& text) {
    Log::Debug(text);
    logText += text;
    logText += '\n';
    // Removes whole lines from the front until the text fits. Seventeen lines of 1002 characters
    // make 17034, over the limit of 16382, so one goes and 16032 remain. A single line longer than
    // the limit is removed too, leaving the log empty.
    while (logText.size() > kMaxLogSize) {
        const size_t lineBreak = logText.find('\n');
        logText.erase(0, lineBreak == std::string::npos ? logText.size() : lineBreak + 1);
    }
}

// These statics outlive the manager object, so without the reset a new world would start with
// analytics marked ready and with old events queued. The installed cheats redeemer is not touched
// here.
void FirebaseManager::ResetStatics() {
    analyticsInitialized = false;
    messagingInitialized = false;
    databaseInitialized = false;
    remoteConfigInitialized = false;
    FIFOEvents.clear();
    FIFOProperties.clear();
    UserID.clear();
    tokenCM.clear();
    taskScheduler = nullptr;
    FirebaseErrorHandler::ResetStatics();
}

NH_REGISTER_COMPONENT(FirebaseManager);

}  // namespace Brackenfold::CentrilizedManager
