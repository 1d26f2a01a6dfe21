/*
 * Runs the quest manager in a test world against the shipped quest definitions, driving it through
 * its public calls and checking what it returns, stores, logs and announces. The fixture adds one
 * manager and records each event as a line of text, so tests can compare both the count and the
 * order of announcements. Goals and progress are small numbers, chosen to land just below and
 * exactly on a goal. The later tests check refused calls, the stored JSON and a record that cannot
 * be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/tracker/QuestData.h"
#include "progression/tracker/QuestDatabase.h"
#include "progression/tracker/QuestManager.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace Brackenfold::VuvodFramework::Quests;

namespace {

// The shipped test quests (content/Data/Quests): three repeatables, a milestone and a tutorial quest.
const Quest kServe{1, "ServeGuests"};      // repeatable, goal 5
const Quest kTips{2, "CollectTips"};       // repeatable, goal 3
const Quest kDirt{3, "CleanDirt"};         // repeatable, goal 8
const Quest kVisitors{10, "WelcomeVisitors"};  // milestone, goal 10
// Has no definition in the shipped quests, which is what the refusal cases need.
const Quest kUnknown{99, "Unknown"};

// Base of the manager tests. The world is the first member, so it exists before the constructor
// creates the game object and is destroyed after the other members.
struct QuestManagerTest : ::testing::Test {
    testkit::World world;
    QuestManager* manager = nullptr;
    std::vector<std::string> heard;

    QuestManagerTest() {
        manager = GameObject::Create("Quests")->AddComponent<QuestManager>();
        // Makes one listener per event, each with its own label, so an event is recorded as its
        // label, a space and the quest name. The listeners hold a pointer to this fixture and must
        // not be raised after it is gone.
        auto record = [this](const char* what) {
            return [this, what](const Quest& q) { heard.push_back(std::string(what) + " " + q.Name()); };
        };
        QuestManager::OnRepeatableQuestComplete().Subscribe(record("repeatable complete"));
        QuestManager::OnRepeatableQuestProgressed().Subscribe(record("repeatable progressed"));
        QuestManager::OnMilestoneQuestComplete().Subscribe(record("milestone complete"));
        QuestManager::OnMilestoneQuestProgressed().Subscribe(record("milestone progressed"));
    }
    // Needs the whole line, label and quest name, to match exactly.
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};

TEST(QuestDatabaseTest, LoadsTheDefinitionsAndDrawsRepeatablesWithoutRepeats) {
    testkit::World world;
    ASSERT_EQ(QuestDatabase::AllQuests().size(), 5u);
    ASSERT_TRUE(QuestDatabase::GetQuestById(kVisitors));
    EXPECT_EQ(QuestDatabase::GetQuestById(kVisitors)->type, QuestType::Milestone);
    EXPECT_EQ(QuestDatabase::GetQuestById(Quest(1, ""))->title, "ServeGuests") << "the ID alone names the quest";
    EXPECT_EQ(QuestDatabase::GetQuestByName("CleanDirt")->goal, 8);
    EXPECT_EQ(QuestDatabase::GetQuestById(kUnknown), nullptr);
    EXPECT_EQ(QuestDatabase::GetQuestByName("Nothing"), nullptr);

    Random::InitState(7);
    // With kTips excluded, two repeatables are left for a draw of two, so the checks below hold
    // whatever order the seed gives.
    auto two = QuestDatabase::GetRandomRepeatableQuests(2, {kTips});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    for (QuestData* q : two) {
        EXPECT_EQ(q->type, QuestType::Repeatable);
        EXPECT_NE(q->questId, kTips);
    }
    // More than there are: every candidate once, with a warning.
    testkit::LogCapture logs;
    auto all = QuestDatabase::GetRandomRepeatableQuests(5);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(logs.ContainsSubstring("5 repeatable quests were asked for and 3 can be drawn"));
}

TEST_F(QuestManagerTest, RepeatablesCountFromTheirStartAndMilestonesFromZero) {
    // Progress is recorded although neither quest is active yet; these amounts are what the start
    // values below are measured against.
    manager->UpdateQuestProgress(kServe, 7);
    manager->UpdateQuestProgress(kVisitors, 6);
    ASSERT_TRUE(manager->StartCustomActiveQuests({kServe, kTips}));
    ASSERT_TRUE(manager->GenerateActiveMilestoneQuests({kVisitors}));
    EXPECT_EQ(manager->GetRepeatableActiveQuest(kServe)->progressOnStart, 7);
    EXPECT_EQ(manager->GetRepeatableActiveQuest(kTips)->progressOnStart, 0);
    // The milestone already has 6 all-time progress but starts from 0, so those 6 count toward its
    // goal of 10.
    EXPECT_EQ(manager->GetMilestoneActiveQuests().at(0).progressOnStart, 0);

    manager->UpdateQuestProgress(kServe, 4);  // 11: 4 of 5 since the start
    EXPECT_FALSE(manager->IsRepeatableActiveQuestRedeemable(kServe));
    manager->UpdateQuestProgress(kServe, 1);  // 12
    EXPECT_TRUE(manager->IsRepeatableActiveQuestRedeemable(kServe));
    // kTips is still at 0 of 3, and one incomplete entry is enough to make this false.
    EXPECT_FALSE(manager->AreAllRepeatableActiveQuestsCompleted());

    manager->UpdateQuestProgress(kVisitors, 3);  // 9
    EXPECT_FALSE(manager->IsMilestoneActiveQuestRedeemable(kVisitors));
    manager->UpdateQuestProgress(kVisitors, 1);  // 10, whatever it was when it became active
    EXPECT_TRUE(manager->IsMilestoneActiveQuestRedeemable(kVisitors));
    EXPECT_TRUE(manager->AreAllMilestoneActiveQuestsCompleted());
    // One announcement: the updates to 6 and 9 stayed below the goal, and only the one to 10
    // reached it.
    EXPECT_EQ(Count("milestone complete WelcomeVisitors"), 1);

    // Redeemed entries stay complete; with none left unredeemed the list counts as redeemed.
    ASSERT_TRUE(manager->FinishMilestoneActiveQuest(kVisitors, false));
    // Still complete, but redeemable also requires that the entry has not been redeemed.
    EXPECT_FALSE(manager->IsMilestoneActiveQuestRedeemable(kVisitors));
    EXPECT_TRUE(manager->AreAllMilestoneActiveQuestsCompleted());
    EXPECT_TRUE(manager->AreAllMilestoneActiveQuestsRedeemed());
    EXPECT_FALSE(manager->AreAllRepeatableActiveQuestsRedeemed());
}

TEST_F(QuestManagerTest, EmptyListsAreAllCompletedAndAllRedeemed) {
    EXPECT_TRUE(manager->AreAllRepeatableActiveQuestsRedeemed());
    EXPECT_TRUE(manager->AreAllMilestoneActiveQuestsRedeemed());
    EXPECT_TRUE(manager->AreAllRepeatableActiveQuestsCompleted());
    EXPECT_TRUE(manager->AreAllMilestoneActiveQuestsCompleted());
    EXPECT_EQ(manager->GetTrackedQuest(kServe).allTimeProgress, 0);
    // The earlier reads did store an empty record, but asking for the progress of kServe added no
    // entry to it.
    EXPECT_TRUE(manager->GetTrackedQuestsData().allQuests.empty()) << "reading a quest's progress stores nothing";
}

TEST_F(QuestManagerTest, ACompletionCountsOnceAndIsAnnouncedOnEveryUpdate) {
    ASSERT_TRUE(manager->StartCustomActiveQuests({kTips}));
    manager->UpdateQuestProgress(kTips, 2);
    // Starting the quest announces nothing, and 2 of 3 raises progress without completion.
    EXPECT_EQ(heard, (std::vector<std::string>{"repeatable progressed CollectTips"}));
    manager->UpdateQuestProgress(kTips, 1);
    // The update before this reaches 3 of 3 and these go on to 6. That makes four completion
    // announcements but a single count.
    for (int i = 0; i < 3; ++i) manager->UpdateQuestProgress(kTips, 1);
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
    EXPECT_EQ(Count("repeatable complete CollectTips"), 4);

    // Redeemed, it is still announced but counts no more; started again, its next completion counts.
    ASSERT_TRUE(manager->FinishRepeatableActiveQuest(kTips, false));
    manager->UpdateQuestProgress(kTips, 1);
    EXPECT_EQ(Count("repeatable complete CollectTips"), 5);
    // Five updates were made while the entry was unredeemed: the 2, the 1 that completed it and
    // the three in the loop.
    EXPECT_EQ(Count("repeatable progressed CollectTips"), 5) << "no progress announced for a redeemed entry";
    // All-time progress is now 7, so the fresh entry starts there and needs 10 to reach its goal
    // of 3. Setting 9 is 2 of 3.
    ASSERT_TRUE(manager->StartCustomActiveQuests({kTips}));
    manager->OverrideQuestProgress(kTips, 9);
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
    manager->OverrideQuestProgress(kTips, 10);
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 2);
    EXPECT_EQ(heard.back(), "repeatable complete CollectTips");
}

TEST_F(QuestManagerTest, TheStatusCheckAnnouncesOnlyTheFirstUnredeemedCompletion) {
    ASSERT_TRUE(manager->StartCustomActiveQuests({kServe, kTips, kDirt}));
    ASSERT_TRUE(manager->GenerateActiveMilestoneQuests({kVisitors}, nullptr));
    // Both repeatables set here reach their goals exactly while kServe stays at 0, so the check
    // has to skip the first entry and stop at the second.
    manager->OverrideQuestProgress(kTips, 3);
    manager->OverrideQuestProgress(kDirt, 8);
    manager->OverrideQuestProgress(kVisitors, 10);
    // The overrides announced events themselves; these are dropped so that only the status check
    // is heard.
    heard.clear();
    manager->CheckActiveQuestsStatus();
    EXPECT_EQ(heard, (std::vector<std::string>{"repeatable complete CollectTips"}));

    // One quest is removed and the other stays as a redeemed entry. Both ways take a quest out of
    // the check, which then moves on to the milestones.
    ASSERT_TRUE(manager->FinishRepeatableActiveQuest(kTips, true));
    ASSERT_TRUE(manager->FinishRepeatableActiveQuest(kDirt, false));
    EXPECT_FALSE(manager->GetRepeatableActiveQuest(kTips));
    heard.clear();
    manager->CheckActiveQuestsStatus();
    EXPECT_EQ(heard, (std::vector<std::string>{"milestone complete WelcomeVisitors"}));
}

TEST_F(QuestManagerTest, NewSetsKeepWhatIsPreservedAndDrawTheRest) {
    // Set before the quest becomes active, so its entry starts from 4.
    manager->OverrideQuestProgress(kServe, 4);
    ASSERT_TRUE(manager->StartCustomActiveQuests({kServe}));
    ASSERT_TRUE(manager->FinishRepeatableActiveQuest(kServe, false));
    // kTips has progress but no active entry, so preserving it below has to create one that starts
    // from 2.
    manager->OverrideQuestProgress(kTips, 2);

    Random::InitState(3);
    // Two preserved quests leave one to draw, and only kDirt is neither kept nor excluded, so the
    // result does not depend on the seed.
    ASSERT_TRUE(manager->GenerateNewRepeatableQuests(3, {kServe, kTips}));
    auto active = manager->GetAllRepeatableActiveQuests();
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0].questId, kServe);
    EXPECT_TRUE(active[0].isRedeemed) << "a preserved entry is kept as it was";
    EXPECT_EQ(active[0].progressOnStart, 4);
    EXPECT_EQ(active[1].questId, kTips);
    EXPECT_EQ(active[1].progressOnStart, 2);
    EXPECT_EQ(active[1].goal, 3);
    EXPECT_EQ(active[2].questId, kDirt) << "the one repeatable left";
    EXPECT_EQ(active[2].goal, 8);

    // Nothing is preserved here, so the three earlier entries are replaced by the single drawn
    // one.
    ASSERT_TRUE(manager->GenerateNewRepeatableQuests(1, {}, {kServe, kTips}));
    EXPECT_EQ(manager->GetAllRepeatableActiveQuests().at(0).questId, kDirt);

    // Milestones: existing entries kept, override goals by index, else the definition's.
    ASSERT_TRUE(manager->GenerateActiveMilestoneQuests({kVisitors}));
    const std::vector<int32_t> goals{25, 40};
    // kVisitors keeps its goal of 10 although 25 stands at its index, kServe takes 40, and kDirt
    // is past the end of the goals and gets 8 from its definition.
    ASSERT_TRUE(manager->GenerateActiveMilestoneQuests({kVisitors, kServe, kDirt}, &goals));
    auto milestones = manager->GetMilestoneActiveQuests();
    ASSERT_EQ(milestones.size(), 3u);
    EXPECT_EQ(milestones[0].goal, 10);
    EXPECT_EQ(milestones[1].goal, 40);
    EXPECT_EQ(milestones[2].goal, 8);
    manager->ClearMilestoneActiveQuest();
    EXPECT_TRUE(manager->GetMilestoneActiveQuests().empty());
}

TEST_F(QuestManagerTest, CallsOutsideTheDefinitionsRefuseAndChangeNothing) {
    ASSERT_TRUE(manager->StartCustomActiveQuests({kServe}));
    testkit::LogCapture logs;
    // The first quest is valid and the second is not: the whole call must fail and not leave kTips
    // active.
    EXPECT_FALSE(manager->StartCustomActiveQuests({kTips, kUnknown}));
    EXPECT_FALSE(manager->GenerateNewRepeatableQuests(2, {kUnknown}));
    EXPECT_FALSE(manager->GenerateActiveMilestoneQuests({kUnknown}));
    EXPECT_FALSE(manager->FinishRepeatableActiveQuest(kTips, true));
    // kServe is active, but as a repeatable; finishing looks only in the list that was asked for.
    EXPECT_FALSE(manager->FinishMilestoneActiveQuest(kServe, false));
    EXPECT_TRUE(logs.ContainsSubstring("The quest \"Unknown\" (99) has no definition in Data/Quests"));
    EXPECT_TRUE(logs.ContainsSubstring("The quest \"CollectTips\" (2) is not an active repeatable quest"));
    // After five refused calls the one entry from the start of the test is still the only one.
    auto active = manager->GetAllRepeatableActiveQuests();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].questId, kServe);
    EXPECT_TRUE(manager->GetMilestoneActiveQuests().empty());
    // A milestone with an override goal needs no definition.
    const std::vector<int32_t> goals{3};
    EXPECT_TRUE(manager->GenerateActiveMilestoneQuests({kUnknown}, &goals));
}

TEST_F(QuestManagerTest, TheRecordRoundTripsInTheSave) {
    ASSERT_TRUE(manager->StartCustomActiveQuests({kServe}));
    // 6 passes the goal of 5 from a start of 0, which gives the finished count of 1 checked below.
    manager->UpdateQuestProgress(kServe, 6);
    ASSERT_TRUE(manager->FinishRepeatableActiveQuest(kServe, false));
    ASSERT_TRUE(manager->GenerateActiveMilestoneQuests({kVisitors}));
    // Compares the exact stored text, so field names and their order matter. kVisitors is missing
    // from allQuests because it is active without any progress added.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Quests", "TrackedQuests")->Value(),
              R"({"repeatableQuests":[{"questId":{"id":1,"name":"ServeGuests"},"progressOnStart":0,"isRedeemed":true,"goal":5}],)"
              R"("milestoneQuests":[{"questId":{"id":10,"name":"WelcomeVisitors"},"progressOnStart":0,"isRedeemed":false,"goal":10}],)"
              R"("allQuests":[{"questId":{"id":1,"name":"ServeGuests"},"allTimeProgress":6}]})");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Quests", "TotalQuestsFinished", -1), 1);

    // Written and loaded again, another manager reads the same.
    SaveManager::Serialize();
    SaveManager::Deserialize();
    // The new manager gets nothing from the first one; what it returns comes from the loaded save.
    QuestManager* again = GameObject::Create("Again")->AddComponent<QuestManager>();
    EXPECT_EQ(again->GetTrackedQuest(kServe).allTimeProgress, 6);
    EXPECT_TRUE(again->GetRepeatableActiveQuest(kServe)->isRedeemed);
    EXPECT_EQ(again->GetMilestoneActiveQuests().at(0).goal, 10);
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
}

TEST_F(QuestManagerTest, AStoredRecordThatDoesNotReadIsKeptUntilTheFirstChange) {
    VariableBase* stored = SaveManager::GetPersistentVariableBase("Quests", "TrackedQuests");
    // The text is cut off before its closing brace, so it cannot be parsed as JSON.
    stored->SetValueText("{\"allQuests\": 5");
    testkit::LogCapture logs;
    // The unreadable record counts as empty, and an empty list counts as fully redeemed.
    EXPECT_TRUE(manager->AreAllRepeatableActiveQuestsRedeemed());
    EXPECT_EQ(manager->GetTrackedQuest(kServe).allTimeProgress, 0);
    EXPECT_EQ(stored->Value(), "{\"allQuests\": 5") << "reads leave it";
    const std::vector<std::string> lines = logs.Lines();
    // The two calls above each read the record, and the second finds the same text already
    // reported.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.find("The stored quest record does not read") != std::string::npos; }), 1)
        << "logged once";

    // The first change: it starts from the empty record, so the 2 added here is the whole
    // progress, and the write replaces the bad text.
    manager->UpdateQuestProgress(kServe, 2);
    EXPECT_TRUE(logs.ContainsSubstring("The stored quest record that did not read is replaced"));
    EXPECT_EQ(manager->GetTrackedQuest(kServe).allTimeProgress, 2);
}

}  // namespace
