/*
 * Lights the guests badges for guests that are new, ready for an upgrade or buyable, on the HUD
 * button and on each catalog tab. The HUD listener waits for the guests controller, then follows
 * the normal guests for upgrades and availability and the catalog guests for unlocks and new
 * marks. Its rescans pass through a time limit in Evaluate, while handlers that already see a
 * reason light the dot directly. The tab gets its guests from the tab controller, rescans without
 * a limit, and keeps a lit dot until it is selected.
 */
#include "screens/badges/GuestsBadges.h"

#include <algorithm>

#include "core/patterns/SceneObjectListener.h"
#include "economy/characters/CharacterData.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "screens/badges/BadgeRules.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(GuestsNotificationListener);
NH_REGISTER_COMPONENT(GuestsTabNotifier);

namespace {
// A guest that calls for the player: new, an upgrade ready (its price unasked), or buyable.
bool GuestCalls(CharacterData& guest) {
    return guest.UnlockData().IsNew() || guest.UpgradeData().HasUpgradeAvailable() || BadgeRules::Buyable(guest, guest);
}

// A guest's availability changed: out of the reputation wait, at a price the wallet holds.
bool TurnedAffordable(Data::UnlockData& unlock) {
    // An owner that is not a character casts to null and gives false. Unlike the recipe and skin
    // checks, this one asks about no zone.
    auto* guest = dynamic_cast<CharacterData*>(unlock.Owner());
    return guest && unlock.Status() != Data::AvailableStatus::Locked && BadgeRules::Affordable(guest->PurchaseData());
}

bool GuestsReady() {
    // The order matters: Instance() is used only once an instance exists, and the controller may
    // still be null at that point. SetUp asks again each frame until this holds.
    if (!HotelController::IsInstanceAvailable()) return false;
    GuestsController* guests = HotelController::Instance()->GuestsController();
    return guests && guests->IsInitialized();
}
}  // namespace

// ---- the HUD listener ----

void GuestsNotificationListener::Start() { StartCoroutine(SetUp()); }

platform::Routine GuestsNotificationListener::SetUp() {
    while (!HotelController::IsInstanceAvailable()) co_await platform::NextFrame{};
    while (!GuestsReady()) co_await platform::NextFrame{};
    for (const auto& normal : HotelController::Instance()->GuestsController()->AllNormalGuests()) {
        NormalGuestData* guest = normal.Get();
        if (!guest) continue;
        _allNormalGuests.emplace_back(guest);
        // With no next level there is no upgrade left to announce, so the guest is listed without
        // the handlers below.
        if (!guest->UpgradeData().HasNextLevel()) continue;
        auto onUpgrade = [this](Data::UpgradeData& upgrade) {
            if (upgrade.HasUpgradeAvailable()) SetNotify(true);
            else Evaluate();
        };
        _following.Listen(guest->UpgradeData().UpgradeUnlocked, onUpgrade);
        _following.Listen(guest->UpgradeData().LevelUpdated, onUpgrade);
        _following.Listen(guest->UnlockData().AvailableStatusChanged, [this](Data::UnlockData& unlock) {
            if (TurnedAffordable(unlock)) SetNotify(true);
        });
    }
    // Without a catalog group _allGuests stays empty, and a scan then always turns the dot off.
    if (CatalogGroup* group = _guests.Get())
        for (ProductsCatalogData* catalog : group->Catalogs()) {
            for (CharacterData* guest : BadgeRules::ProductsOf<CharacterData>(catalog, "GuestsNotificationListener")) {
                if (!guest->UnlockData().IsUnlocked()) {
                    _following.Listen(guest->UnlockData().UnlockStateChanged, [this](Data::UnlockData& unlock) {
                        if (unlock.IsUnlocked()) SetNotify(true);
                    });
                    _following.Listen(guest->UnlockData().NewStateChanged, [this](Data::UnlockData& unlock) {
                        // Losing the new mark may remove the last reason for the dot, so the
                        // guests are scanned again.
                        if (!unlock.IsNew()) Evaluate();
                    });
                }
                // Owned guests are listed too, though they get no unlock handlers here, because
                // EvaluateNow scans this list and an owned guest can still have an upgrade ready.
                _allGuests.emplace_back(guest);
            }
        }
    if (auto* screen = _guestsScreenListener.Get()) _following.Listen(screen->Disabled, [this] { Evaluate(); });
    _following.Add(EconomyManager::Instance()->SubscribeHardCurrencyChanged([this](double) { Evaluate(); }));
    _initialized = true;
    Evaluate();
}

void GuestsNotificationListener::Evaluate() {
    // Suppose the last scan ran at 10.00 s. A call at 10.04 finds 0.04 s gone and starts a wait of
    // about 0.06 s; one at 10.07 sees that wait running and adds nothing; one at 10.25 scans at
    // once. _hasChecked lets the very first call through, when _lastCheckTime holds no real time
    // yet. An inactive object starts no wait.
    const float now = platform::Time::realtimeSinceStartup();
    const float since = now - _lastCheckTime;
    if (_hasChecked && since < EvaluationInterval) {
        // Inside the window: the change is looked at once, when the window ends.
        if (!_trailing.Running() && gameObject()->activeInHierarchy()) _trailing = StartCoroutine(TrailingEvaluation(EvaluationInterval - since));
        return;
    }
    EvaluateNow();
}

platform::Routine GuestsNotificationListener::TrailingEvaluation(float delay) {
    co_await platform::WaitForSecondsRealtime{delay};
    // EvaluateNow is called directly because Evaluate could find the window not quite over and put
    // the scan off once more.
    EvaluateNow();
}

void GuestsNotificationListener::EvaluateNow() {
    // The time and the count are noted before the scan, since the scan returns at the first guest
    // that calls.
    _hasChecked = true;
    _lastCheckTime = platform::Time::realtimeSinceStartup();
    ++_evaluations;
    for (const auto& held : _allGuests)
        if (CharacterData* guest = held.Get(); guest && GuestCalls(*guest)) return SetNotify(true);
    SetNotify(false);
}

void GuestsNotificationListener::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_guests", _guests);
    r.ReadRef("_guestsScreenListener", _guestsScreenListener);
}

// ---- the tab ----

void GuestsTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    CatalogTabNotifier::Initialize(tab, tabIndex);
    // A header set up again follows only its new tab.
    _following.DropAll();
    _listening = false;
    _guests.clear();
    // Without a header or its controller the guest list stays empty, and the steps below still
    // run.
    CatalogTabController* tabs = tab ? tab->TabsController() : nullptr;
    if (tabs)
        for (ICatalogable* item : tabs->GetTabProducts(tabIndex))
            if (auto* guest = dynamic_cast<CharacterData*>(item)) _guests.emplace_back(guest);
    // Marks that Initialize has run and stays true through a disable, while _listening tells
    // whether the handlers are attached at the moment.
    _isSubscribed = true;
    _initializationTime = platform::Time::realtimeSinceStartup();
    Subscribe();
    Evaluate();
}

void GuestsTabNotifier::Subscribe() {
    // Clearing first keeps a repeated call from attaching a second set of handlers.
    _following.DropAll();
    for (const auto& held : _guests) {
        CharacterData* guest = held.Get();
        if (!guest) continue;
        auto onUpgrade = [this](Data::UpgradeData& upgrade) {
            if (upgrade.HasUpgradeAvailable()) SetNotify(true);
            else Evaluate();
        };
        _following.Listen(guest->UpgradeData().UpgradeUnlocked, onUpgrade);
        _following.Listen(guest->UpgradeData().LevelUpdated, onUpgrade);
        _following.Listen(guest->UnlockData().UnlockStateChanged, [this](Data::UnlockData& unlock) {
            // An unlock under a selected tab that is on screen does not light the dot from here.
            if ((!IsSelected() || !gameObject()->activeInHierarchy()) && unlock.IsUnlocked()) SetNotify(true);
        });
        _following.Listen(guest->UnlockData().AvailableStatusChanged, [this](Data::UnlockData& unlock) {
            if (TurnedAffordable(unlock)) SetNotify(true);
        });
    }
    _following.Add(EconomyManager::Instance()->SubscribeHardCurrencyChanged([this](double) { Evaluate(); }));
    _listening = true;
}

void GuestsTabNotifier::Evaluate() {
    // If the only guest that lit the dot stops qualifying, the loop leaves this false. A selected
    // tab then goes dark, while an unselected one takes its earlier state back below.
    bool on = false;
    for (const auto& held : _guests) {
        CharacterData* guest = held.Get();
        if (!guest) continue;
        Data::UpgradeData& upgrade = guest->UpgradeData();
        Data::UnlockData& unlock = guest->UnlockData();
        if ((upgrade.HasNextLevel() && upgrade.HasUpgradeAvailable()) || unlock.IsNew() || BadgeRules::Buyable(*guest, *guest)) {
            on = true;
            break;
        }
    }
    // A tab the player has not opened keeps its dot until it is opened.
    if (!on && !IsSelected()) on = _shouldNotify;
    SetNotify(on);
}

void GuestsTabNotifier::OnTabSelected() {
    // The base call goes first because Evaluate reads IsSelected(), and only on a selected tab can
    // an empty scan clear a lit dot.
    CatalogTabNotifier::OnTabSelected();
    Evaluate();
}

void GuestsTabNotifier::OnEnable() {
    // Skips an enable before Initialize, and one where the handlers are still attached. Otherwise
    // the scan below catches up on what changed during the disable.
    if (!_isSubscribed || _listening) return;
    Subscribe();
    Evaluate();
}

void GuestsTabNotifier::OnDisable() {
    if (!_isSubscribed) return;
    _following.DropAll();
    _listening = false;
}

}  // namespace Fennmoor::Nookhaven::View
