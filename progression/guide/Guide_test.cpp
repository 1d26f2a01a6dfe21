/*
 * Drives the to-do guide in a test world, from its delayed start through claims to the end of its
 * list. The fixture installs the inventory items that hold the claims, loads three tasks and logs
 * the guide's two events as strings, so a test can check their order as well as their number.
 * Reports to StatisticsController stand for the player's actions, and stepping the world lets the
 * guide's start delay pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/products/ProductTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"
#include "progression/guide/TaskData.h"
#include "progression/guide/TodoGuideSystem.h"
#include "progression/statistics/StatisticsController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::Guide;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

struct GuideTest : ::testing::Test {
    testkit::World world;
    TodoGuideSystem* guide = nullptr;
    std::vector<std::string> events;
    GuideTest() {
        producttest::Content().Inventory("Tasks", {"Task_Invite", "Task_Free", "Task_Orders"}).Wallets().Install(world);
        world.AddAsset("Tasks/Invite", R"({"type": "TaskData", "_inventoryItem": "Task_Invite", "_taskType": 0, "_requiredAmount": 2,
                                           "_rewardAmount": 50})");
        world.AddAsset("Tasks/Free", R"({"type": "TaskData", "_inventoryItem": "Task_Free", "_taskType": 3, "_requiredAmount": 0})");
        world.AddAsset("Tasks/Orders", R"({"type": "TaskData", "_inventoryItem": "Task_Orders", "_taskType": 2, "_requiredAmount": 1})");
        SaveManager::Initialize();
        guide = GameObject::Create("Guide")->AddComponent<TodoGuideSystem>();
        // The tasks are set before any world time passes, so they are in place when the delayed
        // first load looks for an unclaimed one.
        guide->SetTasks({Task("Tasks/Invite"), Task("Tasks/Free"), Task("Tasks/Orders")});
        // Only this event can carry null, which the guide sends when no unclaimed task is left.
        guide->TaskUpdated.Subscribe([this](View::ITodoTask* t) { events.push_back("updated " + (t ? t->TaskName() : std::string("none"))); });
        guide->TaskCompleted.Subscribe([this](View::ITodoTask* t) { events.push_back("completed " + t->TaskName()); });
    }
    static TaskData* Task(const std::string& path) { return Resources::Load<TaskData>(path); }
};

TEST_F(GuideTest, TheGuideWalksItsTasksByClaims) {
    auto* stats = StatisticsController::Instance();
    // Reported before the task is current: loading the task resets the statistic, so these 5 must
    // not meet its target of 2.
    stats->ReportStatistic("InviteGuests", 5);
    world.StepSeconds(0.5);
    EXPECT_EQ(guide->CurrentTask(), nullptr) << "a second after it is created";
    // The two steps add up to 1.1 seconds, just past the start delay.
    world.StepSeconds(0.6);
    ASSERT_EQ(guide->Task(), Task("Tasks/Invite"));
    EXPECT_EQ(events, std::vector<std::string>{"updated Invite"});
    EXPECT_EQ(guide->GetCurrentTaskProgress(), 0) << "invites before the task do not count";
    EXPECT_FALSE(guide->ClaimTaskReward({})) << "not completed: nothing paid";

    // The first report gives 1 of 2 and completes nothing; the second gives 2 of 2 and raises the
    // completion.
    stats->ReportStatistic("InviteGuests", 1);
    stats->ReportStatistic("InviteGuests", 1);
    EXPECT_EQ(events.back(), "completed Invite");
    EXPECT_TRUE(guide->IsCurrentTaskCompleted());
    EXPECT_EQ(guide->GetCurrentTaskTarget(), 2);

    // Claiming loads the next task in the same call. Its target is 0, so it completes while its
    // listeners are being attached, which is why "completed Free" comes before "updated Free".
    EXPECT_TRUE(guide->ClaimTaskReward({}));
    EXPECT_TRUE(Task("Tasks/Invite")->IsClaimed());
    // A required amount of 0 completes as soon as the task is current.
    EXPECT_EQ(events, (std::vector<std::string>{"updated Invite", "completed Invite", "completed Free", "updated Free"}));
    EXPECT_TRUE(guide->ClaimTaskReward({}));
    EXPECT_FALSE(guide->ClaimTaskReward({})) << "no order taken yet";
    events.clear();
    stats->ReportStatistic("TakeOrders", 1);
    EXPECT_TRUE(guide->ClaimTaskReward({}));
    EXPECT_EQ(events, (std::vector<std::string>{"completed Orders", "updated none"}));
    EXPECT_EQ(guide->CurrentTask(), nullptr);
}

// A dynamic reward of a statistic task is its amount times the reception counter's tips per minute, unrounded,
// whatever counter the economy prices its own payouts by.
TEST_F(GuideTest, ADynamicStatisticRewardFollowsTheReceptionsUnroundedTipsRate) {
    EconomyManager::SetTipsPerMinuteSource([](const std::string& counter) { return counter == "ReceptionCounter" ? 19.5 : 7.0; });
    world.AddAsset("Tasks/Paid", R"({"type": "TaskData", "_inventoryItem": "Task_Orders", "_taskType": 2, "_requiredAmount": 1,
                                     "_isDynamicReward": true, "_rewardAmount": 3})");
    // 3 times 19.5 is 58.5. A rate rounded to 20 would give 60, and the other counters' 7.0 would
    // give 21.
    EXPECT_EQ(Task("Tasks/Paid")->RewardAmount(), 58.5);
    EXPECT_EQ(Task("Tasks/Invite")->RewardAmount(), 50) << "a fixed reward";
    EconomyManager::SetTipsPerMinuteSource(nullptr);
    EXPECT_EQ(Task("Tasks/Paid")->RewardAmount(), 0) << "no tips source, no tips";
}

TEST_F(GuideTest, AStartWithEveryTaskClaimedReportsNone) {
    // Claimed directly on the assets, so the guide finds nothing to load and raises a single
    // update with null.
    for (const char* path : {"Tasks/Invite", "Tasks/Free", "Tasks/Orders"}) Task(path)->Claim();
    world.StepSeconds(1.1);
    EXPECT_EQ(events, std::vector<std::string>{"updated none"});
}

}  // namespace
