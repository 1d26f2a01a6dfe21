#include "platform/engine/SimulatedTime.h"

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/system/MainThread.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

struct Waiter : Behaviour {
    double resumedAt = -1;
    DateTime clockAtResume;
    Routine Wait() {
        co_await WaitForSecondsRealtime{90};
        resumedAt = Engine::Get().TimeData().unscaledTime;
        clockAtResume = DeviceClock::UtcNow();
    }
};

// A routine wait, a device-clock reading and a system timer all see the same two minutes.
TEST(SimulatedTimeTest, WorldAdvanceMovesFramesClockAndTimersTogether) {
    testkit::World world;
    const DateTime start = DeviceClock::UtcNow();
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait());

    DateTime clockAtTimer;
    bool postedRan = false;
    SystemTimer timer(60'000);  // one minute, on the world's timer scheduler
    timer.SetElapsed([&] {
        clockAtTimer = DeviceClock::UtcNow();
        // Work for the main thread runs within the same frame.
        MainThread::Post([&] { postedRan = true; });
    });
    timer.Start();

    world.Advance(TimeSpan::FromMinutes(2));

    EXPECT_EQ(DeviceClock::UtcNow(), start + TimeSpan::FromMinutes(2));
    EXPECT_EQ(clockAtTimer, start + TimeSpan::FromMinutes(1));
    EXPECT_TRUE(postedRan);
    EXPECT_NEAR(waiter->resumedAt, 90.0, 1.0 / 60.0 + 1e-9);
    EXPECT_GE(waiter->clockAtResume, start + TimeSpan::FromSeconds(90));
    EXPECT_LE(waiter->clockAtResume, start + TimeSpan::FromSeconds(90) + TimeSpan::FromMilliseconds(17));
    EXPECT_NEAR(world.engine().TimeData().unscaledTime, 120.0, 1e-6);
}

TEST(SimulatedTimeTest, FrameTimeIsSummedWithoutDrift) {
    testkit::World world;
    SimulatedTime sim(std::make_shared<FakeClock>(DateTime(2025, 1, 1)), std::make_shared<ManualTimerScheduler>());
    for (int i = 0; i < 60 * 3600; ++i) sim.Step(1.0 / 60.0);  // an hour at 60 frames a second
    EXPECT_EQ(sim.Elapsed(), TimeSpan::FromHours(1));
    EXPECT_EQ(sim.Clock().UtcNow(), DateTime(2025, 1, 1, 1, 0, 0));
}

}  // namespace
}  // namespace platform
