/*
 * Tests the timer mostly in simulated time: a ManualTimerScheduler handed to the timer fires due
 * callbacks on the test's own thread, so a plain int can count them. One test takes the default
 * scheduler instead and needs a promise and bounded waits. The MainThread queue is shared by the
 * whole process, so the tests that use it clear it first.
 */
#include "platform/system/SystemTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/system/MainThread.h"

using namespace platform;

TEST(SystemTimer, BurstOfRestartsFiresOnce) {
    auto manual = std::make_shared<ManualTimerScheduler>();
    SystemTimer timer(3000, manual);
    int fired = 0;
    timer.SetElapsed([&] { ++fired; });
    for (int i = 0; i < 10; ++i) {
        // The last restart comes at 9000 ms and sets the deadline to 12000. The loop ends at
        // 10000, so 1999 ms more stops one short of it.
        timer.Restart();
        manual->Advance(TimeSpan::FromMilliseconds(1000));
    }
    EXPECT_EQ(fired, 0);
    manual->Advance(TimeSpan::FromMilliseconds(1999));
    EXPECT_EQ(fired, 0);
    manual->Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(fired, 1);
    manual->Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(manual->PendingCount(), 0u);
}

TEST(SystemTimer, AutoResetAndStop) {
    auto manual = std::make_shared<ManualTimerScheduler>();
    SystemTimer timer(100, manual);
    timer.SetAutoReset(true);
    int fired = 0;
    timer.SetElapsed([&] { ++fired; });
    timer.Start();
    // Deadlines at 100, 200 and 300 ms fall within this one advance; the next, at 400, is the one
    // Stop has to cancel.
    manual->Advance(TimeSpan::FromMilliseconds(350));
    EXPECT_EQ(fired, 3);
    timer.Stop();
    manual->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(fired, 3);
}

TEST(SystemTimer, RealTimerFiresOnAnotherThreadAndHandsOffToMain) {
    MainThread::SetCurrentAsMain();
    MainThread::Clear();
    SystemTimer timer(10);
    std::promise<std::thread::id> firedOn;
    timer.SetElapsed([&] {
        // The promise is fulfilled before the post, so a ready future does not mean the work is
        // queued yet. That is why PendingCount is polled below.
        firedOn.set_value(std::this_thread::get_id());
        MainThread::Post([] {});
    });
    timer.Start();
    auto f = firedOn.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(f.get(), std::this_thread::get_id());
    // The posted work runs only when the main thread drains.
    for (int i = 0; i < 500 && MainThread::PendingCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_TRUE(MainThread::IsMainThread());
}

TEST(SystemTimer, DestroyedTimerNeverCallsBack) {
    auto manual = std::make_shared<ManualTimerScheduler>();
    int fired = 0;
    {
        SystemTimer timer(50, manual);
        timer.SetElapsed([&] { ++fired; });
        timer.Start();
    }
    manual->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(fired, 0);
}

TEST(MainThread, DrainRunsInOrderAndSurvivesExceptions) {
    MainThread::Clear();
    std::vector<int> order;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) MainThread::Post([&order, i] { order.push_back(i); });
        MainThread::Post([] { throw std::runtime_error("boom"); });
        MainThread::Post([&order] { order.push_back(99); });
    });
    t.join();
    // The throwing item counts as run: five posts are drained, though only four of them add to the
    // order.
    EXPECT_EQ(MainThread::Drain(), 5u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 99}));
}
