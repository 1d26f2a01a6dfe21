#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/DateTime.h"

namespace nookhaven {

// What a run did, as the app prints it on exit.
struct RunSummary {
    int64_t frames = 0;
    double gameTime = 0;
    double wallTime = 0;
    std::optional<double> startupFinishedAt;  // game time at which the session was counted
    std::string scene;                        // the active scene ("" for none)
    std::optional<int> nextSession;           // the stored "MySessions": the number the next session gets
    std::optional<int> playerAge;             // "PlayerAge" unless unset (absent or the 999 placeholder)
    std::optional<std::string> userType;      // "UserType" unless unset
    struct Wallets {
        double soft = 0, hard = 0, adTickets = 0;
    };
    Wallets wallets;                          // the economy's balances at the end of the run
    struct Economy {
        size_t zones = 0;       // the zones the economy walks, open or not
        size_t zonesOpen = 0;   // of them, those unlocked
        double reputation = 0;  // -1 while it has not been summed
        int playerLevel = 0;    // counted from 1, as the player sees it
    };
    std::optional<Economy> economy;           // none when no economy manager ran
    struct Inn {
        int guestsServed = 0;        // guests that left the inn after their visit
        double coinsCollected = 0;   // soft currency that came into the wallet since the game scene took over
        double coinsSpent = 0;       // and that went out of it
        int purchases = 0;           // paid for: furniture skins, zones, managers and staff members hired
        double reputationEarned = 0;
        int specialVisitors = 0;     // special and unwanted visitors that came
        int visitorsRepelled = 0;    // of them, those tapped away before their time was up
    };
    std::optional<Inn> inn;                   // none when no economy manager ran
    std::vector<std::string> progression;     // session, play day, quests, achievements and guide tasks
    std::string serviceHost;                  // where every service was pointed ("" : each service's own)
    bool remoteHostsAllowed = false;          // whether requests could leave the loopback interface
    size_t analyticsEvents = 0;               // the events the analytics backend received
    bool userTrackingLimited = false;         // whether the engine's analytics limits user tracking (a minor)
    struct Notification {
        std::string title;
        platform::DateTime fireTime;  // universal time
    };
    platform::DateTime leftAt;                // when the game went to the background at the end of the run
    std::vector<Notification> notifications;  // pending on the phone then, by fire time
    std::string dataDir;
    struct Stats {
        std::optional<double> bootSeconds;  // wall time from the start to the first frame of the game scene
        double peakMemoryMb = 0;            // the process's peak resident memory
    };
    std::optional<Stats> stats;               // only with --stats

    // Fills the stored values from the preferences, the service host and host policy in force, what the
    // analytics backend received and the notifications pending on the phone.
    void ReadStored();
    std::vector<std::string> Lines() const;
};

// The process's peak resident memory so far, in MB (0 when it cannot be read).
double PeakMemoryMb();

// Watches the running world for the end of the start-up: the frame at which the session count moves on.
class StartupWatch {
public:
    // Installs the watch into the running world; call once the stored preferences are in place.
    static std::shared_ptr<StartupWatch> Install();
    std::optional<double> FinishedAt() const { return _finishedAt; }

private:
    int _sessionsAtStart = 0;
    std::optional<double> _finishedAt;
};

}  // namespace nookhaven
