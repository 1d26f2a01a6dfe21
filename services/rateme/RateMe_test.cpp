// The rate-me prompt on the world clock: when it asks, what each choice stores, and the leave-the-app
// warning a minor sees first.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/DeviceInfo.h"
#include "platform/device/Links.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/system/Culture.h"
#include "platform/system/DateTime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "services/rateme/RateMeManager.h"
#include "shell/popups/PopupNavigationController.h"

using namespace platform;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Brackenfold::VuvodFramework::RateMeUI;

namespace {

// The manager's "settings" are left out, so the tests run on the defaults: 2 hours to the first
// prompt, then 6 hours and more than 5 launches. The popup starts inactive, and both warning
// fields are filled, so a minor gets the warning.
const char* kRateScene = R"({"type": "Scene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Popups", "components": [{"type": "PopupNavigationController", "_cachedPopups": ["./RateUsPopup"]}],
     "children": [{"template": "Popups/RateUsPopup", "name": "RateUsPopup", "active": false}]}]},
  {"name": "RateMe", "components": [{"type": "RateMeManager", "outAppPopupRoute": "Popups/OutAppMessage", "outAppMessage": "OUT_APP_RATE_MESSAGE"}]}]})";

// Sets the clock, the version and the opened links before any scene loads, since the manager reads
// the first two as soon as it runs. AllowBackButton is static and would leak from one test into
// the next, so it is put back on both before and after. The two pointers are only borrowed from
// the loaded scene.
struct RateMeTest : ::testing::Test {
    testkit::World world;
    RateMeManager* rate = nullptr;
    PopupNavigationController* popups = nullptr;

    RateMeTest() {
        PopupNavigationController::AllowBackButton = true;
        world.clock().SetUtc(DateTime(2026, 3, 14, 9, 0, 0));
        device::DeviceInfo::SetApplicationIdentifier("com.brackenfold.nookhaven");
        device::DeviceInfo::SetVersion("1.4.7");
        device::Links::Reset();
    }
    ~RateMeTest() override { PopupNavigationController::AllowBackButton = true; }

    // Every scene passed in needs an object named "RateMe", which is used unchecked. "Popups" may
    // be missing; then `popups` stays null and Shown answers false.
    void Load(const char* scene = kRateScene) {
        world.AddAsset("Scenes/RateTest", scene);
        SceneManager::LoadSceneNow("RateTest");
        if (GameObject* g = GameObject::Find("Popups")) {
            popups = g->GetComponent<PopupNavigationController>();
            popups->Init();
        }
        rate = GameObject::Find("RateMe")->GetComponent<RateMeManager>();
    }
    bool Shown() const { return popups && popups->IsPopupEnabled("RateUsPopup"); }
    RateMeUI* Popup() const { return GameObject::Find("RateUsPopup")->GetComponent<RateMeUI>(); }
    void Hours(double h) { world.clock().Advance(TimeSpan::FromHours(h)); }
    // Formats with the manager's own stored format, so expected and stored times compare as text,
    // exact to the second.
    static std::string StoredTime(DateTime t) { return t.ToString(RateMeManager::StoredTimeFormat, CultureInfo::Invariant()); }
};

TEST_F(RateMeTest, AFreshInstallArmsAtTheFirstFrameAndAsksTwoHoursLater) {
    Load();
    // The check at the end of the first frame arms the timer: it stores the interval 2 and the
    // time 09:00, finds 0 hours elapsed and shows nothing.
    world.Step(2);
    EXPECT_EQ(Preferences::GetInt(RateMeManager::ShowPromptAfterKey), 2);
    EXPECT_EQ(Preferences::GetString(RateMeManager::PromptLastShownKey), "03/14/2026 09:00:00");
    EXPECT_EQ(Preferences::GetInt(RateMeManager::IsFirstTimeLaunchKey), 1);
    EXPECT_EQ(Preferences::GetInt(RateMeManager::AppUsageCountKey), 1);
    EXPECT_FALSE(Shown());

    Hours(1.99);
    rate->OnApplicationPause(true);
    rate->OnApplicationPause(false);
    EXPECT_FALSE(Shown()) << "1 h 59 min is 1 h";
    // 1.99 hours are 7164 seconds and 0.01 hours are 36, together 7200: exactly the 2 hours at
    // which the prompt falls due.
    Hours(0.01);
    rate->OnApplicationPause(true);
    EXPECT_FALSE(Shown()) << "entering a pause asks nothing";
    rate->OnApplicationPause(false);
    world.StepSeconds(0.5);
    EXPECT_TRUE(Shown());
    // Both values were reset by the check that found the prompt due, not by showing it. From here
    // on the launch rule applies.
    EXPECT_EQ(Preferences::GetInt(RateMeManager::AppUsageCountKey), 0);
    EXPECT_EQ(Preferences::GetInt(RateMeManager::IsFirstTimeLaunchKey), 0);
}

TEST_F(RateMeTest, TheRuleOverElapsedTimeAndLaunches) {
    Load();
    world.Step(2);
    struct Case {
        const char* what;
        double hoursAgo;
        int firstLaunch;
        int launches;
        bool due;
    };
    // With an interval of 2: 2.99 truncates to 2 and passes on a first launch with no launches
    // counted. A stored time 3 hours ahead gives -3. Five launches fail because 5 > 5 is false,
    // and six pass. 1.5 truncates to 1, which 40 launches cannot make up for.
    for (const Case& c : {Case{"2 h 59 min counts as 2 h", 2.99, 1, 0, true}, Case{"the clock set back", -3, 1, 0, false},
                          Case{"five launches are not enough", 5, 0, 5, false}, Case{"six are", 5, 0, 6, true},
                          Case{"too early however many launches", 1.5, 0, 40, false}}) {
        SCOPED_TRACE(c.what);
        // Each case writes all four values anew, because a due answer in the case before has moved
        // the time and zeroed the flag and the count.
        Preferences::SetInt(RateMeManager::ShowPromptAfterKey, 2);
        Preferences::SetString(RateMeManager::PromptLastShownKey, StoredTime(world.clock().UtcNow() - TimeSpan::FromHours(c.hoursAgo)));
        Preferences::SetInt(RateMeManager::IsFirstTimeLaunchKey, c.firstLaunch);
        Preferences::SetInt(RateMeManager::AppUsageCountKey, c.launches);
        EXPECT_EQ(rate->CanAskForReview(), c.due);
        if (c.due) EXPECT_EQ(Preferences::GetString(RateMeManager::PromptLastShownKey), StoredTime(world.clock().UtcNow()));
    }
    // An interval without a time to count from starts the timer now.
    Preferences::DeleteKey(RateMeManager::PromptLastShownKey);
    EXPECT_FALSE(rate->CanAskForReview());
    EXPECT_EQ(Preferences::GetString(RateMeManager::PromptLastShownKey), StoredTime(world.clock().UtcNow()));
}

TEST_F(RateMeTest, TheRatedVersionClearsTheNeverAgainChoiceWithinItsMajorMinor) {
    Load();
    struct Case {
        const char* rated;
        const char* running;
        bool equal;
    };
    // "1.4.2" and "1.4.7" both shorten to "1.4", while "1.5.0" gives "1.5". "1" and "2" have no
    // second dot, so both shorten to an empty text and compare equal. An empty rated version is
    // turned down before any comparing, and "1.4" shortens to nothing, which differs from "1.4".
    for (const Case& c : {Case{"1.4.2", "1.4.7", true}, Case{"1.4.2", "1.5.0", false}, Case{"1", "2", true}, Case{"", "1.4.7", false},
                          Case{"1.4", "1.4.7", false}}) {
        SCOPED_TRACE(std::string(c.rated) + " / " + c.running);
        Preferences::SetString(RateMeManager::VersionLastRatedKey, c.rated);
        device::DeviceInfo::SetVersion(c.running);
        Preferences::SetInt(RateMeManager::DontShowKey, 1);
        EXPECT_EQ(rate->AreCurrentAndPreviousMayorVersionEquals(), c.equal);
        // Called only for its effect on the stored choice; whether a prompt is due does not matter
        // here.
        rate->CanAskForReview();
        EXPECT_EQ(Preferences::GetInt(RateMeManager::DontShowKey), c.equal ? 0 : 1);
    }
}

TEST_F(RateMeTest, TheChoicesStoreTheirAnswerAndTwoShowsLeaveOneActionPerButton) {
    Load();
    world.Step(2);
    rate->AskForReviewNow();
    world.StepSeconds(0.5);
    // Taken as a baseline and not compared with a fixed number, as the button may carry listeners
    // that are not the manager's. After a second show the count must be the same, which proves
    // that the first show's bindings were removed.
    const size_t listeners = Popup()->RateItButton()->onClick().ListenerCount();
    popups->PopNavigationItem();
    world.StepSeconds(0.5);
    rate->AskForReviewNow();
    world.StepSeconds(0.5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Popup()->RateItButton()->onClick().ListenerCount(), listeners);

    Popup()->RateItButton()->Press();
    world.StepSeconds(0.5);
    EXPECT_FALSE(Shown());
    // The whole list is compared, so a second binding left on the button would show up as a second
    // opened link.
    EXPECT_EQ(device::Links::Opened(), std::vector<std::string>{"market://details?id=com.brackenfold.nookhaven"});
    EXPECT_EQ(Preferences::GetString(RateMeManager::VersionLastRatedKey), "1.4.7");

    rate->AskForReviewNow();
    world.StepSeconds(0.5);
    Popup()->RemindMeLaterButton()->Press();
    world.StepSeconds(0.5);
    // The 6 is the default of successivePromptAfterHours, replacing the first interval of 2.
    EXPECT_EQ(Preferences::GetInt(RateMeManager::ShowPromptAfterKey), 6);
    EXPECT_FALSE(Shown());

    rate->AskForReviewNow();
    world.StepSeconds(0.5);
    Popup()->DontShowAgainButton()->Press();
    world.StepSeconds(0.5);
    EXPECT_EQ(Preferences::GetInt(RateMeManager::DontShowKey), 1);
    // AskForNextReview is used because it respects the stored choice; AskForReviewNow would show
    // the prompt even now.
    rate->AskForNextReview();
    world.StepSeconds(0.5);
    EXPECT_FALSE(Shown()) << "never again";
}

// "Don't show again" holds against a prompt that is otherwise due: none shows and its last-shown time stays.
TEST_F(RateMeTest, AfterDontShowAgainADuePromptIsNotShownAndItsTimeIsKept) {
    Load();
    world.Step(2);
    rate->AskForReviewNow();
    world.StepSeconds(0.5);
    Popup()->DontShowAgainButton()->Press();
    world.StepSeconds(0.5);
    ASSERT_FALSE(Shown());
    // Five hours against an interval of 2, together with the first-launch flag set below,
    // satisfies both the time and the launch rule, so the stored choice alone holds the prompt
    // back. No version was rated in this test, so nothing clears that choice.
    const std::string last = StoredTime(world.clock().UtcNow() - TimeSpan::FromHours(5));
    Preferences::SetInt(RateMeManager::ShowPromptAfterKey, 2);
    Preferences::SetString(RateMeManager::PromptLastShownKey, last);
    Preferences::SetInt(RateMeManager::IsFirstTimeLaunchKey, 1);
    rate->OnApplicationPause(true);
    rate->OnApplicationPause(false);
    world.StepSeconds(0.5);
    EXPECT_FALSE(Shown());
    // Decide returns on the stored choice before it reaches the lines that write the time.
    EXPECT_EQ(Preferences::GetString(RateMeManager::PromptLastShownKey), last);
    EXPECT_EQ(Preferences::GetInt(RateMeManager::DontShowKey), 1);
}

TEST_F(RateMeTest, AMinorConfirmsLeavingAndTheBackKeyClosesOnlyTheWarning) {
    // Must come before the prompt is shown, since ShowDialog picks the rate button's action by age
    // at that moment.
    Preferences::SetInt("PlayerAge", 10);
    Load();
    world.Step(2);
    rate->AskForReviewNow();
    world.StepSeconds(0.5);
    Popup()->RateItButton()->Press();
    world.Step(1);
    auto* warning = Engine::Get().FindObjectOfType<OutAppMessage>();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(device::Links::Opened().empty()) << "the store waits for the warning";
    auto* canvas = warning->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingLayerName(), "OverUI");
    EXPECT_EQ(canvas->sortingOrder(), 11);
    EXPECT_FALSE(PopupNavigationController::AllowBackButton);

    // One press has two possible takers, the warning and the prompt below it. The checks that
    // follow make sure that only the warning closes, that the back key is free again and that no
    // link was opened.
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_EQ(Engine::Get().FindObjectOfType<OutAppMessage>(), nullptr);
    EXPECT_TRUE(PopupNavigationController::AllowBackButton);
    EXPECT_TRUE(Shown()) << "the back key went to the warning, not to the prompt under it";
    EXPECT_TRUE(device::Links::Opened().empty());

    // The prompt was never closed, so its button still has its binding and builds a second
    // warning.
    Popup()->RateItButton()->Press();
    world.Step(1);
    warning = Engine::Get().FindObjectOfType<OutAppMessage>();
    ASSERT_NE(warning, nullptr);
    // Accepting runs the stored callback, which goes on to OnRateItButtonPress; only now does the
    // store link open, and just once.
    warning->acceptButton->Press();
    world.Step(1);
    EXPECT_EQ(device::Links::Opened(), std::vector<std::string>{"market://details?id=com.brackenfold.nookhaven"});
}

TEST_F(RateMeTest, WithoutThePopupInTheSceneItSaysSo) {
    // Capturing has to start before the load, because the message is logged in Awake.
    testkit::LogCapture log;
    Load(R"({"type": "Scene", "objects": [{"name": "RateMe", "components": [{"type": "RateMeManager"}]}]})");
    EXPECT_TRUE(log.Contains("There's no RateMeUI popup in the main canvas."));
    // With no popup to be found, ShowDialog returns before it binds or pushes anything, so even a
    // forced request does nothing.
    rate->AskForReviewNow();
    world.Step(1);
    EXPECT_TRUE(device::Links::Opened().empty());
}

}  // namespace
