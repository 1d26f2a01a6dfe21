/*
 * Exercises the locator from outside, through its static accessors and through the engine's
 * application events. The first tests cover the cached instance and the reading of scene data. The
 * save tests change a persistent variable, send an event and then compare three things: the stored
 * text, the number of store flushes and the dirty flag.
 */
#include "shell/startup/Vuvod.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "shell/popups/TransitionController.h"

using namespace platform;

namespace {

struct VuvodTest : ::testing::Test {
    testkit::World world;
};

// Destroying A empties the cached reference, so the next Instance call searches the scenes again
// and finds B. Ads is checked without a locator because it has to return null there instead of
// dereferencing one.
TEST_F(VuvodTest, TheInstanceIsFoundAgainAfterTheLocatorIsDestroyed) {
    EXPECT_EQ(Vuvod::Instance(), nullptr);
    EXPECT_EQ(Vuvod::Ads(), nullptr);
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Vuvod>();
    EXPECT_EQ(Vuvod::Instance()->gameObject(), a);
    Object::DestroyImmediate(a);
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Vuvod>();
    EXPECT_EQ(Vuvod::Instance()->gameObject(), b);
}

TEST_F(VuvodTest, TheTransitionsAreReadUnderTheFieldsNameAndTheOlderKey) {
    for (const char* key : {"transitionManager", "transitions"}) {
        SCOPED_TRACE(key);
        // Each key starts from a reset engine, so the locator of the first pass cannot answer for
        // the second. The first pass also shows that reading the absent older key afterwards
        // leaves the reference already read in place.
        Engine::Reset();
        world.AddAsset("Scenes/Locator", std::string(R"({"type":"Scene","objects":[{"name":"Vuvod","components":[{"type":"Vuvod",")") + key +
                       R"(":"./Transitions"}],"children":[{"name":"Transitions","components":[{"type":"TransitionController"}]}]}]})");
        SceneManager::LoadSceneNow("Locator");
        ASSERT_NE(Vuvod::Transitions(), nullptr);
        EXPECT_EQ(Vuvod::Transitions()->gameObject()->Name(), "Transitions");
    }
}

// ---- the save flush ----

// A store that counts how often it is written to storage.
struct CountingStore : MemoryPreferenceStore {
    int flushes = 0;
    bool Flush() override { ++flushes; return true; }
};

// The counting store is installed before SaveManager::Initialize, so the save works on it from the
// start. The locator has no tools set; it is there to receive the application events.
struct VuvodSaveTest : ::testing::Test {
    testkit::World world;
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    VuvodSaveTest() {
        Preferences::SetStore(store);
        GameObject::Create("Vuvod")->AddComponent<Vuvod>();
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
    // A new value each time: the value the save holds already changes nothing.
    int level = 8;
    void Change() { Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable("System", "Level", ++level); }
};

TEST_F(VuvodSaveTest, PauseFocusLossAndQuitWriteAndFlushAChangedSave) {
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"pause", [] { Engine::Get().SendApplicationPause(true); }},
        {"focus loss", [] { Engine::Get().SendApplicationFocus(false); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        // Without the key, finding it again after the trigger proves a write in this pass and not
        // one left by the pass before.
        Preferences::DeleteKey("CollectionN");
        store->flushes = 0;
        Change();
        ASSERT_TRUE(Brackenfold::VuvodFramework::SaveController::Dirty());
        trigger();
        EXPECT_TRUE(Preferences::HasKey("CollectionN")) << "written at once, before the debounce";
        EXPECT_NE(Preferences::GetString("CollectionN").find("\"" + std::to_string(level) + "\""), std::string::npos);
        // One flush is the Preferences::Save that ends FlushSave; Serialize adds none of its own.
        EXPECT_EQ(store->flushes, 1);
        EXPECT_FALSE(Brackenfold::VuvodFramework::SaveController::Dirty());
        EXPECT_FALSE(Brackenfold::VuvodFramework::SaveController::SaveTimerPending());
    }
    Change();
    store->flushes = 0;
    Engine::Get().Quit();
    EXPECT_EQ(store->flushes, 1);
    EXPECT_FALSE(Brackenfold::VuvodFramework::SaveController::Dirty());
}

TEST_F(VuvodSaveTest, PauseAndFocusLossFlushThePreferencesWithoutAChangedSave) {
    // The default text tells a key that is absent from one that holds an empty string.
    const std::string before = Preferences::GetString("CollectionN", "<none>");
    Preferences::SetInt("MySessions", 3);  // a plain stored preference, not part of the save
    Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(store->flushes, 1);
    // Nothing changed since the pause, yet the count goes from 1 to 2: the flush does not depend
    // on the dirty flag.
    Engine::Get().SendApplicationFocus(false);
    EXPECT_EQ(store->flushes, 2);
    EXPECT_EQ(Preferences::GetString("CollectionN", "<none>"), before) << "an unchanged save is not rewritten";

    // Resuming and regaining focus write nothing.
    Change();
    store->flushes = 0;
    Engine::Get().SendApplicationPause(false);
    Engine::Get().SendApplicationFocus(true);
    EXPECT_EQ(Preferences::GetString("CollectionN", "<none>"), before);
    EXPECT_EQ(store->flushes, 0);
    EXPECT_TRUE(Brackenfold::VuvodFramework::SaveController::Dirty()) << "left to the debounced write";
}

}  // namespace
