#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/patterns/Singleton.h"
#include "platform/engine/Port.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/Backend.h"
#include "platform/sdk/BackendDatabase.h"
#include "platform/sdk/BackendMessaging.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/Task.h"
#include "services/analytics/AnalyticsParameter.h"
#include "services/analytics/FirebaseErrorHandler.h"

namespace Brackenfold::CentrilizedManager {

class FirebaseManager;

// Analytics start-up and the flush of what waited for it; the engine's own analytics events.
class FirebaseAnalyticsManager {
public:
    // Starts the backend's analytics for a player who is not a minor (the flag set by reference), then
    // sends "OnOpenApp" and flushes the waiting events and user properties, in that order.
    void InitializeAnalytics(FirebaseManager& owner, bool& analyticsInitialized);
    static void SendPendingEvents();
    static void SendPendingUserProperties();
    // A custom event of the engine's own analytics, for a player who is not a minor. The engine's service
    // takes no values, so the forms with values send the name alone.
    static void SendEngineAnalitics(const std::string& eventName);
    static void SendEngineAnalitics(const std::string& eventName, float x, float y, float z);
};

// The facade over the mobile backend and the analytics sink of the game. Nothing starts and nothing is
// sent for a player who counts as a minor. It starts the backend from its start callback; events and
// user properties raised before analytics is ready wait, first in first out, and go out once it is. It
// also starts push messaging (token, topic, pushed cheats handed to the QA tools), the remote
// configuration's defaults, turns the realtime database's "Firebase" group into user properties and
// reports the first-time user's tutorial progress.
class FirebaseManager : public ::VuvodFramework::VuvodFirebase::Utils::Singleton<FirebaseManager> {
public:
    // The rolling debug log keeps at most this many characters.
    static constexpr size_t kMaxLogSize = 16382;

    bool usesRemoteConfig = false;
    bool usesMessaging = false;
    bool usesAnalytics = true;
    bool usesDatabase = false;
    std::string topic = "TestTopic";
    // The save variable (a flag) that marks the first-time tutorial as finished.
    std::string finishedTuto = "91e28a3b-9a88-47c6-8d8c-975327751534";
    platform::DateTime startingAppTime;
    platform::sdk::DependencyStatus dependencyStatus = platform::sdk::DependencyStatus::UnavailableOther;
    std::string logText;

    static inline bool analyticsInitialized = false;
    static inline bool messagingInitialized = false;
    static inline bool databaseInitialized = false;
    static inline bool remoteConfigInitialized = false;
    static inline std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> FIFOEvents;
    static inline std::vector<std::pair<std::string, std::string>> FIFOProperties;
    static inline std::string UserID;
    // The push registration token once known, whole (the QA tools register the device with it). Log lines
    // show only its start.
    static inline std::string tokenCM;
    static inline platform::TaskScheduler* taskScheduler = nullptr;

    // Sign-in notifications the account views follow; nothing here raises them but the error handler.
    // The argument is the sender.
    platform::Event<> OnLoginSuccess;
    platform::Event<> OnLoginError;
    platform::Event<const void*> AuthOnSignInCancel, AuthOnSignInFailure, OnDeleteCancel, OnDeleteFailure, OnMailSent,
        OnFailedMSG, AuthOnCreateCancel, AuthOnCreateFailure, OnMailSentError;
    void RaiseEventOnLoginSuccess() { OnLoginSuccess.Raise(); }
    void RaiseEventOnLoginError() { OnLoginError.Raise(); }
    void RaiseAuthOnSignInCancel(const void* sender) { AuthOnSignInCancel.Raise(sender); }
    void RaiseAuthOnSignInFailure(const void* sender) { AuthOnSignInFailure.Raise(sender); }
    void RaiseOnOnFailedMSG(const void* sender) { OnFailedMSG.Raise(sender); }

    // The error handler made at start (null before).
    FirebaseErrorHandler* GetFirebaseErrorHandler() const { return firebaseErrorHandler.get(); }

    static bool AnalyticsInitialized() { return analyticsInitialized; }
    static bool MessagingInitialized() { return messagingInitialized; }
    static bool DatabaseInitialized() { return databaseInitialized; }
    static bool RemoteConfigInitialized() { return remoteConfigInitialized; }
    // True when the player does not count as a minor.
    static bool IsEnabled();

    // Sends the event with the common parameters "timeStamp", "Level" and "userID" in front of the given
    // ones, or queues it until analytics is ready. Nothing for a minor.
    static void SendEvents(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    // Sets the user property now, or queues it until analytics is ready. Nothing for a minor.
    static void SetUserProperty(const std::string& property, const std::string& value);

    // The backend's standard events, straight to the backend (nothing for a minor).
    static void EventLogin();
    static void GroupJoin(const std::string& groupName);
    static void SendEvent(const std::string& eventName, const std::string& subName, double value);
    // "appStart": seconds since this manager started and since the stored "ApplicationQuitPause".
    void AppStartEvent();

    // Messaging.
    static void SubscribeNotification(const std::string& topic);
    static void UnsubscribeNotification(const std::string& topic);
    // Asks the backend for the registration token and keeps it in tokenCM (a toast says so when asked).
    void GetCMToken(bool showToast);
    void ToggleTokenOnInit();
    virtual void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const platform::sdk::PushMessage& message);
    // "<operation> completed" and true, or the cancellation or the errors logged and false.
    static bool LogTaskCompletion(const platform::TaskResult<bool>& task, const std::string& operation);

    // Prints the line and keeps it in logText, dropping the oldest lines beyond kMaxLogSize characters.
    void DebugLog(const std::string& text);

    // The flag save variable finishedTuto (false when it is not defined).
    bool FinishedTuto() const;
    // The tutorial is finished: "FTUE" complete with the last finished block's order.
    static void FTUE();

    // The preferences the database's "Firebase" group may never write: the save's, the privacy gate's
    // and the QA tools' own keys.
    static bool IsSystemOwnedKey(std::string_view key);
    // Applies a database node's value (an object of groups, each an object of texts): only the group
    // "Firebase" acts, storing each changed value under its key and setting it as a user property.
    static void ApplyDatabaseValue(const std::string& json);

    // Where a pushed message's "cheats" go: the QA tools' remote cheats fill it (the JSON text and the
    // message's "cheatCounter", when it has one); while empty the cheats are logged and dropped.
    using CheatsRedeemer = void (*)(const std::string& json, const std::optional<std::string>& counter);
    static void InstallCheatsRedeemer(CheatsRedeemer redeemer) { _cheatsRedeemer.Fill(redeemer); }

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // Forgets the process-wide state (every new world).
    static void ResetStatics();

    // What a log line shows of a token: its first characters only.
    static std::string TokenForLog(std::string_view token);

protected:
    virtual void InitializeDatabase();

private:
    void InitFirebase();
    void OnDependenciesChecked(platform::sdk::DependencyStatus status);
    void InitializeRemoteConfig();
    void InitializeMessaging();
    void OnDatabaseChanged(const platform::sdk::NodeChange& change);
    // Focus lost or quit before the tutorial is finished: "FTUE" not complete, at the last finished block.
    void ReportUnfinishedTutorial();
    platform::Routine TokenRequest();
    void FollowFinishedTuto();

    std::unique_ptr<FirebaseAnalyticsManager> firebaseAnalyticsManager;
    std::unique_ptr<FirebaseErrorHandler> firebaseErrorHandler;
    platform::Coroutine tokenRequest;
    static inline platform::Port<CheatsRedeemer> _cheatsRedeemer{"RemoteCheats", "qa", "pushed cheats are not redeemed"};

    friend class FirebaseAnalyticsManager;
};

}  // namespace Brackenfold::CentrilizedManager
