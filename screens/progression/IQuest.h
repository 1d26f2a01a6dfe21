#pragma once
#include <cstdint>

#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven::View {

// What the quest screen reads of a daily quest or achievement (the progression's quest assets implement
// it): its progress toward the current level's target, whether it was claimed, the claim, and its events,
// each raised with the quest.
class IQuest {
public:
    virtual ~IQuest() = default;

    platform::Event<IQuest*> QuestLoaded;
    platform::Event<IQuest*> QuestUpdated;
    platform::Event<IQuest*> QuestClaimed;
    platform::Event<IQuest*> QuestResetted;

    virtual bool IsClaimed() const = 0;
    virtual double Progress() = 0;
    // The target of the current level.
    virtual double Target() = 0;
    // Progress from the previous level's target to this one's: 1 and above is ready to claim.
    virtual double ProgressNormilized() = 0;
    // Pays the reward (particles from the position) and moves the quest on; false, and nothing paid, for a
    // claimed or unfinished quest.
    virtual bool ClaimQuest(platform::Vector2 position) = 0;

    // True when IsClaimed() and ProgressNormilized() read only the quest's own record, the save's values and
    // definitions and objects that stay alive: while Changes(), the save's versions and Object::Destroyed()
    // stand still, they answer as they did (a page of quests need not read them all again).
    virtual bool FollowsChanges() const { return false; }
    // Moves whenever a quest's own record changes, or what quests read their progress through.
    static uint64_t Changes() { return s_changes; }
    static void NoteChange() { ++s_changes; }

private:
    static inline uint64_t s_changes = 0;
};

}  // namespace Fennmoor::Nookhaven::View
