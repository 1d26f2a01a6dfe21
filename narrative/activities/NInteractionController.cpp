/*
 * Turns a tap on an activity into a run of its flowchart. Init() binds the flowchart named by the
 * character's data and gives it this controller; without that binding a tap is reported but starts
 * nothing. A valid tap first drops the activity's priority where its rules ask for it, then stops
 * the previous conversation and executes a block.
 */
#include "narrative/activities/NInteractionController.h"

#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/dialogue/NarrativeAssets.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "platform/dialogue/Block.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "shell/popups/AnalyticsSink.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_COMPONENT(NInteractionControllerBase);
NH_REGISTER_COMPONENT(NInteractionController);

using Priority = NNarrativeActivityExclusions::ActivityPriorityRemoveTrigger;

// ---- base ----

void NInteractionControllerBase::Awake() { interactionCollider = GetComponent<platform::Collider2D>(); }

NActivityController* NInteractionControllerBase::ActivityController() {
    // Fetched on first need, so callers do not depend on Awake having run.
    if (!activityController) activityController = GetComponent<NActivityController>();
    return activityController.Get();
}

std::string NInteractionControllerBase::FlowchartIdentifier() {
    NActivityController* controller = ActivityController();
    // Only character activities name a flowchart; other data, or none, gives an empty id and
    // Init() then binds nothing.
    auto* character = controller ? dynamic_cast<NCharacterActivityData*>(controller->Data()) : nullptr;
    return character ? character->FlowchartId() : std::string();
}

void NInteractionControllerBase::Init() {
    const std::string id = FlowchartIdentifier();
    if (id.empty()) return;
    flowchart = Skein::NarrativeAssets::GetActiveFlowchart(id);
    if (Skein::VuvodFlowchart* bound = flowchart.Get()) bound->SetInteractionController(this);
}

void NInteractionControllerBase::SetInteractionState(bool state) {
    // The collider is found in Awake, so a call before that, or on an object without one, does
    // nothing.
    if (platform::Collider2D* collider = interactionCollider.Get()) collider->SetEnabled(state);
}

void NInteractionControllerBase::OnPointerClick(platform::PointerEventData&) {
    CheckForPriorityRemove();
    onPointerDown.Invoke();
}

void NInteractionControllerBase::CheckForPriorityRemove() {
    NActivityController* controller = ActivityController();
    NActivityData* data = controller ? controller->Data() : nullptr;
    if (!data) return;
    const NNarrativeActivityExclusions& rules = data->ExclusionDependencies();
    // Activities with another trigger keep their flag on a tap.
    if (rules.PriorityRemoveTriggerType() == Priority::Interaction) rules.SetAppearDateRecentlyChanged(false);
}

void NInteractionControllerBase::Deserialize(platform::SceneReader& reader) { reader.ReadEvent("onPointerDown", onPointerDown); }

// ---- conversation ----

void NInteractionController::OnPointerClick(platform::PointerEventData& eventData) {
    NActivityController* controller = ActivityController();
    if (!controller) {
        platform::Log::Error("[NInteractionController] " + gameObject()->Name() + " has no activity controller; the tap is ignored.");
        return;
    }
    // Every tap is reported, whatever follows; the scene is the id's block, truncated.
    const int32_t id = controller->Id();
    // Integer division gives the scene: id 3005 is reported as scene 3.
    CentrilizedManager::AnalyticsSink::SendEvents("ActivityInteraction", {{"Name", controller->gameObject()->Name()},
                                                                           {"ActivityID", static_cast<int64_t>(id)},
                                                                           {"Scene", static_cast<int64_t>(id / 1000)}});
    // Seconds since a block last ran. The device clock can be set back, which makes this negative;
    // the test below accepts that, or taps would be ignored until the clock caught up.
    const double elapsed = (platform::DeviceClock::UtcNow() - platform::dialogue::Block::LastExecutionTime()).TotalSeconds();
    const bool pressedHere = eventData.rawPointerPress.Get() == gameObject();
    // The press must also have begun on this object, so a press that started elsewhere does not
    // open the conversation.
    if (!flowchart || !pressedHere || !(elapsed > TapGuardSeconds || elapsed < 0)) return;
    CheckForPriorityRemove();
    CallFlowChartWithInitBlock();
}

void NInteractionController::CallFlowChartWithInitBlock() { Run("Init"); }

void NInteractionController::CallFlowChartWithStartingBlockName(std::string blockName) {
    // Removes each "(Clone)", 7 characters long, from the by-value copy: "Talk(Clone)(Clone)"
    // becomes "Talk", the name to look for in the flowchart.
    for (size_t at = blockName.find("(Clone)"); at != std::string::npos; at = blockName.find("(Clone)")) blockName.erase(at, 7);
    Run(blockName);
}

void NInteractionController::Run(std::string_view blockName) {
    Skein::VuvodFlowchart* bound = flowchart.Get();
    // Tested before the cleanup, so a missing flowchart leaves the running conversation alone.
    if (!bound) {
        platform::Log::Error(gameObject()->Name() + " Activity -> Character Flowchart NULL");
        return;
    }
    // Must come before ExecuteBlock: run afterwards, the cleanup could stop the block just
    // started.
    CleanSkeinFlowchartBlocksAndSayDialogues();
    bound->ExecuteBlock(blockName);
}

void NInteractionController::CleanSkeinFlowchartBlocksAndSayDialogues() {
    Skein::NarrativeAssets::StopAllBlocksInLastFlowcharts();
    Skein::NarrativeAssets::ResetAllActiveSayDialogs();
    // Recorded after the stop, so the stop works on the flowcharts recorded earlier and this one
    // is in place for the next run.
    Skein::NarrativeAssets::AssignLastFlowchart(flowchart.Get());
}

}  // namespace Brackenfold::NarrativeEngine
