#pragma once
#include <functional>
#include <string>

namespace nookhaven {

// The player of a headless run: there is nobody to answer the start-up's consent steps, so it answers
// them as a first-run player would, with the choices the app was given. It taps Accept on the GDPR
// notice and types its age on the age gate through injected touches (pressing the button directly when
// a tap does not land), and answers the advertising consent form. Each choice is logged. Then it keeps
// the inn: it taps special visitors away and the coins and dirt guests leave, through injected touches
// on the camera's view (dragging the view to one out of it), and counts the guests that leave the inn. It
// also puts its managers and staff to work and buys what it can afford, deciding from the model and acting
// only by taps on the screens (the HUD's catalog buttons, tabs, tile prices, the confirmations' own buttons,
// the zone boards and the recruitment roulette), so the screens pay, grant and hire: a manager on offer, the
// next zone once reputation opens it (saving up its coins for it), the recipe the guide asks for, the cheapest
// skin in coins on sale in an open zone, the cheapest recipe in coins, then a staff member at the staff team's
// price in gems (its own idle ones first); for another zone's product it goes there and back. A popup of
// something else over an errand's screens (a level-up) is claimed or closed first, and the errand goes on.
// While the guide asks for guests it taps the invite bar. It taps guests' room-service balloons and counts the
// orders the hired staff serve.
class HeadlessPlayer {
public:
    struct Choices {
        int age = 30;             // typed on the age gate
        bool acceptConsent = true;  // the consent form's answer
        // Every this many seconds of game time (0: never), `progress` gets a line on the inn.
        double progressEvery = 0;
        std::function<void(const std::string&)> progress;
        // False while a replayed macro plays instead: the player decides as it would (answering the services'
        // stand-ins, watching the inn, keeping its reports) but queues no touches of its own.
        bool touches = true;
    };
    // What the player saw of the inn.
    struct Inn {
        int guestsServed = 0;     // guests that left the inn after their visit
        int guestsInInn = 0;      // guests in the inn now
        double coinsEarned = 0;   // soft currency gained since the economy started
        double reputationEarned = 0;
        int specialVisitors = 0;   // special and unwanted visitors that came
        int visitorsRepelled = 0;  // of them, those tapped away before their time was up
        int managersAtWork = 0;    // managers the player bought or put to work
        int productsBought = 0;    // furniture skins the player bought
        int staffHired = 0;        // staff members the player hired or put to work
        int staffServices = 0;     // orders a hired member walked over to serve
        // The purchases by kind, each made through its screen and confirmation.
        int managersHired = 0;
        int zonesOpened = 0;
        int recipesBought = 0;
        int staffRecruited = 0;   // on the recruitment roulette
        int roomServiceTaps = 0;  // guests' service balloons tapped
    };

    // Scripts the consent-form service and installs the player into the running world.
    static void Install(const Choices& choices);
    // Keeps the consent form's answer for the next run, as the service keeps its own record.
    static void Remember();
    // The inn as of the last frame; zeros before the player was installed.
    static Inn InnSoFar();
    // The summary's line of the player's purchases by kind, each made on its screen.
    static std::string PurchasesLine();
};

}  // namespace nookhaven
