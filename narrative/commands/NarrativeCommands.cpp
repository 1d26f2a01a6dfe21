/*
 * Carries out the narrative commands of dialogue flowcharts: calling and hiding activities,
 * changing scene, overriding the wait activity, blocking camera drag and moving appear dates.
 * Deserialize fills a command's fields from scene data, and OnEnter acts on them. Every OnEnter
 * reaches Continue on every path, failures included, so a bad id does not stall the block.
 * Commands find their targets through the activity database or the scene manager's current scene,
 * and either lookup may give null. Answers go back to the dialogue through flowchart variables
 * named by key.
 */
#include "narrative/commands/NarrativeCommands.h"

#include <optional>

#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/camera/CameraDrag.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/dates/NDateRange.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/startup/Vuvod.h"

using Brackenfold::NarrativeEngine::NActivityData;
using Brackenfold::NarrativeEngine::NActivityDatabase;
using Brackenfold::NarrativeEngine::NDateRange;
using platform::DateTime;

namespace {

// The activity of an appear-date command; null, logged, for an id the database lacks.
NActivityData* AppearDateActivity(const platform::dialogue::Command& command, int32_t id) {
    // The four Get and Set appear-date commands share this lookup; on null they skip their work
    // and still continue.
    NActivityData* activity = NActivityDatabase::GetActivityById(id);
    if (!activity)
        platform::Log::Error("[" + command.TypeName() + "] " + command.Where() + ": no activity " + platform::ToString(id) +
                             " in the activity database; its appear dates are left alone.");
    return activity;
}

// The date of a date-time variable of the command's flowchart; none, logged, when there is no such variable.
std::optional<DateTime> VariableDate(const platform::dialogue::Command& command, const std::string& key) {
    platform::dialogue::Flowchart* flowchart = command.GetFlowchart();
    // A missing flowchart and an unknown key both end as an empty value. A variable of another
    // type makes get_if return null, so all three cases fall through to the one log line below.
    std::optional<platform::dialogue::VariableValue> value = flowchart ? flowchart->GetValue(key) : std::nullopt;
    if (value)
        if (const DateTime* date = std::get_if<DateTime>(&*value)) return *date;
    platform::Log::Error("[" + command.TypeName() + "] " + command.Where() + ": \"" + key +
                         "\" is no date-time variable of the flowchart; the appear dates are left alone.");
    return std::nullopt;
}

void AssignDate(const platform::dialogue::Command& command, const std::string& key, DateTime date) {
    platform::dialogue::Flowchart* flowchart = command.GetFlowchart();
    // The flowchart logs a key it lacks or a variable of another type.
    if (flowchart) flowchart->SetValue(key, date);
    else platform::Log::Error("[" + command.TypeName() + "] " + command.Where() + ": \"" + key + "\" is no date-time variable of the flowchart.");
}

}  // namespace

namespace platform::dialogue {

using Brackenfold::NarrativeEngine::NActivityController;
using Brackenfold::NarrativeEngine::NSceneController;
using Brackenfold::NarrativeEngine::NSceneManager;

NH_REGISTER_COMPONENT(CallActivity);
NH_REGISTER_COMPONENT(ChangeToScene);
NH_REGISTER_COMPONENT(HideActivity);
NH_REGISTER_COMPONENT(CheckActivityInScene);
NH_REGISTER_COMPONENT(CheckIfExistActivity);
NH_REGISTER_COMPONENT(CallWaitActivity);
NH_REGISTER_COMPONENT(ResetOverwrittenWaitActivity);
NH_REGISTER_COMPONENT(BlockCamera);

namespace {
// The current scene's shown controller of the activity, or null.
NActivityController* ShownController(int32_t id) {
    // No current scene and a scene without this activity both give null, so callers cannot tell
    // the two apart.
    NSceneController* scene = NSceneManager::CurrentScene();
    return scene ? scene->GetGeneratedActivityControllerById(id) : nullptr;
}
}  // namespace

// The first id alone picks the scene; the other ids are passed along unchecked. For ids {7, 12}
// with activity 7 in scene 3, a current scene 3 takes both in place or by reload, while a current
// scene 5 leads to a change to scene 3 with both.
void CallActivity::OnEnter() {
    if (!_activityID.empty()) {
        NActivityData* first = NActivityDatabase::GetActivityById(_activityID.front());
        NSceneController* current = NSceneManager::CurrentScene();
        const std::vector<int32_t> ids(_activityID.begin(), _activityID.end());
        // The order of these tests matters: the later branches dereference both scenes, so each
        // must be ruled out as null first.
        if (!first || !first->Scene()) {
            Log::Error("[CallActivity] " + Where() + ": activity " + platform::ToString(_activityID.front()) +
                       " is not in the activity database or names no scene; nothing is called.");
        } else if (!current || !current->Scene()) {
            Log::Warning("[CallActivity] " + Where() + ": no narrative scene is loaded; nothing is called.");
        } else if (current->Scene()->Id() == first->Scene()->Id()) {
            if (_keepActivities) current->LoadActivitiesWithoutReload(ids);
            else NSceneManager::ReloadCurrentScene(ids);
        } else {
            NSceneManager::ChangeToScene(first->Scene()->Id(), ids);
        }
    }
    Continue();
}

// The keys are those of the scene data, leading underscore included, and other commands spell
// theirs differently. Renaming a field must leave its key string alone.
void CallActivity::Deserialize(SceneReader& r) {
    r.Read("_activityID", _activityID);
    r.Read("_keepActivities", _keepActivities);
}

void ChangeToScene::OnEnter() {
    // An empty list is passed on as nullopt rather than as an empty vector, so the scene manager
    // is told that no activities were given.
    if (!_Activities.empty()) {
        Log::Info("Change scene WITH activities");
        for (int id : _Activities) Log::Info("activity: " + platform::ToString(id));
        NSceneManager::ChangeToScene(_sceneID, std::vector<int32_t>(_Activities.begin(), _Activities.end()));
    } else {
        Log::Info("Change scene WITHOUT activities");
        NSceneManager::ChangeToScene(_sceneID, std::nullopt);
    }
    Continue();
}

void ChangeToScene::Deserialize(SceneReader& r) {
    r.Read("_sceneID", _sceneID);
    r.Read("_Activities", _Activities);
}

void HideActivity::OnEnter() {
    // Only the game object is switched off. The activity's data and appear dates stay as they are,
    // and an activity that is not shown is passed over silently.
    if (NActivityController* controller = ShownController(activityId)) controller->gameObject()->SetActive(false);
    Continue();
}

void HideActivity::Deserialize(SceneReader& r) { r.Read("activityId", activityId); }

void CheckActivityInScene::OnEnter() {
    NActivityController* controller = ShownController(activityIDToCheck);
    // False is written as well as true, so a value left from an earlier check does not survive.
    // The null test comes first because Id() needs a controller.
    if (Flowchart* f = GetFlowchart()) f->SetValue(existVariable, controller != nullptr && controller->Id() == activityIDToCheck);
    Continue();
}

void CheckActivityInScene::Deserialize(SceneReader& r) {
    r.Read("activityIDToCheck", activityIDToCheck);
    r.Read("existVariable", existVariable);
}

void CheckIfExistActivity::OnEnter() {
    const bool exists = ShownController(activityId) != nullptr;
    Log::Info(std::string("<color=orange>::: existActivity:::</color> ") + (exists ? "True" : "False"));
    if (Flowchart* f = GetFlowchart()) f->SetValue(sourceVariable, exists);
    Continue();
}

void CheckIfExistActivity::Deserialize(SceneReader& r) {
    r.Read("activityId", activityId);
    r.Read("sourceVariable", sourceVariable);
}

void CallWaitActivity::OnEnter() {
    // The field defaults to -1, so a command whose id was never set does nothing; 0 counts as a
    // real id.
    if (activityID >= 0) {
        // The override must be stored before the reload, so that it is already in place when the
        // scene is built again. No activity list goes with the reload.
        NSceneController::RuntimeData::OverwrittenWaitActivity::Overwrite(activityID, TimeSpan.TimeSpan());
        NSceneManager::ReloadCurrentScene(std::nullopt);
    }
    Continue();
}

void CallWaitActivity::Deserialize(SceneReader& r) {
    r.Read("activityID", activityID);
    // The span is a nested record, so its two values are read through the inner reader `t`, not
    // through `r`.
    r.ReadRecord("TimeSpan", [this](SceneReader& t) {
        t.Read("value", TimeSpan.value);
        t.Read("type", TimeSpan.type);
    });
}

void ResetOverwrittenWaitActivity::OnEnter() {
    // Unlike CallWaitActivity, this does not reload, so the scene on screen is not rebuilt by the
    // command.
    NSceneController::RuntimeData::OverwrittenWaitActivity::ResetData();
    Continue();
}

void ResetOverwrittenWaitActivity::Deserialize(SceneReader& r) { r.Read("activityId", activityId); }

void BlockCamera::OnEnter() {
    using Brackenfold::Cameras::Drag::CameraDrag;
    // The direction is set outright, not counted or remembered: one unblock undoes any number of
    // blocks and gives All, whatever was set before. Without a camera nothing happens.
    if (CameraDrag* camera = ::Vuvod::CameraDrag())
        camera->SetDraggableDirection(blockCamera ? CameraDrag::DragDirection::None : CameraDrag::DragDirection::All);
    Continue();
}

void BlockCamera::Deserialize(SceneReader& r) { r.Read("blockCamera", blockCamera); }

}  // namespace platform::dialogue

// These five types are declared outside platform::dialogue, so they are registered here at global
// scope.
NH_REGISTER_COMPONENT(GetActivityStartAppearDate);
NH_REGISTER_COMPONENT(GetActivityEndAppearDate);
NH_REGISTER_COMPONENT(SetActivityStartAppearDate);
NH_REGISTER_COMPONENT(SetActivityEndAppearDate);
NH_REGISTER_COMPONENT(ResetAppearDate);

void GetActivityStartAppearDate::OnEnter() {
    if (NActivityData* activity = AppearDateActivity(*this, activityId))
        AssignDate(*this, sourceVariable, activity->ExclusionDependencies().AppearDateRange().StartDate());
    Continue();
}

void GetActivityStartAppearDate::Deserialize(platform::SceneReader& r) {
    r.Read("activityId", activityId);
    r.Read("sourceVariable", sourceVariable);
}

// Id and variable name come from the inherited Deserialize. The base OnEnter must not be called
// from here: it would assign the start date and call Continue a second time.
void GetActivityEndAppearDate::OnEnter() {
    if (NActivityData* activity = AppearDateActivity(*this, activityId))
        AssignDate(*this, sourceVariable, activity->ExclusionDependencies().AppearDateRange().EndDate());
    Continue();
}

void SetActivityStartAppearDate::OnEnter() {
    NActivityData* activity = AppearDateActivity(*this, activityId);
    if (!activity) {
        Continue();
        return;
    }
    // Stays empty when a Custom variable cannot be read or the mode matches no case. The window,
    // the alert and the priority list are then all left untouched.
    std::optional<DateTime> start;
    switch (mode) {
        case AppearMode::Always: start = DateTime::MinValue(); break;
        case AppearMode::Custom: start = VariableDate(*this, sourceVariable); break;
        case AppearMode::NeverAgain: start = DateTime::MaxValue(); break;
    }
    if (start) {
        const auto& exclusions = activity->ExclusionDependencies();
        // The range is replaced as a whole, so the current end is read back and kept. With a
        // window of 1 to 31 March and a variable holding 10 March, Custom gives 10 to 31 March.
        exclusions.SetAppearDateRange(NDateRange(*start, exclusions.AppearDateRange().EndDate()));
        // Reached in every mode once a start is known, NeverAgain included. For activity 42 the
        // keys are "DialogAlert-42" and "DialogAlertDate-42".
        if (showAlertDialog) {
            const std::string id = platform::ToString(activityId);
            platform::Preferences::SetInt("DialogAlert-" + id, 1);
            // The earliest date, whatever the new start: what the alert's reader expects.
            platform::Preferences::SetString("DialogAlertDate-" + id, DateTime::MinValue().ToString());
        }
        if (mode == AppearMode::NeverAgain) {
            // The priority list belongs to the scene's runtime data, so an activity without a
            // scene has none to leave.
            if (auto* scene = activity->Scene()) scene->RuntimeData().RemovePriorityActivities({activityId});
        }
    }
    Continue();
}

void SetActivityStartAppearDate::Deserialize(platform::SceneReader& r) {
    r.Read("activityId", activityId);
    // Stored as the enum's number: 0 Always, 1 Custom, 2 NeverAgain. Reordering the enumerators
    // would change the meaning of existing scene data.
    r.Read("mode", mode);
    r.Read("showAlertDialog", showAlertDialog);
    r.Read("sourceVariable", sourceVariable);
}

void SetActivityEndAppearDate::OnEnter() {
    NActivityData* activity = AppearDateActivity(*this, activityId);
    if (!activity) {
        Continue();
        return;
    }
    // Empty only when a Custom variable cannot be read, and the window is then kept. A mode value
    // outside the two enumerators ends the window at the current time.
    std::optional<DateTime> end;
    if (mode == AppearMode::Always) end = DateTime::MaxValue();
    else if (mode == AppearMode::Custom) end = VariableDate(*this, sourceVariable);
    else end = DateTime::Now();
    if (end) {
        // The mirror of the start command: the start is read back and kept while the end moves. No
        // alert is marked and no priority list is changed here.
        const auto& exclusions = activity->ExclusionDependencies();
        exclusions.SetAppearDateRange(NDateRange(exclusions.AppearDateRange().StartDate(), *end));
    }
    Continue();
}

void SetActivityEndAppearDate::Deserialize(platform::SceneReader& r) {
    r.Read("activityId", activityId);
    r.Read("mode", mode);
    r.Read("sourceVariable", sourceVariable);
}

void ResetAppearDate::OnEnter() {
    // Ids go straight to the stored dates without a database lookup, so an unknown one is not
    // logged here. An empty list does nothing.
    for (int id : activityId) Brackenfold::NarrativeEngine::NActivitiesAppearDates::RemoveSetDate(id, true);
    Continue();
}

void ResetAppearDate::Deserialize(platform::SceneReader& r) { r.Read("activityId", activityId); }
