/*
 * Runs a tutorial block as a chain of steps. OnTrigger prepares the steps and calls NextStep,
 * which subscribes to one step's Finished event and triggers that step; the event leads through
 * OnCurrentStepFinished back to NextStep. _currentStepIndex and _currentStep hold the position
 * between these calls. Past the last step, a bound block finishes its key in the manager and an
 * unbound one calls OnFinish directly.
 */
#include "progression/tutorial/NHTutorialBlock.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "progression/tutorial/NHTutorialStep.h"
#include "progression/tutorial/TutorialManager.h"
#include "shell/audio/LayeredMusicPlayer.h"
#include "shell/popups/AnalyticsSink.h"

namespace Fennmoor::Nookhaven::Tutorial {

namespace {
// Dialogue content calls the running block by its base type's name ("NHTutorialBlock", "FlowchartCompleted").
void RegisterBlockBase() {
    platform::ComponentRegistry::RegisterBase<NHTutorialBlock>("NHTutorialBlock");
    platform::ComponentRegistry::RegisterMethod("NHTutorialBlock", "FlowchartCompleted", &NHTutorialBlock::FlowchartCompleted);
}
NH_STATIC_INIT(RegisterBlockBase);
}  // namespace

using Brackenfold::CentrilizedManager::AnalyticsSink;

void SetActiveAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

void PlayTutorialMusic(const std::string& track, const std::string& variant) {
    using Fennmoor::Nookhaven::Audio::LayeredMusicPlayer;
    if (LayeredMusicPlayer::IsInstanceAvailable()) LayeredMusicPlayer::Instance()->SelectTrack(track, variant);
    else platform::Log::Error("Music not available");
}

std::string NHTutorialBlock::BlockKey() const {
    if (_useBlockBase) return Brackenfold::TutorialKeyName(key);
    // A key made of blanks alone counts as unset: "  " falls through to the object's name, while "
    // a " is returned with its blanks.
    if (_blockKey.find_first_not_of(" \t\r\n") != std::string::npos) return _blockKey;
    return gameObject()->Name();
}

void NHTutorialBlock::Awake() {
    // An unbound block skips the base Awake, so it neither listens to the manager nor is destroyed
    // because its key is already finished.
    if (_useBlockBase) TutorialBlockBase::Awake();
}

void NHTutorialBlock::OnTrigger() {
    if (_playMusic) PlayTutorialMusic(_trackToPlay, _variantToPlay);
    AnalyticsSink::SendEvent("TB_Triggered", {{"TB_Key", BlockKey()}});
    TutorialBlockBase::OnTrigger();
    // Steps listed in the scene data keep that list and its order; the search under the object
    // runs just when the list is empty.
    if (_steps.empty())
        for (NHTutorialStep* step : GetComponentsInChildren<NHTutorialStep>(true)) _steps.emplace_back(step);
    // Must come before NextStep: AnalyticsData finds a step's index through the block set here.
    for (const auto& step : _steps)
        if (step) step->Initialize(this);
    SetActiveAll(_objectsToShowOnTrigger, true);
    SetActiveAll(_objectsToHideOnTrigger, false);
    NextStep();
}

void NHTutorialBlock::NextStep() {
    _stepFinishedListener.Reset();
    // The index starts at -1, so with two steps the calls give 0, 1 and then 2, which ends the
    // block. Without steps the first call gives 0 and ends it at once.
    ++_currentStepIndex;
    if (_currentStepIndex >= static_cast<int>(_steps.size())) {
        platform::Log::Error("Block finished " + BlockKey());
        if (_useBlockBase) Brackenfold::TutorialManager::Finish(key);
        else OnFinish();
        return;
    }
    NHTutorialStep* step = _steps[_currentStepIndex].Get();
    _currentStep = step;
    if (!step) {
        // A step destroyed since the list was made is passed over.
        NextStep();
        return;
    }
    platform::Log::Error("Next step called " + step->gameObject()->Name());
    platform::Ref<NHTutorialBlock> self(this);
    // Subscribed before Trigger because a step can finish inside Trigger, and that finish would
    // otherwise go unheard.
    _stepFinishedListener = step->Finished.AddListener([self] {
        if (self) self->OnCurrentStepFinished();
    });
    AnalyticsSink::SendEvent("TS_Triggered", step->AnalyticsData());
    step->Trigger();
}

void NHTutorialBlock::OnCurrentStepFinished() {
    // A step destroyed in the meantime sends no event, but the block still moves on.
    if (NHTutorialStep* step = _currentStep.Get()) AnalyticsSink::SendEvent("TS_Finished", step->AnalyticsData());
    NextStep();
}

void NHTutorialBlock::FlowchartCompleted() {
    if (NHTutorialStep* step = _currentStep.Get()) step->FlowchartCompleted();
}

void NHTutorialBlock::OnFinish() {
    AnalyticsSink::SendEvent("TB_Finished", {{"TB_Key", BlockKey()}});
    SetActiveAll(_objectsToShowOnFinish, true);
    SetActiveAll(_objectsToHideOnFinish, false);
    TutorialBlockBase::OnFinish();
}

void NHTutorialBlock::Deserialize(platform::SceneReader& r) {
    TutorialBlockBase::Deserialize(r);
    r.Read("_useBlockBase", _useBlockBase);
    r.Read("_blockKey", _blockKey);
    r.Read("_playMusic", _playMusic);
    r.Read("_trackToPlay", _trackToPlay);
    r.Read("_variantToPlay", _variantToPlay);
    r.ReadRefs("_steps", _steps);
    r.ReadRefs("_objectsToShowOnTrigger", _objectsToShowOnTrigger);
    r.ReadRefs("_objectsToHideOnTrigger", _objectsToHideOnTrigger);
    r.ReadRefs("_objectsToHideOnFinish", _objectsToHideOnFinish);
    r.ReadRefs("_objectsToShowOnFinish", _objectsToShowOnFinish);
}

}  // namespace Fennmoor::Nookhaven::Tutorial
