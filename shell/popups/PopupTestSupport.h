#pragma once
// Shared by the popup tests: a world with a popup controller under a canvas, two cached popups built from
// the shipped templates, and helpers to reach a popup's buttons and to let animations finish.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Event.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/popups/NavigationItem.h"
#include "shell/popups/PopupNavigationController.h"

namespace popups_test {

inline const char* kPopupScene = R"({"type": "Scene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Popups", "components": [{"type": "PopupNavigationController", "_cachedPopups": ["./CachedModal", "./Notice"]}],
     "children": [{"template": "Popups/ModalPopup", "name": "CachedModal", "active": false},
                  {"template": "Popups/AlertPopup", "name": "Notice", "active": false}]}]}]})";

struct PopupWorld : ::testing::Test {
    platform::testkit::World world;
    Brackenfold::CentrilizedManager::PopupNavigationController* popups = nullptr;

    PopupWorld() {
        Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton = true;
        world.AddAsset("Scenes/PopupTest", kPopupScene);
        platform::SceneManager::LoadSceneNow("PopupTest");
        popups = platform::GameObject::Find("Popups")->GetComponent<Brackenfold::CentrilizedManager::PopupNavigationController>();
        popups->Init();
    }
    ~PopupWorld() override { Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton = true; }

    // Long enough for any open or close animation of the shipped animator to end.
    void Settle() { world.StepSeconds(0.5); }

    template <typename T = platform::Button>
    static T* Part(const platform::Component* popup, const std::string& path) {
        platform::Transform* t = popup->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    static std::string Stored(const char* key) { return platform::Preferences::GetString(key); }
};

// Counts the raises of an event while it lives.
struct Counter {
    int count = 0;
    platform::EventHandle handle;
    platform::Event<>& event;
    explicit Counter(platform::Event<>& e) : event(e) { handle = e.Subscribe([this] { ++count; }); }
    ~Counter() { event.Unsubscribe(handle); }
};

}  // namespace popups_test
