#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"
#include "progression/tutorial/HighlightSystem.h"
#include "progression/tutorial/TappyHandController.h"
#include "shell/popups/AnalyticsSink.h"

namespace Fennmoor::Nookhaven::Tutorial {

class NHTutorialBlock;

// One step of a tutorial block. Triggered, it shows and hides its objects, plays its music, lifts its
// objects above the blocker and points the hand; when its kind's precondition holds it plays its intro
// flowchart, or runs its kind's action at once (else the kind runs it later). The kind calls Finish when
// its condition is met; the step then plays its outro flowchart, or raises Finished at once. The
// flowcharts report their end through FlowchartCompleted: with an intro the first completion runs the
// action and later ones raise Finished; without one the first raises Finished.
//
// Scene data: "_objectsToShowOnTrigger", "_objectsToHideOnTrigger", "_objectsToHideOnFinish",
// "_objectsToShowOnFinish" (paths), "_playMusic", "_trackToPlay", "_variantToPlay", "_introFlowchart",
// "_outroFlowchart" (paths), "_removePreviousHighlight", "_objectsToHighlightOnTrigger" (paths),
// "_blockerHighlightType" (0 Dark, 1 Transparent), "_removeHighlightOnFinish", "_tappyHandTarget",
// "_tappyHandTargetB" (paths), "_tappyHandOffset", "_tappyHandOffset2", "_tappyHandAngle",
// "_tappyHandWait" (0.01), "_handType" (0 Tap, 1 FastTap, 2 Drag), "_closeAllScreensOnFinish",
// "Triggered", "Finished" (listeners).
class NHTutorialStep : public platform::Behaviour {
public:
    platform::SceneEvent<> Triggered;
    platform::SceneEvent<> Finished;

    virtual void Trigger();
    virtual void Finish();
    virtual void FlowchartCompleted();
    virtual bool PreConditionCompleted() = 0;
    virtual void ExecuteAction() = 0;

    void Initialize(NHTutorialBlock* block);
    void ShowTappyHand(platform::GameObject* target, platform::GameObject* targetB);
    void HideTappyHand();
    // Closes every popup when asked, then raises Finished.
    void ExecuteFinishEvents();

    NHTutorialBlock* TutorialBlock() const { return _tutorialBlock.Get(); }
    int CurrentFlowchart() const { return _currentFlowchart; }
    // The kind's full type name for analytics: "Fennmoor.Nookhaven.Tutorial.TSClickButton".
    std::string StepTypeName() const;
    // "TS_Type", "TS_Name" (the object's name) and "TS_Index" (its place in its block).
    Brackenfold::CentrilizedManager::AnalyticsSink::Data AnalyticsData() const;

    void Deserialize(platform::SceneReader& reader) override;

protected:
    NHTutorialStep() = default;
    // A kind whose precondition was not met at trigger starts its action once its condition arrives: the
    // intro flowchart when the step has one (its completion runs the action), else the action at once.
    void StartAction();

    std::vector<platform::Ref<platform::GameObject>> _objectsToShowOnTrigger;
    std::vector<platform::Ref<platform::GameObject>> _objectsToHideOnTrigger;
    std::vector<platform::Ref<platform::GameObject>> _objectsToHideOnFinish;
    std::vector<platform::Ref<platform::GameObject>> _objectsToShowOnFinish;
    bool _playMusic = false;
    std::string _trackToPlay;
    std::string _variantToPlay;
    platform::Ref<platform::GameObject> _introFlowchart;
    platform::Ref<platform::GameObject> _outroFlowchart;
    bool _removePreviousHighlight = false;
    std::vector<platform::Ref<platform::GameObject>> _objectsToHighlightOnTrigger;
    Highlight::HighlightSystem::HighlightType _blockerHighlightType = Highlight::HighlightSystem::HighlightType::Dark;
    bool _removeHighlightOnFinish = false;
    platform::Ref<platform::GameObject> _tappyHandTarget;
    platform::Ref<platform::GameObject> _tappyHandTargetB;
    platform::Vector2 _tappyHandOffset;
    platform::Vector2 _tappyHandOffset2;
    float _tappyHandAngle = 0;
    float _tappyHandWait = 0.01f;
    TappyHandController::HandType _handType = TappyHandController::HandType::Tap;
    bool _closeAllScreensOnFinish = false;
    platform::Ref<NHTutorialBlock> _tutorialBlock;
    int _currentFlowchart = 0;

private:
    bool _finishCalled = false;  // Finish ran since the last Trigger
};

}  // namespace Fennmoor::Nookhaven::Tutorial
