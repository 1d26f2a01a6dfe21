// The QA tools' save snapshots in real runs of nookhaven over a tester's data folder (the open-cheats code
// counted, an automatic snapshot every 60 s): a run keeps one snapshot per minute of play in "SnapShots/"
// and "SHDB.txt"; restoring one between runs takes the next run to its save, and that run's game clock
// continues from the snapshot's time by the time passed since the restore.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Culture.h"
#include "platform/system/JsonGlue.h"
#include "platform/testing/World.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace {
using namespace platform;
using VuvodFramework::Cheats::SnapshotSystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DateTime SystemUtcNow() {
    using namespace std::chrono;
    return DateTime::FromUnixMilliseconds(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::vector<Json> Snapshots(const std::string& data) {
    auto db = TryParseJson(ReadFile(data + "/SHDB.txt"));
    if (!db || !db->contains("snapShot")) return {};
    return (*db)["snapShot"].get<std::vector<Json>>();
}

TEST(AppSnapshots, ARunKeepsASnapshotPerMinuteAndAfterARestoreTheNextRunPlaysOnFromTheSnapshotsTime) {
    testkit::TempDir dir;
    const std::string data = dir.File("data");
    // A returning adult tester: the open-cheats code counted, automatic snapshots every 60 s.
    dir.Write("data/preferences.json", R"({"PlayerAge": {"type": "int", "value": 30}, "HasShownGDPR": {"type": "int", "value": 1},
        "TutorialFinished": {"type": "int", "value": 1}, "MySessions": {"type": "int", "value": 2},
        "CEMS": {"type": "string", "value": "{\"\u00f1grovelamps\":1}"}, "timeToSnapshot": {"type": "int", "value": 60}})");
    auto run = [&](const std::string& name, int seconds) {
        const std::string out = dir.File(name + ".txt");
        const std::string command = std::string("'") + NH_APP_EXECUTABLE + "' --seconds " + std::to_string(seconds) +
                                    " --utc-offset 0 --seed 1 --data '" + data + "' > '" + out + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(out);
        return ReadFile(out);
    };

    run("first", 600);
    const std::vector<Json> first = Snapshots(data);
    // The first at once when the game scene's cheats manager starts, then one a minute to the end.
    ASSERT_GE(first.size(), 9u) << ReadFile(data + "/SHDB.txt");
    ASSERT_LE(first.size(), 10u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]["type"], 0);
        EXPECT_EQ(first[i]["name"], "Snapshot-0-" + std::to_string(i));
        EXPECT_TRUE(device::PersistentData::FileExists(data + "/SnapShots/" + first[i]["file"].get<std::string>() + ".txt"));
        if (i == 0) continue;
        const int64_t apart = first[i]["timestamp"].get<int64_t>() - first[i - 1]["timestamp"].get<int64_t>();
        EXPECT_NEAR(static_cast<double>(apart) / TimeSpan::TicksPerSecond, 60.0, 0.5) << i;
        EXPECT_EQ(first[i]["prevFile"], first[i - 1]["file"]);
    }

    // A tester restores the fourth snapshot between the runs (on the real clock, as a device would).
    const std::string restored = first[3]["file"].get<std::string>();
    const DateTime restoredTime(first[3]["timestamp"].get<int64_t>());
    DateTime restoredAt;
    {
        testkit::World world;
        world.clock().SetUtc(SystemUtcNow());
        Preferences::SetStore(std::make_shared<FilePreferenceStore>(data + "/preferences.json"));
        device::PersistentData::SetPath(data);
        CultureInfo::SetCurrent(Brackenfold::VuvodFramework::SaveManager::Culture());
        SnapshotSystem::OpenStore();
        restoredAt = DateTime::Now();
        ASSERT_TRUE(SnapshotSystem::RestoreSnapshot(restored));
        ASSERT_TRUE(Preferences::Save());
    }
    const DateTime secondStarted = SystemUtcNow();

    run("second", 30);
    const std::vector<Json> second = Snapshots(data);
    ASSERT_EQ(second.size(), first.size() + 2) << "the \"Present\" snapshot and the second run's first";
    EXPECT_EQ(second[first.size()]["name"], "Present");
    const Json& next = second.back();
    EXPECT_EQ(next["branch"], 1);
    EXPECT_EQ(next["prevFile"], restored);
    // Its game clock read the snapshot's time plus the time since the restore: the wait before the second
    // run and its own few seconds of start-up.
    const TimeSpan ahead = DateTime(next["timestamp"].get<int64_t>()) - restoredTime;
    const TimeSpan sinceRestore = secondStarted - restoredAt;
    EXPECT_GE(ahead, sinceRestore) << ahead.TotalSeconds() << " s";
    EXPECT_LE(ahead, sinceRestore + TimeSpan::FromSeconds(60)) << ahead.TotalSeconds() << " s";
}

}  // namespace
