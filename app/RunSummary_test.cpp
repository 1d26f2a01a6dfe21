/*
 * Checks the text a run's summary turns into and the watch that notes when the stored session
 * count moves on. Stored state (preferences, service host, analytics, pending notifications)
 * enters the struct through ReadStored, while the tests set the remaining fields by hand; Lines
 * then formats whatever the struct holds at that moment. A change in the stores therefore shows
 * only after another ReadStored and another Lines. Many expectations pick lines by position, so
 * adding, dropping or reordering a line in Lines moves the indices used here.
 */
#include "app/RunSummary.h"

#include <gtest/gtest.h>

#include "platform/device/Notifications.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HostPolicy.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/testing/World.h"

using nookhaven::RunSummary;
using nookhaven::StartupWatch;
using platform::Preferences;

// One summary is checked nearly empty, as a full list of nine lines, and a second is filled step
// by step. The full list fixes the positions the later checks use: 1 start-up, 2 scene, 4 economy,
// 5 services, 6 analytics, 8 data folder.
TEST(RunSummary, NamesWhatItPrintsAndSaysNotSetForPlaceholders) {
    platform::testkit::World world;
    RunSummary first;
    first.ReadStored();
    first.frames = 120;
    first.gameTime = 2;
    first.dataDir = "d";
    // Unset optionals must print as words, not as zeros. Game time has two decimals and wall time
    // three, so 2 prints as 2.00 and the untouched wall time as 0.000.
    EXPECT_EQ(first.Lines(), (std::vector<std::string>{
                                 "nookhaven: frames: 120, game time: 2.00 s, wall time: 0.000 s",
                                 "nookhaven: start-up: not finished after 2.00 s of game time",
                                 "nookhaven: scene: none, next session: not set, player age: not set, user type: not set",
                                 "nookhaven: wallets: soft currency 0, hard currency 0, ad tickets 0",
                                 "nookhaven: economy: not started",
                                 "nookhaven: services: host each service's own, outside hosts refused (loopback only)",
                                 "nookhaven: analytics: events received by the backend 0, user tracking not limited",
                                 "nookhaven: notifications: none pending after the game went to the background",
                                 "nookhaven: data folder: d",
                             }));

    // Reading again into the same summary must leave the age empty, just as when the key was
    // absent.
    Preferences::SetInt("PlayerAge", 999);  // the start-up's "no age yet"
    first.ReadStored();
    EXPECT_FALSE(first.playerAge);

    Preferences::SetInt("MySessions", 2);
    Preferences::SetInt("PlayerAge", 30);
    Preferences::SetString("UserType", "EU");
    RunSummary done;
    done.ReadStored();
    // Once a finish time is set, the start-up line shows it (5.00) and no longer the run's game
    // time (10).
    done.startupFinishedAt = 5;
    done.gameTime = 10;
    done.scene = "Game";
    const auto lines = done.Lines();
    EXPECT_EQ(lines[1], "nookhaven: start-up: finished at 5.00 s of game time");
    EXPECT_EQ(lines[2], "nookhaven: scene: Game, next session: 2, player age: 30, user type: EU");
    // The values follow the struct's order, zones before zonesOpen, while the text puts the open
    // ones first: {4, 1, ...} reads "1 of 4".
    done.economy = RunSummary::Economy{4, 1, 15, 1};
    EXPECT_EQ(done.Lines()[4], "nookhaven: economy: zones open 1 of 4, reputation 15, player level 1");
    EXPECT_EQ(done.Lines().size(), 9u);  // the inn is told only once it has been watched
    // Coins in and out are told apart: a run that bought for more than it collected spent, it did not earn less.
    done.inn = RunSummary::Inn{28, 56, 66, 2, 5, 3, 2};
    // The inn's line goes in right after the economy's, at index 5, which pushes services to 6 and
    // analytics to 7 for the checks below. Its player level comes from the economy, since Inn has
    // no such field; the last two values, 3 and 2, are the special visitors and those repelled.
    EXPECT_EQ(done.Lines()[5], "nookhaven: inn this session: guests served 28, coins collected 56, coins spent 66, purchases 2, reputation earned 5, "
                               "player level 1, special visitors 3, repelled 2");

    platform::net::HostPolicy::SetServiceHost("http://127.0.0.1:8080");
    done.ReadStored();
    // The service host outlives the summary, so it is put back before the expectation. The check
    // still sees the address because ReadStored kept it in the summary's own string.
    platform::net::HostPolicy::SetServiceHost("");
    EXPECT_EQ(done.Lines()[6], "nookhaven: services: host http://127.0.0.1:8080, outside hosts refused (loopback only)");

    platform::sdk::BackendAnalytics::Get().LogEvent("One");
    platform::sdk::BackendAnalytics::Get().LogEvent("Two");
    platform::sdk::EngineAnalytics::Get().LimitUserTracking();
    // Reading the stores again picks up the two events and the tracking limit but leaves the
    // economy and inn set by hand, which is why analytics is still found at index 7.
    done.ReadStored();
    EXPECT_EQ(done.Lines()[7], "nookhaven: analytics: events received by the backend 2, user tracking limited");
}

// Notifications are scheduled out of order and on two time bases; the lines must come out sorted
// by fire time, in universal time, each with its distance from leftAt.
TEST(RunSummary, ListsThePendingNotificationsByFireTimeInUniversalTime) {
    using platform::DateTime;
    using platform::TimeSpan;
    using platform::device::Notifications;
    platform::testkit::World world;
    const DateTime left(2026, 3, 1, 22, 30, 0);
    world.clock().SetUtc(left);
    // With this offset the device's clock reads 07:30 on 2 March while universal time is still
    // 22:30 on 1 March, so mixing up the two bases would show in both date and hour.
    world.clock().SetLocalOffset(TimeSpan::FromHours(9));
    Notifications::Schedule({.title = "Later", .fireTime = left + TimeSpan::FromHours(72), .fireTimeIsUtc = true});
    // 905 s is 15 minutes and 5 seconds, giving 22:45:05 and a distance of 0:15:05.
    Notifications::Schedule({.title = "Soon", .fireTime = left + TimeSpan::FromSeconds(905), .fireTimeIsUtc = true});
    // One for the device's local time (9 hours ahead): 10:00 local the next day is 01:00 universal time.
    Notifications::Schedule({.title = "Local", .fireTime = DateTime(2026, 3, 2, 10, 0, 0)});
    RunSummary summary;
    // Distances are counted from this value: from 22:30 to 01:00 the next day is 2:30:00.
    summary.leftAt = left;
    summary.dataDir = "d";
    summary.ReadStored();
    auto lines = summary.Lines();
    lines.pop_back();  // the data folder
    // Counting from the end keeps the heading and its three notifications, however many lines come
    // before them.
    lines.erase(lines.begin(), lines.end() - 4);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "nookhaven: notifications: 3 pending after the game went to the background",
                         "nookhaven: notification: \"Soon\" at 2026-03-01 22:45:05Z, 0:15:05 after leaving",
                         "nookhaven: notification: \"Local\" at 2026-03-02 01:00:00Z, 2:30:00 after leaving",
                         "nookhaven: notification: \"Later\" at 2026-03-04 22:30:00Z, 72:00:00 after leaving",
                     }));
}

// The game scene as the app leaves it: after a pause, a return and a second pause one set is listed.
TEST(RunSummary, TheGameSceneLeftTwiceListsOneSetOfReminders) {
    using platform::DateTime;
    platform::testkit::World world;
    const DateTime left(2026, 3, 1, 10, 0, 0);
    world.clock().SetUtc(left);
    ASSERT_TRUE(platform::SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    world.engine().SendApplicationPause(true);
    world.engine().SendApplicationPause(false);
    world.Step();
    // The second pause must not add to what the first one scheduled: one set is four
    // notifications, two full sets would be eight.
    world.engine().SendApplicationPause(true);
    RunSummary summary;
    summary.leftAt = left;
    summary.ReadStored();
    auto lines = summary.Lines();
    lines.pop_back();  // the data folder
    // Guards the erase below, which would step before the start of the vector if there were fewer
    // than five lines.
    ASSERT_GE(lines.size(), 5u);
    lines.erase(lines.begin(), lines.end() - 5);
    ASSERT_EQ(lines[0], "nookhaven: notifications: 4 pending after the game went to the background");
    EXPECT_TRUE(lines[1].starts_with("nookhaven: notification: \"The tip jar is full!\" at 2026-03-01 ")) << lines[1];
    EXPECT_EQ(lines[2], "nookhaven: notification: \"Your guests miss you!\" at 2026-03-02 10:00:00Z, 24:00:00 after leaving");
    EXPECT_EQ(lines[3], "nookhaven: notification: \"Your guests miss you!\" at 2026-03-03 10:00:00Z, 48:00:00 after leaving");
    EXPECT_EQ(lines[4], "nookhaven: notification: \"Your guests miss you!\" at 2026-03-04 10:00:00Z, 72:00:00 after leaving");
}

TEST(RunSummary, TellsTheStatsBeforeTheDataFolderOnlyWhenAsked) {
    RunSummary summary;
    summary.dataDir = "d";
    // The data folder is last, at plain - 1. With stats that index holds the stats line and the
    // folder moves one further, to plain.
    const size_t plain = summary.Lines().size();
    summary.stats = RunSummary::Stats{1.25, 41.5};
    auto lines = summary.Lines();
    ASSERT_EQ(lines.size(), plain + 1);
    EXPECT_EQ(lines[plain - 1], "nookhaven: stats: boot to the first game frame 1.250 s, peak memory 41.5 MB");
    EXPECT_EQ(lines.back(), "nookhaven: data folder: d");
    summary.stats = RunSummary::Stats{std::nullopt, 12};
    EXPECT_EQ(summary.Lines()[plain - 1], "nookhaven: stats: boot to the first game frame not reached, peak memory 12.0 MB");
    EXPECT_GT(nookhaven::PeakMemoryMb(), 0) << "read from the process";
}

TEST(StartupWatch, RecordsTheGameTimeAtWhichTheSessionIsCounted) {
    platform::testkit::World world;
    // The count must be stored before Install, because the watch compares later values with the
    // one it started from.
    Preferences::SetInt("MySessions", 4);
    auto watch = StartupWatch::Install();
    world.StepSeconds(1);
    EXPECT_FALSE(watch->FinishedAt());
    Preferences::SetInt("MySessions", 5);
    world.Step();
    ASSERT_TRUE(watch->FinishedAt());
    // The change is made between frames and noticed in the next one: 60 frames make 1 s, and one
    // more gives about 1.0167 s.
    EXPECT_NEAR(*watch->FinishedAt(), 1.0 + 1.0 / 60.0, 1e-6);
    // The count still differs from the starting 4 in all these frames, so a watch that kept
    // recording would move the time on by a second.
    world.StepSeconds(1);
    EXPECT_NEAR(*watch->FinishedAt(), 1.0 + 1.0 / 60.0, 1e-6) << "the first finish is the one kept";
}
