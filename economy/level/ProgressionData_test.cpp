/*
 * Checks the level table by its results and by the exact sequence of its events. Recorder turns
 * each event into a short text, and a test compares the list it takes after each step, so a
 * missing, extra or misplaced event fails it.
 */
#include "economy/level/ProgressionData.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::Gameplay::ProgressionData;

namespace {
// Records the events of a level table as "progress", "level N", "offer" and "maxed".
struct Recorder {
    std::vector<std::string> events;
    // The handlers capture this recorder's address, so it must not be copied or moved, and must
    // outlive the last event the table raises.
    explicit Recorder(ProgressionData& p) {
        p.ProgressChanged.Subscribe([this](ProgressionData&) { events.push_back("progress"); });
        // Reads the level when the event arrives, so the text shows the level after the increment.
        p.LevelUpdated.Subscribe([this](ProgressionData& d) { events.push_back("level " + std::to_string(d.CurrentLevel())); });
        p.UpgradeUnlocked.Subscribe([this](ProgressionData&) { events.push_back("offer"); });
        p.Maxed.Subscribe([this](ProgressionData&) { events.push_back("maxed"); });
    }
    // Empties the list as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};
using Events = std::vector<std::string>;
}  // namespace

TEST(ProgressionDataTest, ReputationRaisesTheLevelOneThresholdAtATime) {
    ProgressionData level({0, 10, 25, 50}, true);
    Recorder r(level);
    level.Initialize(12);
    EXPECT_EQ(level.CurrentLevel(), 1);
    EXPECT_TRUE(r.Take().empty());

    level.SetCurrentProgress(60);
    EXPECT_EQ(r.Take(), (Events{"progress", "level 2", "progress", "level 3", "maxed"}));
    level.SetCurrentProgress(70);
    level.SetCurrentProgress(70);  // the same progress again: nothing
    EXPECT_EQ(r.Take(), (Events{"progress"}));
    // At level 3 the index would be 4 and is held at 3, the last entry.
    EXPECT_EQ(level.GetNextLevelTarget(), 50);  // the last threshold at the last level

    level.SetCurrentProgress(5);  // the level never falls
    EXPECT_EQ(level.CurrentLevel(), 3);
    EXPECT_EQ(r.Take(), (Events{"progress"}));
}

TEST(ProgressionDataTest, PlayComparesWithTheRoundedTargetAndTheTableWithTheThreshold) {
    ProgressionData level({0, 10.5f}, true);
    level.Initialize(0);
    EXPECT_EQ(level.GetNextLevelTarget(), 10);  // 10.5 rounds to the even 10
    level.SetCurrentProgress(10);
    EXPECT_EQ(level.CurrentLevel(), 1);
    // Play has just reached level 1, since 10 meets the rounded target, but the table compares 10
    // with 10.5. Initializing from a progress of 10 would therefore start at level 0.
    EXPECT_EQ(level.GetLevelByProgress(10), 0);
    EXPECT_EQ(level.GetLevelTarget(1), 10.5f);
}

TEST(ProgressionDataTest, WithoutAutoUpgradeReachingTheTargetOnlyOffersIt) {
    ProgressionData level({0, 10, 20}, false);
    Recorder r(level);
    level.SetCurrentProgress(15);
    level.SetCurrentProgress(16);
    // The offer comes again at 16 because the level is still 0 and its target of 10 is still met.
    EXPECT_EQ(r.Take(), (Events{"progress", "offer", "progress", "offer"}));
    EXPECT_EQ(level.CurrentLevel(), 0);
    level.SetCurrentLevel(0);  // unchanged, still told
    EXPECT_EQ(r.Take(), (Events{"level 0"}));
}

TEST(ProgressionDataTest, LevelsByProgressStartAtTheFirstLevel) {
    testkit::LogCapture log;
    ProgressionData level({5, 10, 20}, true);
    struct Case {
        float progress;
        int level;
    } cases[] = {{0, 0}, {4.9f, 0}, {5, 0}, {9.99f, 0}, {10, 1}, {19, 1}, {20, 2}, {1e6f, 2}};
    // 5, 10 and 20 lie exactly on thresholds and show that a level begins at its own threshold;
    // 1e6 shows that the last level has no upper end.
    for (const Case& c : cases) EXPECT_EQ(level.GetLevelByProgress(c.progress), c.level) << c.progress;

    ProgressionData empty;
    EXPECT_EQ(empty.GetLevelByProgress(3), 0);
    EXPECT_EQ(empty.GetNextLevelTarget(), 0);
    EXPECT_EQ(empty.GetCurrentLevelTarget(), 0);
    EXPECT_EQ(level.GetLevelTarget(7), 0);
    EXPECT_FALSE(empty.HasNextLevel());
    // HasNextLevel is false for an empty table, so the target is not even asked for and only
    // ProgressChanged is raised.
    empty.SetCurrentProgress(5);  // nothing to reach
    EXPECT_EQ(empty.CurrentLevel(), 0);
    EXPECT_TRUE(log.ContainsSubstring("has no thresholds"));
    EXPECT_TRUE(log.ContainsSubstring("has no level 7"));
}
