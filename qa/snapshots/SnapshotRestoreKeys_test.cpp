/*
 * Takes the stored restore keys through one round trip: a first restore, a second one while away,
 * and the way back to the present. After each step the tests look at the keys, at whether the
 * tester counts as away and at the game clock. The fixture gives a fixed device time and a
 * callback that counts how often a "Present" snapshot is asked for. The steps build on each other,
 * since keys and clock carry over.
 */
#include "qa/snapshots/SnapshotRestoreKeys.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/World.h"

using namespace platform;
using Brackenfold::TimeManager::NTimeManager;
using VuvodFramework::Cheats::SnapshotRestoreKeys;

namespace {

struct RestoreFixture : ::testing::Test {
    testkit::World world;
    int presentSnapshots = 0;
    std::function<std::string()> makePresent = [this] {
        ++presentSnapshots;
        return std::string("Snapshot_Present");
    };
    RestoreFixture() {
        // The dates are written as text in the process culture, so it is set before any key is;
        // the date texts expected below depend on it.
        CultureInfo::SetCurrent(Brackenfold::VuvodFramework::SaveManager::Culture());
        world.clock().SetUtc(DateTime(2024, 6, 1, 9, 0));
    }
};

TEST_F(RestoreFixture, TheClockFollowsRestoresAndReturnsToTheDevice) {
    EXPECT_FALSE(SnapshotRestoreKeys::RecordRestore("Snapshot_A", DateTime(2020, 3, 1, 10, 0), makePresent));
    EXPECT_EQ(presentSnapshots, 1);
    EXPECT_TRUE(SnapshotRestoreKeys::IsAway());
    EXPECT_EQ(Preferences::GetString("SnapShotOriginal"), "Snapshot_Present");
    EXPECT_EQ(Preferences::GetString("SnapShotRestores"), "Snapshot_A");
    EXPECT_EQ(Preferences::GetString("SnapShotDateTime"), "2020-03-01 10:00:00.0000000");
    EXPECT_EQ(Preferences::GetString("SnapShotRealTime"), "2024-06-01 09:00:00.0000000");
    world.clock().Advance(TimeSpan(0, 30, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2020, 3, 1, 10, 30));

    // Away, another snapshot: the clock continues from the new snapshot's time, not from the old one's.
    EXPECT_FALSE(SnapshotRestoreKeys::RecordRestore("Snapshot_B", DateTime(2021, 7, 4, 8, 0), makePresent));
    EXPECT_EQ(presentSnapshots, 1);
    EXPECT_EQ(Preferences::GetString("SnapShotOriginal"), "Snapshot_Present");
    world.clock().Advance(TimeSpan(0, 5, 0));
    // 08:00 of the new snapshot plus 5 minutes; the 30 minutes spent in the first one no longer
    // count.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2021, 7, 4, 8, 5));

    // Back to the present.
    EXPECT_TRUE(SnapshotRestoreKeys::RecordRestore("Snapshot_Present", DateTime(2024, 6, 1, 9, 0), makePresent));
    EXPECT_FALSE(SnapshotRestoreKeys::IsAway());
    for (const char* key : {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    // Device time again: 09:00 plus the 30 and the 5 minutes advanced above.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2024, 6, 1, 9, 35));
}

}  // namespace
