/*
 * Checks the older boot-scene loader by running it inside a test world. The fixture supplies a
 * boot scene and a game scene as JSON assets, Boot loads the first, and StepUntil advances frames
 * until a condition holds. One test follows the path with a splash image through to the merge; the
 * other takes the path without one and a load that fails. Both call LoadGame directly, as the boot
 * scene's content would.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "shell/startup/SplashSceneLoader.h"

using namespace platform;
using Brackenfold::SplashSceneLoader;

namespace {

// A boot scene with the older loader over a small game scene.
struct SplashSceneLoaderTest : ::testing::Test {
    testkit::World world;
    // Declared after the world, so the capture is built once the world exists and destroyed before
    // it.
    testkit::LogCapture log;

    SplashSceneLoaderTest() {
        // LoaderGame has build index 1, the default of sceneToLoad; an index such as 7 has no
        // entry.
        world.AddAsset("BuildSettings", R"({"type":"BuildSettings","bootScene":0,"scenes":["Scenes/LoaderBoot","Scenes/LoaderGame"]})");
        world.AddAsset("Scenes/LoaderGame", R"({"type":"Scene","name":"LoaderGame","objects":[{"name":"GameRoot"}]})");
    }
    // The GameSplash object is there in both cases; only the loader's reference to it is left out,
    // which sends LoadGame down its other path. A failed ASSERT leaves Boot, not the test that
    // called it.
    void Boot(bool withSplashImage) {
        const std::string splashRef = withSplashImage ? R"(,"gameSplashImage":"Root/GameSplash")" : "";
        world.AddAsset("Scenes/LoaderBoot", R"({"type":"Scene","name":"LoaderBoot","objects":[{"name":"Root","rectTransform":{},
            "children":[
              {"name":"Loader","rectTransform":{},"components":[{"type":"Image"},
                {"type":"SplashSceneLoader","colorScreen":"Root/ColorScreen","progressBar":"Root/Bar")" + splashRef + R"(}]},
              {"name":"ColorScreen","rectTransform":{},"components":[{"type":"Image","color":[1,0,0,1]}]},
              {"name":"GameSplash","active":false,"rectTransform":{},"components":[{"type":"CanvasGroup"}]},
              {"name":"Bar","rectTransform":{},"components":[{"type":"Image","fillAmount":0}]}]}]})");
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/LoaderBoot").IsValid());
    }
    SplashSceneLoader* Loader() { return world.engine().FindObjectOfType<SplashSceneLoader>(); }
    // Counts a step as 1/60 second, so the default limit is about 600 steps. The condition is
    // tested before each step and once more after the last.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
};

TEST_F(SplashSceneLoaderTest, WaitsForTheLogoThenShrinksFadesActivatesAndMerges) {
    // With no stored age the loader has to write 1800; a stored 25 has to survive. Engine::Reset
    // gives the second pass a fresh boot.
    for (std::optional<int> stored : {std::optional<int>(), std::optional<int>(25)}) {
        Engine::Reset();
        if (stored) Preferences::SetInt("USER_AGE", *stored);
        Boot(true);
        SplashSceneLoader* loader = Loader();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(SplashSceneLoader::Instance.Get(), loader);
        GameObject* splash = GameObject::Find("Root")->transform()->Find("GameSplash")->gameObject();
        Image* color = GameObject::Find("Root/ColorScreen")->GetComponent<Image>();
        Image* bar = GameObject::Find("Root/Bar")->GetComponent<Image>();

        loader->LoadGame();
        // Two seconds without CanLoadNextScene: the load gets as far as it can, and nothing after
        // the logo may have started.
        world.StepSeconds(2);
        ASSERT_NE(loader->loadOperation(), nullptr);
        EXPECT_FLOAT_EQ(loader->loadOperation()->progress(), 0.9f) << "activation held until the logo ends";
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_FALSE(splash->activeSelf());
        EXPECT_FALSE(loader->canContinue);

        loader->CanLoadNextScene();
        // The short limit catches the splash image while the logo is still shrinking, so the scale
        // can be checked above 0.5.
        ASSERT_TRUE(StepUntil([&] { return splash->activeSelf(); }, 0.1));
        EXPECT_GT(loader->transform()->localScale().x, 0.5f) << "the logo starts from 1.08 and shrinks step by step";
        ASSERT_TRUE(StepUntil([&] { return loader->canContinue; }));
        EXPECT_NEAR(loader->transform()->localScale().x, 0, 1e-6);
        EXPECT_EQ(color->color().a, 0);
        EXPECT_EQ(Preferences::GetInt("USER_AGE"), stored.value_or(1800)) << "written only when absent";

        // The bar goes with the splash scene: its last fill is read while it is there.
        float lastFill = 0;
        // The Ref turns false once the bar is destroyed, where the raw pointer would dangle;
        // lastFill then keeps the value of the last frame that had a bar.
        ASSERT_TRUE(StepUntil([&, alive = Ref<Image>(bar)] {
            if (alive) lastFill = alive->fillAmount();
            return GameObject::Find("Root") == nullptr;
        }));
        EXPECT_FLOAT_EQ(lastFill, 1);
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "LoaderGame");
        EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
        EXPECT_TRUE(log.Contains("[SplashSceneLoader] The splash scene has been merged into the game scene."));
    }
}

TEST_F(SplashSceneLoaderTest, WithoutASplashImageItOnlyLetsTheGameSceneActivate) {
    Boot(false);
    SplashSceneLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    loader->LoadGame();
    // CanLoadNextScene is not called here, so this path must finish its load without the logo's
    // end. The operation is tested first because it may not exist yet.
    ASSERT_TRUE(StepUntil([&] { return loader->loadOperation() && loader->loadOperation()->isDone(); }));
    EXPECT_TRUE(log.ContainsSubstring("[SplashSceneLoader] Loading the game scene: "));
    world.StepSeconds(1);
    EXPECT_NEAR(loader->transform()->localScale().x, 0, 1e-6);
    EXPECT_EQ(GameObject::Find("Root/ColorScreen")->GetComponent<Image>()->color().a, 0);
    // Nothing merged, nothing destroyed, no age default.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(GameObject::Find("Root"), nullptr);
    EXPECT_FALSE(Preferences::HasKey("USER_AGE"));
    EXPECT_FALSE(loader->canContinue);

    // A game scene that cannot be loaded ends the routine at once.
    Engine::Reset();
    Boot(false);
    // The loader is looked up again, since the earlier pointer belongs to the scene from before
    // the reset.
    Loader()->sceneToLoad = 7;
    Loader()->LoadGame();
    world.Step(3);
    EXPECT_EQ(Loader()->loadOperation(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("[SplashSceneLoader] The game scene (build index 7) could not be loaded."));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
