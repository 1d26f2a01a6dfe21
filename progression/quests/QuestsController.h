#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Routine.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}
namespace Fennmoor::Nookhaven {
class IProductCatalogGroup;
}

namespace Fennmoor::Nookhaven::Quests {

class QuestDescriptionData;

// Loads the daily quests (catalog 0 of its group) and the achievements (catalog 1), keeps them for the
// quest screen and badges, and resets the daily quests whenever the play day moves on, also between runs
// (the play day of the last reset is saved). A persistent scene singleton; it starts once a
// PlayerSessionInfo exists. Start-up logs, once, quests whose save variables are missing and statistics
// that two quests share (they share one saved record).
//
// Scene data: {"type": "QuestsController", "_currentDayVar": "Collection:Variable" or a variable id,
// "_questsCatalog": catalog group path}.
class QuestsController : public Framework::Utilities::Patterns::SceneSingleton<QuestsController> {
public:
    const std::vector<QuestDescriptionData*>& DailyQuests() const { return _dailyQuests; }
    const std::vector<QuestDescriptionData*>& Achievements() const { return _achievements; }
    const std::vector<QuestDescriptionData*>& AllQuests() const { return _allQuests; }
    bool IsInitialized() const { return _isInitialized; }
    // The play day of the last daily reset (0 when its variable is missing).
    int32_t CurrentDay();
    void SetCurrentDay(int32_t value);
    void OnDayChanged(int32_t day);

    void SetQuestsCatalog(IProductCatalogGroup* catalog);
    void SetCurrentDayVar(const std::string& id) { _currentDayVar = id; }
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override;

private:
    platform::Routine StartRoutine();
    void ResetDailyQuests();
    void CheckContent() const;
    Brackenfold::VuvodFramework::VariableBase* CurrentDaySave();

    std::string _currentDayVar;
    Brackenfold::VuvodFramework::VariableBase* _currentDaySave = nullptr;
    platform::InterfaceRef<IProductCatalogGroup> _questsCatalog;
    std::vector<QuestDescriptionData*> _dailyQuests;
    std::vector<QuestDescriptionData*> _achievements;
    std::vector<QuestDescriptionData*> _allQuests;
    bool _isInitialized = false;
};

}  // namespace Fennmoor::Nookhaven::Quests
