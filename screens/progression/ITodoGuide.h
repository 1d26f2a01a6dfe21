#pragma once
#include <cstdint>
#include <string>

#include "economy/products/ProductFacets.h"
#include "platform/engine/Port.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace platform {
class Sprite;
}

namespace Fennmoor::Nookhaven {
class CharacterData;
class FurnitureData;
class FurnitureSkinData;
class RecipeData;
class ZoneData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The kinds of to-do task; the first four are also the names of the session statistics they count.
enum class TaskType : int32_t {
    InviteGuests = 0,
    CollectGoldDrops = 1,
    TakeOrders = 2,
    WatchAds = 3,
    BuyFurniture = 4,
    HireManager = 5,
    BuyRecipe = 6,
    BuyZone = 7,
    RecruitStaff = 8,
};
// "InviteGuests", ...; "" for a value outside the list.
const char* TaskTypeName(TaskType type);

// What the guide's views read of one to-do task (the progression's task assets implement it).
class ITodoTask {
public:
    virtual ~ITodoTask() = default;
    // The task's picture facet (the task itself).
    virtual IDrawable* Drawable() = 0;
    // The asset's name, which analytics reports.
    virtual std::string TaskName() const = 0;
    virtual const std::string& TaskTitle() const = 0;
    virtual std::string GetTaskDescription() const = 0;
    virtual platform::Sprite* ProgressBarSprite() const = 0;
    virtual bool ShowDrawable() const = 0;
    virtual double RewardAmount() const = 0;
    virtual TaskType TaskRequired() const = 0;
    virtual FurnitureData* RequiredFurniture() const = 0;
    virtual FurnitureSkinData* RequiredSkin() const = 0;
    virtual CharacterData* RequiredManager() const = 0;
    virtual RecipeData* RequiredRecipe() const = 0;
    virtual ZoneData* RequiredZone() const = 0;
};

// What the guide's views read of the to-do guide: the current task, its progress and its claim, and the
// guide's events. The progression's install fills the port with its guide; until then no guide is found
// and the views show nothing.
class ITodoGuide {
public:
    virtual ~ITodoGuide() = default;

    // The new current task (null when every task is claimed).
    platform::Event<ITodoTask*> TaskUpdated;
    platform::Event<ITodoTask*> TaskCompleted;
    platform::Event<ITodoTask*, bool> TaskCompletionAvailableChanged;

    virtual ITodoTask* CurrentTask() const = 0;
    // Claims a completed current task, paying from the position; false, and nothing paid, otherwise.
    virtual bool ClaimTaskReward(platform::Vector2 position) = 0;
    virtual bool IsCurrentTaskCompleted() = 0;
    virtual bool IsCurrentTaskAvailableToComplete() = 0;
    virtual double GetCurrentTaskTarget() = 0;
    virtual double GetCurrentTaskProgress() = 0;

    struct Functions {
        ITodoGuide* (*instance)();  // found or created
        bool (*isInstanceAvailable)();
        bool operator==(const Functions&) const = default;
    };
    static void Install(Functions functions) { _installed.Fill(functions); }
    static ITodoGuide* Find() {
        auto* f = _installed.Use();
        return f && f->instance ? f->instance() : nullptr;
    }
    static bool IsAvailable() {
        const auto& f = _installed.Filler();
        return f.isInstanceAvailable && f.isInstanceAvailable();
    }

private:
    static inline platform::Port<Functions> _installed{"ITodoGuide", "progression", "the guide's views find no guide and show nothing"};
};

}  // namespace Fennmoor::Nookhaven::View
