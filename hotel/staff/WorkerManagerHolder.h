#pragma once
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace platform {
class Slider;
}
namespace Wadewell {
class VisualContainer;
}

namespace Fennmoor::Nookhaven {

class CharacterData;
class TuftkinController;

// A manager's post in the inn: it shows the manager's figure while the manager is unlocked and in use and
// mirrors the skill's cycle (the slider fills during the cooldown and stands full while the skill
// executes); scene data binds its phase events to the figure's transitions.
//
// Scene data: {"type": "WorkerManagerHolder", "_manager": character asset, "_skillProgressBar": path,
// "_useCoolingStartedAlways": true, "_visualContainer": path, "CoolingStarted", "CoolingStartedFromStart",
// "SkillExecutionStarted", "ManagerEnabled", "ManagerDisabled": listeners}.
class WorkerManagerHolder : public platform::Behaviour {
public:
    platform::SceneEvent<> CoolingStarted;
    platform::SceneEvent<> CoolingStartedFromStart;
    platform::SceneEvent<> SkillExecutionStarted;
    platform::SceneEvent<> ManagerEnabled;
    platform::SceneEvent<> ManagerDisabled;

    // The holders by manager, filled at start; a later holder of the same manager replaces the entry.
    static std::map<const CharacterData*, platform::Ref<WorkerManagerHolder>>& Managers();

    Wadewell::VisualContainer* VisualContainer() const { return _visualContainer.Get(); }
    CharacterData* Manager() const { return _manager.Get(); }

    // Each does nothing while no figure is shown.
    void TransitionToHi();
    void TransitionToHappy();
    void TransitionToRun();
    void TransitionToSleeping();

    void OnUseChanged();
    void OnSkillStatusChanged(CharacterData& manager);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    TuftkinController* Figure() const;
    platform::Routine Cooling();

    platform::Ref<CharacterData> _manager;
    platform::Ref<platform::Slider> _skillProgressBar;
    bool _useCoolingStartedAlways = true;
    platform::Ref<Wadewell::VisualContainer> _visualContainer;
    bool _initialized = false;
};

}  // namespace Fennmoor::Nookhaven
