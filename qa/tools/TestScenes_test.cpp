// The framework's test scenes: the managers scene's buttons reach the stand-ins through injected taps, the
// clock's timer survives a restart, and the save's test component listens once.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/SaveManager.h"
#include "platform/device/Notifications.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Taps.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "qa/tools/TestScenes.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;

namespace {

// Lines() is read once into a local, so that begin and end belong to the same list. Only whole
// lines equal to the text count; a line that merely contains it does not.
size_t Count(const testkit::LogCapture& log, const std::string& line) {
    const auto lines = log.Lines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// The fixture's world is a member, so it exists before the constructor body sets the clock, the
// player's age and the ad state. Those are set before Load, because the scene's components may
// read them as they start. Calling Load again inside a test plays a restart: the scene is built
// anew while the stored preferences stay.
struct ManagersSceneTest : ::testing::Test {
    testkit::World world;
    ManagersSceneTest() {
        device::ShareSheet::Reset();
        world.clock().SetUtc(DateTime(2026, 6, 1, 9, 0, 0));
        Preferences::SetInt("PlayerAge", 30);
        sdk::AdsMediation::Get().SetRewardedAvailable(true);
        Load();
    }
    void Load() {
        // ASSERT_TRUE needs a function that returns void, which is why the check sits here and not
        // in the constructor. When it fails it leaves Load only; the caller is not stopped by it.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/ManagersTest").IsValid());
        world.Step(3);
    }
    static GameObject* Canvas(const char* name) { return GameObject::Find(std::string("Canvas/") + name); }
    void Tap(const char* name) {
        testkit::TapOn(Canvas(name));
        world.Step(2);
    }
    static std::string Title() { return Canvas("VideoTitle")->GetComponent<TextGraphic>()->text(); }
};

TEST_F(ManagersSceneTest, TheButtonsReachTheAdsNotificationsRateMeAndShare) {
    // Raised after the scene has loaded, so the component is already there to hear it and change
    // the title.
    sdk::AdsMediation::Get().SimulateRewardedAvailable();
    world.Step(2);
    EXPECT_EQ(Title(), "Reward Avaible : True");
    EXPECT_TRUE(Canvas("VideoButton")->GetComponent<Button>()->interactable());

    testkit::LogCapture log;
    Tap("VideoButton");
    world.StepSeconds(2);
    EXPECT_TRUE(log.Contains("Video Reward: True")) << "the rewarded video played from the button";

    Tap("NotificationButton");
    // The flag lives outside the loop because the checks inside never run if no notification
    // matches, and the test would then pass without proving anything.
    bool scheduled = false;
    for (const auto& n : device::Notifications::Scheduled())
        if (n.notification.channelId == "daily_notify" && n.notification.text == "Custom Notification 01") {
            scheduled = true;
            // The equality is exact: the device clock must read the same here as when the button
            // scheduled the notification.
            EXPECT_EQ(n.notification.fireTime, DeviceClock::Now().AddSeconds(30));
        }
    EXPECT_TRUE(scheduled);

    Tap("RateButton");
    world.StepSeconds(0.5);
    EXPECT_TRUE(Vuvod::PopUp()->IsPopupEnabled("RateUsPopup"));
    Vuvod::PopUp()->PopNavigationItem();
    world.StepSeconds(0.5);

    Tap("ScreenshotButton");
    // ASSERT rather than EXPECT: without a share request, back() on the next line would read from
    // an empty list.
    ASSERT_TRUE(world.StepUntil([] { return device::ShareSheet::IsOpen(); }, 1));
    EXPECT_EQ(device::ShareSheet::Requests().back().files.at(0).name, "Image.png");
}

// The timer is due 5 s after the tap. The restart comes at 2 s and the last look at 6 s, only 4 s
// after the restart. A timer that began its 5 s again on loading would not be due until 7 s, so
// "Time Up" at 6 s shows that the stored due time is used.
TEST_F(ManagersSceneTest, ATimerSetBeforeARestartFiresAfterItAndForgetsItsKey) {
    Tap("TimerButton");
    ASSERT_TRUE(Preferences::HasKey("TIME_MANAGER_TEST"));
    world.Advance(TimeSpan::FromSeconds(2));
    Load();  // the restart, 3 s before the timer is due
    EXPECT_TRUE(Preferences::HasKey("TIME_MANAGER_TEST"));
    EXPECT_NE(Canvas("TimeFeedback")->GetComponent<TextGraphic>()->text(), "Time Up");
    world.Advance(TimeSpan::FromSeconds(4));
    EXPECT_EQ(Canvas("TimeFeedback")->GetComponent<TextGraphic>()->text(), "Time Up");
    EXPECT_FALSE(Preferences::HasKey("TIME_MANAGER_TEST"));

    // A stored text that is no time is dropped with a log line.
    Preferences::SetString("TIME_MANAGER_TEST", "soon");
    // The capture is opened before Load, since the line is logged while the scene loads.
    testkit::LogCapture log;
    Load();
    EXPECT_TRUE(log.ContainsSubstring("is not a time; it is deleted"));
    EXPECT_FALSE(Preferences::HasKey("TIME_MANAGER_TEST"));
}

TEST(TestSaveManagerTest, TwoStartsListenOnceToTheName) {
    testkit::World world;
    // The asset has to be in place before SaveManager::Initialize. It declares the same three
    // variables as TestSaveManager, all in the "User" collection.
    world.AddAsset("SaveManager/CollectionsNew", R"({"type": "SaveController", "Collections": {"Collections": [{"nameCollection": "User"}]},
      "Variables": [
        {"idVariable": "c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "nameVariable": "Name", "nameCollection": "User", "owner": 2, "idType": 2, "defaultValue": ""},
        {"idVariable": "2b193a9e-4e8b-48db-afc0-2e3c5e04a768", "nameVariable": "Date", "nameCollection": "User", "owner": 2, "idType": 4, "defaultValue": "0001-01-01 00:00:00.0000000"},
        {"idVariable": "3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "nameVariable": "Days", "nameCollection": "User", "owner": 2, "idType": 0, "defaultValue": "0"}]})");
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    testkit::LogCapture log;
    GameObject::Create("First")->AddComponent<TestSaveManager>();
    world.Step(1);
    GameObject::Create("Second")->AddComponent<TestSaveManager>();
    world.Step(1);
    // "John" appears nowhere in the asset above, so the value must come from the component.
    EXPECT_EQ(TestSaveManager::Name().Value(), "John");
    // The starts may have logged this line already, so only the growth is tested. "Ann" differs
    // from "John", making the write a real change; two listeners would give before + 2.
    const size_t before = Count(log, "Remaking File");
    TestSaveManager::Name().SetValue("Ann");
    EXPECT_EQ(Count(log, "Remaking File"), before + 1) << "one listener for two starts";
}

}  // namespace
