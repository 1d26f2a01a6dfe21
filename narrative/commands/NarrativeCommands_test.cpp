// The narrative commands: appear-date windows, the camera's block, the scene's activities and scene changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/camera/CameraDrag.h"
#include "narrative/commands/NarrativeCommands.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/scenes/NSceneData.h"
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
    testkit::World world;

    NarrativeCommandsTest() {
        nlohmann::json database;
        EXPECT_TRUE(Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(DateTime(2024, 3, 5, 12, 0, 0));
    }
    // A flowchart with a date-time variable "date" and one block "Run" of the given commands.
    Flowchart* Flow(const std::string& commands) {
        world.AddAsset("T/NarrativeFlow", R"({"type": "Template", "root": {"name": "F", "components": [{"type": "Flowchart",
            "variables": [{"key": "date", "type": "DateTime", "scope": "Private", "value": "2024-03-09 08:00:00"},
                          {"key": "flag", "type": "Boolean", "scope": "Private", "value": true}],
            "blocks": [{"blockName": "Run", "commands": [)" + commands + "]}]}]}}");
        return Instantiate(Resources::Load<GameObjectTemplate>("T/NarrativeFlow"))->GetComponent<Flowchart>();
    }
    static NActivityData& Activity(int32_t id) { return *NActivityDatabase::GetActivityById(id); }
    static NDateRange Window(int32_t id) { return Activity(id).ExclusionDependencies().AppearDateRange(); }
};

}  // namespace

TEST_F(NarrativeCommandsTest, NeverAgainHidesTheActivityForGoodAndDropsItsPriority) {
    NSceneRuntimeData& garden = NActivityDatabase::GetSceneById(1)->RuntimeData();
    garden.SetPriorityActivities(std::vector<int32_t>{1003});
    ASSERT_TRUE(Activity(1003).ExclusionDependencies().IsUnlocked());

    Flowchart* f = Flow(R"({"type": "SetActivityStartAppearDate", "activityId": 1003, "mode": 2},
                           {"type": "SetActivityStartAppearDate", "activityId": 1002, "mode": 2, "showAlertDialog": false})");
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_FALSE(f->FindBlock("Run")->IsExecuting());

    EXPECT_EQ(Window(1003).StartDate(), DateTime::MaxValue());
    EXPECT_EQ(Window(1003).EndDate(), DateTime::MaxValue()) << "the end is kept";
    EXPECT_FALSE(Activity(1003).ExclusionDependencies().IsUnlocked());
    EXPECT_EQ(Preferences::GetInt("DialogAlert-1003"), 1);
    EXPECT_EQ(Preferences::GetString("DialogAlertDate-1003"), DateTime::MinValue().ToString()) << "the earliest date, whatever the start";
    EXPECT_FALSE(Preferences::HasKey("DialogAlert-1002"));
    // 1003 leaves the list; 1002 puts itself first when its date changes, and NeverAgain takes that out again.
    EXPECT_EQ(garden.PriorityActivities(), (std::vector<int32_t>{}));
}

TEST_F(NarrativeCommandsTest, WindowsMoveToTheirBoundsOrAVariablesDateAndReadBack) {
    Flowchart* f = Flow(R"({"type": "SetActivityEndAppearDate", "activityId": 2001, "mode": 1, "sourceVariable": "date"},
                           {"type": "SetActivityStartAppearDate", "activityId": 2001, "mode": 0, "showAlertDialog": false},
                           {"type": "SetActivityEndAppearDate", "activityId": 2002, "mode": 1, "sourceVariable": "date"},
                           {"type": "SetActivityEndAppearDate", "activityId": 2002, "mode": 0},
                           {"type": "SetActivityStartAppearDate", "activityId": 9999, "mode": 0},
                           {"type": "SetActivityStartAppearDate", "activityId": 2002, "mode": 1, "sourceVariable": "flag"},
                           {"type": "GetActivityEndAppearDate", "activityId": 2001, "sourceVariable": "date"})");
    testkit::LogCapture log;
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_FALSE(f->FindBlock("Run")->IsExecuting()) << "every command continued";

    const DateTime saturday(2024, 3, 9, 8, 0, 0);
    EXPECT_EQ(Window(2001), NDateRange(DateTime::MinValue(), saturday));
    EXPECT_EQ(Window(2002), NDateRange(DateTime::MinValue(), DateTime::MaxValue())) << "Always opens the window to the latest date";
    EXPECT_EQ(std::get<DateTime>(*f->GetValue("date")), saturday);
    EXPECT_TRUE(log.ContainsSubstring("no activity 9999 in the activity database"));
    EXPECT_TRUE(log.ContainsSubstring("\"flag\" is no date-time variable"));

    Flowchart* reset = Flow(R"({"type": "ResetAppearDate", "activityId": [2001, 2002]},
                               {"type": "GetActivityStartAppearDate", "activityId": 2001, "sourceVariable": "date"})");
    ASSERT_TRUE(reset->ExecuteBlock("Run"));
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(2001));
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(2002));
    EXPECT_EQ(std::get<DateTime>(*reset->GetValue("date")), DateTime::MinValue());
}

TEST_F(NarrativeCommandsTest, BlockCameraSetsTheDragDirection) {
    using Brackenfold::Cameras::Drag::CameraDrag;
    Flowchart* f = Flow(R"({"type": "BlockCamera", "blockCamera": true})");
    ASSERT_TRUE(f->ExecuteBlock("Run")) << "without a drag camera it only continues";

    GameObject::Create("Vuvod")->AddComponent<Vuvod>();
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraDrag>();
    camera->SetDraggableDirection(CameraDrag::DragDirection::Left);
    ASSERT_TRUE(f->ExecuteBlock("Run"));
    EXPECT_EQ(camera->DraggableDirection(), CameraDrag::DragDirection::None);
    Flowchart* open = Flow(R"({"type": "BlockCamera", "blockCamera": false})");
    ASSERT_TRUE(open->ExecuteBlock("Run"));
    EXPECT_EQ(camera->DraggableDirection(), CameraDrag::DragDirection::All);
}
