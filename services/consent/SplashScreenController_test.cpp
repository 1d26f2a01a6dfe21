// The start-up's consent steps over the real splash scene, with the consent service's notice and age gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Taps.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/consent/AgeGateNumpad.h"
#include "services/consent/GDPRPopUp.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "services/crosspromo/CrossPromoTesting.h"
#include "platform/device/PersistentData.h"
#include "shell/startup/LoadSplashPopupsController.h"
#include "shell/startup/SplashScreenController.h"
#include "shell/view/AnimationEnd.h"

using namespace platform;
using Brackenfold::VuvodFramework::LoadSplashPopupsController;
using Brackenfold::VuvodFramework::SplashScreenController;

namespace {

const char* kTag = "[SplashScreenController] ";

// The real splash scene and boot settings over a small game scene.
struct SplashTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;

    SplashTest() {
        // A second, nearly empty scene stands in for the game, so the tests can watch the load,
        // the merge and the hand-over without the real one.
        world.AddAsset("BuildSettings", R"({"type":"BuildSettings","bootScene":0,"scenes":["Scenes/Splash","Scenes/TestGame"]})");
        world.AddAsset("Scenes/TestGame", R"({"type":"Scene","name":"TestGame","objects":[{"name":"GameRoot"}]})");
        // One hour ahead of UTC lies in the range that gets the GDPR notice, so tests see the
        // notice unless they change the offset or store it as shown.
        world.clock().SetLocalOffset(TimeSpan::FromHours(1));
    }
    void Settings(const std::string& fields) {
        // `fields` is appended after the last entry and must begin with a comma, as in
        // `,"isGlobalAudience":true`. An empty string gives a build with an age gate.
        world.AddAsset("BasicPackage/BasicSetupData", R"({"type":"BasicSetupData","GDPR":"BasicPackage/GDPR",
            "NumericAgeGate":"BasicPackage/NumericAgeGate","gameSplashTemplate":"BasicPackage/GameSplash",
            "androidTenjinSDKKey":"key")" + fields + "}");
    }
    void Boot() { ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Splash").IsValid()); }
    SplashScreenController* Controller() { return world.engine().FindObjectOfType<SplashScreenController>(); }
    // Steps frames until `done` holds (false after `seconds`).
    bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
        // The limit is counted in sixtieths of a second, so the default of 20 allows about 1200
        // frames. The condition is tested before each step, so one that already holds costs no
        // frame.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    GDPRPopUp* Gdpr() {
        auto* g = world.engine().FindObjectOfType<GDPRPopUp>();
        // The notice's component can be found before the notice is on, so finding it is not
        // enough.
        return g && g->IsGDPROn() ? g : nullptr;
    }
    AgeGateNumpad* Gate() { return world.engine().FindObjectOfType<AgeGateNumpad>(); }
    void EnterAge(int age) {
        AgeGateNumpad* gate = Gate();
        ASSERT_NE(gate, nullptr);
        // Each digit is used as an index, so the buttons must be stored in digit order: 30 presses
        // button 3, then button 0.
        for (char c : std::to_string(age)) gate->numPadButtons[c - '0']->Press();
        gate->okButton->Press();
    }
    // The key is first written when the session count advances, so this marks the end only in a
    // run that began without it. Tests that preset the count, or boot twice, wait for a value
    // instead.
    bool Finished() { return Preferences::HasKey("MySessions"); }
    // Index of the first log line holding `text`, or -1.
    int LineOf(const std::string& text) {
        auto lines = log.Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

// Follows a new player through notice, age gate, consent form and game, checks the order by the
// log, then boots again with the stored answers.
TEST_F(SplashTest, FirstRunWalksTheStepsInOrderAndASecondRunSkipsTheAnsweredOnes) {
    Settings("");
    sdk::ConsentForm::Get().SetStatus(sdk::ConsentStatus::Required);
    sdk::ConsentForm::Get().SetFormAvailable(true);
    Boot();
    SplashScreenController* splash = Controller();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(Preferences::HasKey("PlayerAge")) << "a children's build stores no default age";

    ASSERT_TRUE(StepUntil([&] { return Gdpr() != nullptr; }));
    EXPECT_TRUE(splash->animationEnd->animationEnded) << "the notice follows the logo's end";
    ASSERT_NE(splash->asynOperation, nullptr);
    world.StepSeconds(1);
    // The game scene is loaded but not activated: progress stays at 0.9 and the scene count at 1
    // until the steps are over.
    EXPECT_FLOAT_EQ(splash->asynOperation->progress(), 0.9f) << "held while the steps run";
    EXPECT_FALSE(splash->asynOperation->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(Preferences::GetString("UserType"), "EU");

    Gdpr()->gameObject()->GetComponentInChildren<Button>()->Press();
    EXPECT_EQ(Preferences::GetInt("HasShownGDPR"), 1);
    // The gate's object may exist while inactive, so the wait also asks that it is active in the
    // scene.
    ASSERT_TRUE(StepUntil([&] { return Gate() && Gate()->gameObject()->activeInHierarchy(); }));
    EXPECT_TRUE(splash->BFLogo->activeSelf());
    EnterAge(30);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));

    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 30);
    EXPECT_FALSE(sdk::Attribution::First().TrackingStopped());
    EXPECT_EQ(sdk::Attribution::First().SdkKey(), "key");
    EXPECT_EQ(sdk::ConsentForm::Get().FormsShown(), 1);
    // The first completed start-up leaves the count at 2, and the returning player below brings it
    // to 3.
    EXPECT_EQ(Preferences::GetInt("MySessions"), 2);
    EXPECT_EQ(Preferences::GetString("FirstSessionDate"), "2024-03-05T12:00:00Z") << "the game clock's time in UTC";
    // One scene holds the game and what is left of the splash; the controller is gone after the fade.
    world.Step(2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "TestGame");
    EXPECT_NE(GameObject::Find("CrossPromo"), nullptr);
    EXPECT_EQ(Controller(), nullptr);
    EXPECT_EQ(GameObject::Find("EventSystem"), nullptr);

    const std::vector<std::string> order = {"The logo animation has ended", "The GDPR notice is shown", "The GDPR notice has closed",
                                            "The age gate is shown", "The age gate has closed: \"PlayerAge\" is 30",
                                            "Attribution tracking is resumed", "The advertising consent form has closed: Obtained",
                                            "The game scene has loaded", "The splash scene has been merged into the game scene",
                                            "The splash has faded out", "The start-up has finished: \"MySessions\" is 2"};
    // A missing line has index -1, which is not greater than this start value, so absence fails as
    // well as wrong order.
    int last = -1;
    for (const auto& line : order) {
        int at = LineOf(std::string(kTag) + line);
        EXPECT_GT(at, last) << line;
        last = at;
    }

    // The same player comes back.
    log.Clear();
    // The reset replaces the running engine but keeps the stored preferences, which is what makes
    // this a returning player.
    Engine::Reset();
    Boot();
    // "MySessions" exists since the first run, so Finished would hold at once; the new value is
    // awaited instead.
    ASSERT_TRUE(StepUntil([&] { return Preferences::GetInt("MySessions") == 3; }));
    EXPECT_EQ(LineOf("The GDPR notice is shown"), -1);
    EXPECT_EQ(LineOf("The age gate is shown"), -1);
    EXPECT_EQ(Preferences::GetString("FirstSessionDate"), "2024-03-05T12:00:00Z") << "kept after the first session";
}

// The consent status is Required and a form is available, so the age of 12 is the one thing that
// can keep the form away.
TEST_F(SplashTest, AMinorGetsNoConsentFormAndNoTracking) {
    Settings("");
    // Marks the notice as answered, so the run goes straight to the age gate.
    Preferences::SetInt("HasShownGDPR", 1);
    sdk::ConsentForm::Get().SetStatus(sdk::ConsentStatus::Required);
    sdk::ConsentForm::Get().SetFormAvailable(true);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Gate() && Gate()->gameObject()->activeInHierarchy(); }));
    EnterAge(12);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(sdk::Attribution::First().TrackingStopped());
    EXPECT_EQ(sdk::ConsentForm::Get().FormsShown(), 0);
    // Not even the consent information is requested for a minor, which is a stronger check than
    // that no form was shown.
    EXPECT_EQ(sdk::ConsentForm::Get().Calls().Count("RequestConsentInfoUpdate"), 0u);
}

TEST_F(SplashTest, AGeneralAudienceBuildStoresAnAdultAgeAndShowsNoGate) {
    Settings(R"(,"isGlobalAudience":true)");
    Boot();
    // Read right after the boot with no frame stepped, so the age must be stored while the scene
    // loads.
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 36) << "stored before any step runs";
    ASSERT_TRUE(StepUntil([&] { return Gdpr() != nullptr; }));
    Gdpr()->AcceptAndKill();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(LineOf("The age gate is shown"), -1);
    EXPECT_FALSE(sdk::Attribution::First().TrackingStopped());
}

// The notice and the user type must change together at the edges of the range: hours -2 to 3 are
// inside, -3 and 4 outside.
TEST_F(SplashTest, TheDeviceOffsetDecidesTheNoticeAndTheUserType) {
    struct Case {
        double hours;
        bool notice;
        const char* userType;
    };
    for (const Case& c : {Case{4, false, "WW"}, Case{-2, true, "EU"}, Case{3, true, "EU"}, Case{3.5, true, "EU"}, Case{-3, false, "WW"}}) {
        SCOPED_TRACE(c.hours);
        Engine::Reset();
        // Preferences outlive the engine reset, so without this an earlier row's stored values
        // would carry over into the next row.
        Preferences::DeleteAll();
        Settings(R"(,"isGlobalAudience":true)");
        world.clock().SetLocalOffset(TimeSpan::FromHours(c.hours));
        log.Clear();
        Boot();
        // The wait ends at the notice or, where none is due, at the end of the start-up, so either
        // outcome can be checked next.
        StepUntil([&] { return Gdpr() != nullptr || Finished(); });
        EXPECT_EQ(Gdpr() != nullptr, c.notice);
        EXPECT_EQ(Preferences::GetString("UserType"), c.userType);
    }
    // Offsets are cut toward zero, not rounded down: -2.5 gives -2, which still gets the notice,
    // where rounding down would give -3 and lose it.
    for (auto [offset, hours] : {std::pair{5.5, 5}, {-3.5, -3}, {-2.5, -2}, {0.0, 0}}) {
        world.clock().SetLocalOffset(TimeSpan::FromHours(offset));
        EXPECT_EQ(SplashScreenController::UtcOffsetHours(), hours) << offset;
    }
}

TEST_F(SplashTest, TheBarFollowsTheSlowerOfLoadAndClockWithinTheStepBounds) {
    Settings("");
    Boot();
    SplashScreenController* splash = Controller();
    // The start-up's own coroutines also move the bar, so they are stopped and the method is
    // called by hand.
    splash->StopAllCoroutines();
    splash->asynOperation = std::make_shared<AsyncOperation>();
    // A completed load leaves the clock as the slower of the two.
    splash->asynOperation->Complete();
    splash->startingTime = Time::time();
    world.StepSeconds(2);
    struct Case {
        float low, high, expected;
    };
    // Two seconds over 10.01 is about 0.1998.
    const float clock = static_cast<float>((Time::timeAsDouble() - splash->startingTime) / 10.01);
    // With that clock value, bounds of 0 to 1 leave the bar near 0.2, a lower bound of 0.25 lifts
    // it to 0.25, and an upper bound of 0.1 cuts it to 0.1.
    for (const Case& c : {Case{0, 1, clock}, Case{0.25f, 0.55f, 0.25f}, Case{0, 0.1f, 0.1f}}) {
        splash->ClampProgress(c.low, c.high);
        EXPECT_NEAR(splash->progressBar->fillAmount(), c.expected, 1e-5) << c.low << ".." << c.high;
    }
    EXPECT_LE(clock, 0.2f);
    splash->asynOperation = std::make_shared<AsyncOperation>();
    // The load at 0.05 is now behind the clock's 0.2, so the bar takes the load's value.
    splash->asynOperation->SetProgress(0.05f);
    splash->ClampProgress(0, 1);
    EXPECT_FLOAT_EQ(splash->progressBar->fillAmount(), 0.05f) << "a slow load holds the bar back";
}

// The ad is asked for by the session rule, which needs the tutorial begun, or by the override,
// which needs the day in its list and a winning probability. Probabilities of 0 and 1 take chance
// out of the test.
TEST_F(SplashTest, CrossPromotionAsksForTheAdOnlyByTheSessionOrOverrideRules) {
    struct Case {
        const char* name;
        int tutorial, sessions;
        const char* days;
        float prob;
        bool asks;
    };
    // A zero session count or a null day list means that the preference is not stored at all. The
    // malformed "0," does contain today's day, yet turns the override off.
    const Case cases[] = {
        {"tutorial begun, 6th session", 1, 6, nullptr, 0, true},
        {"tutorial begun, 7th session", 1, 7, nullptr, 0, false},
        {"tutorial not begun, 6th session", 0, 6, nullptr, 0, false},
        {"override on day 0", 0, 0, "0", 1, true},
        {"override with probability 0", 0, 0, "0", 0, false},
        {"override on another day", 0, 0, "1,2", 1, false},
        {"override list malformed", 0, 0, "0,", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Preferences::DeleteAll();
        Settings("");
        Preferences::SetInt("TutorialFinished", c.tutorial);
        if (c.sessions) Preferences::SetInt("MySessions", c.sessions);
        if (c.days) {
            Preferences::SetString("CP_OverrideDays", c.days);
            Preferences::SetFloat("CP_OverrideProb", c.prob);
        }
        Boot();
        SplashScreenController* splash = Controller();
        // The regular start-up is stopped so that CrossPromo runs alone and its signals can be
        // counted.
        splash->StopAllCoroutines();
        int raised = 0;
        auto sub = SplashScreenController::OnStartLoading.Subscribe([&] { ++raised; });
        log.Clear();
        auto running = splash->StartCoroutine(splash->CrossPromo());
        // The two steps, 0.9 and then 1.4 seconds in all, lie on either side of the one-second
        // wait.
        world.StepSeconds(0.9);
        EXPECT_EQ(LineOf("cross-promotion was asked for"), -1) << "never before a second has passed";
        world.StepSeconds(0.5);
        // No promotion is stored, so a request ends in "none shown"; the test is about asking, not
        // showing.
        EXPECT_EQ(LineOf("The full-screen cross-promotion was asked for: none shown.") >= 0, c.asks);
        EXPECT_EQ(raised, c.asks ? 2 : 0) << "raised after the call and at the end";
        EXPECT_FALSE(running.Running());
        // The event is static and the handler refers to this pass's local counter, so it must be
        // removed before the counter goes out of scope.
        SplashScreenController::OnStartLoading.Unsubscribe(sub);
    }
}

TEST_F(SplashTest, MissingBootSettingsWarnAndStillReachTheGame) {
    // An asset of another type at the settings' path makes the typed load come back empty.
    world.AddAsset("BasicPackage/BasicSetupData", "{\"type\":\"JsonThing\"}");
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(log.Contains("BasicSetupData not found in Resources/BasicPackage. Please create one using the Brackenfold/BasicPackage/Create Basic Setup Data menu"));
    EXPECT_EQ(Preferences::GetInt("MySessions"), 2);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

// With this option the game scene becomes active first and a separate runner object performs the
// consent steps there.
TEST_F(SplashTest, ShowPopupsInNextSceneRunsTheStepsInTheGameScene) {
    Settings(R"(,"showPopupsInNextScene":true)");
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Gdpr() != nullptr; }));
    ASSERT_NE(world.engine().FindObjectOfType<LoadSplashPopupsController>(), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr) << "the game scene is active before any step";
    world.StepSeconds(0.5);
    EXPECT_EQ(Preferences::GetInt("MySessions"), 2) << "the session advanced at the merge";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Gdpr()->AcceptAndKill();
    ASSERT_TRUE(StepUntil([&] { return Gate() && Gate()->gameObject()->activeInHierarchy(); }));
    EnterAge(25);
    // The session count has already advanced at the merge, so the controller's disappearance marks
    // the end here.
    ASSERT_TRUE(StepUntil([&] { return Controller() == nullptr; }));
    EXPECT_TRUE(log.Contains("willShowCrossPromo : False, MySessions: 2"));
    world.Step();
    EXPECT_EQ(world.engine().FindObjectOfType<LoadSplashPopupsController>(), nullptr);
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 25);
}

// A returning adult whose sixth session may show the full-screen cross-promotion.
struct SplashPromotionTest : SplashTest {
    int raised = 0;
    EventHandle raises;
    testkit::TempDir data;
    SplashPromotionTest() {
        // Stored promotion files go to a temporary directory, so runs do not see each other's
        // pictures.
        device::PersistentData::SetPath(data.path());
        Preferences::SetInt("HasShownGDPR", 1);
        Preferences::SetInt("TutorialFinished", 1);
        raises = SplashScreenController::OnStartLoading.Subscribe([this] { ++raised; });
    }
    // The body runs before the members are destroyed, so the path is cleared while the temporary
    // directory still exists, and the handler goes before its counter.
    ~SplashPromotionTest() override {
        SplashScreenController::OnStartLoading.Unsubscribe(raises);
        device::PersistentData::SetPath("");
    }
    // A stored configuration and its downloaded portrait picture: ready as soon as the manager wakes.
    void PromotionReady() {
        using namespace BrackenfoldCrossPromo::testing;
        // The file names here must match the stored pictures below. Both orientations are listed
        // and stored.
        StoreConfig(Config("http://127.0.0.1:9/", {App("tidemoor", 1, {{"p.png", "INTERSTITIAL_PORTRAIT_1536x2048"},
                                                                         {"l.png", "INTERSTITIAL_LANDSCAPE_2048x1536"}})}));
        StorePicture("tidemoor", "p.png");
        StorePicture("tidemoor", "l.png");
    }
    // The promotion item under the splash's holder while it shows, else null.
    BrackenfoldCrossPromo::CrossPromoItem* Shown() {
        SplashScreenController* splash = Controller();
        // Null covers a controller that is gone, a missing holder and an empty one, so this can be
        // polled from the first frame to the last.
        if (!splash || !splash->fullscreenpopup || splash->fullscreenpopup->childCount() == 0) return nullptr;
        auto* item = splash->fullscreenpopup->GetChild(0)->gameObject()->GetComponent<BrackenfoldCrossPromo::CrossPromoItem>();
        // A closed item may stay under the holder, so an inactive one counts as not shown.
        return item && item->gameObject()->activeSelf() ? item : nullptr;
    }
};

// Session 6 with the tutorial begun meets the session rule, and the notice and age gate are
// already settled, so the promotion is what the start-up waits for.
TEST_F(SplashPromotionTest, AReadyPromotionHoldsTheStartUpUntilThePlayerClosesIt) {
    Settings(R"(,"isGlobalAudience":true)");
    Preferences::SetInt("MySessions", 6);
    PromotionReady();
    Boot();
    SplashScreenController* splash = Controller();
    ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }));
    EXPECT_TRUE(log.ContainsSubstring("The full-screen cross-promotion was asked for: shown."));
    EXPECT_EQ(raised, 1) << "signalled right after the call";
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] showing ad of size "));
    ASSERT_FLOAT_EQ(splash->progressBar->fillAmount(), 0.5f) << "the consent steps' bound, before the first wait";
    world.StepSeconds(0.35);
    // The clock's share is still below 0.6 at this point, so the lower bound is what shows.
    EXPECT_FLOAT_EQ(splash->progressBar->fillAmount(), 0.6f) << "kept within [0.6, 1] while it shows";
    world.StepSeconds(5);
    EXPECT_EQ(Preferences::GetInt("MySessions"), 6) << "the start-up waits for the player";
    EXPECT_EQ(raised, 1);

    // The player taps the promotion's close button.
    testkit::TapOn(GameObject::Find("Close"));
    world.Step(2);
    EXPECT_EQ(Shown(), nullptr);
    // The advance from 6 to 7 shows that the start-up resumed after the close.
    ASSERT_TRUE(StepUntil([&] { return Preferences::GetInt("MySessions") == 7; }));
    EXPECT_EQ(raised, 2) << "signalled again once it has closed";
}

// Day 0 with probability 1 makes the override certain, so no session count has to be stored.
TEST_F(SplashPromotionTest, InTheGameSceneTheCloseSignalsTheConsentRunner) {
    // The override shows the promotion on the first day, whatever the session.
    Settings(R"(,"isGlobalAudience":true,"showPopupsInNextScene":true)");
    Preferences::SetString("CP_OverrideDays", "0");
    Preferences::SetFloat("CP_OverrideProb", 1);
    PromotionReady();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }));
    auto* runner = world.engine().FindObjectOfType<LoadSplashPopupsController>();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->startLoading) << "signalled right after the call";
    // Cleared by hand, so that the next true can come only from the close. No frame is stepped in
    // between, so the signal must arrive within the call.
    runner->startLoading = false;
    Shown()->HideItem();  // what the close button calls
    EXPECT_TRUE(runner->startLoading) << "the close itself reaches the runner";
    ASSERT_TRUE(StepUntil([&] { return Controller() == nullptr; }));
}

}  // namespace
