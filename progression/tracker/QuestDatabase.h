#pragma once
#include <string_view>
#include <vector>

#include "progression/tracker/Quest.h"

namespace Brackenfold::VuvodFramework::Quests {

class QuestData;

// Every quest definition under "Data/Quests", loaded at the first use in a world and kept.
class QuestDatabase {
public:
    static constexpr std::string_view Folder = "Data/Quests";

    static std::vector<QuestData*> AllQuests();
    // The first definition with that identity, or null.
    static QuestData* GetQuestById(const Quest& quest);
    // The first definition with that title, or null.
    static QuestData* GetQuestByName(std::string_view name);
    // `amount` repeatable definitions drawn without repeats with the engine's random range, from those in
    // database order that are not excluded. Asked for more than there are, it gives every candidate (the
    // draw order still random), with a warning.
    static std::vector<QuestData*> GetRandomRepeatableQuests(int amount, const std::vector<Quest>& questsToExclude = {});

    // Forgets the loaded list (each world loads it again).
    static void Reset();
};

}  // namespace Brackenfold::VuvodFramework::Quests
