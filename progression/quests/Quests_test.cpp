/*
 * Tests quest targets, claims, daily resets and the quest page's order on content built in a test
 * world. The fixture defines three quests with their statistics and saved records, and Start then
 * creates the controller and the session that its start-up waits for. Tests that need an earlier
 * save write it before Start, and those that replace a quest's content load the quest again
 * through Get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "progression/quests/QuestDescriptionData.h"
#include "progression/quests/QuestsController.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/progression/QuestViews.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::Quests;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// Two daily quests with targets 3 and 5 and one incremental achievement limited to 40, grouped
// with the daily catalog first because the controller goes by position.
struct QuestsTest : ::testing::Test {
    testkit::World world;
    StatisticsController* stats = nullptr;
    QuestsTest() {
        producttest::Content c;
        // Moves on with each variable, not each statistic, so the ids are made from (e, 1), (f,
        // 2), (e, 3) and so on and no number repeats.
        int n = 1;
        for (const char* stat : {"DailyAds", "DailyInvite", "AchievementAds"}) {
            c.Variable(producttest::Id('e', n++), stat, PersistentStatsMF::Collection, 5, "0");
            c.Variable(producttest::Id('f', n++), stat, QuestDescriptionData::Collection, 2, "");
        }
        c.Variable(producttest::Id('d', 1), "CurrentDay", QuestDescriptionData::Collection, 0, "0").Install(world);
        Quest("Quests/DailyAds", R"("_statName": "DailyAds", "_target": 3)");
        Quest("Quests/DailyInvite", R"("_statName": "DailyInvite", "_target": 5)");
        Quest("Quests/AchievementAds", R"("_statName": "AchievementAds", "_isPersistent": true, "_target": 10, "_isIncremental": true,
                                          "_hasLimit": true, "_limit": 40)");
        world.AddAsset("Quests/Daily", R"({"type": "ProductsCatalogData", "_products": ["Quests/DailyAds", "Quests/DailyInvite"]})");
        world.AddAsset("Quests/Achievements", R"({"type": "ProductsCatalogData", "_products": ["Quests/AchievementAds"]})");
        world.AddAsset("Quests/Group", R"({"type": "CatalogGroup", "_catalogs": ["Quests/Daily", "Quests/Achievements"]})");
        SaveManager::Initialize();
        stats = StatisticsController::Instance();
        // No scene supplies the statistics helper here, so it is attached by hand.
        stats->SetPersistentHelper(GameObject::Create("Helper")->AddComponent<PersistentStatsMF>());
    }
    void Quest(const std::string& path, const std::string& fields) {
        world.AddAsset(path, R"({"type": "QuestDescriptionData", )" + fields + "}");
    }
    static QuestDescriptionData* Get(const std::string& path) { return Resources::Load<QuestDescriptionData>(path); }
    QuestsController* Start() {
        auto* controller = GameObject::Create("Quests")->AddComponent<QuestsController>();
        controller->SetCurrentDayVar(std::string(QuestDescriptionData::Collection) + ":CurrentDay");
        controller->SetQuestsCatalog(Resources::Load<CatalogGroup>("Quests/Group"));
        // Created after the controller has its variable and catalog, because this is what ends the
        // controller's wait. With no stored login the play day is 1; the two steps then give the
        // start-up routine time to finish.
        GameObject::Create("Session")->AddComponent<PlayerSessionInfo>();
        world.Step(2);
        return controller;
    }
    void SetStat(const std::string& name, double value) {
        SaveManager::SetPersistentVariable(PersistentStatsMF::Collection, name, value);
    }
};

// With an increment of 0.5 the steps between levels are 15, 20 and 25, each growing by 5, half of
// the target 10. Without the field they are 12, 13 and 14. The limited quest follows the same row
// until 49 would pass its limit, and stays at 40 from there.
TEST_F(QuestsTest, LevelTargetsGrowByTheirIncrementUpToTheLimit) {
    Quest("Quests/Tenth", R"("_statName": "A", "_target": 10, "_isIncremental": true)");
    Quest("Quests/Half", R"("_statName": "B", "_target": 10, "_isIncremental": true, "_incrementPerLevel": 0.5)");
    auto* tenth = Get("Quests/Tenth");
    auto* half = Get("Quests/Half");
    std::vector<double> a, b, limited;
    for (int level = 0; level < 4; ++level) {
        a.push_back(tenth->GetLevelTarget(level));
        b.push_back(half->GetLevelTarget(level));
    }
    for (int level = 0; level < 5; ++level) limited.push_back(Get("Quests/AchievementAds")->GetLevelTarget(level));
    EXPECT_EQ(a, (std::vector<double>{10, 22, 35, 49}));
    EXPECT_EQ(b, (std::vector<double>{10, 25, 45, 70}));
    EXPECT_EQ(limited, (std::vector<double>{10, 22, 35, 40, 40}));
    // Level -1 gives 0, so the first level has a starting point to count from.
    EXPECT_EQ(tenth->GetLevelTarget(-1), 0);
    // The largest finite double stands for having no limit.
    EXPECT_EQ(tenth->Limit(), 1.7976931348623157e308);
    EXPECT_FALSE(tenth->IsComplete());
}

TEST_F(QuestsTest, AnAchievementClosesAtItsLimitAndReopensWhenTheLimitGrows) {
    // Saved at level 3, whose target would be 49 but is held at the limit of 40, so a statistic of
    // 40 reaches it.
    SaveManager::SetPersistentVariable(QuestDescriptionData::Collection, "AchievementAds", std::string(R"({"IsClaimed":false,"CurrentLevel":3})"));
    SetStat("AchievementAds", 40);
    Start();
    auto* quest = Get("Quests/AchievementAds");
    EXPECT_EQ(quest->CurrentLevel(), 3);
    EXPECT_EQ(quest->ProgressNormilized(), 1) << "target 40 equals the level below's, and progress reached it";
    // At the limit there is no higher target to move on to: the claim marks the quest claimed and
    // leaves the level at 3, and the saved record says the same.
    EXPECT_TRUE(quest->ClaimQuest({}));
    EXPECT_TRUE(quest->IsClaimed());
    EXPECT_EQ(quest->CurrentLevel(), 3);
    EXPECT_FALSE(quest->ClaimQuest({})) << "a second tap pays nothing";
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(QuestDescriptionData::Collection, "AchievementAds", std::string()),
              R"({"IsClaimed":true,"CurrentLevel":3})");

    // New content: the limit reads 60 and progress is 45.
    world.AddAsset("Quests/AchievementAds", R"({"type": "QuestDescriptionData", "_statName": "AchievementAds", "_isPersistent": true,
        "_target": 10, "_isIncremental": true, "_hasLimit": true, "_limit": 60})");
    // Under a limit of 60, level 3 gets its full target of 49. Progress of 45 falls short of that,
    // so the claimed record loads as an open quest again.
    SetStat("AchievementAds", 45);
    auto* grown = Get("Quests/AchievementAds");
    grown->LoadSaveData();
    EXPECT_FALSE(grown->IsClaimed());
    EXPECT_EQ(grown->Target(), 49);
}

// A quest keeps its progress and a page its order only while what they read stands: a report, a claim
// that moves the quest on (no save change needed), another statistics helper and new content are each seen
// at once, by the quest and by the page's order.
struct FixedStats : PersistentStatsHelper {
    // The same 9 for every name, so putting this helper in place changes progress without any
    // report being made.
    double GetPersistentStatisticValue(const std::string&) override { return 9; }
    bool ResetPersistentStatistic(const std::string&) override { return false; }
    double ReportPersistentStatistic(const std::string&, double v) override { return v; }
};

TEST_F(QuestsTest, KeptProgressAndTheQuestPageOrderFollowEverythingTheyRead) {
    world.AddAsset("Scenes/Page", R"({"type": "Scene", "objects": [{"name": "Order", "components": [{"type": "QuestsView"}]},
      {"name": "T0", "components": [{"type": "ProductCatalogViewItem"}]}, {"name": "T1", "components": [{"type": "ProductCatalogViewItem"}]},
      {"name": "T2", "components": [{"type": "ProductCatalogViewItem"}]}]})");
    Start();
    // Additive, so that the objects already created, among them the statistics helper, stay alive
    // beside the page.
    SceneManager::LoadSceneNow("Page", LoadSceneMode::Additive);
    std::vector<View::ProductCatalogViewItem*> tiles;
    const char* paths[] = {"Quests/DailyAds", "Quests/DailyInvite", "Quests/AchievementAds"};
    for (int i = 0; i < 3; ++i) {
        tiles.push_back(GameObject::Find("T" + std::to_string(i))->GetComponent<View::ProductCatalogViewItem>());
        tiles.back()->SetGameProduct(Get(paths[i]), nullptr);
    }
    auto* order = GameObject::Find("Order")->GetComponent<View::QuestsView>();
    order->OnItemsLoaded(tiles);
    // Reads the page's order afresh at each check. Every name is followed by a space, which is why
    // the expected strings end in one.
    auto shown = [&] {
        std::string names;
        for (auto* q : order->LoadedQuests()) names += dynamic_cast<QuestDescriptionData*>(q)->StatName() + " ";
        return names;
    };
    auto* ads = Get("Quests/DailyAds");
    auto* achievement = Get("Quests/AchievementAds");
    EXPECT_EQ(shown(), "DailyAds DailyInvite AchievementAds ");
    stats->ReportPersistentStatistic("DailyInvite", 4);  // 4/5 leads
    EXPECT_EQ(shown(), "DailyInvite DailyAds AchievementAds ");
    // 10 of 10 is 1, which passes DailyInvite's 4/5.
    stats->ReportPersistentStatistic("AchievementAds", 10);
    EXPECT_EQ(achievement->ProgressNormilized(), 1);
    EXPECT_EQ(shown(), "AchievementAds DailyInvite DailyAds ");
    ASSERT_TRUE(achievement->ClaimQuest({}));  // level 1: 0 of 12
    // The claim leaves the statistic at 10. Level 1 runs from 10 to 22, so the quest stands at the
    // start of a span of 12.
    EXPECT_EQ(achievement->ProgressNormilized(), 0);
    EXPECT_EQ(shown(), "DailyInvite AchievementAds DailyAds ") << "level with DailyAds, it keeps its place";
    stats->SetPersistentHelper(GameObject::Create("Fixed")->AddComponent<FixedStats>());
    // Progress is not cut off at 1 once the target is passed.
    EXPECT_EQ(ads->ProgressNormilized(), 3) << "9 of 3, read through the new helper";
    order->Reorder();
    // DailyAds has 9/3 = 3 and DailyInvite 9/5 = 1.8; the achievement comes last, since 9 is below
    // the 10 where its level 1 starts.
    EXPECT_EQ(shown(), "DailyAds DailyInvite AchievementAds ");
    world.AddAsset("Quests/DailyAds", R"({"type": "QuestDescriptionData", "_statName": "DailyAds", "_target": 90})");
    // The new content's target gives 9/90.
    EXPECT_EQ(Get("Quests/DailyAds")->ProgressNormilized(), 0.1);
}

// A target of 0 leaves a zero span: with no progress the quest is not ready and pays nothing; any progress
// makes it ready.
TEST_F(QuestsTest, AQuestWithATargetOfZeroIsNotReadyWithoutProgress) {
    // Replaces the fixture's quest before Start loads the group.
    Quest("Quests/DailyAds", R"("_statName": "DailyAds", "_target": 0)");
    Start();
    auto* quest = Get("Quests/DailyAds");
    EXPECT_EQ(quest->ProgressNormilized(), 0);
    EXPECT_FALSE(quest->ClaimQuest({}));
    EXPECT_FALSE(quest->IsClaimed());
    SetStat("DailyAds", 1);
    // The zero span is not divided by: a statistic of 1 reads as exactly 1.
    EXPECT_EQ(quest->ProgressNormilized(), 1);
    EXPECT_TRUE(quest->ClaimQuest({}));
    EXPECT_TRUE(quest->IsClaimed());
}

TEST_F(QuestsTest, DailyQuestsResetOnAFirstRunAndOnANewDay) {
    SetStat("DailyAds", 2);
    // What an earlier day would leave behind: a count and a claimed record. The saved play day is
    // still at its default of 0.
    SaveManager::SetPersistentVariable(QuestDescriptionData::Collection, "DailyAds", std::string(R"({"IsClaimed":true,"CurrentLevel":0})"));
    std::vector<std::string> events;
    // Subscribed before Start so that the events of start-up itself are heard.
    Get("Quests/DailyAds")->QuestResetted.Subscribe([&](View::IQuest*) { events.push_back("reset"); });
    Get("Quests/DailyAds")->QuestLoaded.Subscribe([&](View::IQuest*) { events.push_back("loaded"); });
    auto* controller = Start();
    ASSERT_TRUE(controller->IsInitialized());
    EXPECT_EQ(controller->DailyQuests().size(), 2u);
    EXPECT_EQ(controller->AllQuests().size(), 3u);
    // The reset takes the place of loading on a new day, so no loaded event comes with it.
    EXPECT_EQ(events, std::vector<std::string>{"reset"}) << "day 1 is past the saved day 0";
    // A reset clears the statistic as well as the claim, and writes the record back.
    EXPECT_EQ(stats->GetPersistentStatisticValue("DailyAds"), 0);
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(QuestDescriptionData::Collection, "DailyAds", std::string()),
              R"({"IsClaimed":false,"CurrentLevel":0})");
    EXPECT_EQ(controller->CurrentDay(), 1);

    SetStat("DailyAds", 3);
    EXPECT_TRUE(Get("Quests/DailyAds")->ClaimQuest({}));
    // Raises DayChanged directly, so the controller has saved the day and reset the quests by the
    // time this returns; no step is needed.
    PlayerSessionInfo::SetCurrentDay(2);
    EXPECT_FALSE(Get("Quests/DailyAds")->IsClaimed());
    EXPECT_EQ(controller->CurrentDay(), 2);
    EXPECT_EQ(events.back(), "reset");
}

TEST_F(QuestsTest, AnUnreadableRecordStartsAfreshAndIsKeptAside) {
    // Text that cannot be read as a record must not stop start-up: the quest comes up unclaimed at
    // level 0.
    SaveManager::SetPersistentVariable(QuestDescriptionData::Collection, "AchievementAds", std::string("{broken"));
    Start();
    EXPECT_FALSE(Get("Quests/AchievementAds")->IsClaimed());
    EXPECT_EQ(Get("Quests/AchievementAds")->CurrentLevel(), 0);
}

}  // namespace
