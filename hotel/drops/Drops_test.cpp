/*
 * Drives the drops manager through a small scene built from in-memory assets: coins and dirt are
 * placed, tapped or stolen, and the tests then look at the balance, the raised events, the active
 * lists and the pool counts. The fixture registers the templates before it loads the scene that
 * names them, then installs reporting functions that write into one global list. Most taps call
 * the drop's pointer handler directly, and one test sends a tap through the camera and event
 * system instead. Balances are compared as differences, so the starting balance does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/ProgressionServices.h"
#include "hotel/drops/DroppedCurrency.h"
#include "hotel/drops/DroppedDirt.h"
#include "hotel/drops/DropsManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2DRaycaster.h"
#include "platform/render2d/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using Fennmoor::Nookhaven::CurrencyType;
using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::ProgressionServices;
using Wadewell::Drop;
using Wadewell::DroppedCurrency;
using Wadewell::DroppedDirt;
using Wadewell::DropsManager;

namespace {

// Statistics reported through the progression port: name, amount, and whether it was the saved kind.
struct Report {
    std::string name;
    double amount;
    bool persistent;
    // Lets a whole vector of reports be compared in one expectation, which checks the order as
    // well as the contents.
    bool operator==(const Report&) const = default;
};
// Filled by the functions the fixture installs and emptied in its constructor, so each test sees
// only its own reports.
std::vector<Report> gReports;

// The drops of an inn with two zones, "ZoneA" and "ZoneB": a coin template, two dirt templates with a
// puff, and a batch radius of 0.6.
struct DropsTest : ::testing::Test {
    testkit::World world;
    DropsManager* drops = nullptr;
    GameObject* zoneA = nullptr;
    GameObject* zoneB = nullptr;

    DropsTest() {
        world.AddAsset("Drops/Coin", R"({"type":"Template","root":{"name":"Coin","components":[
            {"type":"CircleCollider2D"},{"type":"DroppedCurrency"}]}})");
        world.AddAsset("Drops/Puff", R"({"type":"Template","root":{"name":"Puff"}})");
        // Both dirt templates share one puff and differ only in name, so a test can tell that
        // recycling does not depend on which of them was drawn.
        for (const char* name : {"Dirt1", "Dirt2"})
            world.AddAsset(std::string("Drops/") + name, std::string(R"({"type":"Template","root":{"name":")") + name +
                                                             R"(","components":[{"type":"DroppedDirt","_puffParticlePrefab":"Drops/Puff"}]}})");
        // The zones are bare objects: only their names matter here, since the manager builds the
        // pool keys from them, such as "ZoneApay" and "ZoneAdirt".
        world.AddAsset("Scenes/Drops", R"({"objects":[{"name":"Drops","components":[{"type":"DropsManager",
            "_softCurrencyPrefab":"Drops/Coin","_dirtPrefabs":["Drops/Dirt1","Drops/Dirt2"],"_distanceBatch":0.6}]},
            {"name":"ZoneA"},{"name":"ZoneB"}]})");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        SceneManager::LoadSceneNow("Drops");
        // This pointer and the two zones belong to the scene just loaded. A test that loads the
        // scene again must fetch all three again.
        drops = DropsManager::Instance();
        zoneA = GameObject::Find("ZoneA");
        zoneB = GameObject::Find("ZoneB");
        gReports.clear();
        // The two functions differ in the flag they record: false for the fourth entry, true for
        // the fifth. The fifth also has to return a number, and it hands back the amount it was
        // given.
        ProgressionServices::Install({nullptr, nullptr, nullptr,
                                      [](const std::string& n, double a) { gReports.push_back({n, a, false}); },
                                      [](const std::string& n, double a) {
                                          gReports.push_back({n, a, true});
                                          return a;
                                      }});
    }
    // The port is shared state that outlives the fixture, so the recording functions are taken out
    // again before another test runs.
    ~DropsTest() override { ProgressionServices::Install({}); }

    static double Soft() { return EconomyManager::Instance()->SoftCurrency(); }
    // Calls the handler with a blank event, so no camera, collider or input module takes part and
    // the result depends on the drop and the manager alone.
    static void Tap(Drop* drop) {
        PointerEventData e;
        drop->OnPointerDown(e);
    }
};

}  // namespace

TEST_F(DropsTest, APaymentIsACoinOfTheZonesPayKeyPlacedWhereTheGuestStood) {
    std::vector<std::string> events;
    drops->DropDropped.AddListener([&](std::string key) { events.push_back("dropped " + key); });
    drops->PaymentDropped.AddListener([&](std::string key) { events.push_back("payment " + key); });
    drops->GarbageDropped.AddListener([&] { events.push_back("garbage"); });
    // The zone is moved off the origin so that world and local placement give different results: a
    // coin placed at (1, 2) as a local position would end up at (11, 12).
    zoneA->transform()->SetPosition({10, 10, 0});

    auto* coin = dynamic_cast<DroppedCurrency*>(drops->DropPayment(12.5, {1, 2}, zoneA));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Amount(), 12.5);  // not rounded here
    EXPECT_EQ(coin->CurrencyType(), CurrencyType::SoftCurrency);
    EXPECT_EQ(coin->transform()->position(), Vector3(1, 2, 0));
    EXPECT_EQ(coin->transform()->parent(), zoneA->transform());
    EXPECT_EQ(coin->GetComponent<RecycledObject>()->Type, "ZoneApay");
    Drop* dirt = drops->DropDirt({3, 4}, zoneA);
    ASSERT_NE(dirt, nullptr);
    EXPECT_EQ(dirt->GetComponent<RecycledObject>()->Type, "ZoneAdirt");
    // One list takes all three events, so it also fixes their order: a drop is filed, which raises
    // the general event, before the event of its own kind is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"dropped ZoneApay", "payment ZoneApay", "dropped ZoneAdirt", "garbage"}));
    EXPECT_EQ(drops->GetDropsCount("ZoneApay"), 1);
    EXPECT_EQ(drops->GetDropsCount("ZoneAdirt"), 1);
}

TEST_F(DropsTest, ATapCollectsTheDropsOfItsKeyWithinTheBatchRadius) {
    // Three coins of ZoneA 0.5 apart in a row; a ZoneB coin and a ZoneA dirt on the middle one.
    struct Case {
        const char* what;
        int tapped;
        // The coins are worth 1, 2 and 4, so each sum names exactly one set of coins: 7 means all
        // three, 3 means the first two. With a radius of 0.6, a neighbour 0.5 away is in reach and
        // the far end, 1.0 away, is not. Reach is measured from the tapped coin and does not
        // spread from coin to coin.
        double paid;
        int left;  // ZoneA coins still listed
    } cases[] = {{"the middle coin reaches both ends", 1, 1 + 2 + 4, 0}, {"an end coin reaches its neighbour only", 0, 1 + 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous pass ended by loading the scene again, so the manager is looked up anew.
        drops = DropsManager::Instance();
        std::vector<Drop*> row = {drops->DropPayment(1, {0, 0}, zoneA), drops->DropPayment(2, {0.5f, 0}, zoneA),
                                  drops->DropPayment(4, {1, 0}, zoneA)};
        // Lies at the very spot of the middle coin, so only its key can keep it out of the batch.
        // If it were collected, the sum would be 100 too high.
        Drop* other = drops->DropPayment(100, {0.5f, 0}, zoneB);
        Drop* dirt = drops->DropDirt({0.5f, 0}, zoneA);
        std::vector<std::string> collected;
        drops->DropsCollected.AddListener([&](std::string key) { collected.push_back(key); });
        std::vector<Drop*> tapped;
        row[static_cast<size_t>(c.tapped)]->Collected.AddListener([&](Drop* d) { tapped.push_back(d); });
        const double before = Soft();

        Tap(row[static_cast<size_t>(c.tapped)]);
        EXPECT_EQ(Soft() - before, c.paid);
        EXPECT_EQ(collected, std::vector<std::string>{"ZoneApay"});  // once for the whole batch
        // The tapped drop raises its own event once, with itself as the argument, even when others
        // are collected along with it.
        EXPECT_EQ(tapped, std::vector<Drop*>{row[static_cast<size_t>(c.tapped)]});
        EXPECT_EQ(drops->GetDropsCount("ZoneApay"), c.left);
        // Collected coins are idle in the pool under the key they were listed under: three in the
        // first case, two in the second.
        EXPECT_EQ(PoolManager::Instance()->IdleCount("ZoneApay"), 3 - c.left);
        // Other zones and kinds stay where they are.
        EXPECT_TRUE(other->gameObject()->activeSelf());
        EXPECT_EQ(drops->GetDropsCount("ZoneBpay"), 1);
        EXPECT_TRUE(dirt->gameObject()->activeSelf());
        EXPECT_EQ(drops->GetDropsCount("ZoneAdirt"), 1);

        // A fresh scene for the next case.
        SceneManager::LoadSceneNow("Drops");
        // The old zone pointers refer to objects of the scene that was just replaced.
        zoneA = GameObject::Find("ZoneA");
        zoneB = GameObject::Find("ZoneB");
    }
}

TEST_F(DropsTest, ACoinPaysThroughTheEconomyAndReportsItsStatisticsInOrder) {
    Drop* coin = drops->DropPayment(7, {2, 0}, zoneA);
    const double before = Soft();
    Tap(coin);  // no particle controller in this scene: the economy adds the amount at once
    EXPECT_EQ(Soft() - before, 7);
    // One coin makes four reports: its worth of 7 goes out once in each kind, and so does a count
    // of 1 for the coin itself.
    EXPECT_EQ(gReports, (std::vector<Report>{{"CollectGold", 7, false},
                                             {"AchievementCollectGold", 7, true},
                                             {"CollectGoldDrops", 1, false},
                                             {"DailyPickGold", 1, true}}));
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(PoolManager::Instance()->IdleCount("ZoneApay"), 1);
    // The pooled coin comes back for the zone's next payment, with the new amount.
    auto* again = dynamic_cast<DroppedCurrency*>(drops->DropPayment(3, {0, 0}, zoneA));
    // The same object is handed out again, so whatever a drop keeps from its last use has to be
    // set anew; the amount below shows that it is.
    EXPECT_EQ(again, coin);
    EXPECT_EQ(again->Amount(), 3);
}

TEST_F(DropsTest, AFingerOnACoinCollectsItThroughTheEventSystem) {
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    // The module turns the queued tap into pointer events, and the raycaster on the camera finds
    // the coin by the circle collider of its template.
    es->AddComponent<StandaloneInputModule>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 pixels a unit on the default 1080 x 1920 screen
    camera->AddComponent<Physics2DRaycaster>();
    Drop* coin = drops->DropPayment(9, {2, 3}, zoneA);
    const double before = Soft();

    // The camera shows 9.6 units above its centre, which is 960 pixels, so a unit is 100 pixels.
    // From the screen centre (540, 960), the coin at (2, 3) is at 540 + 200 = 740 and 960 + 300 =
    // 1260.
    Input::QueueTap({740, 1260});  // world (2, 3)
    // A queued tap takes effect only as frames run, so the balance is read after stepping.
    world.Step(3);
    EXPECT_EQ(Soft() - before, 9);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(DropsTest, AStolenCoinVanishesAlonePayingNothing) {
    auto* coin = dynamic_cast<DroppedCurrency*>(drops->DropPayment(7, {0, 0}, zoneA));
    // At 0.1 away this coin is well within the radius of 0.6; a tap would have taken it too.
    Drop* neighbour = drops->DropPayment(5, {0.1f, 0}, zoneA);
    int raised = 0, collections = 0;
    coin->Collected.AddListener([&](Drop*) { ++raised; });
    drops->DropsCollected.AddListener([&](std::string) { ++collections; });
    const double before = Soft();
    coin->StealDrop();
    EXPECT_EQ(Soft(), before);
    EXPECT_TRUE(gReports.empty());
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_TRUE(neighbour->gameObject()->activeSelf());
    EXPECT_EQ(drops->GetAllDrops("ZoneApay"), DropsManager::DropList{neighbour});
    // A theft still raises both the coin's own event and the manager's, so a listener cannot take
    // either one as proof of payment.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(collections, 1);
}

TEST_F(DropsTest, DirtVanishesInAPuffAndIsRecycledUnderItsZoneKeyWhateverItsTemplate) {
    Random::InitState(5);
    Drop* first = drops->DropDirt({1, 1}, zoneA);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<DroppedDirt*>(first), nullptr);
    Tap(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Dirt reports two counts, both of the saved kind, and no amount of currency.
    EXPECT_EQ(gReports, (std::vector<Report>{{"AchievementPickGarbage", 1, true}, {"DailyPickGarbage", 1, true}}));
    GameObject* puff = GameObject::Find("Puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_TRUE(puff->activeSelf());
    EXPECT_EQ(puff->transform()->position(), Vector3(1, 1, 0));
    // Runs the clock past the 0.6 seconds of the puff, after which it must be idle in the pool.
    world.Advance(TimeSpan::FromSeconds(0.7));
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Puff"), 1);  // shown for 0.6 s

    // Whatever template the next draw picks, the recycled dirt of the zone is reused first.
    for (int seed = 0; seed < 4; ++seed) {
        // Different seeds vary the template draw, while the expected object stays the same.
        Random::InitState(seed);
        Drop* next = drops->DropDirt({2, 2}, zoneA);
        EXPECT_EQ(next, first) << seed;
        // Puts the dirt back in the pool; without this the next pass would find nothing idle and
        // would copy a template.
        Tap(next);
    }
    // Another zone's dirt is a key of its own.
    EXPECT_NE(drops->DropDirt({2, 2}, zoneB), first);
}

TEST_F(DropsTest, QueriesOfEmptyAndUnknownKeys) {
    EXPECT_TRUE(drops->GetAllDrops("Nowherepay").empty());
    EXPECT_EQ(drops->GetDropsCount("Nowherepay"), 0);
    EXPECT_EQ(drops->GetRandomDrop("Nowherepay"), nullptr);

    Drop* a = drops->DropPayment(1, {0, 0}, zoneA);
    // Five units apart, far beyond the radius, so the later tap on one coin leaves the other
    // listed.
    Drop* b = drops->DropPayment(1, {5, 0}, zoneA);
    std::vector<Drop*> picks;
    // Each pick has a fixed seed, so the outcome repeats from run to run, and eight picks are
    // enough for both coins to turn up.
    for (int seed = 0; seed < 8; ++seed) {
        Random::InitState(seed);
        picks.push_back(drops->GetRandomDrop("ZoneApay"));
    }
    EXPECT_NE(std::find(picks.begin(), picks.end(), a), picks.end());
    EXPECT_NE(std::find(picks.begin(), picks.end(), b), picks.end());

    Tap(a);
    Tap(b);
    EXPECT_EQ(drops->GetDropsCount("ZoneApay"), 0);
    EXPECT_EQ(drops->GetRandomDrop("ZoneApay"), nullptr);  // the list is there and empty
}

TEST_F(DropsTest, DropsWithoutAZoneATemplateOrAPoolRecordAreGuarded) {
    testkit::LogCapture log;
    EXPECT_EQ(drops->DropPayment(5, {0, 0}, nullptr), nullptr);
    EXPECT_EQ(drops->DropDirt({0, 0}, nullptr), nullptr);
    // With no templates left and no dirt collected yet in this test, neither source of a dirt drop
    // is available.
    drops->SetDirtPrefabs({});
    EXPECT_EQ(drops->DropDirt({0, 0}, zoneA), nullptr);  // nothing recycled and nothing to copy
    EXPECT_TRUE(log.ContainsSubstring("There is no dirt template"));

    // A drop filed by hand, without a pool record, is collected under the key that lists it.
    auto* loose = GameObject::Create("Loose")->AddComponent<DroppedCurrency>();
    loose->SetPayment(4, CurrencyType::SoftCurrency);
    // Filing by hand gives the coin a list but no pool record, so the manager must find its key by
    // searching the lists.
    drops->AddActiveDrop("ZoneApay", loose);
    const double before = Soft();
    Tap(loose);
    EXPECT_EQ(Soft() - before, 4);
    EXPECT_EQ(drops->GetDropsCount("ZoneApay"), 0);
    EXPECT_FALSE(loose->gameObject()->activeSelf());
    EXPECT_TRUE(log.ContainsSubstring("has no pool record; it is collected under \"ZoneApay\""));

    // One that is neither recorded nor listed is left alone.
    auto* stray = GameObject::Create("Stray")->AddComponent<DroppedCurrency>();
    stray->SetPayment(4, CurrencyType::SoftCurrency);
    Tap(stray);
    // Still 4, the payment of the loose coin: the tap on the stray one added nothing.
    EXPECT_EQ(Soft() - before, 4);
    EXPECT_TRUE(stray->gameObject()->activeSelf());
    EXPECT_TRUE(log.ContainsSubstring("The drop Stray has no pool record and is not listed"));
}
