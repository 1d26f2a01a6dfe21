// The popup stack's back key under the dialogue layer's menu dialogs.
#include "narrative/dialogue/VuvodMenuDialog.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupTestSupport.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using popups_test::PopupWorld;

namespace {

using Controller = PopupNavigationController;

TEST_F(PopupWorld, BackKeyRespectsTheSwitchAndAnOpenDialogueMenu) {
    // The press is queued while the switch is off, so the two steps that handle it must open
    // nothing.
    Controller::AllowBackButton = false;
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    // The switch is static, so it goes back on before the later steps, and a failed EXPECT above
    // still lets this line run.
    Controller::AllowBackButton = true;

    GameObject* menu = GameObject::Create("MenuDialog");
    menu->AddComponent<Brackenfold::Skein::VuvodMenuDialog>();
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "the press that finds the menu object is ignored";
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "nothing while a dialogue menu is active";
    // Deactivating the menu object is enough, without destroying it: the next Escape opens the
    // exit popup again.
    menu->SetActive(false);
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_TRUE(popups->IsPopupEnabled("AppExitPopup(Clone)"));
}

}  // namespace
