#pragma once
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "progression/tutorial/TutorialBlockBase.h"

namespace Fennmoor::Nookhaven::Tutorial {

class NHTutorialStep;

// A block of the game's tutorial: when its key is triggered it runs the steps under its object one
// after another and, after the last, finishes its key in the tutorial manager, which advances the
// controller. A block that is not bound to the manager (`_useBlockBase` false) is started by whoever
// calls OnTrigger and finishes by itself. Concrete blocks derive from it.
//
// Scene data: the block's "key", "onTrigger", "onFinish", and "_useBlockBase" (true), "_blockKey",
// "_playMusic", "_trackToPlay", "_variantToPlay", "_steps" (paths), "_objectsToShowOnTrigger",
// "_objectsToHideOnTrigger", "_objectsToHideOnFinish", "_objectsToShowOnFinish" (paths).
class NHTutorialBlock : public Brackenfold::TutorialBlockBase {
public:
    // The name analytics report: the key's name when bound to the manager, else `_blockKey` when set,
    // else the object's name.
    std::string BlockKey() const;

    void OnTrigger() override;
    void OnFinish() override;
    void NextStep();
    void OnCurrentStepFinished();
    // A flowchart of the running step ended (called by the dialogue's commands).
    virtual void FlowchartCompleted();

    NHTutorialStep* CurrentStep() const { return _currentStep.Get(); }
    int CurrentStepIndex() const { return _currentStepIndex; }
    const std::vector<platform::Ref<NHTutorialStep>>& Steps() const { return _steps; }

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    NHTutorialBlock() = default;

    bool _useBlockBase = true;
    std::string _blockKey;
    bool _playMusic = false;
    std::string _trackToPlay;
    std::string _variantToPlay;
    std::vector<platform::Ref<NHTutorialStep>> _steps;
    std::vector<platform::Ref<platform::GameObject>> _objectsToShowOnTrigger;
    std::vector<platform::Ref<platform::GameObject>> _objectsToHideOnTrigger;
    std::vector<platform::Ref<platform::GameObject>> _objectsToHideOnFinish;
    std::vector<platform::Ref<platform::GameObject>> _objectsToShowOnFinish;
    platform::Ref<NHTutorialStep> _currentStep;
    int _currentStepIndex = -1;

private:
    platform::ScopedSubscription _stepFinishedListener;
};

// Shows or hides every object of a list that is still there.
void SetActiveAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active);
// Selects a music track and variant, or logs "Music not available" without a music player.
void PlayTutorialMusic(const std::string& track, const std::string& variant);

}  // namespace Fennmoor::Nookhaven::Tutorial
