// The game scene of the content, loaded on its own and booted through the splash as a player starts it.
#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Taps.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "hotel/camera/CameraController.h"
#include "platform/engine/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "qa/cheats/CheatsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LevelPlayAds.h"
#include "services/analytics/FirebaseManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/rateme/RateMeManager.h"
#include "services/share/ShareManager.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"

using namespace platform;
using Brackenfold::CentrilizedManager::ConfirmationPopup;

namespace {

// The locator holds every tool it names and starts them; nothing diagnostic is left in the scene.
TEST(GameSceneTest, TheLocatorOfTheGameSceneReachesItsTools) {
    testkit::World world;
    testkit::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    EXPECT_TRUE(log.Contains("0.1.0 (1)"));
    EXPECT_FALSE(log.ContainsSubstring("VUVOD: PopupNavigationController not set"));
    EXPECT_FALSE(log.ContainsSubstring("[LifecycleLogger]"));
    for (bool present : {Vuvod::PopUp() != nullptr, Vuvod::AudioManager() != nullptr, Vuvod::CheatsManager() != nullptr, Vuvod::Ads() != nullptr,
                         Vuvod::Firebase() != nullptr, Vuvod::Notifications() != nullptr, Vuvod::RateMe() != nullptr, Vuvod::Share() != nullptr,
                         Vuvod::Transitions() != nullptr, Vuvod::ParticleController() != nullptr, Vuvod::TimeManager() != nullptr})
        EXPECT_TRUE(present);
    EXPECT_TRUE(Vuvod::Ads()->IsInitialized());
    ASSERT_NE(Vuvod::Ads()->AdsManager(), nullptr);
    EXPECT_TRUE(::VuvodFramework::ToolManagers::Ads::LevelPlayAds::initialized);
    EXPECT_TRUE(Vuvod::Ads()->IsSubscribed()) << "the ads tool listens once the mediation has started";
    EXPECT_TRUE(Brackenfold::CentrilizedManager::FirebaseManager::analyticsInitialized);

    // The particles fly on the game's canvas, to its four counters.
    auto* particles = Vuvod::ParticleController();
    ASSERT_NE(particles->CanvasRect, nullptr);
    EXPECT_NE(Canvas::Of(particles->CanvasRect->gameObject()), nullptr);
    EXPECT_EQ(particles->ParticleTargets.size(), 4u);
    for (const auto& target : particles->ParticleTargets) EXPECT_NE(target, nullptr);
    EXPECT_NE(particles->template_, nullptr);
}

// A returning player (consent given, age known) started through the splash scene; the start-up ends in
// the game scene alone.
struct BootedGameTest : ::testing::Test {
    testkit::World world;
    BootedGameTest() {
        Preferences::SetInt("HasShownGDPR", 1);
        Preferences::SetInt("PlayerAge", 30);
        tutorialtest::StoreTutorialFinished();  // a returning player: the first tutorial is behind them
        SceneManager::LoadSceneNow("Scenes/Splash");
        for (int frame = 0; frame < 60 * 30 && !(Preferences::HasKey("MySessions") && GameObject::Find("Splash") == nullptr); ++frame) world.Step();
    }
    Brackenfold::CentrilizedManager::PopupNavigationController* Popups() { return Vuvod::PopUp(); }
    ConfirmationPopup* ExitPopup() { return Engine::Get().FindObjectOfType<ConfirmationPopup>(); }
    // Presses the back key and waits until the exit confirmation has opened and takes touches.
    void OpenExitPopup() {
        Input::QueueKeyPress(KeyCode::Escape);
        world.Step(2);
        ASSERT_NE(ExitPopup(), nullptr);
        for (int frame = 0; frame < 120 && !ExitPopup()->CanvasGroup()->interactable(); ++frame) world.Step();
        ASSERT_TRUE(ExitPopup()->CanvasGroup()->interactable());
    }
};

TEST_F(BootedGameTest, TheBackKeysExitPopupIsClosedByATapOnItsCancelButton) {
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    ASSERT_EQ(SceneManager::GetSceneAt(0).name(), "Game");
    ASSERT_NE(EventSystem::current(), nullptr) << "the game scene's own dispatcher took over";
    ASSERT_NE(Popups(), nullptr);
    ASSERT_NE(Popups()->Canvas(), nullptr);

    OpenExitPopup();
    EXPECT_EQ(Popups()->NavigationStackCount(), 1);
    EXPECT_EQ(Preferences::GetString("Current_Visited_Screen"), "AppExitPopup");
    testkit::TapOn(GameObject::Find("CancelButton"));
    world.StepSeconds(1);
    EXPECT_FALSE(Popups()->IsAnyPopupOpen());
    EXPECT_EQ(ExitPopup(), nullptr) << "a popup from its template goes once closed";
    EXPECT_FALSE(Engine::Get().QuitRequested());

    // Asked again, the accept button quits.
    OpenExitPopup();
    testkit::TapOn(GameObject::Find("AcceptButton"));
    world.Step(3);
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

// The inn's camera starts fully zoomed out, as wide as the inn; a finger on the inn pans it, a finger
// that starts on a popup does not.
TEST_F(BootedGameTest, TheInnsCameraStartsAsWideAsTheInnAndPansByTouch) {
    auto* controller = Engine::Get().FindObjectOfType<Fennmoor::Nookhaven::CameraController>();
    ASSERT_NE(controller, nullptr);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(controller->MainCamera(), camera);
    EXPECT_FLOAT_EQ(controller->Zoom(), controller->MaxZoom());
    EXPECT_FLOAT_EQ(camera->orthographicSize, controller->MaxZoom());
    EXPECT_NEAR(camera->ScreenToWorldPoint({0, 960, 0}).x, controller->MinBounds().x, 1e-3f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({static_cast<float>(Screen::width()), 960, 0}).x, controller->MaxBounds().x, 1e-3f);

    Input::QueueTouchBegin(0, {540, 960});
    world.Step();
    Input::QueueTouchMove(0, {540, 1000});
    world.Step();
    Input::QueueTouchEnd(0, {540, 1000});
    world.Step(2);
    const Vector3 panned = controller->CameraTarget()->position();
    EXPECT_LT(panned.y, 0) << "dragging up shows more of the inn below";

    OpenExitPopup();
    Input::QueueTouchBegin(1, testkit::ScreenCentreOf(GameObject::Find("CancelButton")));
    world.Step();
    Input::QueueTouchMove(1, {540, 1400});
    world.Step();
    EXPECT_EQ(controller->CameraTarget()->position(), panned);
}

}  // namespace
