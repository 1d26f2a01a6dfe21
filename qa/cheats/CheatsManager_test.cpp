/*
 * Checks how the cheats manager shows its menu button, keeps its use counts and treats the
 * snapshot files. The counts are stored in the preference "CEMS" as a JSON object from code to
 * number, and the state of that value at Init() affects what happens to the files. The fixture
 * points the persistent data at a temporary folder, so tests and manager look at the same files.
 * Tests build a manager with Make() and call Init() themselves, after arranging preferences and
 * files.
 */
#include "qa/cheats/CheatsManager.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using platform::device::PersistentData;
using VuvodFramework::Cheats::CheatsManager;

namespace {

struct CheatsTest : ::testing::Test {
    testkit::World world;
    testkit::TempDir dir;
    CheatsTest() { PersistentData::SetPath(dir.path()); }
    // Each call creates a menu object of its own, so a test can build two managers and count the
    // children of one without seeing the other's button.
    CheatsManager* Make() {
        world.AddAsset("QA/MenuButton", R"({"type":"Template","root":{"name":"MenuButton","children":[{"name":"Button","components":[{"type":"Button"}]}]}})");
        GameObject* menu = GameObject::Create("Menu");
        auto* cheats = GameObject::Create("Cheats")->AddComponent<CheatsManager>();
        cheats->MenuToShow = menu;
        cheats->templateToShow = Resources::Load<GameObjectTemplate>("QA/MenuButton");
        return cheats;
    }
};

TEST_F(CheatsTest, InitShowsTheMenuButtonOnlyOnTheRegisteredDevice) {
    Preferences::SetString("QA_MENU", "another-device");
    CheatsManager* a = Make();
    a->Init();
    EXPECT_FALSE(a->menu);
    Preferences::SetString("QA_MENU", device::DeviceInfo::UniqueIdentifier());
    CheatsManager* b = Make();
    b->Init();
    ASSERT_TRUE(b->menu);
    EXPECT_EQ(b->menu->transform()->parent(), b->MenuToShow->transform());
    b->Init();
    EXPECT_EQ(b->MenuToShow->transform()->Children().size(), 1u) << "a second Init does nothing";
}

TEST_F(CheatsTest, AFirstStartDeletesLeftoverSnapshotsAndCountingTheCodeOpensThemDuringTheRun) {
    // Both folders hold a file, so the deletion has to cope with folders that are not empty.
    dir.Write("SnapShots/Snapshot_1.txt", "[]");
    dir.Write("SnapShotsToAdd/x.txt", "[]");
    dir.Write("SHDB.txt", "{}");
    CheatsManager* cheats = Make();
    cheats->Init();
    EXPECT_FALSE(PersistentData::DirectoryExists(dir.File("SnapShots")));
    EXPECT_FALSE(PersistentData::DirectoryExists(dir.File("SnapShotsToAdd")));
    EXPECT_FALSE(PersistentData::FileExists(dir.File("SHDB.txt")));
    EXPECT_FALSE(Preferences::HasKey("CEMS"));

    // The two escaped bytes are "ñ" in UTF-8. The escape ends at "g" because that is no hex digit;
    // a code going on with a to f would need the literal split.
    CheatsManager::AddCheatUses("\xC3\xB1grovelamps");
    EXPECT_TRUE(PersistentData::DirectoryExists(dir.File("SnapShots")));
    EXPECT_TRUE(PersistentData::DirectoryExists(dir.File("SnapShotsToAdd")));
    EXPECT_EQ(Preferences::GetString("CEMS"), "{\"\xC3\xB1grovelamps\":1}");
}

TEST_F(CheatsTest, CountsKeepTheOrderFirstCountedAndTheStoredOnesBeforeTheManagerStarts) {
    Preferences::SetString("CEMS", "{\"codeA\":2}");
    // Counted before any manager started in this world: the stored counts are kept.
    CheatsManager::AddCheatUses("codeB");
    EXPECT_EQ(CheatsManager::GetCheatUses("codeA"), 2);
    EXPECT_EQ(Preferences::GetString("CEMS"), "{\"codeA\":2,\"codeB\":1}");
    Make()->Init();
    EXPECT_FALSE(PersistentData::DirectoryExists(dir.File("SnapShots")));
    CheatsManager::AddCheatUses(*CheatsManager::OpenCheatsCode());
    CheatsManager::AddCheatUses("codeA");
    // codeA rises from 2 to 3 in place, while the opening code, counted for the first time, goes
    // to the end.
    EXPECT_EQ(Preferences::GetString("CEMS"), "{\"codeA\":3,\"codeB\":1,\"\xC3\xB1grovelamps\":1}");

    CheatsManager::Counts counts;
    EXPECT_FALSE(CheatsManager::CheckSubscribeMe(counts)) << "the device is not registered";
    // The counts are filled in even when the result is false, so the return value speaks only for
    // the registration.
    EXPECT_EQ(counts.size(), 3u);
    Preferences::SetInt("dUIToServer", 1);
    EXPECT_TRUE(CheatsManager::CheckSubscribeMe(counts));
}

TEST_F(CheatsTest, UnreadableCountsAreKeptAndLeaveTheSnapshotFilesAlone) {
    testkit::LogCapture log;
    for (const char* stored : {"{not json", "[1]", "{\"a\":\"x\"}", "{\"a\":1.5}"}) {
        SCOPED_TRACE(stored);
        // The counts are reached through static calls and outlive a manager; without the reset, a
        // pass could see what the pass before it loaded.
        CheatsManager::ResetStatics();
        dir.Write("SHDB.txt", "{}");
        Preferences::SetString("CEMS", stored);
        Make()->Init();
        EXPECT_TRUE(log.ContainsSubstring("The stored cheat counts \"CEMS\" could not be read"));
        EXPECT_TRUE(PersistentData::FileExists(dir.File("SHDB.txt"))) << "nothing deleted";
        EXPECT_TRUE(CheatsManager::cheats().empty());
        EXPECT_EQ(Preferences::GetString("CEMS"), stored) << "kept as stored";
    }
    CheatsManager::AddCheatUses("codeA");
    EXPECT_EQ(Preferences::GetString("CEMS"), "{\"codeA\":1}") << "rewritten at the next count";
}

TEST_F(CheatsTest, TheMenuButtonShowsOnce) {
    CheatsManager* cheats = Make();
    cheats->ShowButtonInMenu();
    cheats->ShowButtonInMenu();
    EXPECT_EQ(cheats->MenuToShow->transform()->Children().size(), 1u);
    cheats->HideButtonMenu();
    world.Step(1);
    EXPECT_TRUE(cheats->MenuToShow->transform()->Children().empty());
    EXPECT_FALSE(cheats->menu);
}

TEST(CheatsCleanParameters, FieldsAreTrimmedAndJoinedByCommas) {
    const struct {
        // The third field of the second row holds a comma, but the joined text has no quotes, so
        // "a,b,c,d" no longer shows that there were three fields. In the last row only the first
        // line is read.
        const char* text;
        std::vector<std::string> fields;
        const char* clean;
    } cases[] = {
        {"", {}, ""},
        {" a , b ,\"c,d \"", {"a", "b", "c,d"}, "a,b,c,d"},
        {"10, 20", {"10", "20"}, "10,20"},
        {"one", {"one"}, "one"},
        {"x,y\nsecond,row", {"x", "y"}, "x,y"},
    };
    for (const auto& c : cases) {
        // The old text shows that the output is overwritten, even when there are no fields.
        std::string clean = "stale";
        EXPECT_EQ(CheatsManager::CleanParameters(c.text, clean), c.fields) << c.text;
        EXPECT_EQ(clean, c.clean) << c.text;
    }
}

}  // namespace
