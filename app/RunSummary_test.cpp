#include "app/RunSummary.h"

#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "platform/net/HostPolicy.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/testing/World.h"

using nookhaven::RunSummary;
using nookhaven::StartupWatch;
using platform::Preferences;

TEST(RunSummary, NamesWhatItPrintsAndSaysNotSetForPlaceholders) {
    platform::testkit::World world;
    RunSummary first;
    first.ReadStored();
    first.frames = 120;
    first.gameTime = 2;
    first.dataDir = "d";
    EXPECT_EQ(first.Lines(), (std::vector<std::string>{
                                 "nookhaven: frames: 120, game time: 2.00 s, wall time: 0.000 s",
                                 "nookhaven: start-up: not finished after 2.00 s of game time",
                                 "nookhaven: scene: none, next session: not set, player age: not set, user type: not set",
                                 "nookhaven: wallets: soft currency 0, hard currency 0, ad tickets 0",
                                 "nookhaven: economy: not started",
                                 "nookhaven: services: host each service's own, outside hosts refused (loopback only)",
                                 "nookhaven: analytics: events received by the backend 0, user tracking not limited",
                                 "nookhaven: data folder: d",
                             }));

    Preferences::SetInt("PlayerAge", 999);  // the start-up's "no age yet"
    first.ReadStored();
    EXPECT_FALSE(first.playerAge);

    Preferences::SetInt("MySessions", 2);
    Preferences::SetInt("PlayerAge", 30);
    Preferences::SetString("UserType", "EU");
    RunSummary done;
    done.ReadStored();
    done.startupFinishedAt = 5;
    done.gameTime = 10;
    done.scene = "Game";
    const auto lines = done.Lines();
    EXPECT_EQ(lines[1], "nookhaven: start-up: finished at 5.00 s of game time");
    EXPECT_EQ(lines[2], "nookhaven: scene: Game, next session: 2, player age: 30, user type: EU");
    done.economy = RunSummary::Economy{4, 15, 1};
    EXPECT_EQ(done.Lines()[4], "nookhaven: economy: zones 4, reputation 15, player level 1");
    EXPECT_EQ(done.Lines().size(), 8u);  // the inn is told only once it has been watched
    // Coins in and out are told apart: a run that bought for more than it collected spent, it did not earn less.
    done.inn = RunSummary::Inn{28, 56, 66, 2, 5, 3, 2};
    EXPECT_EQ(done.Lines()[5], "nookhaven: inn: guests served 28, coins collected 56, coins spent 66, purchases 2, reputation earned 5, "
                               "player level 1, special visitors 3, repelled 2");

    platform::net::HostPolicy::SetServiceHost("http://127.0.0.1:8080");
    done.ReadStored();
    platform::net::HostPolicy::SetServiceHost("");
    EXPECT_EQ(done.Lines()[6], "nookhaven: services: host http://127.0.0.1:8080, outside hosts refused (loopback only)");

    platform::sdk::BackendAnalytics::Get().LogEvent("One");
    platform::sdk::BackendAnalytics::Get().LogEvent("Two");
    platform::sdk::EngineAnalytics::Get().LimitUserTracking();
    done.ReadStored();
    EXPECT_EQ(done.Lines()[7], "nookhaven: analytics: events received by the backend 2, user tracking limited");
}

TEST(RunSummary, TellsTheStatsBeforeTheDataFolderOnlyWhenAsked) {
    RunSummary summary;
    summary.dataDir = "d";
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
    Preferences::SetInt("MySessions", 4);
    auto watch = StartupWatch::Install();
    world.StepSeconds(1);
    EXPECT_FALSE(watch->FinishedAt());
    Preferences::SetInt("MySessions", 5);
    world.Step();
    ASSERT_TRUE(watch->FinishedAt());
    EXPECT_NEAR(*watch->FinishedAt(), 1.0 + 1.0 / 60.0, 1e-6);
    world.StepSeconds(1);
    EXPECT_NEAR(*watch->FinishedAt(), 1.0 + 1.0 / 60.0, 1e-6) << "the first finish is the one kept";
}
