// The cheat-menu button of a tester's device in the real game scene: an injected tap opens the cheat menu,
// and each of its two buttons closes it.
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/Taps.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatsManager.h"
#include "shell/popups/NavigationItem.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;

namespace {

// Gives both tests a fresh world and data folder, and Boot to start the scene as either the named
// device or another one. Boot sets the data path first, then the menu key, then loads the scene,
// since the key has to be in place when the scene decides on the button. The first test opens and
// closes the menu twice in one scene; the second checks that no button was made.
struct CheatsMenuTest : ::testing::Test {
    testkit::World world;
    testkit::TempDir dir;
    // A data folder whose menu key names this device; `other` names another one.
    void Boot(bool thisDevice) {
        device::PersistentData::SetPath(dir.path());
        Preferences::SetString("QA_MENU", thisDevice ? device::DeviceInfo::UniqueIdentifier() : std::string("another-device"));
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
        world.Step(2);
    }
};

TEST_F(CheatsMenuTest, ATapOnTheTestersMenuButtonOpensTheCheatMenuAndBothItsButtonsCloseIt) {
    Boot(true);
    auto* cheats = Vuvod::CheatsManager();
    ASSERT_NE(cheats, nullptr);
    ASSERT_TRUE(cheats->menu) << "the button shows on this device";
    // The button is an instance made at run time, hence the "(Clone)" in the path below; it must
    // hang under the HUD for that path to find it.
    EXPECT_EQ(cheats->menu->transform()->parent(), GameObject::Find("Canvas/Hud")->transform());
    GameObject* button = GameObject::Find("Canvas/Hud/CheatsMenuButton(Clone)/Button");
    ASSERT_NE(button, nullptr);
    auto* popups = Vuvod::PopUp();

    for (const char* close : {"Panel/AcceptButton", "Panel/CloseButton"}) {
        SCOPED_TRACE(close);
        // Checked at the start of each pass, so the second one proves that the menu opens again
        // after a close by the other button.
        ASSERT_FALSE(popups->IsAnyPopupOpen());
        testkit::TapOn(button);
        world.StepSeconds(1);
        ASSERT_TRUE(popups->IsAnyPopupOpen()) << "the tap opened the cheat menu";
        Brackenfold::CentrilizedManager::NavigationItem* top = popups->Top();
        EXPECT_EQ(Brackenfold::CentrilizedManager::NavigationItem::PopupName(top->gameObject()), "CheatsPopup");
        // The close controls are looked up anew in the popup now on top, while the HUD button
        // found once serves both passes.
        Transform* part = top->transform()->Find(close);
        ASSERT_NE(part, nullptr);
        testkit::TapOn(part->gameObject());
        world.StepSeconds(1);
        EXPECT_FALSE(popups->IsAnyPopupOpen());
    }
}

TEST_F(CheatsMenuTest, AnotherDevicesMenuKeyShowsNoButton) {
    Boot(false);
    ASSERT_NE(Vuvod::CheatsManager(), nullptr);
    // Both the manager's reference and the scene are checked: an instance left in the HUD without
    // a reference would pass the first check alone.
    EXPECT_FALSE(Vuvod::CheatsManager()->menu);
    EXPECT_EQ(GameObject::Find("Canvas/Hud/CheatsMenuButton(Clone)"), nullptr);
}

}  // namespace
