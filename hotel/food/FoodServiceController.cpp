/*
 * Keeps a list of unlocked recipes per zone, draws the dish a guest is served from it, and manages
 * the balloons of open service requests. StartUp subscribes to the request messages and fills the
 * lists from the zone catalogs; later unlocks add to them through AddAvailableFood. Serving and
 * pricing read those lists, while the count of recipes left to unlock goes back to the catalogs.
 * Open requests live in a second list, one entry per guest, which the request, fulfil and cancel
 * handlers change.
 */
#include "hotel/food/FoodServiceController.h"

#include <algorithm>
#include <cmath>

#include "core/patterns/EventBus.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/food/IServiceRequestView.h"
#include "hotel/guests/GuestController.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/view/PoolManager.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(FoodServiceController);

namespace {
using Patterns::EventBus::EventBus;
using Patterns::EventBus::IEventPublisher;

const std::vector<ZoneData*>& HotelZones() {
    // The function returns a reference, so the empty list has to be static to outlive the call.
    static const std::vector<ZoneData*> none;
    if (!HotelController::IsInstanceAvailable()) return none;
    const ZonesGroup* group = HotelController::Instance()->Zones();
    return group ? group->Zones() : none;
}

// The recipes of the zone's food catalog, in order; an entry that is not a recipe is logged and passed over.
std::vector<RecipeData*> CatalogRecipes(const ZoneData& zone) {
    std::vector<RecipeData*> recipes;
    for (ICatalogable* item : zone.FoodServiceCatalog()->Products()) {
        // A null entry fails the cast too, so it is logged and never reaches the callers, which
        // use the recipes unchecked.
        if (auto* recipe = dynamic_cast<RecipeData*>(item)) recipes.push_back(recipe);
        else platform::Log::Error("[FoodServiceController] The food catalog of " + zone.Name() + " has an entry that is no recipe.");
    }
    return recipes;
}

double CurrentAmount(RecipeData& recipe) {
    const Data::UpgradeProgressionData* level = recipe.UpgradeData().GetCurrentLevelData();
    return level ? level->SkillData().Amount() : 0;
}
}  // namespace

void FoodServiceController::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_requestBalloonPrefab", _requestBalloonPrefab);
    reader.ReadAsset("_defaultFood", _defaultFood);
}

void FoodServiceController::Start() { StartCoroutine(StartUp()); }

platform::Routine FoodServiceController::StartUp() {
    auto& bus = EventBus::Instance();
    Listen(bus.Messages<ServiceRequested>(), this, &FoodServiceController::OnServiceRequested);
    Listen(bus.Messages<ServiceFulfilled>(), this, &FoodServiceController::OnServiceFulfilled);
    Listen(bus.Messages<ServiceCancelled>(), this, &FoodServiceController::OnServiceCancelled);
    // The recipes go on offer before the wait, so guests can be served during those 3 seconds;
    // only the guest balance is held back.
    FollowRecipes();
    platform::Log::Error("[FoodServiceController] Remove this when daily rewards are implemented");
    co_await platform::WaitForSeconds{3};
    AdjustGuestsFoodBalance();
}

// Splits each catalog in two: unlocked recipes are listed now in catalog order, locked ones get a
// subscription that lists them later. With only Pie unlocked among Soup, Pie and Tea, the list
// starts as Pie, and unlocking Tea makes it Pie, Tea.
void FoodServiceController::FollowRecipes() {
    for (ZoneData* zone : HotelZones()) {
        if (!zone || !zone->FoodServiceCatalog()) continue;
        for (RecipeData* recipe : CatalogRecipes(*zone)) {
            if (recipe->UnlockData().IsUnlocked()) {
                AddAvailableFood(recipe, zone);
                continue;
            }
            // Only an unlock puts the recipe on offer: the event also tells of a re-initialized recipe
            // that is still locked.
            platform::Ref<ZoneData> zoneRef(zone);
            // The handler captures this, so the subscription must not outlive the controller.
            // Repeated events for one recipe do no harm, as AddAvailableFood drops duplicates.
            Listen(recipe->RecipeUnlocked, [this, zoneRef](RecipeData* unlocked) {
                if (unlocked && unlocked->UnlockData().IsUnlocked()) AddAvailableFood(unlocked, zoneRef.Get());
            });
        }
    }
}

const FoodServiceController::ZoneRecipes* FoodServiceController::Find(const ZoneData* zone) const {
    if (!zone) return nullptr;
    for (const ZoneRecipes& entry : _availableRecipes)
        if (entry.Zone.Get() == zone) return &entry;
    return nullptr;
}

// The pointer leads into _availableRecipes: the first recipe of another zone can move the entries,
// so do not keep it across AddAvailableFood.
const std::vector<platform::Ref<RecipeData>>* FoodServiceController::AvailableRecipes(const ZoneData* zone) const {
    const ZoneRecipes* entry = Find(zone);
    return entry ? &entry->Recipes : nullptr;
}

void FoodServiceController::AddAvailableFood(RecipeData* recipeData, ZoneData* zone) {
    if (!recipeData || !zone) return;
    ZoneRecipes* entry = Find(zone);
    if (!entry) entry = &_availableRecipes.emplace_back(ZoneRecipes{zone, {}});
    for (const auto& recipe : entry->Recipes)
        if (recipe.Get() == recipeData) return;
    entry->Recipes.emplace_back(recipeData);
}

// A call that returns a dish also adds one to its upgrade progress, default food included, so it
// must not be used just to look: five draws of Pie record five sales. A null zone finds no entry
// and gets the default food.
RecipeData* FoodServiceController::GetFoodRecipe(ZoneData* zone) {
    RecipeData* recipe = nullptr;
    const ZoneRecipes* entry = Find(zone);
    if (entry && !entry->Recipes.empty()) {
        const int32_t count = static_cast<int32_t>(entry->Recipes.size());
        recipe = entry->Recipes[static_cast<size_t>(platform::Random::Range(0, count))].Get();
    } else {
        recipe = _defaultFood.Get();
        if (!recipe) {
            platform::Log::Error("[FoodServiceController] " + std::string(zone ? zone->Name() : "No zone") +
                                 " offers no recipe and no default food is set: nothing is served.");
            return nullptr;
        }
    }
    Data::UpgradeData& upgrade = recipe->UpgradeData();
    upgrade.SetCurrentProgress(upgrade.CurrentProgress() + 1);
    return recipe;
}

RecipeData* FoodServiceController::GetCafeFood() {
    const std::vector<ZoneData*>& zones = HotelZones();
    if (zones.size() < 2) {
        platform::Log::Error("[FoodServiceController] The hotel has no second zone to serve café food in.");
        return nullptr;
    }
    // The café is known only by its place in the zones group, so reordering the group changes
    // which zone it is.
    return GetFoodRecipe(zones[1]);
}

double FoodServiceController::GetTopFoodServicePrice(const ZoneData* zone) const {
    double top = 0;
    if (const ZoneRecipes* entry = Find(zone))
        for (const auto& recipe : entry->Recipes)
            if (recipe) top = std::max(top, CurrentAmount(*recipe));
    return top;
}

double FoodServiceController::GetAverageFoodServicePrice(const ZoneData* zone) const {
    const ZoneRecipes* entry = Find(zone);
    if (!entry || entry->Recipes.empty()) return 0;
    double sum = 0;
    for (const auto& recipe : entry->Recipes)
        if (recipe) sum += CurrentAmount(*recipe);
    // In the default rounding mode halves go to the even number: amounts 2 and 3 average 2.5 and
    // give 2, while 3 and 4 average 3.5 and give 4.
    return std::nearbyint(sum / static_cast<double>(entry->Recipes.size()));
}

// Counts from the catalogs, not from the offer lists. If Meadow has Soup, Pie and Tea, with Soup
// its own unlock recipe and Pie unlocked, only Tea counts and the zone adds 1.
int FoodServiceController::GetRemainingFoodToUnlock() const {
    int remaining = 0;
    for (ZoneData* zone : HotelZones()) {
        if (!zone || !zone->FoodServiceCatalog()) continue;
        for (RecipeData* recipe : CatalogRecipes(*zone))
            if (recipe != zone->FoodToUnlock() && !recipe->UnlockData().IsUnlocked()) ++remaining;
    }
    return remaining;
}

void FoodServiceController::AdjustGuestsFoodBalance() {
    GuestsController* guests = HotelController::IsInstanceAvailable() ? HotelController::Instance()->GuestsController() : nullptr;
    if (!guests) {
        platform::Log::Error("[FoodServiceController] The hotel holds no guests controller to balance the guests with the food.");
        return;
    }
    // The guest count is tested first, so the catalogs are not walked once no guest remains
    // locked. One call unlocks one guest, even if several are locked.
    if (guests->RemainingGuestsToUnlock() > 0 && GetRemainingFoodToUnlock() == 0) guests->UnlockRandomNormalGuest();
}

// The result points into _pendingServices and can go stale with the next request or dismissal;
// look it up again after either.
const FoodServiceController::PendingService* FoodServiceController::FindPendingService(const Wadewell::GuestController* guest) const {
    if (!guest) return nullptr;
    for (const OpenRequest& request : _pendingServices)
        if (request.Guest.Get() == guest) return &request.Service;
    return nullptr;
}

void FoodServiceController::OnServiceRequested(IEventPublisher*, const ServiceRequested& message) {
    Wadewell::GuestController* guest = message.Guest;
    if (!guest) {
        platform::Log::Error("[FoodServiceController] A service was requested for no guest.");
        return;
    }
    if (FindPendingService(guest)) {
        platform::Log::Warning("[FoodServiceController] " + guest->Name() + " asked for service again; its open request is replaced.");
        // The old balloon goes back before a new one is taken, so the pool can hand out the same
        // one and the guest keeps a single entry.
        DismissPendingService(guest);
    }
    if (!_requestBalloonPrefab) {
        platform::Log::Error("[FoodServiceController] No request balloon template is set.");
        return;
    }
    platform::GameObject* balloon = PoolManager::Instance()->GetRecycledObject(PoolName, _requestBalloonPrefab.Get(), nullptr);
    if (!balloon) return;
    balloon->transform()->SetPosition(guest->transform()->position() + platform::Vector3::up() * BalloonOffset);
    PendingService record{balloon, message};
    // The request is stored before the view and the listeners hear of it, so FindPendingService
    // already answers them. The event is built from the local record, which stays valid if a
    // listener changes the list.
    _pendingServices.push_back({guest, record});
    if (auto* view = balloon->GetComponentInChildren<IServiceRequestView>(true)) view->SetGuest(guest);
    else platform::Log::Warning("[FoodServiceController] The request balloon has no service-request view.");
    EventBus::Instance().PublishEvent(this, ServiceRequestCreated(record));
}

void FoodServiceController::OnServiceFulfilled(IEventPublisher*, const ServiceFulfilled& message) { DismissPendingService(message.Guest); }

void FoodServiceController::OnServiceCancelled(IEventPublisher*, const ServiceCancelled& message) { DismissPendingService(message.Guest); }

void FoodServiceController::DismissPendingService(Wadewell::GuestController* guest) {
    if (!guest) return;
    auto it = std::find_if(_pendingServices.begin(), _pendingServices.end(),
                           [guest](const OpenRequest& request) { return request.Guest.Get() == guest; });
    if (it == _pendingServices.end()) return;
    // The reference is copied first because erase destroys the entry. The entry is gone before the
    // balloon is recycled, so code run by Recycle finds no open request.
    platform::Ref<platform::GameObject> balloon = it->Service.Balloon;
    _pendingServices.erase(it);
    if (!balloon) return;
    if (auto* recycled = balloon->GetComponent<RecycledObject>()) recycled->Recycle();
    else platform::Object::Destroy(balloon.Get());
}

}  // namespace Fennmoor::Nookhaven
