#pragma once
#include <functional>
#include <memory>
#include <string>

namespace nookhaven {

// What a watcher of the run sees while it plays: once the game scene has taken over, a status line at a
// steady interval (game time, the guests in the inn by zone, the reception queues, the guests served so far,
// the wallets) and, between them, one line for each thing that happened to the player: a purchase with its
// price, a hire, a level-up, a zone opened, a special visitor repelled. The lines follow the economy's and
// the hotel's events (the wallets' changes, the products' unlocks, the bus's zone messages, the visitors'
// departures); the status line reads the zones the hotel holds. It also keeps the coins collected and
// spent apart, for the summary.
class RunReport {
public:
    struct Options {
        // Seconds between two status lines, of game time, or of the engine's real-time clock with wallClock.
        double every = 60;
        bool wallClock = false;
        std::function<void(const std::string&)> say;
    };
    // What went in and out of the wallets since the game scene took over.
    struct Totals {
        double coinsCollected = 0, coinsSpent = 0;
        double gemsCollected = 0, gemsSpent = 0;
        int purchases = 0;  // paid for: furniture skins, recipes, zones, managers, staff members hired and store entries
        int levelUps = 0;
        int zonesOpened = 0;
        bool followed = false;  // the game scene took over and its economy was followed
    };

    // Installs the report into the running world.
    static std::shared_ptr<RunReport> Install(Options options);
    Totals SoFar() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace nookhaven
