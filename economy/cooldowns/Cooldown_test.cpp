/*
 * Checks a cooldown's states together with the timer it registers under its id in
 * TimersController. The fixture records the status after each StatusChanged, so the tests compare
 * whole sequences and notice a missing or doubled event as well as a wrong final state. Saved
 * starts are built relative to the present by SecondsAgo, and the world's clock is then advanced
 * past the end of the cooling.
 */
#include "economy/cooldowns/Cooldown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/Timer.h"
#include "core/time/TimersController.h"
#include "platform/system/DateTime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Dovra::Utilities::Timers::TimersController;

namespace {

struct CooldownTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the world and the log capture
    // exist for the whole life of the cooldown.
    testkit::World world;
    testkit::LogCapture log;
    Cooldown cooldown{"Laundry", nullptr};
    std::vector<CooldownState> changes;

    CooldownTest() {
        // Status() is read inside the event, so the recorded values also show that the new state
        // is set before listeners are called.
        cooldown.StatusChanged.Subscribe([this](Cooldown& c) { changes.push_back(c.Status()); });
    }
    static int64_t SecondsAgo(double seconds) { return (DateTime::UtcNow() - TimeSpan::FromSeconds(seconds)).Ticks(); }
    static TimersController::TimerPtr ControllerTimer(const std::string& id) { return TimersController::Instance()->GetTimer(id); }
};

TEST_F(CooldownTest, ACoolingResumesFromItsSavedStartAndCompletesOnItsTimer) {
    // 200 of 300 s have passed, so 100 s are left and the elapsed share is 0.667; the percentage
    // is a fraction of 1, not of 100.
    cooldown.Initialize(CooldownState::Cooling, SecondsAgo(200), 300, nullptr);

    EXPECT_EQ(cooldown.Status(), CooldownState::Cooling);
    ASSERT_TRUE(cooldown.CurrentTimer());
    EXPECT_EQ(ControllerTimer("Laundry"), cooldown.CurrentTimer());
    EXPECT_NEAR(cooldown.RemainingSeconds(), 100, 1e-6) << "the time left is right before the first frame";
    EXPECT_NEAR(cooldown.ElapsedPercentage(), 200.0 / 300, 1e-6);

    world.Advance(TimeSpan::FromSeconds(60));
    EXPECT_NEAR(cooldown.RemainingSeconds(), 40, 0.1);
    // 60 s and 41 s make 101 s, just past the 100 s that were left.
    world.Advance(TimeSpan::FromSeconds(41));

    EXPECT_EQ(cooldown.Status(), CooldownState::Finished);
    EXPECT_FALSE(cooldown.CurrentTimer());
    EXPECT_EQ(cooldown.RemainingSeconds(), 0);
    EXPECT_EQ(cooldown.ElapsedPercentage(), 0);
    EXPECT_FALSE(ControllerTimer("Laundry"));
    EXPECT_EQ(changes, (std::vector<CooldownState>{CooldownState::Cooling, CooldownState::Finished}));
    // Status changes are logged at the error level. Comparing the complete list also shows that
    // nothing else was logged there.
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{"Cooldown changed Laundry: Cooling", "Cooldown changed Laundry: Finished"}));
}

TEST_F(CooldownTest, ACoolingWhoseTimeHasPassedFinishesAtOnceWithoutATimer) {
    // The start lies 400 s back and the length is 300 s. Listeners hear Finished alone, without a
    // Cooling before it.
    cooldown.Initialize(CooldownState::Cooling, SecondsAgo(400), 300, nullptr);

    EXPECT_EQ(cooldown.Status(), CooldownState::Finished);
    EXPECT_FALSE(cooldown.CurrentTimer());
    EXPECT_FALSE(ControllerTimer("Laundry"));
    EXPECT_EQ(changes, (std::vector<CooldownState>{CooldownState::Finished}));

    // Idle and Finished are stored as they are, without a change.
    Cooldown idle("Pool", nullptr);
    idle.Initialize(CooldownState::Idle, SecondsAgo(10), 300, nullptr);
    EXPECT_EQ(idle.Status(), CooldownState::Idle);
    EXPECT_FALSE(idle.CurrentTimer());
}

TEST_F(CooldownTest, ARushEndsTheCoolingOnceAndFreesTheIdAtOnce) {
    cooldown.Initialize(CooldownState::Cooling, SecondsAgo(0), 300, nullptr);
    // The test keeps its own pointer to the timer, since the cooldown lets go of it when the
    // cooling ends.
    TimersController::TimerPtr timer = cooldown.CurrentTimer();
    int timerCompletions = 0;
    timer->Completed.Subscribe([&] { ++timerCompletions; });
    // Drops the Cooling event of the setup, so the list below holds only what the rush caused.
    changes.clear();

    cooldown.CompleteCooldown();

    EXPECT_TRUE(timer->IsTimerCompleted());
    EXPECT_EQ(timerCompletions, 1);
    EXPECT_EQ(cooldown.Status(), CooldownState::Finished);
    EXPECT_EQ(changes, (std::vector<CooldownState>{CooldownState::Finished}));
    EXPECT_FALSE(ControllerTimer("Laundry"));

    // A new cooling in the same frame gets a timer of its own.
    cooldown.StartCoolingNow();
    EXPECT_EQ(cooldown.Status(), CooldownState::Cooling);
    EXPECT_EQ(ControllerTimer("Laundry"), cooldown.CurrentTimer());
    // Reusing the completed timer would leave the new cooling with nothing to end it. The
    // completion count stays at 1 to the end, which shows that the old timer does not fire again.
    EXPECT_NE(cooldown.CurrentTimer(), timer);
    world.Advance(TimeSpan::FromSeconds(301));
    EXPECT_EQ(cooldown.Status(), CooldownState::Finished);
    EXPECT_EQ(timerCompletions, 1);
}

TEST_F(CooldownTest, CoolingIgnoresStartAndResetWhileOtherStatesFollowThem) {
    cooldown.Initialize(CooldownState::Idle, 0, 300, nullptr);
    cooldown.StartCoolingNow();
    TimersController::TimerPtr timer = cooldown.CurrentTimer();
    ASSERT_TRUE(timer);
    // Time has to pass before the second start; otherwise a restarted cooling would look the same
    // as an untouched one.
    world.Advance(TimeSpan::FromSeconds(5));

    cooldown.StartCoolingNow();
    cooldown.ResetToIdle();
    EXPECT_EQ(cooldown.Status(), CooldownState::Cooling);
    EXPECT_EQ(cooldown.CurrentTimer(), timer) << "the cooling keeps its start";

    cooldown.CompleteCooldown();
    cooldown.ResetToIdle();
    EXPECT_EQ(cooldown.Status(), CooldownState::Idle);
    // Resetting an idle cooldown is not silent: it raises a second Idle event. Initialize with
    // Idle raised none, so four changes are expected in all.
    cooldown.ResetToIdle();
    EXPECT_EQ(changes, (std::vector<CooldownState>{CooldownState::Cooling, CooldownState::Finished, CooldownState::Idle,
                                                   CooldownState::Idle}));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), changes.size()) << "one log line per change";
}

TEST_F(CooldownTest, ASecondCoolingUnderTheSameIdEndsTheFirst) {
    cooldown.Initialize(CooldownState::Cooling, SecondsAgo(0), 300, nullptr);
    Cooldown other("Laundry", nullptr);
    other.Initialize(CooldownState::Idle, 0, 300, nullptr);
    // Both cooldowns use the id "Laundry", which holds one timer at a time. Starting the second
    // completes the first one's timer, so the first cooldown ends as Finished although its 300 s
    // have not passed.
    other.StartCoolingNow();

    EXPECT_EQ(cooldown.Status(), CooldownState::Finished) << "its timer was completed, not left unadvanced";
    EXPECT_EQ(other.Status(), CooldownState::Cooling);
    EXPECT_EQ(ControllerTimer("Laundry"), other.CurrentTimer());

    // Initializing a cooling cooldown again replaces its own timer.
    other.Initialize(CooldownState::Cooling, SecondsAgo(100), 300, nullptr);
    EXPECT_EQ(other.Status(), CooldownState::Cooling);
    EXPECT_EQ(ControllerTimer("Laundry"), other.CurrentTimer());
    EXPECT_NEAR(other.RemainingSeconds(), 200, 1e-6);
}

TEST_F(CooldownTest, ACoolingOfNoLengthEndsAtOnceAndACooldownGoneStopsListening) {
    cooldown.Initialize(CooldownState::Idle, 0, 0, nullptr);
    // Starting with a length of 0 reports Cooling and then Finished in the same call, while
    // initializing with an expired start reports Finished only.
    cooldown.StartCoolingNow();
    EXPECT_EQ(changes, (std::vector<CooldownState>{CooldownState::Cooling, CooldownState::Finished}));

    {
        Cooldown shortLived("Sauna", nullptr);
        // The cooldown is destroyed at the end of this block while its timer runs on. If it were
        // still subscribed, the completion would call into a destroyed object.
        shortLived.Initialize(CooldownState::Cooling, SecondsAgo(0), 300, nullptr);
    }
    world.Advance(TimeSpan::FromSeconds(400));  // its timer completes with nobody left to tell
    EXPECT_FALSE(ControllerTimer("Sauna"));
}

}  // namespace
