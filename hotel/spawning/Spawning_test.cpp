/*
 * Tests guest spawning and the invite promotion in small scenes written as JSON, with a clock the
 * tests advance themselves. One fixture loads a lone automatic spawner and records when it sends
 * guests; the other builds two zones with queues, spawners, a guest catalog and the promotion with
 * its button. Build loads the scene, so a guest unlocked before it is found unlocked at start,
 * while one unlocked after it goes through the unlock event and is sent at once. Both fixtures
 * hold a Progression, which swaps the global progression functions for the length of a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "economy/rewards/ProgressionServices.h"
#include "economy/zones/ZoneData.h"
#include "hotel/guests/GuestTestSupport.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/spawning/AutoSpawner.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/spawning/PromoteButton.h"
#include "hotel/spawning/PromoteController.h"
#include "hotel/zones/ZoneTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Wadewell::GuestController;
using Wadewell::GuestSpawner;

namespace {

// ---- the automatic spawner ----

// The tutorial flag the spawner reads, and the statistics the promotion reports.
struct Progression {
    // Static because the installed functions capture nothing; the values outlive a test, so the
    // constructor resets them.
    static inline bool tutorial = false;
    static inline std::vector<std::string> reports;
    // Initialized before the constructor body runs, so it holds the functions that were installed
    // before the test's own.
    ProgressionServices::Functions saved = ProgressionServices::Installed();
    Progression() {
        tutorial = false;
        reports.clear();
        ProgressionServices::Install({
            .isAnyTutorialRunning = [] { return tutorial; },
            .currentDay = nullptr,
            .currentSession = nullptr,
            .reportStatistic = [](const std::string& name, double) { reports.push_back(name); },
            .reportPersistentStatistic = [](const std::string& name, double amount) {
                reports.push_back(name);
                return amount;
            },
        });
    }
    // Puts the earlier functions back, so later tests do not report into this list.
    ~Progression() { ProgressionServices::Install(saved); }
};

struct AutoSpawnerTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    Progression progression;
    // A new fixture is made for each test, so only a test that builds several times has to clear
    // this.
    std::vector<double> sent;  // game time of each guest sent

    // A spawner whose spawn chance is `chance` at any reputation, for zone "Zones/Gate" (locked unless
    // `zoneUnlocked`).
    AutoSpawner* Build(int minSpawn, int maxSpawn, float chance, bool zoneUnlocked = true, bool debug = false) {
        producttest::Content().Inventory("Zones", {"Gate"}).Wallets().Install(world);
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        // The inventory and item names must match the "Zones" inventory with "Gate" set up above,
        // as the unlock state is looked up by them.
        world.AddAsset("Zones/Gate", R"({"type":"ZoneData","_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Gate"}})");
        // Unlocked before the scene loads, so the spawner never meets a locked zone unless the
        // test asks for one.
        if (zoneUnlocked) Zone()->UnlockData().SetUnlocked();
        const std::string c = std::to_string(chance);
        // Two keys of equal value make the curve flat. The timing fields are left out, so
        // AutoSpawner's defaults of 50, 10 and 2 seconds are what the tests measure.
        world.AddAsset("Scenes/Spawn", R"({"objects":[{"name":"Spawner","components":[{"type":"AutoSpawner",
            "_minSpawnPerCycle":)" + std::to_string(minSpawn) + R"(,"_maxSpawnPerCycle":)" + std::to_string(maxSpawn) + R"(,
            "_spawnProbabilityCurve":{"keys":[{"time":0,"value":)" + c + R"(},{"time":1000,"value":)" + c + R"(}]},
            "_zone":"Zones/Gate","_debug":)" + (debug ? "true" : "false") + "}]}]}");
        SceneManager::LoadSceneNow("Spawn");
        auto* spawner = GameObject::Find("Spawner")->GetComponent<AutoSpawner>();
        // Added before the clock is advanced, so the first guest is recorded too.
        spawner->SpawnTriggered.AddListener([this] { sent.push_back(Time::time()); });
        return spawner;
    }
    static ZoneData* Zone() { return Resources::Load<ZoneData>("Zones/Gate"); }
    // Frames of a quarter second keep the clock on whole check times.
    void Run(double seconds) { world.Advance(TimeSpan::FromSeconds(seconds), 0.25); }
    // How many guests each 60 s cycle sent, the first cycle starting at `start`.
    std::vector<int> PerCycle(double start, int cycles) const {
        std::vector<int> counts(static_cast<size_t>(cycles), 0);
        for (double t : sent) {
            // The small addition keeps a time just under a cycle's boundary out of the cycle
            // before: with start 10, a guest at 69.9999999 counts for the second cycle.
            const auto c = static_cast<size_t>(std::floor((t - start + 1e-6) / 60));
            if (t >= start - 1e-6 && c < counts.size()) ++counts[c];
        }
        return counts;
    }
};

TEST_F(AutoSpawnerTest, AfterItsWaitTheSpawnerChecksEveryTwoSecondsForFiftySecondsOfEachMinute) {
    Random::InitState(11);
    // The upper end is left out of the draw, so 30 to 31 always allows 30 guests, more than the 25
    // checks in a cycle. With a chance of 1, each check sends a guest and the recorded times are
    // the check times.
    Build(30, 31, 1);
    // Stops one frame of 0.25 s short of the 10 s wait.
    Run(9.75);
    EXPECT_TRUE(sent.empty()) << "nothing before the 10 s wait";
    // Ends at 179.75 s, after the third cycle's last check and before the fourth cycle.
    Run(170);
    ASSERT_EQ(sent.size(), 75u) << "25 checks in each of three cycles (10, 70, 130), the fourth due at 190";
    const double first = sent[0];
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 11) << "10 s after the spawner's first frame";
    for (size_t k = 0; k < 25; ++k) {
        // Measured from the first guest and not from 10 s, so a late first frame does not shift
        // the expected times.
        EXPECT_NEAR(sent[k] - first, 2.0 * static_cast<double>(k), 1e-3) << "check " << k;
        EXPECT_NEAR(sent[25 + k] - first, 60 + 2.0 * static_cast<double>(k), 1e-3) << "second cycle, check " << k;
    }
}

TEST_F(AutoSpawnerTest, EachCycleSendsUpToItsDrawnMaximum) {
    struct Case {
        int min, max;
        std::set<int> allowed;
    };
    // 1 to 3 draws 1 or 2, as the upper end is left out; equal ends give that number, and a
    // minimum above the maximum gives the minimum.
    for (const Case& c : {Case{1, 3, {1, 2}}, Case{2, 2, {2}}, Case{4, 2, {4}}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        testkit::World fresh;  // each case in a world of its own
        sent.clear();
        // The same seed before each build keeps the draws of a case repeatable.
        Random::InitState(5);
        Build(c.min, c.max, 1);
        // The wait of 10 s and eight cycles of 60 s.
        Run(10 + 60 * 8);
        std::set<int> seen;
        // With a chance of 1 the first guest marks the start of the first cycle. If nobody was
        // sent, the counts are all 0 and fail the check below.
        for (int n : PerCycle(sent.empty() ? 10 : sent[0], 8)) {
            EXPECT_TRUE(c.allowed.count(n)) << n << " guests in a cycle";
            seen.insert(n);
        }
        // Also requires each allowed number to have turned up, so 1 to 3 must give both 1 and 2
        // within the eight cycles.
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(AutoSpawnerTest, ANoChanceCurveSendsNobody) {
    Random::InitState(2);
    // The cycle allows at least one guest, so an empty result comes from the chance of 0 and not
    // from the allowance.
    Build(1, 5, 0);
    Run(10 + 60 * 5);
    EXPECT_TRUE(sent.empty());
}

TEST_F(AutoSpawnerTest, ARunningTutorialAndALockedZoneHoldTheFirstCycleButALaterTutorialDoesNot) {
    Random::InitState(4);
    Progression::tutorial = true;
    // The zone stays locked, and _debug is on because the test reads the spawner's log lines.
    Build(30, 31, 1, false, true);
    // Twice the 10 s wait, so the wait itself no longer explains the missing guests.
    Run(20);
    EXPECT_TRUE(sent.empty());
    Progression::tutorial = false;
    Run(10);
    EXPECT_TRUE(sent.empty()) << "the zone is still locked";
    EXPECT_FALSE(log.ContainsSubstring("Spawner started"));
    Zone()->UnlockData().SetUnlocked();
    // The clock goes from 30 s to 31 s: time for the check right after the unlock, but not for the
    // next one two seconds later.
    Run(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0], 30, 0.6);
    EXPECT_TRUE(log.ContainsSubstring("Spawner started"));
    EXPECT_TRUE(log.ContainsSubstring("Should Spawn: True "));
    EXPECT_TRUE(log.ContainsSubstring("Will spawn guest True"));

    Progression::tutorial = true;  // started later: the spawner goes on
    Run(10);
    // The guest at about 30 s, plus five from the checks near 32, 34, 36, 38 and 40 s.
    EXPECT_EQ(sent.size(), 6u);
}

// ---- sending guests ----

// The inn of the spawner tests: zones Main (queue of `spots`) and Pool (queue of 4), a deck point at
// (-5, 0) and a water point at (5, 0), a spawner per zone sending pooled guests of "Prefabs/Guest", the
// promotion on Main's queue wired to Main's spawner, and the invite button.
struct SpawnerTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    Progression progression;
    guesttest::GuestWorld guests{world, {{"Zones", {"Main", "Pool"}}}};
    std::vector<GuestController*> sentMain, sentPool;

    void Build(int spots = 4, const std::string& mainPoints = R"("_deckSpawnPoints":["Deck"],"_waterSpawnPoints":["Water"])") {
        // Both zones are unlocked by default, so zone locks play no part in these tests.
        for (const char* zone : {"Main", "Pool"})
            world.AddAsset(std::string("Zones/") + zone, std::string(R"({"type":"ZoneData","_unlockData":{"_inventoryName":"Zones",)") +
                                                             R"("_inventoryItemName":")" + zone + R"(","_isUnlockedByDefault":true}})");
        world.AddAsset("Zones/Group", R"({"type":"ZonesGroup","_zones":["Zones/Main","Zones/Pool"]})");
        world.AddAsset("Catalogs/Normal", R"({"type":"ProductsCatalogData","_products":["Guests/Fox","Guests/Cat"]})");
        world.AddAsset("Catalogs/Guests", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Normal"]})");
        world.AddAsset("Sprites/Idle", R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Sprites/Pressed", R"({"type":"Sprite","rect":[0,0,8,8]})");
        std::string mainSpots;
        // Builds the list of queue places, one per spot: 2 gives "[0,0],[1,0]".
        for (int s = 0; s < spots; ++s) mainSpots += std::string(s ? "," : "") + "[" + std::to_string(s) + ",0]";
        // The queue is a child named "Queue" of the zone object, which is why references to it
        // read "Inn/Main/Queue".
        auto zone = [](const std::string& name, int index, const std::string& queueSpots) {
            return R"({"name":")" + name + R"(","components":[{"type":"ZoneManager","_zone":"Zones/)" + name + R"(","_zoneIndex":)" +
                   std::to_string(index) + R"(,"_serviceQueue":"Inn/)" + name + R"(/Queue"}],
                "children":[{"name":"Queue","components":[{"type":"ServiceQueue","_queueSpots":[)" + queueSpots + "]}]}]}";
        };
        auto spawner = [](const std::string& name, const std::string& points) {
            return R"({"name":"Spawner)" + name + R"(","components":[{"type":"Wadewell.GuestSpawner","_zone":"Inn/)" + name +
                   R"(","_guestsController":"Guests","_spawnQueue":"Inn/)" + name + R"(/Queue",)" + points +
                   R"(,"_holderPrefab":"Prefabs/Guest"}]})";
        };
        // Pool's spawner gets a deck point only, and PromotionCompleted is bound to Main's spawner
        // alone, so a finished promotion sends nobody to Pool.
        world.AddAsset("Scenes/Spawn", R"({"objects":[
            {"name":"Inn","children":[)" + zone("Main", 0, mainSpots) + "," + zone("Pool", 1, "[0,0],[1,0],[2,0],[3,0]") + R"(]},
            {"name":"Hotel","components":[{"type":"HotelController","_zones":"Zones/Group","_defaultZone":"Zones/Main",
                "_zoneManagers":["Inn/Main","Inn/Pool"],"_guestsController":"Guests"}]},
            {"name":"Deck","transform":{"position":[-5,0,0]}},
            {"name":"Water","transform":{"position":[5,0,0]}},
            {"name":"Guests","components":[{"type":"GuestsController","_guests":"Catalogs/Guests"}]},
            )" + spawner("Main", mainPoints) + "," + spawner("Pool", R"("_deckSpawnPoints":["Deck"])") + R"(,
            {"name":"Promote","components":[{"type":"PromoteController","_spawnQueue":"Inn/Main/Queue",
                "PromotionCompleted":[{"target":"SpawnerMain","component":"Wadewell.GuestSpawner","method":"OnSpawnCompleted"}]}]},
            {"name":"Button","components":[{"type":"Wadewell.PromoteButton","_promoteController":"Promote",
                "_barImages":["Button/Bar"],"_stateImages":["Button/State"],"_idleSprite":"Sprites/Idle","_pressedSprite":"Sprites/Pressed"}],
             "children":[{"name":"Bar","components":[{"type":"Image","fillAmount":0}]},{"name":"State","components":[{"type":"Image"}]}]}]})");
        SceneManager::LoadSceneNow("Spawn");
        // Lets the components start, so that the guest lists are filled and the spawners listen to
        // the bus before a test acts. The recorders are added afterwards and hear only what the
        // test causes.
        world.Step();
        Spawner("Main")->QuonkSpawned.AddListener([this](GuestController* g) { sentMain.push_back(g); });
        Spawner("Pool")->QuonkSpawned.AddListener([this](GuestController* g) { sentPool.push_back(g); });
    }
    static GuestSpawner* Spawner(const std::string& zone) { return GameObject::Find("Spawner" + zone)->GetComponent<GuestSpawner>(); }
    static Wadewell::ServiceQueue* Queue(const std::string& zone) {
        return GameObject::Find("Inn/" + zone + "/Queue")->GetComponent<Wadewell::ServiceQueue>();
    }
    static GuestsController* Guests() { return GameObject::Find("Guests")->GetComponent<GuestsController>(); }
    static PromoteController* Promotion() { return GameObject::Find("Promote")->GetComponent<PromoteController>(); }
    // Puts new guests straight into the queue without a spawner, so sentMain and sentPool do not
    // change.
    static void FillQueue(const std::string& zone) {
        while (Queue(zone)->HasAvailableSpace()) Queue(zone)->AddToUnorderedQueue(zonetest::NewGuest());
    }
};

TEST_F(SpawnerTest, ASentGuestStandsNearAPointOfItsKindWithItsDataAndStartsInItsZone) {
    // Unlocked before Build, so the fox is listed at start and not announced; the request below is
    // then the first to send a guest.
    guests.Guest("Fox")->UnlockData().SetUnlocked();
    Random::InitState(9);
    Build();
    EXPECT_TRUE(log.Contains("[GuestsController] Normal guests available 1"));
    Spawner("Main")->OnSpawnCompleted();
    ASSERT_EQ(sentMain.size(), 1u);
    GuestController* fox = sentMain[0];
    EXPECT_EQ(fox->CharacterData(), guests.Guest("Fox"));
    const Vector3 at = fox->transform()->position();
    // The deck point is at x = -5, and the scene gives no _spawnDispersion, so the default of 0.25
    // is the limit.
    EXPECT_LE(std::fabs(at.x + 5), 0.25f);
    EXPECT_LE(std::fabs(at.y), 0.25f);
    // The spawner calls Initialize only once the visuals exist; the zone and the "Run" call
    // checked next depend on it.
    world.Step(3);  // the figure loads
    EXPECT_EQ(guesttest::GuestWorld::Machine(fox)->calls, std::vector<std::string>{"Run"});
    EXPECT_EQ(fox->TargetZone(), zonetest::Manager("Inn/Main"));

    // Back in the pool and aquatic, the same agent starts at the water next time.
    fox->RecycleInstance();
    // Set on the agent itself, since the spawner reads the kind from there. The pool's idle agent
    // is handed out again, so the flag is in force for the next request.
    fox->IsAquatic = true;
    Spawner("Main")->OnSpawnCompleted();
    ASSERT_EQ(sentMain.size(), 2u);
    EXPECT_EQ(sentMain[1], fox);
    EXPECT_LE(std::fabs(fox->transform()->position().x - 5), 0.25f);
}

TEST_F(SpawnerTest, MissingPointsFallBackToTheOtherKindOrSendNobody) {
    guests.Guest("Cat")->UnlockData().SetUnlocked();
    // Only a water point is given, while the agent is not aquatic, so the spawner has to use the
    // other kind.
    Build(4, R"("_waterSpawnPoints":["Water"])");
    Spawner("Main")->OnSpawnCompleted();
    ASSERT_EQ(sentMain.size(), 1u);
    EXPECT_NEAR(sentMain[0]->transform()->position().x, 5, 0.26);
    EXPECT_TRUE(log.ContainsSubstring("has no deck spawn point"));
}

TEST_F(SpawnerTest, WithoutAnyPointTheGuestGoesBackToThePool) {
    guests.Guest("Cat")->UnlockData().SetUnlocked();
    // The deck list is empty and the water list is left out, so neither kind has a point.
    Build(4, R"("_deckSpawnPoints":[])");
    Spawner("Main")->OnSpawnCompleted();
    EXPECT_TRUE(sentMain.empty());
    // One idle agent shows that it was taken from the pool and then returned, not that the request
    // ended earlier.
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Guest"), 1);
    EXPECT_TRUE(log.ContainsSubstring("has no spawn point"));
}

TEST_F(SpawnerTest, AFullQueueOrNoUnlockedGuestSendsNobody) {
    Build(1);
    Spawner("Main")->OnSpawnCompleted();
    EXPECT_TRUE(sentMain.empty()) << "no unlocked guest";
    guests.Guest("Fox")->UnlockData().SetUnlocked();  // sent at once, by both spawners
    // The unlock alone sends this guest; the request made before it left nothing waiting.
    EXPECT_EQ(sentMain.size(), 1u);
    // Fills whatever room is left, so the result does not depend on whether the guest just sent
    // already has a place.
    FillQueue("Main");
    Spawner("Main")->OnSpawnCompleted();
    EXPECT_EQ(sentMain.size(), 1u) << "the queue is full: the request is dropped";
}

TEST_F(SpawnerTest, ANewlyUnlockedRegularGuestIsSentAtOnceByEverySpawner) {
    Build();
    // Fox and Cat are both still locked and not premium.
    EXPECT_EQ(Guests()->RemainingGuestsToUnlock(), 2);
    Random::InitState(1);
    Guests()->UnlockRandomNormalGuest();
    ASSERT_EQ(Guests()->UnlockedGuests().size(), 1u);
    // Read from the list and not assumed, since the draw may give either guest.
    NormalGuestData* first = Guests()->UnlockedGuests()[0].Get();
    // No frame passes after the unlock: the event, the bus message and both spawners run within
    // that one call.
    ASSERT_EQ(sentMain.size(), 1u);
    ASSERT_EQ(sentPool.size(), 1u);
    EXPECT_EQ(sentMain[0]->CharacterData(), first);
    EXPECT_EQ(sentPool[0]->CharacterData(), first);
    world.Step(3);
    EXPECT_EQ(sentPool[0]->TargetZone(), zonetest::Manager("Inn/Pool"));

    // The economy's bought recipe reaches the same controller through its port.
    ASSERT_EQ(IGuestsController::Current(), Guests());
    IGuestsController::Current()->UnlockRandomNormalGuest();
    EXPECT_EQ(Guests()->RemainingGuestsToUnlock(), 0);
    EXPECT_EQ(sentMain.size(), 2u);
    // Both guests are unlocked by now, so this call only logs and the count of sent guests stays
    // at 2.
    Guests()->UnlockRandomNormalGuest();
    EXPECT_TRUE(log.Contains("[GuestsController] No more guests to unlock"));
    EXPECT_EQ(sentMain.size(), 2u);
}

TEST_F(SpawnerTest, TheGuestCatalogsAnswerByIdAndByPosition) {
    Build();
    EXPECT_EQ(Guests()->AllNormalGuests().size(), 2u);
    EXPECT_EQ(Guests()->GetGuestById("GuestsCat"), guests.Guest("Cat"));
    EXPECT_EQ(Guests()->GetGuestById("Cat"), nullptr);
    // Nothing is unlocked yet, so the draw has no guest to give.
    EXPECT_EQ(Guests()->GetRandomUnlockedGuest(), nullptr);
    // The catalog lists Fox and then Cat, so position 1 is Cat.
    Guests()->UnlockNormalGuest(1);
    EXPECT_TRUE(guests.Guest("Cat")->UnlockData().IsUnlocked());
    // With a single unlocked guest the random draw can give no other, so no seed is needed.
    EXPECT_EQ(Guests()->GetRandomUnlockedGuest(), guests.Guest("Cat"));
    // Beyond the two products of the catalog, so it is logged and unlocks nobody.
    Guests()->UnlockNormalGuest(7);
    EXPECT_TRUE(log.ContainsSubstring("There is no guest at 7"));
    Guests()->UnlockGuest(guests.Guest("Cat"));  // already unlocked: nothing is sent again
    // The one guest recorded was sent by the unlock at position 1.
    EXPECT_EQ(sentMain.size(), 1u);
}

// ---- the invite promotion ----

TEST_F(SpawnerTest, EightPromotionsSendOneGuestAndTheBarStartsAgain) {
    guests.Guest("Fox")->UnlockData().SetUnlocked();
    Build();
    std::vector<PromotionStatus> updates;
    Promotion()->PromotionUpdated.Subscribe([&updates](PromotionStatus s) { updates.push_back(s); });
    auto* button = GameObject::Find("Button")->GetComponent<Wadewell::PromoteButton>();
    auto* bar = GameObject::Find("Button/Bar")->GetComponent<Image>();
    // One tap short of the 8 required, going through the button so that its link to the controller
    // is tested as well.
    for (int i = 0; i < 7; ++i) button->OnClickCompleted();
    ASSERT_EQ(updates.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(updates[static_cast<size_t>(i)].Current, static_cast<float>(i + 1));
        EXPECT_EQ(updates[static_cast<size_t>(i)].Target, 8);
    }
    // Twice the bar's animation time of 0.15 s, so the fill has reached its end value of 7/8.
    world.StepSeconds(0.3);
    EXPECT_NEAR(bar->fillAmount(), 7.0f / 8, 1e-4);
    EXPECT_TRUE(sentMain.empty());
    // Statistics are reported on completion only, not for single taps.
    EXPECT_TRUE(Progression::reports.empty());

    button->OnClickCompleted();
    EXPECT_EQ(updates.size(), 7u) << "the filling tap raises no update";
    // Main's spawner is bound to PromotionCompleted, so the guest is sent within the click.
    EXPECT_EQ(sentMain.size(), 1u);
    EXPECT_EQ(Promotion()->CurrentPromotionCount(), 0);
    EXPECT_EQ(Progression::reports, (std::vector<std::string>{"InviteGuests", "AchievmentInvite", "DailyInvite"}));
    button->OnClickCompleted();
    ASSERT_EQ(updates.size(), 8u);
    // Counting began again from 0, so the ninth tap reports 1.
    EXPECT_EQ(updates.back().Current, 1);
}

TEST_F(SpawnerTest, AFullQueueCountsNoPromotionAndShowsAFullButton) {
    guests.Guest("Fox")->UnlockData().SetUnlocked();
    // Two places: the first guest added leaves room and the second fills the queue, which gives
    // both states of the button.
    Build(2);
    auto* button = GameObject::Find("Button")->GetComponent<Wadewell::PromoteButton>();
    auto* state = GameObject::Find("Button/State")->GetComponent<Image>();
    auto* bar = GameObject::Find("Button/Bar")->GetComponent<Image>();
    Sprite* idle = Resources::Load<Sprite>("Sprites/Idle");
    Sprite* pressed = Resources::Load<Sprite>("Sprites/Pressed");
    std::vector<bool> availability;
    Promotion()->PromoteAvailabilityChanged.Subscribe([&availability](bool a) { availability.push_back(a); });

    Queue("Main")->AddToUnorderedQueue(zonetest::NewGuest());
    // The event comes with the change of count, although there was room before as well.
    EXPECT_EQ(availability, std::vector<bool>{true});
    EXPECT_TRUE(button->IsAvailable());
    EXPECT_EQ(state->sprite(), idle);
    button->OnButtonPressed();
    EXPECT_EQ(state->sprite(), pressed);
    button->OnButtonReleased();
    EXPECT_EQ(state->sprite(), idle);

    Queue("Main")->AddToUnorderedQueue(zonetest::NewGuest());
    EXPECT_EQ(availability, (std::vector<bool>{true, false}));
    EXPECT_FALSE(button->IsAvailable());
    // The full state uses the pressed sprite, here without the button being touched.
    EXPECT_EQ(state->sprite(), pressed);
    world.StepSeconds(0.3);
    EXPECT_NEAR(bar->fillAmount(), 1, 1e-4) << "a full reception shows a full bar";
    button->OnClickCompleted();
    EXPECT_EQ(Promotion()->CurrentPromotionCount(), 0) << "a promotion while the queue is full counts nothing";
    button->OnButtonReleased();
    // A release while the queue is full shows the full state again and does not return to the idle
    // sprite.
    EXPECT_EQ(state->sprite(), pressed);
}

}  // namespace
