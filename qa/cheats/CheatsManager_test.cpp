#include "qa/cheats/CheatsManager.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"

using namespace platform;
using platform::device::PersistentData;
using VuvodFramework::Cheats::CheatsManager;

namespace {

struct CheatsTest : ::testing::Test {
    testkit::World world;
    testkit::TempDir dir;
    CheatsTest() { PersistentData::SetPath(dir.path()); }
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

TEST_F(CheatsTest, TheOpenCheatsCodeKeepsTheSnapshotFoldersOtherwiseTheyAreDeleted) {
    dir.Write("SnapShots/Snapshot_1.txt", "[]");
    dir.Write("SnapShotsToAdd/x.txt", "[]");
    dir.Write("SHDB.txt", "{}");
    Preferences::SetString("CEMS", "{\"codeA\":2}");
    Make()->Init();
    EXPECT_EQ(CheatsManager::GetCheatUses("codeA"), 2);
    EXPECT_FALSE(PersistentData::DirectoryExists(dir.File("SnapShots")));
    EXPECT_FALSE(PersistentData::DirectoryExists(dir.File("SnapShotsToAdd")));
    EXPECT_FALSE(PersistentData::FileExists(dir.File("SHDB.txt")));

    CheatsManager::AddCheatUses(std::string(CheatsManager::OpenCheatsCode));
    EXPECT_TRUE(PersistentData::DirectoryExists(dir.File("SnapShots")));
    EXPECT_TRUE(PersistentData::DirectoryExists(dir.File("SnapShotsToAdd")));
    EXPECT_EQ(Preferences::GetString("CEMS"), "{\"codeA\":2,\"\xC3\xB1grovelamps\":1}") << "names in the order first counted";

    CheatsManager::Counts counts;
    EXPECT_FALSE(CheatsManager::CheckSubscribeMe(counts)) << "the device is not registered";
    EXPECT_EQ(counts.size(), 2u);
    Preferences::SetInt("dUIToServer", 1);
    EXPECT_TRUE(CheatsManager::CheckSubscribeMe(counts));
}

}  // namespace
