/*
 * Lights the furniture badges when a skin can be bought or is new, on the HUD button over the
 * hotel's zones and on one zone's tab. The unlock events come from the skins, so both notifiers
 * walk from zone to furniture slot to skin to attach their handlers. The HUD listener does this in
 * a coroutine that waits for the hotel, and a disable cancels it, so each enable builds everything
 * afresh. The tab keeps its skin list through a disable and only attaches the handlers again.
 */
#include "screens/badges/FurnitureBadges.h"

#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/badges/BadgeRules.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(FurnitureNotificationsListener);
NH_REGISTER_COMPONENT(FurnitureTabNotifier);

namespace {
std::vector<FurnitureData*> FurnitureOf(ZoneData* zone, const char* notifier) {
    return BadgeRules::ProductsOf<FurnitureData>(zone ? zone->FurnitureCatalog() : nullptr, notifier);
}

// A skin in a slot of an unlocked zone that turned buyable now.
bool SkinTurnedBuyable(FurnitureSkinData& skin, ZoneData* zone) {
    Data::UnlockData& unlock = skin.UnlockData();
    // The skin has to be past the Locked status but not yet owned: a Locked one fails on Status(),
    // an owned one on IsUnlocked().
    return BadgeRules::ZoneUnlocked(zone) && !unlock.IsUnlocked() && unlock.Status() != Data::AvailableStatus::Locked &&
           BadgeRules::Affordable(skin.PurchaseData()) && skin.IsAvailable();
}
}  // namespace

// ---- the HUD listener ----

void FurnitureNotificationsListener::OnEnable() { StartCoroutine(SetUp()); }

platform::Routine FurnitureNotificationsListener::SetUp() {
    while (!HotelController::IsInstanceAvailable()) co_await platform::NextFrame{};
    while (!HotelController::Instance()->IsInitialized()) co_await platform::NextFrame{};
    // The set-up runs again on each enable, so the earlier handlers and zones are removed first;
    // otherwise zones would be listed twice.
    _following.DropAll();
    _zones.clear();
    for (ZoneData* zone : BadgeRules::HotelZones()) {
        if (!zone || !zone->FurnitureCatalog()) continue;
        ZoneFurniture& entry = _zones.emplace_back();
        entry.zone = zone;
        for (FurnitureData* slot : FurnitureOf(zone, "FurnitureNotificationsListener")) {
            entry.furniture.emplace_back(slot);
            for (FurnitureSkinData* skin : slot->Skins()) {
                if (!skin) continue;
                platform::Ref<FurnitureSkinData> held(skin);
                // The slot's own zone is preferred, with the zone being walked as the fallback.
                // Both references are copied into the handler, which outlives this loop.
                platform::Ref<ZoneData> heldZone(slot->Zone() ? slot->Zone() : zone);
                Data::UnlockData& unlock = skin->UnlockData();
                _following.Listen(unlock.AvailableStatusChanged, [this, held, heldZone](Data::UnlockData&) {
                    if (held && SkinTurnedBuyable(*held, heldZone.Get())) SetNotify(true);
                });
                auto onUnlock = [this](Data::UnlockData& u) { OnUnlockChanged(u); };
                // One handler serves both events, because gaining a skin and having its new mark
                // change can each add or remove a reason for the dot.
                _following.Listen(unlock.UnlockStateChanged, onUnlock);
                _following.Listen(unlock.NewStateChanged, onUnlock);
            }
        }
    }
    EconomyManager* economy = EconomyManager::Instance();
    auto onWallet = [this](double) {
        if (_initialized) Evaluate();
    };
    _following.Add(economy->SubscribeSoftCurrencyChanged(onWallet));
    _following.Add(economy->SubscribeHardCurrencyChanged(onWallet));
    // No event need follow the subscriptions, so the dot's state after an enable is worked out
    // here directly.
    Evaluate();
    _initialized = true;
}

void FurnitureNotificationsListener::Evaluate() {
    for (const ZoneFurniture& entry : _zones) {
        if (!BadgeRules::ZoneUnlocked(entry.zone.Get())) continue;
        for (const auto& held : entry.furniture) {
            FurnitureData* slot = held.Get();
            if (!slot) continue;
            // The slot answers for its buyable skins as a whole; the loop below then looks for the
            // other reason, an owned skin with news.
            if (slot->HasAvailableSkins()) return SetNotify(true);
            for (FurnitureSkinData* skin : slot->Skins())
                if (skin && skin->UnlockData().IsUnlocked() && BadgeRules::NewToTell(skin->UnlockData())) return SetNotify(true);
        }
    }
    SetNotify(false);
}

void FurnitureNotificationsListener::OnUnlockChanged(Data::UnlockData& unlock) {
    if (!_initialized) return;
    // A skin with nothing new to tell may have been the last reason for the dot, so that case
    // needs the full scan.
    if (BadgeRules::NewToTell(unlock)) SetNotify(true);
    else Evaluate();
}

void FurnitureNotificationsListener::OnDisable() {
    // A set-up still waiting for the hotel would otherwise go on to attach handlers after the
    // disable.
    StopAllCoroutines();
    _following.DropAll();
}

// ---- the tab ----

void FurnitureTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    CatalogTabNotifier::Initialize(tab, tabIndex);
    // A header set up again follows only its new tab.
    _following.DropAll();
    _skins.clear();
    _zone = BadgeRules::TabZone(tabIndex, "FurnitureTabNotifier");
    // The slots are flattened into one list of skins, with null entries left out, since the tab
    // judges skin by skin.
    for (FurnitureData* slot : FurnitureOf(_zone.Get(), "FurnitureTabNotifier"))
        for (FurnitureSkinData* skin : slot->Skins())
            if (skin) _skins.emplace_back(skin);
    Subscribe();
    // Both flags go up only after Subscribe, so an unlock or wallet event during it starts no
    // scan; the Evaluate below covers the whole list.
    _initialized = true;
    _subscribed = true;
    Evaluate();
}

void FurnitureTabNotifier::Subscribe() {
    _following.DropAll();
    for (const auto& held : _skins) {
        FurnitureSkinData* skin = held.Get();
        if (!skin) continue;
        Data::UnlockData& unlock = skin->UnlockData();
        // The capture copies the reference, as the loop variable only points into _skins, which
        // Initialize clears. The zone is read from the member when the event comes.
        _following.Listen(unlock.AvailableStatusChanged, [this, held](Data::UnlockData&) {
            if (held && SkinTurnedBuyable(*held, _zone.Get())) SetNotify(true);
        });
        auto onUnlock = [this](Data::UnlockData& u) {
            if (!_subscribed || !_initialized) return;
            if (BadgeRules::NewToTell(u)) SetNotify(true);
            else Evaluate();
        };
        _following.Listen(unlock.UnlockStateChanged, onUnlock);
        _following.Listen(unlock.NewStateChanged, onUnlock);
    }
    EconomyManager* economy = EconomyManager::Instance();
    auto onWallet = [this](double) {
        if (_subscribed && _initialized) Evaluate();
    };
    _following.Add(economy->SubscribeSoftCurrencyChanged(onWallet));
    _following.Add(economy->SubscribeHardCurrencyChanged(onWallet));
}

void FurnitureTabNotifier::Evaluate() {
    bool on = false;
    // In a locked zone no skin is looked at and the dot goes off.
    if (BadgeRules::ZoneUnlocked(_zone.Get()))
        for (const auto& held : _skins)
            if (FurnitureSkinData* skin = held.Get(); skin && (BadgeRules::SkinBuyable(*skin) || BadgeRules::NewToTell(skin->UnlockData()))) {
                on = true;
                break;
            }
    SetNotify(on);
}

void FurnitureTabNotifier::OnEnable() {
    if (!_initialized) return;
    Subscribe();
    // Changes made while the tab was disabled reached no handler, so the list is scanned once on
    // return.
    Evaluate();
    _subscribed = true;
}

void FurnitureTabNotifier::OnDisable() {
    _following.DropAll();
    // _initialized stays true, which is how the next enable knows there is a list to follow again.
    _subscribed = false;
}

}  // namespace Fennmoor::Nookhaven::View
