/*
 * Tests one minigame asset with its cooldown, readiness and loaded game, against a zone made for
 * the tests. Each test sets the time of the last play first and initializes afterwards, because
 * the cooldown is rebuilt from that time during Initialize. Cooldown changes are read back from
 * the log. The loading test steps the world by frames, since both loading and releasing a game
 * take effect on later ones.
 */
#include "economy/minigames/MiniGameData.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/save/SaveManager.h"
#include "economy/cooldowns/Cooldown.h"
#include "economy/minigames/MiniGameTestSupport.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/system/DateTime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using minigames_test::TestZone;
using minigames_test::WaitingRunner;

namespace {

// The template below names its component by the string "WaitingRunner", so the type has to be
// registered for the template to build it.
NH_REGISTER_COMPONENT(WaitingRunner);

struct MiniGameDataTest : ::testing::Test {
    testkit::World world;
    TestZone zone;
    MiniGameData* minigame = nullptr;
    // The state changes of the minigame's cooldown, as its log lines tell them (a listener called for
    // Finished already reads Idle: the minigame's own listener turned it idle within the same raise).
    testkit::LogCapture log;

    MiniGameDataTest() {
        world.AddAsset("Test/Laundry", minigames_test::MiniGameAsset());
        // The path is the one MiniGameAsset writes as _gamePrefab, so LoadGameContainer finds this
        // template.
        world.AddAsset("Test/LaundryGame", R"({"type": "Template", "root": {"name": "LaundryGame",
            "components": [{"type": "WaitingRunner"}]}})");
        minigame = dynamic_cast<MiniGameData*>(Resources::Load("Test/Laundry"));
        minigame->SetTargetZone(&zone);
    }
    void PlayedSecondsAgo(double seconds) { minigame->SetLastTimePlayed(DateTime::UtcNow() - TimeSpan::FromSeconds(seconds)); }
    // Clears the log after initializing, so Changes() holds only what happened since the start and
    // not the changes made while the cooldown was rebuilt.
    void Start() {
        minigame->Initialize();
        log.Clear();
    }
    std::vector<std::string> Changes() const {
        std::vector<std::string> lines;
        // The cooldown's lines are looked up at the Error level. 26 is the length of the prefix,
        // so "Cooldown changed Laundry: Idle" gives "Idle".
        for (const std::string& line : log.Lines(LogLevel::Error))
            if (line.starts_with("Cooldown changed Laundry: ")) lines.push_back(line.substr(26));
        return lines;
    }
};

TEST_F(MiniGameDataTest, TheCooldownIsRebuiltFromTheLastPlay) {
    ASSERT_TRUE(minigame);
    EXPECT_EQ(minigame->CooldownDurationSeconds(), 300);
    EXPECT_EQ(minigame->RushScreenName(), "RushCooldownScreen");

    // 100 of the 300 seconds have passed, so 200 remain. Advancing by 201 then goes one second
    // past the end.
    PlayedSecondsAgo(100);
    Start();
    EXPECT_EQ(zone.minigames, (std::vector<MiniGameData*>{minigame}));
    EXPECT_TRUE(minigame->IsCooling());
    EXPECT_NEAR(minigame->Cooldown()->RemainingSeconds(), 200, 1e-3);
    EXPECT_EQ(minigame->Cooldown()->Id(), "Laundry");

    // The cooling ends on its timer and the cooldown returns to idle at once.
    world.Advance(TimeSpan::FromSeconds(201));
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Finished", "Idle"}));
    EXPECT_EQ(minigame->Cooldown()->Status(), CooldownState::Idle);

    // 400 seconds is longer than the 300 of the cooldown, so nothing is left to cool and no timer
    // is made.
    PlayedSecondsAgo(400);
    Start();
    EXPECT_EQ(minigame->Cooldown()->Status(), CooldownState::Idle);
    EXPECT_FALSE(minigame->Cooldown()->CurrentTimer());
}

TEST_F(MiniGameDataTest, ARushEndsTheCoolingAndTheNextStartFindsItIdle) {
    PlayedSecondsAgo(10);
    Start();
    ASSERT_TRUE(minigame->IsCooling());

    minigame->Rush();
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Finished", "Idle"}));
    EXPECT_EQ(minigame->Cooldown()->Status(), CooldownState::Idle);
    // A rush dates the last play 301 seconds back, one more than the cooldown lasts, so a later
    // rebuild finds it over. The exact comparison needs the clock to stand still since the rush.
    EXPECT_EQ(minigame->LastTimePlayed(), DateTime::UtcNow() - TimeSpan::FromSeconds(301));

    // A new start, from the save alone.
    Brackenfold::VuvodFramework::SaveManager::Serialize();
    // The save is written before the reset, so the rushed date can come back from it. Without that
    // date the start would have no evidence that the rush was kept.
    Brackenfold::VuvodFramework::SaveManager::ResetForNewWorld();
    Start();
    EXPECT_EQ(minigame->Cooldown()->Status(), CooldownState::Idle);
}

TEST_F(MiniGameDataTest, ReadinessFollowsTheZoneAndTheCooldown) {
    // 1000 seconds is well past the cooldown, which leaves the zone's lock as the one thing that
    // holds readiness back.
    PlayedSecondsAgo(1000);
    minigame->SetShouldShowNotification(true);
    Start();
    EXPECT_FALSE(minigame->IsUnlocked());
    EXPECT_FALSE(minigame->IsReady());
    minigame->OnZoneSelected();
    EXPECT_TRUE(minigame->ShouldShowNotification()) << "a locked minigame keeps its badge";

    zone.SetUnlocked();
    EXPECT_TRUE(minigame->IsReady());
    minigame->OnZoneSelected();
    EXPECT_FALSE(minigame->ShouldShowNotification());
    // The zone stays unlocked here, so the lost readiness comes from the cooling alone.
    minigame->Cooldown()->StartCoolingNow();
    EXPECT_FALSE(minigame->IsReady());

    // Its owner is its zone, and stays so.
    EXPECT_EQ(minigame->Owner(), &zone);
    minigame->SetOwner(nullptr);
    EXPECT_EQ(minigame->Owner(), &zone);
    EXPECT_TRUE(log.ContainsSubstring("cannot be set"));
    EXPECT_TRUE(minigame->SubCatalog().empty());

    // Without a zone it is never unlocked, and the start says why it joined none.
    minigame->SetTargetZone(nullptr);
    EXPECT_FALSE(minigame->IsUnlocked());
    minigame->Initialize();
    EXPECT_TRUE(log.ContainsSubstring("has no target zone"));
}

TEST_F(MiniGameDataTest, LoadingTheGameReplacesTheOneBeforeAndStartsItsRunner) {
    minigame->LoadGameContainer();
    EXPECT_FALSE(minigame->MinigameInstance()) << "the template loads on a later frame";
    world.Step(3);
    GameObject* first = minigame->MinigameInstance();
    ASSERT_TRUE(first);
    auto* runner = first->GetComponent<WaitingRunner>();
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->MiniGameData(), minigame);
    EXPECT_EQ(runner->Camera(), nullptr) << "no camera is passed";

    // A Ref turns false once its object is destroyed, which the raw pointer cannot show. The raw
    // pointer serves only to compare addresses.
    Ref<GameObject> firstRef(first);
    minigame->LoadGameContainer();
    world.Step(3);
    EXPECT_TRUE(minigame->MinigameInstance());
    EXPECT_NE(minigame->MinigameInstance(), first);
    // The replaced game is given one more frame to go before its Ref is checked.
    world.Step();
    EXPECT_FALSE(firstRef) << "the game before is released";

    Ref<GameObject> second(minigame->MinigameInstance());
    minigame->UnloadMinigame();
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(minigame->MinigameInstance());
    minigame->UnloadMinigame();  // nothing loaded: nothing to do
}

TEST_F(MiniGameDataTest, ARushBeforeAnyStartStillDatesTheLastPlayBack) {
    // Initialize has not run, so there is no cooldown to end. The rush logs this and still moves
    // the date, which the next start will read.
    minigame->Rush();
    EXPECT_TRUE(log.ContainsSubstring("rushed before it was initialized"));
    EXPECT_EQ(minigame->LastTimePlayed(), DateTime::UtcNow() - TimeSpan::FromSeconds(301));
}

}  // namespace
