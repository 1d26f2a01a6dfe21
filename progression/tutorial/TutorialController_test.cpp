/*
 * Plays a three-block tutorial, the registry of running tutorials and the pointing hand in small
 * scenes built from JSON, and compares analytics events, saved flags and object states with what
 * is expected. The tutorial fixture installs the block content first. A test may then write
 * finished flags into the save, and only after that loads the scene, because the controller
 * chooses its starting block from those flags. Time moves only through world.Step and StepSeconds,
 * while completing a step runs on synchronously through its block into the next one. Events
 * therefore collect in one shared log, which tests clear between phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/Attribution.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "economy/rewards/ProgressionServices.h"
#include "progression/tutorial/NHMainTutorialController.h"
#include "progression/tutorial/NHTutorialBlock.h"
#include "progression/tutorial/NHTutorialStep.h"
#include "progression/tutorial/TappyHandController.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialTestSupport.h"
#include "shell/audio/LayeredMusicPlayer.h"
#include "shell/popups/PopupNavigationController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven::Tutorial;
using Brackenfold::TutorialKeys;
using Brackenfold::TutorialManager;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Brackenfold::VuvodFramework::SaveManager;
using Fennmoor::Nookhaven::ProgressionServices;
using Fennmoor::Nookhaven::Audio::LayeredMusicPlayer;
using tutorialtest::AnalyticsLog;

namespace tutorialtest {

// A step kind whose precondition is set in data and which finishes when told to.
class TestStep : public NHTutorialStep {
public:
    // The steps in kScene leave this out of their data, so they keep true and their actions are
    // allowed to run.
    bool precondition = true;
    bool finishInAction = false;  // a goal already met
    int actions = 0;
    bool PreConditionCompleted() override { return precondition; }
    // Counts the call before it may complete, because Complete can start the next step before it
    // returns.
    void ExecuteAction() override {
        ++actions;
        if (finishInAction) Complete();
    }
    // The hand is hidden before Finish, since Finish runs on into the next step within the same
    // call. Hiding afterwards could take away a hand that the next step has just shown.
    void Complete() {
        HideTappyHand();
        Finish();
    }
    // The base reads its own fields first, then the one added here. Without the base call, data
    // such as "_tappyHandTarget" would not reach the step.
    void Deserialize(SceneReader& r) override {
        NHTutorialStep::Deserialize(r);
        r.Read("precondition", precondition);
    }
};

// Adds nothing to the block it derives from; it exists so that the scene data has a registered
// type to name.
class TestBlock : public NHTutorialBlock {};

}  // namespace tutorialtest

// The strings must equal the "type" values in the scene JSON. The step's string is also what the
// analytics events are expected to carry as TS_Type.
NH_REGISTER_COMPONENT_AS(tutorialtest::TestStep, "tutorialtest.TestStep");
NH_REGISTER_COMPONENT_AS(tutorialtest::TestBlock, "tutorialtest.TestBlock");

namespace {

using tutorialtest::TestStep;
using Event = AnalyticsLog::Event;

// The scene JSON holds these keys as plain numbers: 1048 for Counter, 1174 for Tent and 3262 for
// Camera. A change of an enum value has to be made there too.
constexpr TutorialKeys Counter = TutorialKeys::BuyCounterBlock;
constexpr TutorialKeys Tent = TutorialKeys::BuyTentBlock;
constexpr TutorialKeys Camera = TutorialKeys::CameraControlBlock;
// The save flag of the finished first-time tutorial (the remote services manager's).
constexpr std::string_view kFinishedTuto = "91e28a3b-9a88-47c6-8d8c-975327751534";

// The main tutorial of three blocks: the counter's two steps (the first points at "Target"), the tent's
// step with an intro flowchart, and the camera block without steps.
constexpr const char* kScene = R"({"objects": [
  {"name": "Music", "components": [{"type": "LayeredMusicPlayer", "_tracks": [
      {"Name": "Main", "Variants": [{"Name": "A"}]}, {"Name": "Tutorial", "Variants": [{"Name": "Calm"}]}]}]},
  {"name": "Target", "transform": {"position": [3, 4, 0]}},
  {"name": "Hands", "components": [{"type": "TappyHandController", "_hands": ["Hands/Tap"]}],
   "children": [{"name": "Tap", "active": false}]},
  {"name": "Intro", "active": false, "components": [{"type": "Flowchart", "blocks": [{"blockName": "Say", "startOn": "EachActivation",
      "commands": [{"type": "DebugLog", "logMessage": "The intro plays"}]}]}]},
  {"name": "Tutorial", "components": [{"type": "NHMainTutorialController", "_tutorialId": "Main", "_changeMusicOnFinish": true}],
   "children": [
     {"name": "Counter", "components": [{"type": "tutorialtest.TestBlock", "key": 1048, "_playMusic": true,
          "_trackToPlay": "Tutorial", "_variantToPlay": "Calm"}],
      "children": [{"name": "Look", "components": [{"type": "tutorialtest.TestStep", "_tappyHandTarget": "Target"}]},
                   {"name": "Tap", "components": [{"type": "tutorialtest.TestStep"}]}]},
     {"name": "Tent", "components": [{"type": "tutorialtest.TestBlock", "key": 1174}],
      "children": [{"name": "Talk", "components": [{"type": "tutorialtest.TestStep", "_introFlowchart": "Intro"}]}]},
     {"name": "Camera", "components": [{"type": "tutorialtest.TestBlock", "key": 3262}]}]}]})";

// Holds the world and the analytics log for one test. The world is declared first, so it is built
// before the log and destroyed after it.
struct TutorialControllerTest : ::testing::Test {
    testkit::World world;
    AnalyticsLog analytics;
    // Installs the blocks and the finished-tutorial variable before SaveManager::Initialize, so
    // the save starts with them. The scene is only added as an asset here: tests that need saved
    // progress write it before calling Load.
    TutorialControllerTest() {
        tutorialtest::InstallManager(world, {{Counter}, {Tent, Counter}, {Camera}},
                                     producttest::Content().Variable(std::string(kFinishedTuto), "FinishedTuto", "Tutorial", 3, "False"));
        world.AddAsset("Scenes/Tutorial", kScene);
        SaveManager::Initialize();
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only, not
    // the test that called it.
    void Load() { ASSERT_TRUE(SceneManager::LoadSceneNow("Tutorial").IsValid()); }
    // These lookups use the object's path and dereference the result directly, so the path must
    // name an object that exists and is active: as the tests below show, Find returns null for a
    // hidden hand.
    static NHMainTutorialController* Controller() { return GameObject::Find("Tutorial")->GetComponent<NHMainTutorialController>(); }
    static TestStep* Step(const char* path) { return GameObject::Find(path)->GetComponent<TestStep>(); }
    static NHTutorialBlock* Block(const char* path) { return GameObject::Find(path)->GetComponent<NHTutorialBlock>(); }
    // Writes the block's finished flag straight into the save; the 1 is the value of
    // TutorialBlockStateType::Finished. No onFinish is raised, so this stands for progress from an
    // earlier run and belongs before Load.
    static void Finished(TutorialKeys key) {
        SaveManager::SetPersistentVariable<bool>(tutorialtest::FlagGuid(key, 1), true);
    }
    // Gives an empty string when no track plays, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string Track() {
        auto* track = LayeredMusicPlayer::Instance()->CurrentTrack();
        return track ? track->Name : "";
    }
    // The index counts steps within their own block from 0: Look is 0 and Tap is 1 under Counter,
    // while Talk is 0 again under Tent.
    static Event StepEvent(const char* name, const char* stepName, int index) {
        return {name, {{"TS_Type", "tutorialtest.TestStep"}, {"TS_Name", stepName}, {"TS_Index", std::to_string(index)}}};
    }
    static Event BlockEvent(const char* name, const char* key) { return {name, {{"TB_Key", key}}}; }
};

// Walks the whole tutorial in one go, as each phase needs the state left by the one before: start,
// first step, change of block, intro, and the end.
TEST_F(TutorialControllerTest, TheMainRoadFromTheFirstBlockToTheEnd) {
    Load();
    // Loading the scene alone does not register the controller; that takes the first frame,
    // stepped below.
    EXPECT_FALSE(ProgressionServices::IsAnyTutorialRunning()) << "not before the controller's first frame";
    EXPECT_FALSE(NHTutorialControllerBase::IsTutorialFinished("Main"));
    world.Step();
    EXPECT_TRUE(NHTutorialControllerBase::IsTutorialRegistered("Main"));
    EXPECT_TRUE(ProgressionServices::IsAnyTutorialRunning()) << "also before its first block starts";
    // The first block starts after a short delay: nothing has happened after one frame and 0.1 s,
    // and the block runs after another 0.1 s.
    world.StepSeconds(0.1);
    EXPECT_TRUE(AnalyticsLog::Events().empty());
    EXPECT_FALSE(TutorialManager::Triggered(Counter));

    world.StepSeconds(0.1);
    EXPECT_TRUE(TutorialManager::Triggered(Counter));
    // The comparison covers order as well as content: the tutorial's own two events come before
    // the block's, and the block's before its first step's.
    EXPECT_EQ(AnalyticsLog::Events(), (std::vector<Event>{{"TutorialStart", {}},
                                                           {"TutorialStarted", {{"Tutorial_Id", "Main"}}},
                                                           BlockEvent("TB_Triggered", "BuyCounterBlock"),
                                                           StepEvent("TS_Triggered", "Look", 0)}));
    EXPECT_EQ(Preferences::GetInt("TutorialFinished", 0), 1) << "the start-up reads it as begun";
    // The back key is held off while the tutorial runs and is checked again at the end.
    EXPECT_FALSE(PopupNavigationController::AllowBackButton);
    EXPECT_EQ(Track(), "Tutorial");
    EXPECT_EQ(Controller()->Index, 0);
    GameObject* hand = GameObject::Find("Hands/Tap");
    ASSERT_NE(hand, nullptr);
    // The step gives no offset of its own, so the hand stands exactly at Target's position from
    // the scene, (3, 4, 0).
    EXPECT_EQ(hand->transform()->position(), Vector3(3, 4, 0));

    // Empties the shared log so that the next comparison sees only what the following call adds.
    AnalyticsLog::Events().clear();
    // No frame is stepped between this call and the checks, which shows that hiding the hand and
    // starting Tap both happen inside Complete.
    Step("Tutorial/Counter/Look")->Complete();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(AnalyticsLog::Events(), (std::vector<Event>{StepEvent("TS_Finished", "Look", 0), StepEvent("TS_Triggered", "Tap", 1)}));

    // The counter's last step finishes its block, which starts the tent's in the same call chain; its
    // step waits for the intro.
    AnalyticsLog::Events().clear();
    // Capturing starts before Tap completes, because that call activates the intro flowchart,
    // whose message is looked for after the next frame.
    testkit::LogCapture log;
    Step("Tutorial/Counter/Tap")->Complete();
    EXPECT_EQ(AnalyticsLog::Events(),
              (std::vector<Event>{StepEvent("TS_Finished", "Tap", 1), BlockEvent("TB_Finished", "BuyCounterBlock"),
                                  BlockEvent("TB_Triggered", "BuyTentBlock"), StepEvent("TS_Triggered", "Talk", 0)}));
    EXPECT_TRUE(TutorialManager::Finished(Counter));
    // Compares pointers: the last finished block is the very object in the manager's map, not a
    // copy of it.
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), TutorialManager::Blocks().at(Counter));
    EXPECT_EQ(Controller()->Index, 1);
    TestStep* talk = Step("Tutorial/Tent/Talk");
    EXPECT_TRUE(GameObject::Find("Intro") != nullptr) << "the intro flowchart is activated";
    world.Step();
    EXPECT_TRUE(log.ContainsSubstring("The intro plays"));
    EXPECT_EQ(talk->actions, 0) << "the action waits for the intro's completion";
    // Reports the intro's completion to the block by hand. The count goes from 0 to 1, so the
    // block passes it on to the step that was waiting.
    Block("Tutorial/Tent")->FlowchartCompleted();
    EXPECT_EQ(talk->actions, 1);

    // The tent's step finishes; the camera block has no steps and finishes inside its own trigger; the
    // tutorial ends.
    AnalyticsLog::Events().clear();
    talk->Complete();
    EXPECT_EQ(AnalyticsLog::Events(),
              (std::vector<Event>{StepEvent("TS_Finished", "Talk", 0), BlockEvent("TB_Finished", "BuyTentBlock"),
                                  BlockEvent("TB_Triggered", "CameraControlBlock"), BlockEvent("TB_Finished", "CameraControlBlock")}));
    EXPECT_TRUE(TutorialManager::Finished(Camera));
    EXPECT_FALSE(ProgressionServices::IsAnyTutorialRunning());
    EXPECT_TRUE(NHTutorialControllerBase::IsTutorialFinished("Main"));
    EXPECT_TRUE(Controller()->IsFinished());
    // This key carries the tutorial's id and marks its end. It is separate from the plain
    // "TutorialFinished", which was already 1 once the first block started.
    EXPECT_EQ(Preferences::GetInt("TutorialFinished-Main", 0), 1);
    EXPECT_TRUE(PopupNavigationController::AllowBackButton);
    EXPECT_TRUE(LayeredMusicPlayer::Instance()->IsRandomEnabled());
    // Three blocks have finished by now but there is a single call, so the end is reported per
    // tutorial and not per block.
    EXPECT_EQ(sdk::Attribution::First().Calls().Count("TrackEvent"), 1u);
    EXPECT_EQ(sdk::Attribution::First().Calls().Last("TrackEvent")->args, std::vector<std::string>{"Tutorial_End"});

    // A later completion raises Finished again, which the block no longer hears.
    AnalyticsLog::Events().clear();
    talk->FlowchartCompleted();
    EXPECT_TRUE(AnalyticsLog::Events().empty());
    EXPECT_EQ(sdk::Attribution::First().Calls().Count("TrackEvent"), 1u);
}

// With the three flags saved before loading, the controller finds no block to start: no events, no
// start preference, no change of music and no end report.
TEST_F(TutorialControllerTest, AReturningPlayerWithEveryBlockFinishedHearsNothing) {
    Finished(Counter);
    Finished(Tent);
    Finished(Camera);
    Load();
    world.StepSeconds(0.5);
    EXPECT_TRUE(AnalyticsLog::Events().empty());
    EXPECT_FALSE(ProgressionServices::IsAnyTutorialRunning());
    EXPECT_EQ(Track(), "Main");
    EXPECT_FALSE(Preferences::HasKey("TutorialFinished"));
    EXPECT_TRUE(PopupNavigationController::AllowBackButton);
    EXPECT_EQ(sdk::Attribution::First().Calls().Count("TrackEvent"), 0u);
    // Finishing a block again (forced) does not end the tutorial a second time.
    TutorialManager::ForceFinish(Camera);
    // ForceFinish skips the CanFinish check and raises onFinish even for a finished block, so a
    // controller still reacting to it would report an end here.
    EXPECT_EQ(sdk::Attribution::First().Calls().Count("TrackEvent"), 0u);
}

TEST_F(TutorialControllerTest, APlayerPastTheFirstBlockResumesAtTheSecond) {
    Finished(Counter);
    Load();
    world.StepSeconds(0.2);
    // Index is the position in the controller's list, so skipping the finished Counter gives 1 for
    // Tent.
    EXPECT_EQ(Controller()->Index, 1);
    EXPECT_TRUE(TutorialManager::Triggered(Tent));
    // The list opens with the block's event: TutorialStart and TutorialStarted belong to a start
    // at the first block and are not sent on resuming. The preference checked next is left unset
    // for the same reason.
    EXPECT_EQ(AnalyticsLog::Events(), (std::vector<Event>{BlockEvent("TB_Triggered", "BuyTentBlock"), StepEvent("TS_Triggered", "Talk", 0)}));
    EXPECT_FALSE(Preferences::HasKey("TutorialFinished"));
    EXPECT_FALSE(GameObject::Find("Tutorial/Counter")) << "a finished block's object is removed";
    EXPECT_TRUE(ProgressionServices::IsAnyTutorialRunning());
}

// The camera block has no steps: the main tutorial ends inside its first trigger, and the back key that the
// trigger turned off is on again. The end sets the save flag of the finished first-time tutorial.
TEST_F(TutorialControllerTest, ATutorialThatEndsInsideItsFirstTriggerLeavesTheBackKeyOn) {
    // Leaves Camera as the only open block, so the tutorial starts and ends within one Trigger
    // call.
    Finished(Counter);
    Finished(Tent);
    // The fallback passed is true, so a false result must come from the stored variable. The check
    // at the end passes false for the same reason, turned round.
    EXPECT_FALSE(SaveManager::GetPersistentVariable<bool>(kFinishedTuto, true));
    Load();
    world.StepSeconds(0.2);
    EXPECT_TRUE(TutorialManager::Finished(Camera));
    EXPECT_TRUE(Controller()->IsFinished());
    EXPECT_TRUE(PopupNavigationController::AllowBackButton);
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>(kFinishedTuto, false));
}

// A player who finished every block before the flag was kept gets it at the next start.
TEST_F(TutorialControllerTest, AReturningPlayerWithEveryBlockFinishedGetsTheFinishedFlag) {
    // Here no block is triggered at all, so the flag can only come from the controller's own
    // start, not from a block finishing.
    Finished(Counter);
    Finished(Tent);
    Finished(Camera);
    Load();
    world.StepSeconds(0.5);
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>(kFinishedTuto, false));
}

TEST_F(TutorialControllerTest, BlocksFinishedOutOfOrderArePassedOver) {
    Load();
    world.StepSeconds(0.2);
    // Stops the test if Counter is not running, since the rest depends on another block being
    // finished while it runs.
    ASSERT_TRUE(TutorialManager::Triggered(Counter));
    // A flowchart command finishes the tent block while the counter's runs.
    TutorialManager::ForceFinish(Tent);
    // Finishing Tent raises Tent's onFinish only. Counter's flags and the controller's position
    // must not move because of it.
    EXPECT_TRUE(TutorialManager::Triggered(Counter)) << "the running block goes on";
    EXPECT_EQ(Controller()->Index, 0);
    Step("Tutorial/Counter/Look")->Complete();
    AnalyticsLog::Events().clear();
    Step("Tutorial/Counter/Tap")->Complete();
    // Counter's end leads straight to Camera, with no event for Tent. Camera has no steps, so its
    // trigger and its finish follow each other in the same call.
    EXPECT_EQ(AnalyticsLog::Events(),
              (std::vector<Event>{StepEvent("TS_Finished", "Tap", 1), BlockEvent("TB_Finished", "BuyCounterBlock"),
                                  BlockEvent("TB_Triggered", "CameraControlBlock"), BlockEvent("TB_Finished", "CameraControlBlock")}));
    EXPECT_FALSE(ProgressionServices::IsAnyTutorialRunning()) << "the tutorial ends with its last block";
    EXPECT_EQ(sdk::Attribution::First().Calls().Count("TrackEvent"), 1u);
}

TEST_F(TutorialControllerTest, AStepDoneWithinItsActionLeavesTheHandHidden) {
    Load();
    // Set after Load but before the starting delay has passed, so the flag is in place when the
    // step's action runs.
    Step("Tutorial/Counter/Look")->finishInAction = true;
    world.StepSeconds(0.2);
    // Look completes inside its own ExecuteAction, so Tap becomes current while Look's start is
    // still on the call stack. Work done after the action must not put Look or its hand back.
    EXPECT_EQ(Block("Tutorial/Counter")->CurrentStep(), Step("Tutorial/Counter/Tap"));
    EXPECT_FALSE(GameObject::Find("Hands/Tap")) << "the next step shows no hand, and the done one points at nothing";
}

TEST_F(TutorialControllerTest, ADestroyedControllerLeavesTheRegistry) {
    Load();
    world.Step();
    ASSERT_TRUE(ProgressionServices::IsAnyTutorialRunning());
    // Destroys at once instead of at the end of a frame, so the registry has to be right without
    // another step.
    Object::DestroyImmediate(GameObject::Find("Tutorial"));
    EXPECT_FALSE(ProgressionServices::IsAnyTutorialRunning());
    EXPECT_FALSE(NHTutorialControllerBase::IsTutorialRegistered("Main"));
}

// Uses no fixture because it needs two worlds, one after the other. The inner braces destroy the
// first before the second is built.
TEST(TutorialRegistryTest, ExternalTutorialsRunUntilCompletedAndANewWorldForgetsThem) {
    {
        testkit::World world;
        int registered = 0;
        // A null controller adds 1 and a real one adds 10. The expected total of 1 therefore
        // proves a single notification with null: the second "Dive" registration raises nothing,
        // and no scene controller was involved.
        NHTutorialControllerBase::TutorialRegistered.Subscribe([&](NHTutorialControllerBase* c) { registered += c ? 10 : 1; });
        NHTutorialControllerBase::RegisterExternalTutorial("Dive");
        NHTutorialControllerBase::RegisterExternalTutorial("Dive");
        EXPECT_EQ(registered, 1);
        EXPECT_TRUE(ProgressionServices::IsAnyTutorialRunning());
        EXPECT_TRUE(NHTutorialControllerBase::IsTutorialRegistered("Dive"));
        EXPECT_FALSE(NHTutorialControllerBase::IsTutorialFinished("Dive"));
        NHTutorialControllerBase::CompleteExternalTutorial("Dive");
        EXPECT_TRUE(NHTutorialControllerBase::IsTutorialFinished("Dive"));
        EXPECT_FALSE(ProgressionServices::IsAnyTutorialRunning());
        // Left off on purpose when the first world ends, so that the last check can tell whether a
        // new world turns it on again.
        PopupNavigationController::AllowBackButton = false;
    }
    testkit::World world;
    EXPECT_FALSE(NHTutorialControllerBase::IsTutorialRegistered("Dive"));
    EXPECT_TRUE(PopupNavigationController::AllowBackButton) << "a new world does not keep the back key held";
}

// ---- the pointing hand ----

struct TappyHandTest : ::testing::Test {
    testkit::World world;
    TappyHandController* hands = nullptr;
    // The controller instance is fetched after loading, since it is a component of the scene.
    TappyHandTest() {
        world.AddAsset("Scenes/Hands", R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 21.52094}]},
          {"name": "A", "transform": {"position": [1, 1, 5]}},
          {"name": "B", "transform": {"position": [6, 1, 0]}},
          {"name": "Hands", "components": [{"type": "TappyHandController", "_hands": ["Hands/Tap", "Hands/FastTap", "Hands/Drag"]}],
           "children": [{"name": "Tap", "active": false}, {"name": "FastTap", "active": false}, {"name": "Drag", "active": false}]}]})");
        EXPECT_TRUE(SceneManager::LoadSceneNow("Hands").IsValid());
        hands = TappyHandController::Instance();
    }
    static GameObject* Get(const char* path) { return GameObject::Find(path); }
    // Builds settings with an x offset of 1 and an angle of 30 degrees. A tap passes null as the
    // second target; a drag needs both.
    static TappyHandController::TappyHandSettings Settings(GameObject* target, GameObject* second, TappyHandController::HandType type) {
        TappyHandController::TappyHandSettings s;
        s.Target = target;
        s.Target2 = second;
        s.Offset = {1, 0};
        s.Angle = 30;
        s.handType = type;
        return s;
    }
};

// Compares each axis within 0.001, because positions reached by gliding are seldom exact floats.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TappyHandTest, ATapHandStandsOffsetByTheZoomAndFollowsItsTarget) {
    GameObject* a = Get("A");
    hands->ShowTappyHand(Settings(a, nullptr, TappyHandController::HandType::Tap));
    GameObject* hand = Get("Hands/Tap");
    ASSERT_EQ(hands->CurrentHand(), hand);
    EXPECT_TRUE(hand->activeSelf());
    // A is at (1, 1, 5): x is 1 + 1 * 2 = 3, y stays 1, and z becomes 0 instead of A's 5.
    ExpectNear(hand->transform()->position(), {3, 1, 0});  // an offset of 1 at twice the authored zoom is 2
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 30, 1e-3f);

    // Each frame it glides on towards where the target is now.
    a->transform()->SetPosition({1, 5, 0});
    // After three frames the hand must lie strictly between the old y of 1 and the new y of 5,
    // which rules out both a jump and a hand that stays put.
    world.Step(3);
    const float first = hand->transform()->position().y;
    EXPECT_GT(first, 1);
    EXPECT_LT(first, 5);
    world.StepSeconds(1);
    ExpectNear(hand->transform()->position(), {3, 5, 0});

    // The target is destroyed while the hand still points at it, so the hand has to notice this in
    // its own update during the next frames.
    Object::DestroyImmediate(a);
    world.Step(2);
    EXPECT_FALSE(hand->activeSelf()) << "a hand whose target is gone hides";
}

// Samples one looping motion at chosen moments. The waits add up, so changing one of them shifts
// every later check.
TEST_F(TappyHandTest, ADragHandGlidesToTheSecondTargetAndLoopsUntilHidden) {
    hands->ShowTappyHand(Settings(Get("A"), Get("B"), TappyHandController::HandType::Drag));
    GameObject* hand = Get("Hands/Drag");
    Transform* t = hand->transform();
    world.Step();
    ExpectNear(t->position(), {3, 1, 0});
    world.StepSeconds(1.2);  // past the glide of a second from 0.19 s on
    ExpectNear(t->position(), {6, 1, 0});  // B has no offset
    // About 1.34 s into the pass the hand has arrived and is shrinking, so that its return to the
    // start is not seen as a jump.
    world.StepSeconds(0.14);
    EXPECT_LT(t->localScale().x, 0.1f) << "shrunk at the end of a pass";
    world.StepSeconds(0.05);
    ExpectNear(t->position(), {3, 1, 0});  // back at the first target for the next pass
    world.StepSeconds(0.3);
    EXPECT_NEAR(t->localScale().x, 1, 0.05f);
    // The waits now total 1.2 + 0.14 + 0.05 + 0.3 + 1 = 2.69 s. The second pass had begun by about
    // 1.39 s, so its glide, which ends 1.19 s into a pass, is over by about 2.58 s.
    world.StepSeconds(1);
    ExpectNear(t->position(), {6, 1, 0});

    hands->HideTappyHand();
    EXPECT_FALSE(hand->activeSelf());
    // Exact equality is meant here: a hidden hand must not move at all, so the loop has to be
    // stopped and not merely made invisible.
    const Vector3 stopped = t->position();
    world.StepSeconds(2);
    EXPECT_EQ(t->position(), stopped);

    // Showing another hand replaces the motion.
    hands->ShowTappyHand(Settings(Get("B"), nullptr, TappyHandController::HandType::Tap));
    EXPECT_EQ(hands->CurrentHand(), Get("Hands/Tap"));
    // B is now the first target and so gets the offset: 6 + 1 * 2 = 8. As the second target of the
    // drag it had none.
    ExpectNear(Get("Hands/Tap")->transform()->position(), {8, 1, 0});
}

}  // namespace
