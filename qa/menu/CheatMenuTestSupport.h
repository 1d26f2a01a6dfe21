#pragma once
// The cheat menu's tests: a scene with a locator, its cheats manager and a menu for the button, and the
// authored "CheatsPopup" put on its canvas.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/PersistentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "qa/menu/CheatsController.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace cheatmenu {

struct MenuFixture : ::testing::Test {
    platform::testkit::World world;
    platform::testkit::TempDir dir;
    MenuFixture() {
        platform::device::PersistentData::SetPath(dir.path());
        world.AddAsset("QA/MenuButton", R"({"type":"Template","root":{"name":"MenuButton","children":[{"name":"Button","components":[{"type":"Button"}]}]}})");
        world.AddAsset("Scenes/CheatMenuTest", R"({"type":"Scene","objects":[
            {"name":"Canvas","rectTransform":{},"components":[{"type":"Canvas"},{"type":"GraphicRaycaster"}],"children":[{"name":"Menu","rectTransform":{}}]},
            {"name":"Vuvod","components":[{"type":"Vuvod","cheatsManager":"./Cheats","popUpManager":"./Popups"}],
             "children":[{"name":"Cheats","components":[{"type":"CheatsManager","MenuToShow":"Canvas/Menu","templateToShow":"QA/MenuButton"}]},
                         {"name":"Popups","rectTransform":{},"components":[{"type":"Canvas","sortingOrder":100},{"type":"GraphicRaycaster"},
                                                                         {"type":"PopupNavigationController"}]}]}]})");
    }
    ~MenuFixture() override { platform::device::PersistentData::SetPath(""); }
    void LoadScene() {
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow("Scenes/CheatMenuTest").IsValid());
        world.Step();
    }
    // The authored menu, pushed on the popup stack as the cheats manager opens it, its open animation run.
    VuvodFramework::Cheats::CheatsController* Open() {
        auto* popups = ::Vuvod::PopUp();
        EXPECT_NE(popups, nullptr);
        if (!popups) return nullptr;
        auto* popup = popups->GetPopup<Brackenfold::CentrilizedManager::ModalWithClosePopup>("CheatsPopup");
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popups->PushNavigationItem(popup);
        world.StepSeconds(1);
        return popup->GetComponent<VuvodFramework::Cheats::CheatsController>();
    }
    // A copy of a popup template on the canvas, its first frame run.
    VuvodFramework::Cheats::CheatsController* OpenTemplate(const std::string& path) {
        auto* canvas = platform::GameObject::Find("Canvas");
        auto* popup = platform::Instantiate(platform::Resources::Load<platform::GameObjectTemplate>(path), canvas ? canvas->transform() : nullptr);
        EXPECT_NE(popup, nullptr) << path;
        if (!popup) return nullptr;
        world.Step();
        return popup->GetComponent<VuvodFramework::Cheats::CheatsController>();
    }
    static platform::GameObject* Menu() { return platform::GameObject::Find("Canvas/Menu"); }
};

}  // namespace cheatmenu
