/*
 * Keeps three dots current: hiring staff, the team button and the tabs of the team catalog. None
 * of them polls; each gathers its characters, follows their events and a wallet, and evaluates
 * again when something fires. The team button and the tabs share FollowCharacters, which either
 * lights the dot directly or asks for a full evaluation. Each class sets a flag once it has
 * subscribed, and callbacks that arrive earlier are mostly held back by it.
 */
#include "screens/badges/WorkersBadges.h"

#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "screens/badges/BadgeRules.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(BuyStaffNotificationListener);
NH_REGISTER_COMPONENT(WorkersNotificationListener);
NH_REGISTER_COMPONENT(WorkersTabNotifier);

namespace {
// A character not owned that left the reputation wait, at a price the wallet holds.
bool TurnedBuyable(Data::UnlockData& unlock) {
    // The owner may be something other than a character; the cast then gives null and the answer
    // is false.
    auto* character = dynamic_cast<CharacterData*>(unlock.Owner());
    return character && !unlock.IsUnlocked() && unlock.Status() != Data::AvailableStatus::Locked &&
           BadgeRules::Affordable(character->PurchaseData());
}

bool AnyBuyableOrUpgradable(const std::vector<platform::Ref<CharacterData>>& characters) {
    for (const auto& held : characters)
        if (CharacterData* c = held.Get(); c && BadgeRules::BuyableOrUpgradable(*c)) return true;
    return false;
}

// The characters' availability, upgrade and unlock events, and both wallets; `evaluate` runs for the
// unlock and wallet events, `light` for a change that turns the dot on.
template <typename Light, typename Evaluate>
void FollowCharacters(platform::Listeners& following, const std::vector<platform::Ref<CharacterData>>& characters, Light light,
                      Evaluate evaluate) {
    // The two callables are captured by value, since the listeners live on after this function
    // returns.
    for (const auto& held : characters) {
        CharacterData* character = held.Get();
        if (!character) continue;
        following.Listen(character->UnlockData().AvailableStatusChanged, [light](Data::UnlockData& unlock) {
            if (TurnedBuyable(unlock)) light();
        });
        auto onUpgrade = [light, evaluate](Data::UpgradeData& upgrade) {
            // With no upgrade left the dot may have to go off, which `light` cannot do, so a full
            // evaluation runs, and `true` makes it run even before the owner's flag is set. An
            // upgrade that is available but too dear does nothing here; a wallet event evaluates
            // it later.
            if (!upgrade.HasUpgradeAvailable()) evaluate(true);
            else if (BadgeRules::NextLevelAffordable(upgrade)) light();
        };
        following.Listen(character->UpgradeData().UpgradeUnlocked, onUpgrade);
        following.Listen(character->UpgradeData().LevelUpdated, onUpgrade);
        // An unlock can take away the reason for the dot, for example when the only buyable
        // character was just bought, so everything is looked at again.
        following.Listen(character->UnlockData().UnlockStateChanged, [evaluate](Data::UnlockData&) { evaluate(false); });
    }
    EconomyManager* economy = EconomyManager::Instance();
    // The subscriptions are kept in the same holder as the listeners, so one DropAll ends them
    // all.
    following.Add(economy->SubscribeHardCurrencyChanged([evaluate](double) { evaluate(false); }));
    following.Add(economy->SubscribeSoftCurrencyChanged([evaluate](double) { evaluate(false); }));
}
}  // namespace

// ---- staff ----

void BuyStaffNotificationListener::Start() {
    for (CharacterData* member : BadgeRules::ProductsOf<CharacterData>(_staffCatalog.Get(), "BuyStaffNotificationListener"))
        _staff.emplace_back(member);
    // The flag is set after subscribing, so a callback during Subscribe is ignored and the single
    // Evaluate below sets the first state.
    Subscribe();
    _initialized = true;
    Evaluate();
}

void BuyStaffNotificationListener::Subscribe() {
    // Also called on enabling, so it drops what it held first and a member never gets two
    // listeners.
    _following.DropAll();
    for (const auto& held : _staff)
        if (CharacterData* member = held.Get())
            _following.Listen(member->UnlockData().UnlockStateChanged, [this](Data::UnlockData&) {
                if (_initialized) Evaluate();
            });
    _following.Add(EconomyManager::Instance()->SubscribeHardCurrencyChanged([this](double) {
        if (_initialized) Evaluate();
    }));
}

// The staff list serves only the subscriptions; the answer itself comes from the shared rule.
void BuyStaffNotificationListener::Evaluate() { SetNotify(BadgeRules::Hireable()); }

void BuyStaffNotificationListener::OnEnable() {
    // Before Start has filled the staff list there is nothing to follow, and Start subscribes by
    // itself.
    if (_initialized) Subscribe();
}

void BuyStaffNotificationListener::OnDisable() {
    if (_initialized) _following.DropAll();
}

void BuyStaffNotificationListener::Deserialize(platform::SceneReader& r) { r.ReadAsset("_staffCatalog", _staffCatalog); }

// ---- the team button ----

void WorkersNotificationListener::Start() {
    if (CatalogGroup* group = _workersCatalog.Get())
        for (ProductsCatalogData* catalog : group->Catalogs()) {
            for (CharacterData* character : BadgeRules::ProductsOf<CharacterData>(catalog, "WorkersNotificationListener"))
                _workers.emplace_back(character);
        }
    // Turning the dot on needs no check here, as FollowCharacters calls the first function only
    // for a character already found buyable or upgradable.
    FollowCharacters(
        _following, _workers, [this] { SetNotify(true); },
        [this](bool always) {
            if (always || _initialized) Evaluate();
        });
    _initialized = true;
    Evaluate();
}

void WorkersNotificationListener::Evaluate() {
    // The order matters: the hiring rule is asked only once both the hotel and the economy exist.
    // Otherwise the managers alone decide.
    if (HotelController::IsInstanceAvailable() && EconomyManager::IsInstanceAvailable() && BadgeRules::Hireable()) return SetNotify(true);
    SetNotify(AnyBuyableOrUpgradable(_workers));
}

void WorkersNotificationListener::Deserialize(platform::SceneReader& r) { r.ReadAsset("_workersCatalog", _workersCatalog); }

// ---- the tab ----

void WorkersTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    CatalogTabNotifier::Initialize(tab, tabIndex);
    // A header set up again follows only its new tab.
    _following.DropAll();
    _workers.clear();
    // Cleared so that unlock and wallet callbacks during the new set-up do not evaluate a
    // half-built state.
    _subscribed = false;
    CatalogTabController* tabs = tab ? tab->TabsController() : nullptr;
    if (tabs)
        for (ICatalogable* item : tabs->GetTabProducts(tabIndex))
            if (auto* character = dynamic_cast<CharacterData*>(item)) _workers.emplace_back(character);
    // Runs even without a controller: the list is then empty, only the wallets are followed and
    // the dot is off.
    Subscribe();
    _subscribed = true;
    Evaluate();
}

void WorkersTabNotifier::Subscribe() {
    _following.DropAll();
    FollowCharacters(
        _following, _workers, [this] { SetNotify(true); },
        [this](bool always) {
            if (always || _subscribed) Evaluate();
        });
}

void WorkersTabNotifier::Evaluate() { SetNotify(AnyBuyableOrUpgradable(_workers)); }

void WorkersTabNotifier::OnEnable() {
    // A tab enabled before Initialize has no characters yet; Initialize makes the first
    // subscription.
    if (_subscribed) Subscribe();
}

void WorkersTabNotifier::OnDisable() {
    if (_subscribed) _following.DropAll();
}

}  // namespace Fennmoor::Nookhaven::View
