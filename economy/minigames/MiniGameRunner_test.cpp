/*
 * Tests the stage runner in two ways. The fixture drives a runner whose stages only wait, by hand,
 * and records its events in order, which checks stage lengths, the end of the game, reward draws
 * and the camera. The last two tests load the towel game's own asset: one checks that it joins its
 * zone, the other plays ten stages and compares the payment with what was collected. Time passes
 * only when the world is stepped, so lengths are measured in steps.
 */
#include "economy/minigames/MiniGameRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currencies/EconomyManager.h"
#include "economy/minigames/MiniGameData.h"
#include "economy/minigames/MiniGameTestSupport.h"
#include "economy/minigames/TowelFoldingRunner.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Random.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using minigames_test::TestZone;
using minigames_test::WaitingRunner;

namespace {

struct RunnerTest : ::testing::Test {
    testkit::World world;
    MiniGameData* minigame = nullptr;
    WaitingRunner* runner = nullptr;
    std::vector<std::string> events;

    RunnerTest() {
        world.AddAsset("Test/Laundry", minigames_test::MiniGameAsset());
        minigame = dynamic_cast<MiniGameData*>(Resources::Load("Test/Laundry"));
        // The runner is added straight to an object, so these tests need neither a template nor a
        // registered component.
        runner = GameObject::Create("Game")->AddComponent<WaitingRunner>();
        // The stage number is read when the event is raised, so the text also shows that the count
        // had gone up by then.
        runner->StageStarted.AddListener([this] { events.push_back("started " + std::to_string(runner->CurrentStage())); });
        runner->StageCompleted.AddListener([this] { events.push_back("completed"); });
        runner->StageFailed.AddListener([this] { events.push_back("failed"); });
        runner->GameCompleted.AddListener([this] { events.push_back("game completed"); });
        runner->StageLoaded.AddListener([this] { events.push_back("loaded"); });
    }
    // Initialize runs up to its one-frame wait, and the step lets it finish. The stage count is
    // not reset, so a second Begin on the same runner goes on counting from where it was.
    void Begin(Camera* camera = nullptr) {
        runner->StartCoroutine(runner->Initialize(minigame, camera));
        world.Step();
    }
    // Loads and starts the next stage; true once it is running.
    void NextStage() {
        runner->StartCoroutine(runner->LoadNextStage());
        // The load waits one frame. Two steps bring LoadNextStage to its end, so StageLoaded is
        // recorded before the stage starts.
        world.Step(2);
        runner->StartStage();
    }
    // Seconds the current stage ran until it failed.
    double RunUntilFailed() {
        double seconds = 0;
        // Kept as an index because listeners add to the vector while the world steps, which may
        // invalidate iterators. Failures of earlier stages lie before it and are not counted.
        const size_t before = events.size();
        // The limit of 200 seconds ends the loop when no failure comes, so a broken timer fails
        // the test and does not hang it.
        while (std::find(events.begin() + static_cast<long>(before), events.end(), "failed") == events.end() && seconds < 200) {
            world.Step(1, 0.05);
            seconds += 0.05;
        }
        return seconds;
    }
};

TEST_F(RunnerTest, EachStageLastsTheCurveAtItsIndexPlusTheAdditionalSeconds) {
    Begin();
    std::vector<float> normalized;
    runner->StageTimeUpdated.Subscribe([&](float t) { normalized.push_back(t); });

    NextStage();
    // Time moves in steps of 0.05 s, so a stage can be seen to end up to one step late. The
    // tolerance is that step plus a little for rounding.
    EXPECT_NEAR(RunUntilFailed(), 2, 0.051) << "stage 1: the curve at 0";
    ASSERT_FALSE(normalized.empty());
    // The timer leaves its loop only once the elapsed time has reached the length, so the last
    // value raised is at least 1.
    EXPECT_GE(normalized.back(), 1.0f);
    for (size_t i = 1; i < normalized.size(); ++i) EXPECT_GT(normalized[i], normalized[i - 1]);

    // Runs stages 2 to 9 without loading them or letting time pass. The count is then 9, and the
    // next start is the tenth stage.
    for (int stage = 2; stage < 10; ++stage) runner->StartStage(), runner->OnStageCompleted();
    // Set before the start, because the timer reads the stage's length once, as it begins.
    runner->SetAdditionalDuration(0.5f);
    runner->StartStage();
    EXPECT_EQ(runner->CurrentStage(), 10);
    // The test curve gives 2 plus the index, so 2 + 9 = 11 seconds, and the additional half second
    // makes 11.5.
    EXPECT_NEAR(RunUntilFailed(), 11 + 0.5, 0.051) << "stage 10: the curve at 9, plus the additional seconds";
    // The tenth stage failed, and the game still counts as completed: the end depends on the stage
    // count and not on the outcome.
    EXPECT_EQ(events.back(), "game completed");
}

TEST_F(RunnerTest, AStageOfNoLengthFailsAtOnceAndACompletedStageStopsItsTimer) {
    // The extra text repeats the _stageDuration key after the one the helper writes, and the test
    // relies on the later one being used.
    world.AddAsset("Test/Instant", minigames_test::MiniGameAsset(3, R"(, "_stageDuration": [[0, 0, 0, 0]])"));
    minigame = dynamic_cast<MiniGameData*>(Resources::Load("Test/Instant"));
    Begin();
    runner->StartStage();
    // The timer finds no time to wait for and fails the stage inside StartStage, before
    // StageStarted is raised. With three stages in the asset, the first failure does not end the
    // game.
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "started 1"}));

    minigame = dynamic_cast<MiniGameData*>(Resources::Load("Test/Laundry"));
    Begin();
    events.clear();
    runner->StartStage();
    world.StepSeconds(1);
    runner->OnStageCompleted();
    world.StepSeconds(5);
    // The runner has already counted one stage, so this one is the second and lasts 3 seconds. It
    // is completed after 1, and the 5 seconds that follow would have reached its end.
    EXPECT_EQ(events, (std::vector<std::string>{"started 2", "completed"})) << "no failure after the stage was completed";
}

TEST_F(RunnerTest, TheTenthStageCompletesTheGameAndNoStageFollowsIt) {
    Begin();
    int stageCountRaises = 0;
    runner->StageCountChanged.AddListener([&](int stage, int of) {
        ++stageCountRaises;
        EXPECT_EQ(stage, runner->CurrentStage());
        EXPECT_EQ(of, 10);
    });
    for (int stage = 1; stage <= 10; ++stage) {
        ASSERT_TRUE(runner->HasNextStage());
        NextStage();
        runner->OnStageCompleted();
    }
    EXPECT_FALSE(runner->HasNextStage());
    EXPECT_EQ(stageCountRaises, 10);
    EXPECT_EQ(runner->loads, 10);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"started 10", "completed", "game completed"}));
    // The last three events show the order of the end. The count shows that no earlier stage
    // raised it too.
    EXPECT_EQ(std::count(events.begin(), events.end(), "game completed"), 1);

    // With the count at 10 the routine returns before it draws a reward or calls the game's load.
    runner->StartCoroutine(runner->LoadNextStage());
    world.Step(2);
    EXPECT_EQ(runner->loads, 10) << "no stage after the last";
}

TEST_F(RunnerTest, StageRewardsOfferAGemOnOneDrawInTenUpToTheLimit) {
    Begin();
    // A fixed seed gives the same draws on every run, so the bounds below cannot fail by chance.
    Random::InitState(42);
    int gems = 0;
    for (int i = 0; i < 2000; ++i) {
        runner->CalculateStageReward();
        const RewardPayout& reward = runner->StageReward();
        if (reward.CurrencyType == CurrencyType::HardCurrency) {
            ++gems;
            EXPECT_EQ(reward.Amount, 1);
        } else {
            EXPECT_EQ(reward.Amount, 0);
        }
    }
    // One draw in ten of 2000 makes about 200, and the bounds leave 60 on either side.
    EXPECT_GT(gems, 140);
    EXPECT_LT(gems, 260);

    // Three collected pieces are no longer below the asset's limit, so each of the 200 draws has
    // to fall back to the soft payout of 0.
    runner->SetCollectedHardCurrency(3);
    for (int i = 0; i < 200; ++i) {
        runner->CalculateStageReward();
        EXPECT_EQ(runner->StageReward().CurrencyType, CurrencyType::SoftCurrency);
        EXPECT_EQ(runner->StageReward().Amount, 0);
    }
}

TEST_F(RunnerTest, TheFinalRewardHoldsTheCollectedCurrencySoftFirst) {
    struct Case {
        double soft, hard;
        std::vector<std::pair<CurrencyType, double>> payouts;
    } cases[] = {
        {0, 2, {{CurrencyType::HardCurrency, 2}}},
        {35, 0, {{CurrencyType::SoftCurrency, 35}}},
        {35, 1, {{CurrencyType::SoftCurrency, 35}, {CurrencyType::HardCurrency, 1}}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        runner->SetCollectedSoftCurrency(c.soft);
        runner->SetCollectedHardCurrency(c.hard);
        std::vector<std::pair<CurrencyType, double>> payouts;
        // Held in a variable because the loop walks a list inside it. A temporary reward could be
        // gone before the loop reads its payouts.
        const RewardData reward = runner->GetFinalReward();
        for (const RewardPayout& p : reward.Payouts()) payouts.emplace_back(p.CurrencyType, p.Amount);
        EXPECT_EQ(payouts, c.payouts) << c.soft << " " << c.hard;
    }
}

TEST_F(RunnerTest, TargetsAndTheCamera) {
    int achievedRaises = 0;
    runner->TargetAchieved.AddListener([&] { ++achievedRaises; });
    // From 0 the values go to 1, 1, 0 and 2. Only the first and the last are higher than the value
    // before them, which makes two raises.
    runner->SetAchieved(1);
    runner->SetAchieved(1);
    runner->SetAchieved(0);
    runner->SetAchieved(2);
    EXPECT_EQ(achievedRaises, 2) << "only a rise";
    std::vector<std::pair<int, int>> counts;
    runner->TargetCountChanged.AddListener([&](int a, int t) { counts.emplace_back(a, t); });
    // The numbers are passed on as given and not stored: the runner's own target is still 0 here.
    runner->UpdateTargetCountChanged(2, 5);
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{2, 5}}));

    // A camera given is placed; none given leaves the camera alone.
    auto* camera = GameObject::Create("GameCamera")->AddComponent<Camera>();
    // Switched off first, so the check below shows that placing the camera also switches it on.
    camera->gameObject()->SetActive(false);
    Begin(camera);
    EXPECT_EQ(runner->Camera(), camera);
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_EQ(camera->orthographicSize, runner->CameraSettings().Size);
    // A size other than the one in the settings, so a second placing would be noticed.
    camera->orthographicSize = 9;
    Begin(nullptr);
    EXPECT_EQ(runner->Camera(), camera);
    EXPECT_EQ(camera->orthographicSize, 9);
}

// The shipped towel game belongs to the meadow: it joins the zone's minigames, and its availability
// reaches the zone.
TEST(TowelFoldingTest, TheShippedGameJoinsItsZone) {
    testkit::World world;
    auto* towels = dynamic_cast<MiniGameData*>(Resources::Load("MiniGames/TowelFolding"));
    ASSERT_TRUE(towels);
    auto* meadow = dynamic_cast<ZoneData*>(towels->TargetZone());
    ASSERT_TRUE(meadow);
    int changes = 0;
    // Subscribed before Initialize, so the count of 1 at the end also shows that joining the zone
    // raised no change by itself.
    meadow->MiniGameAvailabilityChanged.Subscribe([&] { ++changes; });
    towels->Initialize();
    ASSERT_EQ(meadow->MiniGames().size(), 1u);
    EXPECT_EQ(meadow->MiniGames()[0], static_cast<IZoneMinigame*>(towels));
    towels->AvailabilityChanged.Raise();
    EXPECT_EQ(changes, 1);
}

// The shipped towel game, played through: its template loads, its runner starts, ten timed stages run,
// and the collected currency is paid.
TEST(TowelFoldingTest, APlayRunsTenTimedStagesAndPaysWhatWasCollected) {
    testkit::World world;
    // Fixes which stages offer hard currency, so the play is the same on every run.
    Random::InitState(7);
    TestZone zone;
    zone.SetUnlocked();
    auto* towels = dynamic_cast<MiniGameData*>(Resources::Load("MiniGames/TowelFolding"));
    ASSERT_TRUE(towels);
    EXPECT_EQ(towels->MaxStages(), 10);
    // The test zone takes the place of the asset's own and has to be set before Initialize, which
    // joins the minigame to its zone.
    towels->SetTargetZone(&zone);
    towels->Initialize();
    EXPECT_TRUE(towels->IsReady());

    towels->LoadGameContainer();
    world.Step(3);
    ASSERT_TRUE(towels->MinigameInstance());
    auto* game = towels->MinigameInstance()->GetComponent<TowelFoldingRunner>();
    ASSERT_TRUE(game);
    int gameCompleted = 0, failed = 0, points = 0;
    game->GameCompleted.AddListener([&] { ++gameCompleted; });
    game->StageFailed.AddListener([&] { ++failed; });
    game->PointsObtained.AddListener([&](RewardPayout) { ++points; });

    double expectedSoft = 0, expectedHard = 0;
    for (int stage = 1; stage <= 10; ++stage) {
        // The next stage loads over some frames. The limit of 10 ends the wait if it does not
        // start, and the assertion then names the stage.
        for (int frames = 0; !game->StageRunning() && frames < 10; ++frames) world.Step();
        ASSERT_TRUE(game->StageRunning()) << stage;
        EXPECT_EQ(game->CurrentStage(), stage);
        // The target is set while the stage loads, when the count is still one lower: 3 towels in
        // stage 1, 12 in stage 10.
        EXPECT_EQ(game->Target(), 3 + stage - 1);
        if (stage == 4) {
            // The player lets this stage run out: it fails after its time (12 s less 2/3 s a stage).
            world.StepSeconds(12 - 3 * 2.0 / 3 + 0.1);
            EXPECT_EQ(failed, 1);
            continue;
        }
        // Read before the folds, because the last fold completes the stage and the next load draws
        // another reward and sets a new target.
        const RewardPayout stageReward = game->GetStageReward();
        (stageReward.CurrencyType == CurrencyType::HardCurrency ? expectedHard : expectedSoft) += stageReward.Amount;
        // The target may already be the next stage's, one higher, after the completing fold. The
        // extra fold this allows does nothing, since no stage is running.
        for (int fold = 0; fold < game->Target(); ++fold) game->OnFold();
    }
    EXPECT_EQ(gameCompleted, 1);
    // Ten stages less the fourth, which ran out and paid nothing.
    EXPECT_EQ(points, 9);
    EXPECT_FALSE(game->HasNextStage());
    EXPECT_EQ(game->CollectedSoftCurrency(), expectedSoft);
    EXPECT_EQ(game->CollectedHardCurrency(), expectedHard);
    // Keeps the comparisons above from passing with nothing collected at all.
    EXPECT_GT(expectedSoft, 0);

    // The claim is given some time before the balances are read.
    world.StepSeconds(3);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), expectedSoft);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), expectedHard);
    // Soft currency is known to be above 0 here, so there is one payout, and a second only when
    // hard currency was collected.
    EXPECT_EQ(towels->FinalReward().Payouts().size(), expectedHard > 0 ? 2u : 1u);
    game->OnFold();  // after the play: nothing
    EXPECT_EQ(points, 9);
}

}  // namespace
