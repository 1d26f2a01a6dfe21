#include "app/RunReport.h"

#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

#include <string>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/stores/NStoreObject.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::CurrencyType;
using Fennmoor::Nookhaven::EconomyManager;

namespace {
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}
}  // namespace

// In the game scene: a status line each game minute, and a line for the purchase the player makes, with its
// price; the coins spent are told apart from those collected.
TEST(RunReportTest, TellsTheInnEachGameMinuteAndEachPurchaseWithItsPrice) {
    testkit::World world;
    std::vector<std::string> lines;
    nookhaven::HeadlessPlayer::Install({});
    auto report = nookhaven::RunReport::Install({60, false, [&](const std::string& line) { lines.push_back(line); }});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    // No guests, so the wallet moves only by what is put in here and what the player buys.
    GameObject::Find("Guests/AutoSpawner")->SetActive(false);
    ASSERT_TRUE(report->SoFar().followed);
    EconomyManager* economy = EconomyManager::Instance();
    const double before = economy->SoftCurrency();
    ASSERT_LT(before, 150);
    economy->AddCurrency(150 - before, CurrencyType::SoftCurrency);
    world.StepSeconds(125);

    const auto status = Matching(lines, "status at ");
    ASSERT_EQ(status.size(), 2u) << testing::PrintToString(lines);
    EXPECT_TRUE(status[0].starts_with("status at 60 s: guests in the inn 0 (Zone00 0), reception queue 0, served this session 0, wallets: coins "))
        << status[0];
    EXPECT_TRUE(status[1].starts_with("status at 120 s: ")) << status[1];

    // The cheapest skin on sale in coins is the eating zone's first, at 100.
    const auto purchases = Matching(lines, "event at ");
    ASSERT_FALSE(purchases.empty()) << testing::PrintToString(lines);
    EXPECT_NE(purchases[0].find("purchase: EatingZone_01 for Zone00_EatingZone, 100 coins"), std::string::npos) << purchases[0];
    const nookhaven::RunReport::Totals totals = report->SoFar();
    EXPECT_TRUE(totals.followed);
    EXPECT_EQ(totals.coinsSpent, 100);
    EXPECT_EQ(totals.purchases, 1);
    EXPECT_EQ(totals.coinsCollected, 150 - before) << "what came in, told apart from the spending";
    EXPECT_EQ(economy->SoftCurrency(), 50);
    // The eating zone's reputation takes the player from 15 to 23, past the second level's 20.
    ASSERT_FALSE(Matching(lines, "event at ").empty());
    bool levelUp = false;
    for (const std::string& line : purchases) levelUp = levelUp || line.find("level-up: player level 2") != std::string::npos;
    EXPECT_TRUE(levelUp) << testing::PrintToString(purchases);
}

// In a real-time run the status lines follow the engine's real-time clock, every ten seconds of it, whatever
// the game's time scale; the test steps the engine's clock instead of sleeping.
TEST(RunReportTest, InRealTimeTellsTheInnEveryTenSecondsOfTheEnginesClock) {
    testkit::World world;
    std::vector<std::string> lines;
    nookhaven::HeadlessPlayer::Install({});
    nookhaven::RunReport::Install({10, true, [&](const std::string& line) { lines.push_back(line); }});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    Time::SetTimeScale(0.5f);
    world.StepSeconds(25);
    const auto status = Matching(lines, "status at ");
    ASSERT_EQ(status.size(), 2u) << testing::PrintToString(lines);
    // Ten real seconds are five of game time at half speed.
    EXPECT_TRUE(status[0].starts_with("status at 5 s: ")) << status[0];
    EXPECT_TRUE(status[1].starts_with("status at 10 s: ")) << status[1];
}

// A payment is told with the one product it paid for: opening a zone unlocks its free recipe in the same frame,
// which is told free and not counted; a recipe bought on its own and a store's entry (a dialogue market's) are told
// with their prices and counted.
TEST(RunReportTest, TellsRecipesAndStoreEntriesAndAFreeUnlockBesideAPaymentIsNotPaidFor) {
    testkit::World world;
    std::vector<std::string> lines;
    nookhaven::HeadlessPlayer::Install({nookhaven::HeadlessPlayer::Choices{.touches = false}});
    auto report = nookhaven::RunReport::Install({60, false, [&](const std::string& line) { lines.push_back(line); }});
    tutorialtest::StoreTutorialFinished();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    GameObject::Find("Guests/AutoSpawner")->SetActive(false);
    ASSERT_TRUE(report->SoFar().followed);
    EconomyManager* economy = EconomyManager::Instance();
    economy->AddCurrency(5000, CurrencyType::SoftCurrency);
    world.Step(1);

    auto* zone = Resources::Load<Fennmoor::Nookhaven::ZoneData>("Products/Zones/Zone01");
    auto* porridge = Resources::Load<Fennmoor::Nookhaven::RecipeData>("Products/Recipes/Porridge");
    auto* market = Resources::Load<Brackenfold::VuvodFramework::NStoreObject>("Stores/CampfireMarket");
    ASSERT_TRUE(zone && porridge && market);
    ASSERT_TRUE(economy->SpendCurrency(2000, CurrencyType::SoftCurrency));
    zone->SetUnlocked();
    world.Step(1);
    ASSERT_TRUE(economy->SpendCurrency(300, CurrencyType::SoftCurrency));
    porridge->SetUnlocked();
    world.Step(1);
    ASSERT_TRUE(market->buyProduct(0, 1));
    world.Step(1);

    const std::string events = testing::PrintToString(Matching(lines, "event at "));
    EXPECT_NE(events.find("purchase: the recipe GrilledFish, free"), std::string::npos) << events;
    EXPECT_NE(events.find("zone opened: Zone01, 2000 coins"), std::string::npos) << events;
    EXPECT_NE(events.find("purchase: the recipe Porridge, 300 coins"), std::string::npos) << events;
    EXPECT_NE(events.find("at the store CampfireMarket, "), std::string::npos) << events;
    EXPECT_EQ(report->SoFar().purchases, 3) << events;
}
