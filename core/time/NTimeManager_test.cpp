/*
 * Drives the game clock and its scheduled actions in a test world whose device time, timers and
 * frames the tests move by hand. The clock tests set the device time, the stored snapshot and the
 * debug offset, then compare CurrentTime and Today. The scheduler tests follow an action from
 * ScheduleNewTask through a timer that only queues it to the Update of a clock component, which
 * runs it; world.Step plays that frame. The offset and the queue are static, outside the
 * component, so a new world has to clear them.
 */
#include "core/time/NTimeManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::TimeManager;

namespace {

struct ClockFixture : ::testing::Test {
    testkit::World world;

    // The device's local time (UTC is two hours behind, so a clock that read UTC would show).
    void SetDevice(DateTime local) {
        world.clock().SetLocalOffset(TimeSpan(2, 0, 0));
        // A device time of 09:30 is set as 07:30 UTC, which the two-hour offset turns back into
        // 09:30.
        world.clock().SetUtc(local - TimeSpan(2, 0, 0));
    }
    // The texts a snapshot restore writes, in the save's date form.
    void Restore(const char* snapshotTime, const char* restoredAt) {
        Preferences::SetString(NTimeManager::SnapShotDateTimeKey, snapshotTime);
        // Without a restore time SnapShotRealTime falls back to the current time, so the time
        // since the restore is zero and the clock stays at the snapshot.
        if (restoredAt) Preferences::SetString(NTimeManager::SnapShotRealTimeKey, restoredAt);
    }
};

TEST_F(ClockFixture, CurrentTimeAndTodayUnderSnapshotAndOffset) {
    struct Case {
        const char* what;
        const char* snapshot;    // null: no snapshot
        const char* restoredAt;  // null: not stored
        TimeSpan offset;
        DateTime device;
        DateTime current;
        DateTime today;
    };
    // The running snapshot adds the time since its restore: 10:00 plus 09:00 to 09:30 gives 10:30.
    // Across the device's midnight it adds 15 h 10 min, giving 01:10 on 2 March, and Today adds
    // the one calendar day turned. An offset of 1 day 23 hours moves 1 June 00:30 to 2 June 23:30,
    // while Today adds its whole day only. Minus 1 day 2 hours moves 3 June 01:00 to 1 June 23:00,
    // but Today goes back one day, to 2 June, so the two may differ in date.
    const Case cases[] = {
        {"device time", nullptr, nullptr, TimeSpan(), DateTime(2024, 6, 1, 9, 30), DateTime(2024, 6, 1, 9, 30), DateTime(2024, 6, 1)},
        {"snapshot runs on at real speed", "2020-03-01 10:00:00.0000000", "2024-06-01 09:00:00.0000000", TimeSpan(),
         DateTime(2024, 6, 1, 9, 30), DateTime(2020, 3, 1, 10, 30), DateTime(2020, 3, 1)},
        {"snapshot's date turns with the device's", "2020-03-01 10:00:00.0000000", "2024-06-01 09:00:00.0000000", TimeSpan(),
         DateTime(2024, 6, 2, 0, 10), DateTime(2020, 3, 2, 1, 10), DateTime(2020, 3, 2)},
        {"offset of hours moves the time, not the date", nullptr, nullptr, TimeSpan(0, 2, 0, 0), DateTime(2024, 6, 1, 23, 0),
         DateTime(2024, 6, 2, 1, 0), DateTime(2024, 6, 1)},
        {"whole days of the offset move the date", nullptr, nullptr, TimeSpan(1, 23, 0, 0), DateTime(2024, 6, 1, 0, 30),
         DateTime(2024, 6, 2, 23, 30), DateTime(2024, 6, 2)},
        {"negative offset", nullptr, nullptr, TimeSpan(-1, -2, 0, 0), DateTime(2024, 6, 3, 1, 0), DateTime(2024, 6, 1, 23, 0),
         DateTime(2024, 6, 2)},
        {"snapshot and offset", "2020-03-01 10:00:00.0000000", "2024-06-01 09:00:00.0000000", TimeSpan(2, 5, 0, 0),
         DateTime(2024, 6, 9, 9, 0), DateTime(2020, 3, 3, 15, 0), DateTime(2020, 3, 3)},
        {"snapshot without its restore time", "2020-03-01 10:00:00.0000000", nullptr, TimeSpan(), DateTime(2024, 6, 1, 9, 30),
         DateTime(2020, 3, 1, 10, 0), DateTime(2020, 3, 1)},
    };
    for (const Case& c : cases) {
        // The cases share one world, so the stored snapshot is wiped and the offset set again for
        // each, zero included; otherwise a case would inherit the previous one's values.
        Preferences::DeleteAll();
        if (c.snapshot) Restore(c.snapshot, c.restoredAt);
        NTimeManager::OverwriteCurrentTime(c.offset);
        SetDevice(c.device);
        EXPECT_EQ(NTimeManager::CurrentTime(), c.current) << c.what;
        EXPECT_EQ(NTimeManager::Today(), c.today) << c.what;
    }
}

TEST_F(ClockFixture, SnapshotWithOffsetStandsStill) {
    Restore("2020-03-01 10:00:00.0000000", "2024-06-01 09:00:00.0000000");
    NTimeManager::OverwriteCurrentTime(TimeSpan(0, 1, 0, 0));
    SetDevice(DateTime(2024, 6, 1, 9, 30));
    const DateTime first = NTimeManager::CurrentTime();
    // With both snapshot and offset set, device time does not enter the sum: 10:00 plus one hour
    // stays 11:00 after these 45 seconds.
    world.clock().Advance(TimeSpan(0, 0, 45));
    EXPECT_EQ(NTimeManager::CurrentTime(), first);
    EXPECT_EQ(first, DateTime(2020, 3, 1, 11, 0));
}

TEST_F(ClockFixture, OffsetToADateAndBackToDeviceTime) {
    SetDevice(DateTime(2024, 6, 1, 9, 0));
    // The offset is measured once, against the device's 09:00, and then stays fixed. The clock
    // therefore keeps running: ten minutes later it reads 18:10.
    NTimeManager::OverwriteCurrentTime(DateTime(2024, 12, 24, 18, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2024, 12, 24, 18, 0));
    world.clock().Advance(TimeSpan(0, 10, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2024, 12, 24, 18, 10));
    // A zero offset counts as no offset, which is the way back to device time.
    NTimeManager::OverwriteCurrentTime(TimeSpan());
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2024, 6, 1, 9, 10));
}

TEST_F(ClockFixture, UnreadableSnapshotIsNoSnapshotAndLoggedOnce) {
    testkit::LogCapture log;
    Restore("not a date", "2024-06-01 09:00:00.0000000");
    SetDevice(DateTime(2024, 6, 1, 9, 30));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2024, 6, 1, 9, 30));
    EXPECT_EQ(NTimeManager::SnapShotTime(), DateTime::MinValue());
    // The bad text is looked at by both calls above, but the result is kept until the stored
    // values change and a text already reported is not reported again.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(ClockFixture, ANewWorldForgetsTheOffset) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(3, 0, 0, 0));
    Engine::Reset();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan());
}

// ---- scheduled actions ----

struct SchedulerFixture : ClockFixture {
    NTimeManager* clock = GameObject::Create("Clock")->AddComponent<NTimeManager>();
    std::vector<std::string> ran;
    // Each call makes an action with its own identity, even for the same text. A test that wants
    // to remove a task has to keep the action it scheduled.
    TimeAction Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(SchedulerFixture, AFutureTaskRunsInTheFrameAfterItsTimerFired) {
    clock->ScheduleNewTask(Note("deal"), NTimeManager::CurrentTime() + TimeSpan(0, 3, 0));
    world.Step();
    world.timers().Advance(TimeSpan(0, 2, 59));
    world.Step();
    EXPECT_TRUE(ran.empty());
    // This completes the 180 seconds; at 179 the timer had not fired.
    world.timers().Advance(TimeSpan(0, 0, 1));
    EXPECT_TRUE(ran.empty()) << "the timer thread only queues the action";
    EXPECT_TRUE(NTimeManager::HasQueuedActions());
    world.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"deal"});
    world.Step();
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_FALSE(NTimeManager::HasQueuedActions());
    EXPECT_EQ(TimeScheduler::ArmedCount(), 0u);
}

TEST_F(SchedulerFixture, ATaskLessThanASecondAwayOrPastRunsInsideTheCall) {
    // The delay is cut to whole seconds, so 0.4 s becomes 0 and the action runs without a timer. A
    // past date gives a negative count and takes the same path.
    clock->ScheduleNewTask(Note("soon"), NTimeManager::CurrentTime() + TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(ran, std::vector<std::string>{"soon"});
    clock->ScheduleNewTask(Note("past"), NTimeManager::CurrentTime() - TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(ran, (std::vector<std::string>{"soon", "past"}));
    EXPECT_EQ(world.timers().PendingCount(), 0u);
}

TEST_F(SchedulerFixture, TheDelayIsTheWholeSecondsToTheDateOfTheGameClock) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(10, 0, 0, 0));  // the game clock is ten days ahead
    // The date and the clock it is compared with both carry the ten days, so they cancel out. The
    // remaining 90.9 s is cut to 90, which is why the action is still waiting at 89.99 s and fires
    // at 90.
    clock->ScheduleNewTask(Note("later"), NTimeManager::CurrentTime() + TimeSpan::FromSeconds(90.9));
    world.timers().Advance(TimeSpan::FromSeconds(89.99));
    world.Step();
    EXPECT_TRUE(ran.empty());
    world.timers().Advance(TimeSpan::FromSeconds(0.01));
    world.Step();
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(SchedulerFixture, TheSameActionTwiceRunsTwiceAndOnlyTheFirstCanBeRemoved) {
    TimeAction action = Note("twice");
    clock->ScheduleNewTask(action, NTimeManager::CurrentTime() + TimeSpan(0, 0, 10));
    // This arms a second timer, but the task table holds one entry per action and keeps the first
    // scheduler.
    clock->ScheduleNewTask(action, NTimeManager::CurrentTime() + TimeSpan(0, 0, 20));
    EXPECT_EQ(world.timers().PendingCount(), 2u);
    world.timers().Advance(TimeSpan(0, 0, 30));
    world.Step();
    EXPECT_EQ(ran.size(), 2u);

    ran.clear();
    clock->ScheduleNewTask(action, NTimeManager::CurrentTime() + TimeSpan(0, 0, 10));  // not recorded: the entry stays the first's
    // The entry found is the first scheduler, which has already fired. Revoking it leaves the
    // newest timer running, so the action still runs once.
    clock->RemoveActiveTask(action);
    world.timers().Advance(TimeSpan(0, 0, 30));
    world.Step();
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(SchedulerFixture, ARemovedTaskNeverRuns) {
    TimeAction action = Note("removed");
    clock->ScheduleNewTask(action, NTimeManager::CurrentTime() + TimeSpan(0, 1, 0));
    clock->RemoveActiveTask(action);
    // This action has an identity of its own, so no entry is found and the call changes nothing.
    clock->RemoveActiveTask(Note("never scheduled"));
    EXPECT_EQ(world.timers().PendingCount(), 0u);
    EXPECT_EQ(TimeScheduler::ArmedCount(), 0u);
    world.timers().Advance(TimeSpan(0, 2, 0));
    world.Step();
    EXPECT_TRUE(ran.empty());
}

TEST_F(SchedulerFixture, ActionsFromAnotherThreadRunOnceOnTheMainThreadNextFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        // The worker only queues the lambda. The vector is filled during Step, after the join, so
        // it needs no lock.
        NTimeManager::ExecuteInUpdate([&] { ranOn.push_back(std::this_thread::get_id()); });
        NTimeManager::ExecuteInUpdate(TimeAction());  // ignored
    });
    worker.join();
    EXPECT_TRUE(ranOn.empty());
    world.Step();
    // A second frame shows that a batch is not run again.
    world.Step();
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], mainThread);
}

TEST_F(SchedulerFixture, ActionsQueuedByAnActionWaitForTheNextFrame) {
    // Update empties the queue under the lock and runs the batch after releasing it. Queuing from
    // inside an action therefore does not block, and the new action lands in the next batch.
    NTimeManager::ExecuteInUpdate([this] {
        ran.push_back("first");
        NTimeManager::ExecuteInUpdate(Note("second"));
    });
    world.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    world.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerFixture, AThrowingActionIsLoggedAndTheRestOfTheBatchRuns) {
    testkit::LogCapture log;
    NTimeManager::ExecuteInUpdate(Note("before"));
    // The failing action sits between two good ones, so the test shows that each action is guarded
    // separately and not the batch as a whole.
    NTimeManager::ExecuteInUpdate([] { throw std::runtime_error("boom"); });
    NTimeManager::ExecuteInUpdate(Note("after"));
    world.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log.Contains("[NTimeManager] A scheduled action failed: boom"));
}

TEST_F(SchedulerFixture, QueuedActionsWaitForAClockComponent) {
    // Actions are taken from the static queue by a component's Update alone. With no clock in the
    // world they stay queued until a new one gets its frame.
    Object::DestroyImmediate(clock->gameObject());
    NTimeManager::ExecuteInUpdate(Note("waiting"));
    world.Step();
    EXPECT_TRUE(ran.empty());
    GameObject::Create("Clock again")->AddComponent<NTimeManager>();
    world.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"waiting"});
}

TEST_F(SchedulerFixture, ANewWorldDropsPendingTasks) {
    // Pending work can sit in two places, an armed timer or the queue; one action is put in each
    // so that the reset has to clear both.
    clock->ScheduleNewTask(Note("stale"), NTimeManager::CurrentTime() + TimeSpan(0, 1, 0));
    NTimeManager::ExecuteInUpdate(Note("stale too"));
    Engine::Reset();
    EXPECT_EQ(TimeScheduler::ArmedCount(), 0u);
    EXPECT_FALSE(NTimeManager::HasQueuedActions());
    // A fresh clock would run anything left over. Without it the empty list at the end would prove
    // nothing.
    GameObject::Create("Clock")->AddComponent<NTimeManager>();
    world.timers().Advance(TimeSpan(0, 2, 0));
    world.Step();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
