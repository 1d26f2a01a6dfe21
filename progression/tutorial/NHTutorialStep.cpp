/*
 * Carries one tutorial step from Trigger to its Finished event. Trigger sets up the scene and, if
 * the precondition holds, goes through StartAction to the intro flowchart or straight to
 * ExecuteAction. Finish undoes the highlight and the hand, then goes through the outro flowchart
 * or straight to ExecuteFinishEvents. FlowchartCompleted resumes the path after a flowchart, using
 * _currentFlowchart to tell which one ended. Much of this can run inside a single call, so the
 * order of statements matters.
 */
#include "progression/tutorial/NHTutorialStep.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/TypeName.h"
#include "progression/tutorial/NHTutorialBlock.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::Tutorial {

using Highlight::HighlightSystem;

namespace {
// The step kinds by registered name and the type names analytics report for them; the kinds for popups
// that are not cached have no namespace.
const std::map<std::string, std::string, std::less<>>& StepTypeNames() {
    // Built once, on the first call, and then shared by all steps.
    static const std::map<std::string, std::string, std::less<>> names = [] {
        std::map<std::string, std::string, std::less<>> table;
        for (const char* kind : {"TSClickButton", "TSClickCatalogItem", "TSClickCatalogPurchasable", "TSClickPurchaseable",
                                 "TSClickReceptionBalloon", "TSClickRoomServiceBalloon", "TSInviteGuests", "TSPanCamera",
                                 "TSPinchCamera", "TSPickUpDrop", "TSWaitForWindowClose", "TSWaitOrders", "TSWaitSceneFading",
                                 "TSWaitTimelineSignal"})
            table.emplace(kind, std::string("Fennmoor.Nookhaven.Tutorial.") + kind);
        for (const char* kind : {"TSClickCloseButtonFromNonCachedScreen", "TSClickPurchaseableFromNonCachedScreen",
                                 "TSClickUsableFromNonCachedScreen"})
            table.emplace(kind, kind);
        return table;
    }();
    return names;
}
}  // namespace

std::string NHTutorialStep::StepTypeName() const {
    const auto& names = StepTypeNames();
    // A listed kind reports its table value: "TSPanCamera" becomes
    // "Fennmoor.Nookhaven.Tutorial.TSPanCamera", while "TSClickUsableFromNonCachedScreen" stays as
    // it is.
    if (auto it = names.find(TypeName()); it != names.end()) return it->second;
    // Another kind: its C++ name with the namespaces joined by ".".
    std::string type = platform::FullTypeName(typeid(*this));
    // For example "A::B::C" becomes "A.B::C" and then "A.B.C"; each search resumes just after the
    // dot written last.
    for (size_t at = type.find("::"); at != std::string::npos; at = type.find("::", at + 1)) type.replace(at, 2, ".");
    return type;
}

Brackenfold::CentrilizedManager::AnalyticsSink::Data NHTutorialStep::AnalyticsData() const {
    // Stays -1 when the step has no block or is not in its block's list. The third step reports
    // "2", as places count from zero.
    int index = -1;
    if (NHTutorialBlock* block = _tutorialBlock.Get()) {
        const auto& steps = block->Steps();
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i] == this) index = static_cast<int>(i);
    }
    return {{"TS_Type", StepTypeName()}, {"TS_Name", gameObject()->Name()}, {"TS_Index", std::to_string(index)}};
}

void NHTutorialStep::Initialize(NHTutorialBlock* block) {
    _tutorialBlock = block;
    // Reset here and not in Trigger, so the count of completed flowcharts runs from the block's
    // preparation of its steps.
    _currentFlowchart = 0;
}

void NHTutorialStep::Trigger() {
    // Cleared before anything else because StartAction below may reach Finish within this same
    // call.
    _finishCalled = false;
    if (_playMusic) PlayTutorialMusic(_trackToPlay, _variantToPlay);
    SetActiveAll(_objectsToShowOnTrigger, true);
    SetActiveAll(_objectsToHideOnTrigger, false);
    // The old highlight goes before this step's objects are added; the other way round, they would
    // be removed with it.
    if (_removePreviousHighlight) HighlightSystem::Instance()->RemoveHighlight();
    for (const auto& o : _objectsToHighlightOnTrigger)
        if (o) HighlightSystem::Instance()->AddToHighlight(o.Get(), _blockerHighlightType);
    // When the precondition does not hold, the rest of the setup still happens and the kind calls
    // StartAction later.
    if (PreConditionCompleted()) StartAction();
    // A step whose action finished it at once points at nothing: the next step may already show the hand.
    if (_tappyHandTarget && !_finishCalled) ShowTappyHand(_tappyHandTarget.Get(), _tappyHandTargetB.Get());
    // Runs last, so for a step that finishes at once Finished can be raised before Triggered.
    Triggered.Invoke();
}

void NHTutorialStep::StartAction() {
    // With an intro, the action waits until FlowchartCompleted is called with the count still at
    // 0.
    if (_introFlowchart) _introFlowchart->SetActive(true);
    else ExecuteAction();
}

void NHTutorialStep::Finish() {
    _finishCalled = true;
    // The cleanup comes before Finished is raised, because the block triggers the next step inside
    // that event. Hiding the hand or removing the highlight afterwards would take away what the
    // next step has just shown.
    SetActiveAll(_objectsToShowOnFinish, true);
    SetActiveAll(_objectsToHideOnFinish, false);
    if (_removeHighlightOnFinish) HighlightSystem::Instance()->RemoveHighlight();
    HideTappyHand();
    if (_outroFlowchart) _outroFlowchart->SetActive(true);
    else ExecuteFinishEvents();
}

void NHTutorialStep::ExecuteFinishEvents() {
    // Popups close before Finished is raised, so one opened by the next step is not closed with
    // them.
    if (_closeAllScreensOnFinish)
        if (auto* popups = ::Vuvod::PopUp()) popups->CloseAll();
    Finished.Invoke();
}

void NHTutorialStep::FlowchartCompleted() {
    // With intro and outro, the first completion finds 0 and runs the action, and the second finds
    // 1 and raises Finished. With an outro alone, the first finds 0 and raises Finished; later
    // ones change nothing but the count.
    if (_introFlowchart) {
        if (_currentFlowchart == 0) ExecuteAction();
        else ExecuteFinishEvents();
    } else if (_currentFlowchart == 0) {
        ExecuteFinishEvents();
    }
    ++_currentFlowchart;
}

void NHTutorialStep::ShowTappyHand(platform::GameObject* target, platform::GameObject* targetB) {
    TappyHandController::TappyHandSettings settings;
    settings.Target = target;
    // Leaving this empty makes the hand stay with the first target; setting it makes the hand
    // glide between the two.
    settings.Target2 = targetB;
    settings.Offset = _tappyHandOffset;
    settings.Offset2 = _tappyHandOffset2;
    settings.Angle = _tappyHandAngle;
    settings.handType = _handType;
    settings.Wait = _tappyHandWait;
    TappyHandController::Instance()->ShowTappyHand(settings);
}

void NHTutorialStep::HideTappyHand() {
    // Nothing to hide before any hand was shown.
    if (TappyHandController::IsInstanceAvailable()) TappyHandController::Instance()->HideTappyHand();
}

// The strings are the keys of the scene data, so a renamed member must keep its string.
void NHTutorialStep::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_objectsToShowOnTrigger", _objectsToShowOnTrigger);
    r.ReadRefs("_objectsToHideOnTrigger", _objectsToHideOnTrigger);
    r.ReadRefs("_objectsToHideOnFinish", _objectsToHideOnFinish);
    r.ReadRefs("_objectsToShowOnFinish", _objectsToShowOnFinish);
    r.Read("_playMusic", _playMusic);
    r.Read("_trackToPlay", _trackToPlay);
    r.Read("_variantToPlay", _variantToPlay);
    r.ReadRef("_introFlowchart", _introFlowchart);
    r.ReadRef("_outroFlowchart", _outroFlowchart);
    r.Read("_removePreviousHighlight", _removePreviousHighlight);
    r.ReadRefs("_objectsToHighlightOnTrigger", _objectsToHighlightOnTrigger);
    r.Read("_blockerHighlightType", _blockerHighlightType);
    r.Read("_removeHighlightOnFinish", _removeHighlightOnFinish);
    r.ReadRef("_tappyHandTarget", _tappyHandTarget);
    r.ReadRef("_tappyHandTargetB", _tappyHandTargetB);
    r.Read("_tappyHandOffset", _tappyHandOffset);
    r.Read("_tappyHandOffset2", _tappyHandOffset2);
    r.Read("_tappyHandAngle", _tappyHandAngle);
    r.Read("_tappyHandWait", _tappyHandWait);
    r.Read("_handType", _handType);
    r.Read("_closeAllScreensOnFinish", _closeAllScreensOnFinish);
    r.ReadEvent("Triggered", Triggered);
    r.ReadEvent("Finished", Finished);
}

}  // namespace Fennmoor::Nookhaven::Tutorial
