#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/patterns/Singleton.h"
#include "platform/sdk/Backend.h"
#include "services/analytics/AnalyticsParameter.h"

namespace Brackenfold::CentrilizedManager {

// The facade over the mobile backend and the analytics sink of the game. Nothing starts and nothing is
// sent for a player who counts as a minor. It starts the backend from its start callback; events and
// user properties raised before analytics is ready wait, first in first out, and go out once it is.
// Messaging, remote configuration, the realtime database and sign-in join it later.
class FirebaseManager : public ::VuvodFramework::VuvodFirebase::Utils::Singleton<FirebaseManager> {
public:
    bool usesRemoteConfig = false;
    bool usesMessaging = false;
    bool usesAnalytics = true;
    bool usesDatabase = false;
    std::string topic = "TestTopic";
    platform::sdk::DependencyStatus dependencyStatus = platform::sdk::DependencyStatus::UnavailableOther;

    static inline bool analyticsInitialized = false;
    static inline std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> FIFOEvents;
    static inline std::vector<std::pair<std::string, std::string>> FIFOProperties;
    static inline std::string UserID;

    static bool AnalyticsInitialized() { return analyticsInitialized; }
    // True when the player does not count as a minor.
    static bool IsEnabled();

    // Sends the event with the common parameters "timeStamp", "Level" and "userID" in front of the given
    // ones, or queues it until analytics is ready. Nothing for a minor.
    static void SendEvents(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    // Sets the user property now, or queues it until analytics is ready. Nothing for a minor.
    static void SetUserProperty(const std::string& property, const std::string& value);

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;

    // Forgets the process-wide state (every new world).
    static void ResetStatics();

private:
    void InitFirebase();
    void OnDependenciesChecked(platform::sdk::DependencyStatus status);
    static void InitializeAnalytics(bool& initialized);
    static void SendPendingEvents();
    static void SendPendingUserProperties();
};

}  // namespace Brackenfold::CentrilizedManager
