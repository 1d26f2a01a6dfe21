// The narrative commands: appear-date windows, the camera's block, the scene's activities and scene changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/camera/CameraDrag.h"
#include "narrative/commands/NarrativeCommands.h"
#include "narrative/commands/TutorialAdCommands.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/DateTime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using namespace platform::dialogue;
using namespace Brackenfold::NarrativeEngine;

namespace {

// The test fixture's activity database; the clock reads 5 March 2024, 12:00 (UTC, no offset).
struct NarrativeCommandsTest : ::testing::Test {
    // A member rather than a local, so it exists before the constructor body adds assets or sets
    // the clock and lasts until the fixture goes. GoogleTest builds a new fixture for each test,
    // so every test starts from the constructor's setup.
    testkit::World world;

    NarrativeCommandsTest() {
        nlohmann::json database;
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        // The fixture's JSON is put under the path that the database class itself names, so the
        // lookups in these tests need no special loading call.
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(DateTime(2024, 3, 5, 12, 0, 0));
    }
    // A flowchart with a date-time variable "date" and one block "Run" of the given commands.
    Flowchart* Flow(const std::string& commands) {
        // Each call registers the same path again with new commands. The tests count on the next
        // load giving the new template while flowcharts built by earlier calls stay usable, as
        // when a check is run again after another flowchart has changed the scene.
        world.AddAsset("T/NarrativeFlow", R"({"type": "Template", "root": {"name": "F", "components": [{"type": "Flowchart",
            "variables": [{"key": "date", "type": "DateTime", "scope": "Private", "value": "2024-03-09 08:00:00"},
                          {"key": "flag", "type": "Boolean", "scope": "Private", "value": true}],
            "blocks": [{"blockName": "Run", "commands": [)" + commands + "]}]}]}}");
        return Instantiate(Resources::Load<GameObjectTemplate>("T/NarrativeFlow"))->GetComponent<Flowchart>();
    }
    // Gives 0 both when there is no current scene and when its controller holds no scene data, so
    // a test that expects 1, 2 or 3 fails cleanly instead of dereferencing null.
    static int32_t CurrentId() {
        NSceneController* current = NSceneManager::CurrentScene();
        return current && current->Scene() ? current->Scene()->Id() : 0;
    }
    // Keeps the order of the controller's list, so comparisons with it check order as well as
    // content; without a current scene the result is empty.
    static std::vector<int32_t> Shown() {
        std::vector<int32_t> ids;
        if (NSceneController* current = NSceneManager::CurrentScene())
            for (const NActivityData* a : current->generatedActivities) ids.push_back(a->Id());
        return ids;
    }
    // Dereferences the lookup directly, so pass only ids that the fixture database holds; 9999
    // stands for an unknown id in these tests and must not come here.
    static NActivityData& Activity(int32_t id) { return *NActivityDatabase::GetActivityById(id); }
    // Looks the range up anew on each call, so a check made after a block has run sees the dates
    // which that block set.
    static NDateRange Window(int32_t id) { return Activity(id).ExclusionDependencies().AppearDateRange(); }
};

}  // namespace

TEST_F(NarrativeCommandsTest, NeverAgainHidesTheActivityForGoodAndDropsItsPriority) {
    NSceneRuntimeData& garden = NActivityDatabase::GetSceneById(1)->RuntimeData();
    // The list starts with 1003 alone, so an empty list at the end proves a removal and not merely
    // that nothing was added.
    garden.SetPriorityActivities(std::vector<int32_t>{1003});
    ASSERT_TRUE(Activity(1003).ExclusionDependencies().IsUnlocked());

    // Only the second command turns the alert off. The first leaves the field out and still stores
    // its alert keys, which pins the default to on.
    Flowchart* f = Flow(R"({"type": "SetActivityStartAppearDate", "activityId": 1003, "mode": 2},
                           {"type": "SetActivityStartAppearDate", "activityId": 1002, "mode": 2, "showAlertDialog": false})");
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    // A block stays executing while one of its commands has not continued, so this also shows that
    // both commands handed control on.
    EXPECT_FALSE(f->FindBlock("Run")->IsExecuting());

    // Start and end both at the latest date leave a window that the clock of 5 March 2024 cannot
    // have reached, which is why the activity then counts as locked.
    EXPECT_EQ(Window(1003).StartDate(), DateTime::MaxValue());
    EXPECT_EQ(Window(1003).EndDate(), DateTime::MaxValue()) << "the end is kept";
    EXPECT_FALSE(Activity(1003).ExclusionDependencies().IsUnlocked());
    EXPECT_EQ(Preferences::GetInt("DialogAlert-1003"), 1);
    EXPECT_EQ(Preferences::GetString("DialogAlertDate-1003"), DateTime::MinValue().ToString()) << "the earliest date, whatever the start";
    EXPECT_FALSE(Preferences::HasKey("DialogAlert-1002"));
    // 1003 leaves the list; 1002 puts itself first when its date changes, and NeverAgain takes that out again.
    EXPECT_EQ(garden.PriorityActivities(), (std::vector<int32_t>{}));
}

// Mode 0 moves a date to its own outer bound, the earliest for a start and the latest for an end,
// while mode 1 copies a variable. For 2001 the end becomes 9 March 08:00 and the start the
// earliest date; for 2002 the end goes to 9 March and then on to the latest date.
TEST_F(NarrativeCommandsTest, WindowsMoveToTheirBoundsOrAVariablesDateAndReadBack) {
    Flowchart* f = Flow(R"({"type": "SetActivityEndAppearDate", "activityId": 2001, "mode": 1, "sourceVariable": "date"},
                           {"type": "SetActivityStartAppearDate", "activityId": 2001, "mode": 0, "showAlertDialog": false},
                           {"type": "SetActivityEndAppearDate", "activityId": 2002, "mode": 1, "sourceVariable": "date"},
                           {"type": "SetActivityEndAppearDate", "activityId": 2002, "mode": 0},
                           {"type": "SetActivityStartAppearDate", "activityId": 9999, "mode": 0},
                           {"type": "SetActivityStartAppearDate", "activityId": 2002, "mode": 1, "sourceVariable": "flag"},
                           {"type": "GetActivityEndAppearDate", "activityId": 2001, "sourceVariable": "date"})");
    // Must exist before the block runs, since the messages about 9999 and the Boolean variable are
    // written during that run.
    testkit::LogCapture log;
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_FALSE(f->FindBlock("Run")->IsExecuting()) << "every command continued";

    // The same moment as the text value of "date" in Flow, so the two must be changed together.
    const DateTime saturday(2024, 3, 9, 8, 0, 0);
    EXPECT_EQ(Window(2001), NDateRange(DateTime::MinValue(), saturday));
    // The start is checked here too: the command that named the Boolean "flag" came last for 2002
    // and must have left it at the earliest date.
    EXPECT_EQ(Window(2002), NDateRange(DateTime::MinValue(), DateTime::MaxValue())) << "Always opens the window to the latest date";
    EXPECT_EQ(std::get<DateTime>(*f->GetValue("date")), saturday);
    EXPECT_TRUE(log.ContainsSubstring("no activity 9999 in the activity database"));
    EXPECT_TRUE(log.ContainsSubstring("\"flag\" is no date-time variable"));

    // Here the id field takes a list, so one command clears both activities.
    Flowchart* reset = Flow(R"({"type": "ResetAppearDate", "activityId": [2001, 2002]},
                               {"type": "GetActivityStartAppearDate", "activityId": 2001, "sourceVariable": "date"})");
    ASSERT_TRUE(reset->ExecuteBlock("Run"));
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(2001));
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(2002));
    // This flowchart has its own "date", which begins at 9 March, so the earliest date can only
    // have been written by the command.
    EXPECT_EQ(std::get<DateTime>(*reset->GetValue("date")), DateTime::MinValue());
}

TEST_F(NarrativeCommandsTest, BlockCameraSetsTheDragDirection) {
    using Brackenfold::Cameras::Drag::CameraDrag;
    Flowchart* f = Flow(R"({"type": "BlockCamera", "blockCamera": true})");
    ASSERT_TRUE(f->ExecuteBlock("Run")) << "without a drag camera it only continues";

    GameObject::Create("Vuvod")->AddComponent<Vuvod>();
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraDrag>();
    // Starting from Left makes both later values visible changes. It also shows that unblocking
    // sets All and does not bring back the direction held before the block.
    camera->SetDraggableDirection(CameraDrag::DragDirection::Left);
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_EQ(camera->DraggableDirection(), CameraDrag::DragDirection::None);
    Flowchart* open = Flow(R"({"type": "BlockCamera", "blockCamera": false})");
    ASSERT_TRUE(open->ExecuteBlock("Run"));
    EXPECT_EQ(camera->DraggableDirection(), CameraDrag::DragDirection::All);
}

TEST_F(NarrativeCommandsTest, CallActivityChangesToTheFirstIdsSceneWithAllOfThem) {
    NSceneManager::ChangeToScene(1, std::nullopt);
    ASSERT_EQ(CurrentId(), 1);
    std::vector<int32_t> ended;
    // Subscribed after the move to scene 1, so that load is not recorded. The list is copied, and
    // the last scene load to end decides what is compared.
    NSceneManager::OnSceneLoadEnd().Subscribe([&](NSceneController*, const std::vector<int32_t>& list) { ended = list; });
    testkit::LogCapture log;
    // The first call gives up on 9999 although 1002 follows it, and the second has no id to take a
    // scene from. Both must continue, or the third call, which makes the scene change, would not
    // be reached.
    Flowchart* f = Flow(R"({"type": "CallActivity", "_activityID": [9999, 1002]},
                           {"type": "CallActivity", "_activityID": []},
                           {"type": "CallActivity", "_activityID": [2001, 1002]})");
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_FALSE(f->FindBlock("Run")->IsExecuting()) << "an unknown id only continues";
    EXPECT_TRUE(log.ContainsSubstring("activity 9999 is not in the activity database"));
    EXPECT_EQ(CurrentId(), 2) << "the scene of the first id";
    EXPECT_EQ(ended, (std::vector<int32_t>{2001, 1002}));

    // In its own scene it loads in place with `_keepActivities`.
    NSceneController* kitchen = NSceneManager::CurrentScene();
    Flowchart* keep = Flow(R"({"type": "CallActivity", "_activityID": [2005], "_keepActivities": true})");
    ASSERT_TRUE(keep->ExecuteBlock("Run"));
    // Compares controller pointers, because the scene id would be 2 after a reload as well.
    EXPECT_EQ(NSceneManager::CurrentScene(), kitchen) << "no reload";
    // 2005 was not among the ids of the earlier call, so finding its controller shows that this
    // command generated it in the running scene.
    EXPECT_NE(kitchen->GetGeneratedActivityControllerById(2005), nullptr);
}

TEST_F(NarrativeCommandsTest, ChecksSeeTheShownActivitiesAndHidingDeactivatesOne) {
    // "flag" starts as true, so reading false afterwards proves that the command wrote its answer.
    Flowchart* f = Flow(R"({"type": "CheckActivityInScene", "activityIDToCheck": 2001, "existVariable": "flag"})");
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_FALSE(f->GetBooleanVariable("flag")) << "no narrative scene: false";

    Flowchart* change = Flow(R"({"type": "ChangeToScene", "_sceneID": 2, "_Activities": [2001]})");
    testkit::LogCapture log;
    ASSERT_TRUE(change->ExecuteBlock("Run"));
    EXPECT_TRUE(log.Contains("Change scene WITH activities"));
    EXPECT_TRUE(log.Contains("activity: 2001"));
    ASSERT_EQ(CurrentId(), 2);
    // The flowchart from the start is run again: its block can be executed more than once, and it
    // looks at the current scene each time instead of keeping the first answer.
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_TRUE(f->GetBooleanVariable("flag"));

    Flowchart* hide = Flow(R"({"type": "HideActivity", "activityId": 2001},
                              {"type": "CheckIfExistActivity", "activityId": 9999, "sourceVariable": "flag"})");
    ASSERT_TRUE(hide->ExecuteBlock("Run"));
    // A hidden activity can still be found by its id. Only its game object is inactive, so code
    // that asks whether an activity was generated gets a different answer from code that asks
    // whether it is active.
    EXPECT_FALSE(NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(2001)->gameObject()->activeSelf());
    EXPECT_FALSE(hide->GetBooleanVariable("flag"));
    EXPECT_TRUE(log.Contains("<color=orange>::: existActivity:::</color> False"));
}

TEST_F(NarrativeCommandsTest, AWaitActivityCallReloadsIntoItsSceneUntilItIsReset) {
    NSceneManager::ChangeToScene(1, std::nullopt);
    // The call with -1 must pass control on without an activity. In the second, a value of 2 with
    // type 3 means two hours, as the wait time below confirms.
    Flowchart* f = Flow(R"({"type": "CallWaitActivity", "activityID": -1},
                           {"type": "CallWaitActivity", "activityID": 3002, "TimeSpan": {"value": 2, "type": 3}})");
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_EQ(CurrentId(), 3);
    // Calling 3002 alone also shows 3003, so the scene fills its own list and does not show just
    // the called activity.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{3002, 3003}));
    EXPECT_EQ(NSceneController::RuntimeData::OverwrittenWaitActivity::LeftWaitTime(), TimeSpan::FromHours(2));

    Flowchart* reset = Flow(R"({"type": "ResetOverwrittenWaitActivity"})");
    ASSERT_TRUE(reset->ExecuteBlock("Run"));
    EXPECT_EQ(NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData(), nullptr);
}

TEST_F(NarrativeCommandsTest, AnAutomaticAdvertPlacementNamesTheOwningActivityAndItsFirstCharacter) {
    world.AddAsset("T/Named", R"({"type": "NCharacterActivityData", "id": 3005, "characters": ["Pip", "Moss"]})");
    world.AddAsset("T/Unnamed", R"({"type": "NCharacterActivityData", "id": 3005})");
    world.AddAsset("T/Actor", R"({"type": "NActorActivityData", "id": 3012})");
    // Flow cannot be used here, since the test needs a VuvodFlowchart, which can be given an
    // interaction controller. "placement" starts as "before", so even an empty result shows that
    // the command wrote to it.
    world.AddAsset("T/AdFlow", R"({"type": "Template", "root": {"name": "AdFlow", "components": [{"type": "VuvodFlowchart",
        "variables": [{"key": "placement", "type": "String", "scope": "Private", "value": "before"}],
        "blocks": [{"blockName": "Ad", "commands": [
            {"type": "PresentAd", "AdMode": 2, "placementNameAuto": true, "inPlacementNameRef": "placement"}]}]}]}})");
    Transform* holder = GameObject::Create("Activities")->transform();
    NActivityController* controller =
        NActivityController::GenerateInstance(Resources::Load<GameObjectTemplate>("Narrative/TestFixture/Templates/Workbench"), holder);
    ASSERT_NE(controller, nullptr);
    // The component is found through its base type; the cast then confirms the derived class,
    // whose SetInteractionController the cases need.
    auto* flowchart = dynamic_cast<Brackenfold::Skein::VuvodFlowchart*>(
        Instantiate(Resources::Load<GameObjectTemplate>("T/AdFlow"))->GetComponent<Flowchart>());
    ASSERT_NE(flowchart, nullptr);

    struct Case {
        const char* data;
        const char* placement;
    };
    // The id comes first, then an underscore and the first character: 3005 with Pip and Moss gives
    // "3005_Pip". Character data without names gets the fixed suffix, and actor data gives the
    // bare id "3012".
    for (const Case& c : {Case{"T/Named", "3005_Pip"}, Case{"T/Unnamed", "3005_CharacterUnnamed"}, Case{"T/Actor", "3012"}}) {
        SCOPED_TRACE(c.data);
        // One controller and one flowchart serve every case and only the data is swapped, so the
        // name has to be built from the data held when the block runs.
        controller->data = Resources::Load<NActivityData>(c.data);
        flowchart->SetInteractionController(controller->InteractionController());
        ASSERT_TRUE(flowchart->ExecuteBlock("Ad"));
        EXPECT_EQ(flowchart->GetStringVariable("placement"), c.placement);
    }
    // No owner: an empty placement.
    flowchart->SetInteractionController(nullptr);
    ASSERT_TRUE(flowchart->ExecuteBlock("Ad"));
    EXPECT_EQ(flowchart->GetStringVariable("placement"), "");
}
