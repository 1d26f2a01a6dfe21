// The narrative scene manager over the test fixture's scenes, started by a game manager of the test's own with
// a locator (its screen transition), a drag camera and a stage.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/util/DatesManager.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/camera/CameraDrag.h"
#include "narrative/commands/VuvodCommands.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/NSceneObject.h"
#include "narrative/scenes/NStageController.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/TransitionController.h"
#include "shell/startup/Vuvod.h"

namespace scenemanagertest {
// The game manager scene content would supply: it only starts the runtime.
class GameManager : public Brackenfold::NarrativeEngine::NGameManager {};
}  // namespace scenemanagertest
// The stage scene below names its game manager component by this string, so the two have to match.
NH_REGISTER_COMPONENT_AS(scenemanagertest::GameManager, "scenemanagertest.GameManager");

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::Cameras::Drag::CameraDrag;
using platform::DateTime;
using platform::TimeSpan;
using WaitActivity = NSceneController::RuntimeData::OverwrittenWaitActivity;
using Ids = std::vector<int32_t>;

namespace {

// Kept outside the fixture because the recording callback captures nothing. It outlives a single
// test, so the fixture's constructor empties it.
std::vector<std::map<std::string, std::string>> gSceneLoads;

// The fixture's scenes 1 to 3 and scene 5 (ids with a gap); the game clock reads 5 March 2024, 10:17:30.
struct SceneManagerTest : ::testing::Test {
    platform::testkit::World world;
    // Found once the stage scene is loaded. The scene's object owns it, and the fixture only
    // points at it.
    CameraDrag* camera = nullptr;

    SceneManagerTest() {
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(DateTime(2024, 3, 5, 10, 17, 30));
        platform::Random::InitState(5);
        nlohmann::json database;
        EXPECT_TRUE(platform::Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        // Makes the ids 1, 2, 3 and 5, so the number of scenes, 4, is not the highest id.
        database["scenes"].push_back("Narrative/TestFixture/Scene005");
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
        // The stage has a Left and a Right anchor but no Center. Left is scaled to one half, so
        // that a test can tell an anchor's own scale from the unit scale used as a fallback.
        world.AddAsset("Scenes/NarrativeStage", R"({"type": "Scene", "objects": [
            {"name": "Vuvod", "components": [{"type": "Vuvod", "transitionManager": "./Transitions"}],
             "children": [{"name": "Transitions", "components": [{"type": "TransitionController"}]}]},
            {"name": "NarrativeCamera", "components": [{"type": "Camera", "orthographic": false}, {"type": "CameraDrag"}]},
            {"name": "Stage", "components": [{"type": "NStageController", "positions": {"Left": "Stage/Left", "Right": "Stage/Right"}}],
             "children": [{"name": "Left", "transform": {"position": [-3, -1, 0], "scale": [0.5, 0.5, 1]}},
                          {"name": "Right", "transform": {"position": [3, -1, 0]}}]},
            {"name": "GameManager", "components": [{"type": "scenemanagertest.GameManager", "stageController": "Stage"}]}]})");
        // Has to follow both assets: loading this scene starts the game manager, and with it the
        // runtime that takes its scenes from the database.
        platform::SceneManager::LoadSceneNow("NarrativeStage");
        camera = Vuvod::CameraDrag();
        gSceneLoads.clear();
        // Only the event callback is supplied. It keeps the "SceneLoad" events and turns their
        // values into text, so numbers and flags are compared as strings.
        AnalyticsSink::Install({nullptr, nullptr, nullptr, [](const std::string& name, const AnalyticsSink::Parameters& parameters) {
                                    if (name != "SceneLoad") return;
                                    std::map<std::string, std::string> sent;
                                    for (const auto& p : parameters) sent[p.name] = p.ValueText();
                                    gSceneLoads.push_back(sent);
                                }, nullptr});
    }
    // Puts an empty sink in place, so the recording callback doesn't stay installed for whatever
    // runs next.
    ~SceneManagerTest() override { AnalyticsSink::Install({}); }

    // Gives 0 when there is no current scene or it has no data; the ids used here start at 1, so 0
    // can't be mistaken for one of them.
    static int32_t CurrentId() {
        NSceneController* current = NSceneManager::CurrentScene();
        return current && current->Scene() ? current->Scene()->Id() : 0;
    }
    static Ids Shown() {
        Ids ids;
        if (NSceneController* current = NSceneManager::CurrentScene())
            for (const NActivityData* a : current->generatedActivities) ids.push_back(a->Id());
        return ids;
    }
    // Lets enough time pass for the screen to be covered and the change waiting behind the cover
    // to run.
    void Covered() { world.Advance(TimeSpan::FromSeconds(2)); }
};

}  // namespace

// Checks what is ready before any narrative scene is loaded, and that a change to an unknown id or
// a reload with no current scene is logged and changes nothing.
TEST_F(SceneManagerTest, TheGameManagerStartsTheRuntimeAndFindsItsStage) {
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    ASSERT_NE(NGameManager::Instance(), nullptr);
    ASSERT_NE(NGameManager::StageController(), nullptr);
    EXPECT_EQ(NSceneManager::Scenes().size(), 4u);
    EXPECT_EQ(NSceneManager::Scenes().count(5), 1u);
    NStageController* stage = NGameManager::StageController();
    EXPECT_EQ(stage->GetStagePosition(ScreenAlign::Left), (platform::Vector3{-3, -1, 0}));
    EXPECT_EQ(stage->GetStagePositionScale(ScreenAlign::Left), (platform::Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(stage->GetStagePositionScale(ScreenAlign::None), platform::Vector3::one());
    // The Right anchor exists but carries only a transform, so the answer comes from the absent
    // placement component and not from an absent anchor.
    EXPECT_FALSE(stage->IsPointUsingAbsoluteScale(ScreenAlign::Right));

    platform::testkit::LogCapture log;
    NGameManager::Instance()->LoadSceneByID(9);
    EXPECT_TRUE(log.Contains("Scene with id 9 not found."));
    NSceneManager::ReloadCurrentScene(std::nullopt);
    EXPECT_TRUE(log.Contains("No scene to reload."));
    EXPECT_EQ(NSceneManager::CurrentScene(), nullptr);
    EXPECT_FALSE(NGameManager::Instance()->CheckForSceneReload()) << "the runtime has not loaded a scene yet";
}

// The first change has no scene to hide and runs at once. The next one waits for the cover, and
// only then come the ready notice and the analytics event.
TEST_F(SceneManagerTest, TheFirstChangeIsAtOnceAndLaterOnesBehindTheCoverWithTheirEvent) {
    int ready = 0;
    // Subscribed before the first change, so a count of 0 afterwards means that the change gave no
    // notice.
    NSceneManager::OnSceneIsReady().Subscribe([&] { ++ready; });
    NSceneManager::ChangeToScene(3, Ids{3001});
    EXPECT_EQ(CurrentId(), 3) << "no cover for the first scene";
    EXPECT_TRUE(gSceneLoads.empty());
    EXPECT_EQ(ready, 0);
    ASSERT_NE(NSceneManager::CurrentScene()->FocusedActivity.Get(), nullptr) << "the first change always focuses";
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity->Id(), 3001) << "the first forced id";
    EXPECT_EQ(NSceneManager::RuntimeData::LastLoadedSceneDate(), DateTime(2024, 3, 5, 10, 17, 30));
    EXPECT_EQ(camera->DraggableDirection(), CameraDrag::DragDirection::All);

    // Checked once before and once after time passes: the controller of scene 3 has to stay
    // current until the cover is closed.
    NSceneManager::ChangeToScene(5, std::nullopt);
    EXPECT_EQ(CurrentId(), 3) << "the old scene stays while the screen is covered";
    Covered();
    EXPECT_EQ(CurrentId(), 5);
    EXPECT_EQ(ready, 1);
    ASSERT_EQ(gSceneLoads.size(), 1u);
    EXPECT_EQ(gSceneLoads[0], (std::map<std::string, std::string>{{"IDScene", "5"}, {"Region", "1"}, {"Automatic", "False"}}));
    // Scene 5's camera set-up: its lens, and its own x with no activity to focus.
    EXPECT_FLOAT_EQ(camera->FOV(), 40);
    EXPECT_FLOAT_EQ(camera->Position().x, 4);
    EXPECT_FLOAT_EQ(camera->Position().y, 2);
    EXPECT_FLOAT_EQ(camera->Position().z, -10);

    platform::testkit::LogCapture log;
    // The id is 5 both before and after, so the second ready notice is what shows that a load took
    // place.
    NSceneManager::ReloadCurrentScene(std::nullopt);
    Covered();
    EXPECT_EQ(CurrentId(), 5);
    EXPECT_TRUE(log.Contains("For load a scene with the same id of the current scene, use ReloadCurrentScene instead."));
    EXPECT_EQ(ready, 2);
}

// Scene 2 is locked, yet it loads when asked for. What it must not do is replace scene 1 as the
// remembered scene or move the shuffle date.
TEST_F(SceneManagerTest, ALockedSceneLoadsButIsNotRememberedAndHandlersChainTheirLists) {
    NSceneManager::ChangeToScene(1, std::nullopt);
    ASSERT_EQ(platform::Preferences::GetInt("LastLoadedScene"), 1);
    // Kept for comparison, since the clock is moved before the next change and a new stamp would
    // then read 10:40.
    const DateTime stamped = NSceneManager::LastSceneShuffleDate();
    EXPECT_EQ(stamped, DateTime(2024, 3, 5, 10, 17, 30));

    std::vector<Ids> received;
    // The list is copied before it is changed, so the record holds what each handler was given. It
    // goes from {2005} to {2005, 2002}, and the second handler then replaces it with {2001}.
    NSceneManager::OnSceneLoadStart().Subscribe([&](int32_t, Ids& list) {
        received.push_back(list);
        list.push_back(2002);
    });
    NSceneManager::OnSceneLoadStart().Subscribe([&](int32_t, Ids& list) {
        received.push_back(list);
        list = Ids{2001};
    });
    Ids ended;
    NSceneManager::OnSceneLoadEnd().Subscribe([&](NSceneController*, const Ids& list) { ended = list; });
    world.clock().SetUtc(DateTime(2024, 3, 5, 10, 40, 0));
    // The rest of the test depends on the scene being locked, so it stops here if the fixture's
    // rules say otherwise.
    ASSERT_FALSE(NActivityDatabase::GetSceneById(2)->Exclusions().IsUnlocked());
    NSceneManager::ChangeToSceneWithoutTransition(2, Ids{2005}, true);
    EXPECT_EQ(CurrentId(), 2) << "locked, it loads all the same";
    EXPECT_EQ(received, (std::vector<Ids>{{2005}, {2005, 2002}})) << "the second gets the first's list";
    EXPECT_EQ(ended, Ids{2001}) << "the load uses the last result";
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity->Id(), 2001);
    EXPECT_EQ(platform::Preferences::GetInt("LastLoadedScene"), 1);
    EXPECT_EQ(NSceneManager::LastSceneShuffleDate(), stamped);
    // The first change sent no event, so the single one recorded belongs to this change.
    EXPECT_EQ(gSceneLoads.size(), 1u) << "without a transition the event goes at once";
}

// While a wait activity is set, it decides the scene and the list. The scene asked for, the forced
// ids, the list saved with the scene and the handlers' changes are all passed over.
TEST_F(SceneManagerTest, AWaitActivityLoadsItsOwnSceneAloneAndHoldsTheCamera) {
    ASSERT_TRUE(WaitActivity::Overwrite(3002, TimeSpan::FromHours(1)));
    NSceneController::RuntimeData::Initialize();  // seeded this hour, so the change's seed check resets nothing
    // Gives scene 3 a forced list to lose. Without it, the check that the change clears the list
    // would have nothing to show.
    NActivityDatabase::GetSceneById(3)->RuntimeData().SetOverwrittenActivities(Ids{3004});
    Ids started, second;
    // Puts the scene id in front of a copy of the list, so one comparison covers both: {3, 3002}.
    // The handler then replaces the list with 3004, which must reach neither the next handler nor
    // the load.
    NSceneManager::OnSceneLoadStart().Subscribe([&](int32_t id, Ids& list) {
        started = list;
        started.insert(started.begin(), id);
        list = Ids{3004};
    });
    NSceneManager::OnSceneLoadStart().Subscribe([&](int32_t, Ids& list) { second = list; });
    // Asks for scene 5 and activity 1001, neither of which belongs to the wait activity, so a
    // request that slipped through would be visible.
    NSceneManager::ChangeToScene(5, Ids{1001});
    EXPECT_EQ(CurrentId(), 3) << "the wait activity's scene, whatever was asked for";
    EXPECT_EQ(Shown(), (Ids{3002, 3003})) << "the wait activity and what it overwrites";
    EXPECT_EQ(started, (Ids{3, 3002}));
    EXPECT_EQ(second, Ids{3002}) << "each handler gets a new list of its own, not what the one before returned";
    // The saved list is present but empty, which is not the same as having no list.
    EXPECT_EQ(NActivityDatabase::GetSceneById(3)->RuntimeData().OverwrittenActivities(), Ids{}) << "its scene's forced list is cleared";
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity->Id(), 3002);
    // The scene remembered is the one that was loaded, not the one asked for.
    EXPECT_EQ(platform::Preferences::GetInt("LastLoadedScene"), 3);
    EXPECT_EQ(camera->DraggableDirection(), CameraDrag::DragDirection::None);
    EXPECT_FALSE(camera->RestrictPositionInsideBounds());
    EXPECT_FALSE(camera->Dragging());
}

// A scene without a controller template would unload the current scene and load none: the change is refused and
// the current scene stays, so the next change is still one behind the cover.
TEST_F(SceneManagerTest, ASceneWithoutAControllerTemplateIsRefusedAndTheCurrentSceneStays) {
    NSceneManager::ChangeToScene(3, std::nullopt);
    ASSERT_EQ(CurrentId(), 3);
    // The pointer is kept because comparing ids couldn't tell an untouched controller from a
    // reload of the same scene.
    NSceneController* three = NSceneManager::CurrentScene();
    // Changes the database's own entry for scene 5, which is the one a lookup by id returns.
    NActivityDatabase::GetSceneById(5)->sceneController = nullptr;
    platform::testkit::LogCapture log;
    NSceneManager::ChangeToScene(5, std::nullopt);
    // Time passes between the two attempts, so a change wrongly left waiting behind the cover
    // would have run by now. The second attempt takes the path without a transition.
    Covered();
    NSceneManager::ChangeToSceneWithoutTransition(5, std::nullopt, true);
    EXPECT_TRUE(log.ContainsSubstring("Scene with id 5 (5_Porch) has no scene controller template"));
    EXPECT_EQ(NSceneManager::CurrentScene(), three);
    EXPECT_TRUE(gSceneLoads.empty()) << "nothing was left";

    // A change with no current scene would run at once. Scene 3 still being current right after
    // the call shows that the refusals didn't leave the manager without a scene.
    NSceneManager::ChangeToScene(1, std::nullopt);
    EXPECT_EQ(CurrentId(), 3) << "behind the cover, as a change from a current scene";
    Covered();
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_EQ(gSceneLoads.size(), 1u);
}

// The date has to be read before the scene id, because asking for the last scene on a fresh
// install writes scene 1 and stamps the shuffle date.
TEST_F(SceneManagerTest, TheShuffleWaitsForTheFullHourAndAFreshInstallReadsSceneOne) {
    EXPECT_EQ(NSceneManager::LastSceneShuffleDate(), DateTime::MinValue());
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 1);
    EXPECT_EQ(platform::Preferences::GetInt("LastLoadedScene"), 1) << "written";
    EXPECT_EQ(NSceneManager::LastSceneShuffleDate(), DateTime(2024, 3, 5, 10, 17, 30)) << "and stamped";

    world.clock().SetUtc(DateTime(2024, 3, 5, 10, 50, 0));
    // Counted to the full hour after the stamp and not as an hour from it: stamped at 10:17:30,
    // the shuffle is due at 11:00, ten minutes from now.
    EXPECT_EQ(NSceneManager::LeftTimeForSceneShuffle(), TimeSpan::FromMinutes(10));
    world.clock().SetUtc(DateTime(2024, 3, 5, 11, 5, 0));
    // Five minutes past the due time the answer stays at zero; it neither turns negative nor
    // counts on to 12:00.
    EXPECT_EQ(NSceneManager::LeftTimeForSceneShuffle(), TimeSpan(0));
}

// Starts the camera and the activity at different x and y values, so that the axis the focus moves
// along can be read from the result.
TEST_F(SceneManagerTest, FocusingAnActivityWithoutAFieldOfViewKeepsTheCamerasAndRemembersItForTheReset) {
    NSceneManager::ChangeToScene(3, Ids{3001});
    NActivityController* workbench = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(3001);
    ASSERT_NE(workbench, nullptr);
    workbench->transform()->SetPosition({6, 1, 0});
    // The camera could otherwise be held inside its bounds, and the positions below would no
    // longer be the ones that were set.
    camera->SetRestrictPositionInsideBounds(false);
    camera->cameraObject->fieldOfView = 50;
    camera->SetPosition({-2, 0, -10});
    bool finished = false;
    // The focus runs over time and reports its end through the callback, so the position is
    // checked only after the world has moved on.
    camera->FocusSmoothly(workbench, [&] { finished = true; });
    world.StepSeconds(0.2);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(camera->FOV(), 50) << "a focus fov of 0 keeps the camera's";
    EXPECT_FLOAT_EQ(camera->Position().x, 6) << "along X only, the default axis";
    // The workbench stands at y 1, and the camera keeps its own 0.
    EXPECT_FLOAT_EQ(camera->Position().y, 0);
    EXPECT_EQ(camera->lastFocusedActivity.Get(), workbench);
    // Takes the camera back to the x of -2 it had before the focus, not to a position of the
    // scene's own.
    camera->ResetToStateBeforeFocus();
    EXPECT_FLOAT_EQ(camera->Position().x, -2);
}

// Runs two actor lines through a real flowchart. The first moves the cellar's actor to the Left
// anchor, and the second names no actor and still has to be said.
TEST_F(SceneManagerTest, AnActorLinePutsItsActorOnTheStageAnchorTurnedAndScaled) {
    NSceneManager::ChangeToScene(3, std::nullopt);
    NActivityController* cellar = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(3012);
    ASSERT_NE(cellar, nullptr);
    // The alignments are given as numbers: 0 is Left and 2 is Right. Neither line waits for a
    // click, so the block can run to its end without input.
    world.AddAsset("T/ActorLine", R"({"type": "Template", "root": {"name": "Lines", "components": [{"type": "Flowchart",
        "blocks": [{"blockName": "Talk", "commands": [
            {"type": "VuvodActorSay", "storyText": "Down here!", "waitForClick": false,
             "actorActivity": "Narrative/TestFixture/Activities/3012_Cellar", "positionAlign": 0, "turnOrientation": 2},
            {"type": "VuvodActorSay", "storyText": "Nobody here.", "waitForClick": false, "positionAlign": 2}]}]}]}})");
    auto* flowchart = platform::Instantiate(platform::Resources::Load<platform::GameObjectTemplate>("T/ActorLine"))->GetComponent<platform::dialogue::Flowchart>();
    int said = 0;
    platform::dialogue::VuvodActorSay::onActorSay().Subscribe([&] { ++said; });
    ASSERT_TRUE(flowchart->ExecuteBlock("Talk"));
    // Steps the world until the block is done, but at most 20 times, so a block that never
    // finishes makes the test fail and not hang.
    for (int i = 0; i < 20 && flowchart->FindBlock("Talk")->IsExecuting(); ++i) world.Step();
    EXPECT_EQ(said, 2) << "both lines are said, the second with no actor to stage";
    EXPECT_EQ(cellar->transform()->position(), (platform::Vector3{-3, -1, 0})) << "on the Left anchor";
    // Turned to the right from its stored scale, then scaled by the anchor's.
    EXPECT_EQ(cellar->transform()->localScale(), (platform::Vector3{-0.5f, 0.5f, 1}));
    EXPECT_TRUE(cellar->gameObject()->activeSelf());
}
