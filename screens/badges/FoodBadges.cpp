/*
 * Decides when the food badges light up, once for the HUD button over the hotel's zones and once
 * for a single zone's catalog tab. Both notifiers keep a list of recipes, hang handlers on recipe
 * and wallet events in _following, and report through SetNotify. A handler that finds a reason in
 * the event's own recipe lights the dot at once; otherwise a rescan by Evaluate is what can turn
 * it off. The list has to be filled before the handlers are attached.
 */
#include "screens/badges/FoodBadges.h"

#include "economy/currencies/EconomyManager.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/badges/BadgeRules.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(FoodNotificationListener);
NH_REGISTER_COMPONENT(FoodTabNotifier);

namespace {
// A null zone is turned into a null catalog, so the tab can pass on whatever its zone lookup gave.
std::vector<RecipeData*> RecipesOf(ZoneData* zone, const char* notifier) {
    return BadgeRules::ProductsOf<RecipeData>(zone ? zone->FoodServiceCatalog() : nullptr, notifier);
}
}  // namespace

// An owner that is not a recipe casts to null and yields false before anything is read from it.
// The zone asked about is the recipe's own, so neither notifier has to pass one.
bool BadgeRules::RecipeTurnedAffordable(Data::UnlockData& unlock) {
    auto* recipe = dynamic_cast<RecipeData*>(unlock.Owner());
    return recipe && ZoneUnlocked(recipe->Zone()) && unlock.Status() != Data::AvailableStatus::Locked && Affordable(recipe->PurchaseData());
}

// ---- the HUD listener ----

void FoodNotificationListener::Start() {
    for (ZoneData* zone : BadgeRules::HotelZones()) {
        if (!zone || !zone->FoodServiceCatalog()) continue;
        // This reference stays valid for the whole pass, because _zones grows again only in the
        // next one.
        ZoneRecipes& entry = _zones.emplace_back();
        entry.zone = zone;
        for (RecipeData* recipe : RecipesOf(zone, "FoodNotificationListener")) {
            entry.recipes.emplace_back(recipe);
            auto onUpgrade = [this](Data::UpgradeData& upgrade) { OnUpgradeChanged(upgrade); };
            _following.Listen(recipe->UpgradeData().UpgradeUnlocked, onUpgrade);
            _following.Listen(recipe->UpgradeData().LevelUpdated, onUpgrade);
            _following.Listen(recipe->RecipeUnlocked, [this](RecipeData*) {
                // Until Start is done an event is ignored, as a scan now would judge a half-filled
                // _zones.
                if (_initialized) Evaluate();
            });
            if (!recipe->UnlockData().IsUnlocked())
                _following.Listen(recipe->UnlockData().AvailableStatusChanged, [this](Data::UnlockData& unlock) { OnAvailabilityChanged(unlock); });
        }
    }
    EconomyManager* economy = EconomyManager::Instance();
    auto onWallet = [this](double) {
        if (_initialized) Evaluate();
    };
    _following.Add(economy->SubscribeHardCurrencyChanged(onWallet));
    _following.Add(economy->SubscribeSoftCurrencyChanged(onWallet));
    _initialized = true;
    Evaluate();
}

void FoodNotificationListener::Evaluate() {
    // The first match ends the scan, so the dot goes off only after all unlocked zones were
    // searched in vain.
    for (const ZoneRecipes& entry : _zones) {
        if (!BadgeRules::ZoneUnlocked(entry.zone.Get())) continue;
        for (const auto& held : entry.recipes)
            if (RecipeData* recipe = held.Get(); recipe && BadgeRules::BuyableOrUpgradable(*recipe)) return SetNotify(true);
    }
    SetNotify(false);
}

void FoodNotificationListener::OnAvailabilityChanged(Data::UnlockData& unlock) {
    // A change that does not qualify leaves the dot alone, since another recipe may be what keeps
    // it lit.
    if (BadgeRules::RecipeTurnedAffordable(unlock)) SetNotify(true);
}

void FoodNotificationListener::OnUpgradeChanged(Data::UpgradeData& upgrade) {
    // With no upgrade on offer any more, this recipe may have been the last reason for the dot, so
    // all are looked at again.
    if (!upgrade.HasUpgradeAvailable()) Evaluate();
    else if (BadgeRules::NextLevelAffordable(upgrade)) SetNotify(true);
}

// ---- the tab ----

void FoodTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    CatalogTabNotifier::Initialize(tab, tabIndex);
    // A header set up again follows only its new tab.
    _following.DropAll();
    _foodList.clear();
    // Lowered during the rebuild to keep the unlock and wallet handlers quiet until the new list
    // is complete.
    _subscribed = false;
    _zone = BadgeRules::TabZone(tabIndex, "FoodTabNotifier");
    for (RecipeData* recipe : RecipesOf(_zone.Get(), "FoodTabNotifier")) _foodList.emplace_back(recipe);
    Subscribe();
    _subscribed = true;
    Evaluate();
}

void FoodTabNotifier::Subscribe() {
    // Runs on each later enable as well as from Initialize, so old handlers go first; otherwise
    // one event would be handled twice.
    _following.DropAll();
    for (const auto& held : _foodList) {
        RecipeData* recipe = held.Get();
        if (!recipe) continue;
        auto onUpgrade = [this](Data::UpgradeData& upgrade) { OnUpgradeChanged(upgrade); };
        _following.Listen(recipe->UpgradeData().UpgradeUnlocked, onUpgrade);
        _following.Listen(recipe->UpgradeData().LevelUpdated, onUpgrade);
        _following.Listen(recipe->RecipeUnlocked, [this](RecipeData*) {
            if (_subscribed) Evaluate();
        });
        _following.Listen(recipe->UnlockData().AvailableStatusChanged, [this](Data::UnlockData& unlock) {
            if (BadgeRules::RecipeTurnedAffordable(unlock)) SetNotify(true);
        });
    }
    EconomyManager* economy = EconomyManager::Instance();
    auto onWallet = [this](double) {
        if (_subscribed) Evaluate();
    };
    _following.Add(economy->SubscribeHardCurrencyChanged(onWallet));
    _following.Add(economy->SubscribeSoftCurrencyChanged(onWallet));
}

void FoodTabNotifier::Evaluate() {
    bool on = false;
    if (BadgeRules::ZoneUnlocked(_zone.Get()))
        for (const auto& held : _foodList)
            if (RecipeData* recipe = held.Get(); recipe && BadgeRules::BuyableOrUpgradable(*recipe)) {
                on = true;
                break;
            }
    SetNotify(on);
}

void FoodTabNotifier::OnUpgradeChanged(Data::UpgradeData& upgrade) {
    if (BadgeRules::NextLevelAffordable(upgrade)) SetNotify(true);
    else Evaluate();
}

void FoodTabNotifier::OnEnable() {
    if (_subscribed) Subscribe();
}

void FoodTabNotifier::OnDisable() {
    // The flag stays true here: it records that Initialize has run, not that handlers are
    // attached, and OnEnable relies on it to attach them again.
    if (_subscribed) _following.DropAll();
}

}  // namespace Fennmoor::Nookhaven::View
