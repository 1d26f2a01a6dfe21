#pragma once
#include "core/patterns/EventListener.h"
#include "economy/furniture/FurnitureLeveledUp.h"
#include "economy/zones/ZoneUnlocked.h"

class ICatalogable;

namespace Fennmoor::Nookhaven {
class CharacterData;
class IapProduct;
class NormalGuestData;
class RecipeData;
class SpecialGuestData;
class ZoneData;
}  // namespace Fennmoor::Nookhaven

// What happened in the inn, on the event bus. The messages that the economy publishes (ZoneUnlocked,
// FurnitureLeveledUp, and a skin bundle unlocked) are declared with their publishers in the economy, in
// this same namespace, and come with this header. A field that names an object is valid while the
// message is published: a handler that keeps it keeps a Ref.
namespace Fennmoor::Nookhaven::Events::Gameplay {
using Patterns::EventBus::IEvent;

struct OpenFurnitureBundleTriggered : IEvent {
    explicit OpenFurnitureBundleTriggered(IapProduct* product) : Product(product) {}
    IapProduct* Product;
};

struct FurnitureMoreInfoTriggered : IEvent {
    explicit FurnitureMoreInfoTriggered(ICatalogable* skin) : Skin(skin) {}
    ICatalogable* Skin;
};

// The tab of a locked zone was tapped.
struct ZoneLockedTriggered : IEvent {
    explicit ZoneLockedTriggered(ZoneData* zone) : Zone(zone) {}
    ZoneData* Zone;
};

struct MenuItemUnlocked : IEvent {
    explicit MenuItemUnlocked(RecipeData* recipe) : Recipe(recipe) {}
    RecipeData* Recipe;
};

struct WorkerUnlocked : IEvent {
    explicit WorkerUnlocked(CharacterData* worker) : Worker(worker) {}
    CharacterData* Worker;
};

struct WorkerManagerSkillActivated : IEvent {
    explicit WorkerManagerSkillActivated(CharacterData* manager) : Manager(manager) {}
    CharacterData* Manager;
};

struct StaffCountChanged : IEvent {
    explicit StaffCountChanged(int count) : Count(count) {}
    int Count;  // active staff after the change
};

struct NormalGuestUnlocked : IEvent {
    explicit NormalGuestUnlocked(NormalGuestData* guest) : Guest(guest) {}
    NormalGuestData* Guest;
};

struct RegularGuestRegistered : IEvent {
    explicit RegularGuestRegistered(NormalGuestData* guest) : Guest(guest) {}
    NormalGuestData* Guest;
};

struct SpecialGuestUnlocked : IEvent {
    explicit SpecialGuestUnlocked(SpecialGuestData* special) : Special(special) {}
    SpecialGuestData* Special;
};

struct UnwantedGuestUnlocked : IEvent {
    explicit UnwantedGuestUnlocked(SpecialGuestData* unwanted) : Unwanted(unwanted) {}
    SpecialGuestData* Unwanted;
};

struct NewSpecialComing : IEvent {
    explicit NewSpecialComing(SpecialGuestData* special) : Special(special) {}
    SpecialGuestData* Special;
};

// An unwanted visitor is about to appear.
struct NewUnwantedComing : IEvent {
    explicit NewUnwantedComing(CharacterData* unwanted) : Unwanted(unwanted) {}
    CharacterData* Unwanted;
};

// The messages of the promotion. The promotion itself runs through its controller; these belong to the
// message set for views that want them.
struct PromoteEvents {
    struct PromoteClicked : IEvent {};
    struct StackPromotionMultiplier : IEvent {
        explicit StackPromotionMultiplier(float multiplier) : Multiplier(multiplier) {}
        float Multiplier;
    };
    struct UnstackPromotionMultiplier : IEvent {};
    struct PromoteCompleted : IEvent {};
    struct FillHotelTriggered : IEvent {};
    struct SpawnGuestTriggered : IEvent {
        explicit SpawnGuestTriggered(ZoneData* zone) : Zone(zone) {}
        ZoneData* Zone;
    };
};

}  // namespace Fennmoor::Nookhaven::Events::Gameplay
