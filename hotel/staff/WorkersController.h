#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

class CatalogGroup;
class CharacterData;
class SkillExecutor;
class StaffTeamController;

// The inn's managers and staff. At creation it initializes every worker of its catalogs (managers in
// catalog 0, staff in catalog 1), creates each manager's skill component, enables the managers that are
// unlocked and in use and hands the staff catalog to the staff team. While a manager is active its skill
// runs in cycles on the device's UTC clock (cooling, executing, cooling...), looked at every half second.
//
// Scene data: {"type": "WorkersController", "_workers": catalog group asset, "_staffTeamController": path,
// "_forceExecuteAll": false}.
class WorkersController : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    platform::Event<CharacterData&> ManagerEnabled;

    const std::vector<CharacterData*>& ActiveManager() const { return _activeManagers; }
    // The managers of the workers catalog, in catalog order (the ones on sale and the hired ones).
    std::vector<CharacterData*> Managers() const { return Catalog(0); }
    Nookhaven::StaffTeamController* StaffTeamController() const { return _staffTeamController.Get(); }
    bool ForceExecuteAll() const { return _forceExecuteAll; }
    void SetForceExecuteAll(bool value) { _forceExecuteAll = value; }
    // The skill component of a manager, or null.
    SkillExecutor* SkillOf(const CharacterData* manager) const;

    void CreateSkillExecutor(CharacterData* manager);
    void EnableManager(CharacterData* manager);
    void StartSkill(CharacterData* manager);
    void StopSkill(CharacterData* manager, bool countProgress);
    // Moves the manager's skill on by its status and the UTC clock.
    void CheckSkillStatus(CharacterData* manager);
    // Runs the skill routine while a manager is active, stops it when none is.
    void CheckSkillRunner();
    bool IsSkillRunnerRunning() const { return _skillsRunner.Running(); }
    void ManagerUnlocked(CharacterData& manager);
    void OnManagerUseChanged(CharacterData& manager);
    // A bought manager: unlocked, put in use (notified), and counted for the hiring achievement.
    void UnlockManager(CharacterData* manager);
    // The first manager whose inventory item is `id`, when it is locked.
    void UnlockManager(const std::string& id);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine SkillsRunner();
    std::vector<CharacterData*> Catalog(size_t index) const;

    platform::Ref<CatalogGroup> _workers;
    std::vector<CharacterData*> _activeManagers;
    platform::Ref<Nookhaven::StaffTeamController> _staffTeamController;
    std::map<const CharacterData*, platform::Ref<SkillExecutor>> _skills;
    platform::Coroutine _skillsRunner;
    bool _forceExecuteAll = false;
};

}  // namespace Fennmoor::Nookhaven
