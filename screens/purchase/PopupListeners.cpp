/*
 * Turns event bus messages into popups, and also runs the locked zone's sign and the staff count
 * markers. For each message the shared base asks Allowed, fetches the popup by name, runs Before,
 * presents the popup and runs After; the listeners here supply those steps, typically by putting
 * the message's product on the popup's tile. The recipe and manager purchase listeners hand the
 * product to a confirmation component instead, and CurrencyMiniShop fills in currency packs and
 * the missing amount.
 */
#include "screens/purchase/PopupListeners.h"

#include <algorithm>

#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/recipes/RecipeData.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/ZoneData.h"
#include "economy/characters/NormalGuestData.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/Recruitment.h"
#include "screens/popups/PopUpUtilities.h"
#include "screens/purchase/Confirmations.h"
#include "screens/shop/IapProductView.h"
#include "shell/localization/Localization.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;
namespace Gameplay = Events::Gameplay;

NH_REGISTER_COMPONENT(FoodPurchaseConfirmationListener);
NH_REGISTER_COMPONENT(FoodUpgradeConfirmationListener);
NH_REGISTER_COMPONENT(ConfirmPurchaseFurnitureListener);
NH_REGISTER_COMPONENT(ManagerPurchaseConfirmationListener);
NH_REGISTER_COMPONENT(ManagerUpgradeConfirmationListener);
NH_REGISTER_COMPONENT(ManagerSkillActivatedListener);
NH_REGISTER_COMPONENT(ManagerUnlockedListener);
NH_REGISTER_COMPONENT(RegularVisitorRegisteredListener);
NH_REGISTER_COMPONENT(UnwantedVisitorComingListener);
NH_REGISTER_COMPONENT(VisitorUnlockedListener);
NH_REGISTER_COMPONENT(ZoneUnlockedWarningListener);
NH_REGISTER_COMPONENT(CurrencyMiniShop);
NH_REGISTER_COMPONENT(ZoneLockedSign);
NH_REGISTER_COMPONENT(StaffCountSpotCheck);
NH_REGISTER_COMPONENT(StaffCountListener);
namespace {
void RegisterListenerMethods() { platform::ComponentRegistry::RegisterMethod("ZoneLockedSign", "OnClick", &ZoneLockedSign::OnClick); }

}  // namespace
NH_STATIC_INIT(RegisterListenerMethods);

// ---- the rows of the listeners ----

void FoodPurchaseConfirmationListener::Before(Popup& popup, const ConfirmFoodServicePurchase& m) {
    // Goes through the confirmation component rather than straight to the tile, because that
    // component must also remember the recipe in order to unlock it once payment succeeds.
    if (auto* warning = popup.GetComponentInChildren<PurchaseFoodServiceConfirmationWarning>(true)) warning->Initialize(m.Recipe);
}

// Runs once the popup has been presented, unlike the Before overrides, which fill the popup ahead
// of that.
void FoodUpgradeConfirmationListener::After(Popup& popup, const ConfirmFoodServiceUpgrade& m) { ShowOnTile(popup, m.Recipe); }

void ConfirmPurchaseFurnitureListener::Before(Popup& popup, const ConfirmFurniturePurchase& m) {
    // Skin arrives as an IPurchaseable; one that is not also ICatalogable reaches the tile as
    // null.
    ShowOnTile(popup, dynamic_cast<ICatalogable*>(m.Skin));
}

void ManagerPurchaseConfirmationListener::Before(Popup& popup, const ConfirmWorkerPurchase& m) {
    if (auto* warning = popup.GetComponentInChildren<PurchaseWorkerConfirmationWarning>(true)) warning->Initialize(m.Worker);
}

void ManagerUpgradeConfirmationListener::After(Popup& popup, const ConfirmWorkerUpgrage& m) { ShowOnTile(popup, m.Worker); }

void ManagerSkillActivatedListener::After(Popup& popup, const Gameplay::WorkerManagerSkillActivated& m) { ShowOnTile(popup, m.Manager); }

void ManagerUnlockedListener::Before(Popup& popup, const Gameplay::WorkerUnlocked& m) { ShowOnTile(popup, m.Worker); }

void RegularVisitorRegisteredListener::Before(Popup& popup, const Gameplay::RegularGuestRegistered& m) { ShowOnTile(popup, m.Guest); }

// Asked before the popup is fetched; a refused message is dropped, not kept for later.
bool UnwantedVisitorComingListener::Allowed(const Gameplay::NewUnwantedComing&) { return PopUpUtilities::CanOpenPopUp(false); }

void UnwantedVisitorComingListener::Before(Popup& popup, const Gameplay::NewUnwantedComing& m) { ShowOnTile(popup, m.Unwanted); }

void VisitorUnlockedListener::Before(Popup& popup, const Gameplay::NormalGuestUnlocked& m) { ShowOnTile(popup, m.Guest); }

// Picks the popup per message: the zone's override wins if it holds at least one non-blank
// character, otherwise the listener's own name is used. An override of two spaces therefore gives
// _popupName, as does a message without a zone.
std::string ZoneUnlockedWarningListener::PopupNameFor(const Gameplay::ZoneUnlocked& m) {
    if (m.Zone) {
        const std::string& own = m.Zone->OverrideUnlockedScreen();
        // std::isspace is undefined for negative values other than EOF, which a plain char can
        // hold for non-ASCII text, so the characters are taken as unsigned char.
        if (std::any_of(own.begin(), own.end(), [](unsigned char c) { return !std::isspace(c); })) return own;
    }
    return _popupName;
}

void ZoneUnlockedWarningListener::After(Popup& popup, const Gameplay::ZoneUnlocked& m) { ShowOnTile(popup, m.Zone); }

// ---- the mini shop ----

void CurrencyMiniShop::Before(Popup& popup, const PurchaseFailed& m) {
    // A two-way choice: any currency other than the soft one gets the hard currency packs and
    // message.
    const bool soft = m.CurrencyType == CurrencyType::SoftCurrency;
    const auto& products = soft ? _softCurrencyProducts : _hardCurrencyProducts;
    const std::string& key = soft ? _softCurrencyMessageKey : _hardCurrencyMessageKey;
    // The packs' shop tiles, in order: each shows its pack with its price and buy button.
    const std::vector<IapProductView*> views = popup.GetComponentsInChildren<IapProductView>(true);
    // Packs and tiles pair by index, and a null pack hides its tile without shifting the rest:
    // with three tiles and packs A, null, C, tiles 0 and 2 show and tile 1 is hidden. A fourth
    // pack would have no tile and would not be shown.
    for (size_t i = 0; i < views.size(); ++i) {
        const bool shown = i < products.size() && products[i];
        views[i]->gameObject()->SetActive(shown);
        if (shown) views[i]->SetProduct(products[i].Get());
    }
    if (views.size() > products.size())
        platform::Log::Warning("[CurrencyMiniShop] " + std::to_string(views.size()) + " product views for " + std::to_string(products.size()) +
                               " products: the views beyond them are hidden.");
    for (platform::TextGraphic* text : popup.GetComponentsInChildren<platform::TextGraphic>(true)) {
        // The text is found by its object's name, so renaming that object in the popup leaves the
        // amount unset.
        if (text->gameObject()->Name() != "NeededAmount") continue;
        // NotEnoughMoneyAction publishes the full price as the amount, and the economy manager
        // turns it into what is missing. Without a manager the full price is shown: a price of 500
        // reads as 500 missing.
        const double missing = EconomyManager::IsInstanceAvailable() ? EconomyManager::Instance()->GetMissingAmount(m.Amount, m.CurrencyType) : m.Amount;
        // The whole missing amount, not its short form (12345, not 12.35k).
        text->SetText(Lexmere::Localization::GetFormat(key, {missing}));
    }
}

void CurrencyMiniShop::Deserialize(platform::SceneReader& r) {
    // The base reads the popup name, which starts out empty for this listener; FetchPopup returns
    // null for an empty name, so without this call the shop would not open.
    MessagePopupListener::Deserialize(r);
    r.Read("_softCurrencyMessageKey", _softCurrencyMessageKey);
    r.Read("_hardCurrencyMessageKey", _hardCurrencyMessageKey);
    std::vector<IapProduct*> soft, hard;
    r.ReadAssets("_softCurrencyProducts", soft);
    r.ReadAssets("_hardCurrencyProducts", hard);
    _softCurrencyProducts.assign(soft.begin(), soft.end());
    _hardCurrencyProducts.assign(hard.begin(), hard.end());
}

// ---- the locked zone's sign ----

void ZoneLockedSign::OnClick() {
    PopupNavigationController* popups = Vuvod::PopUp();
    auto* popup = detail::FetchPopup<ModalPopUpWithEvents>(_comingSoonPopUpName);
    if (!popups || !popup) return;
    popups->PresentNavigationItem(popup);
    // A popup without a tile is still presented; only the zone's details are left out.
    if (ProductCatalogViewItem* tile = detail::TileIn(*popup)) tile->SetGameProduct(_zone.Get(), nullptr);
}

void ZoneLockedSign::Deserialize(platform::SceneReader& r) {
    r.Read("_comingSoonPopUpName", _comingSoonPopUpName);
    r.ReadAsset("_zone", _zone);
}

// ---- staff count ----

void StaffCountSpotCheck::Check(bool isChecked) {
    // Kept even when an indicator is absent, so IsChecked does not depend on the visuals.
    _checked = isChecked;
    if (_checkedIndicator) _checkedIndicator->SetActive(isChecked);
    if (_uncheckedIndicator) _uncheckedIndicator->SetActive(!isChecked);
}

void StaffCountSpotCheck::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_checkedIndicator", _checkedIndicator);
    r.ReadRef("_uncheckedIndicator", _uncheckedIndicator);
}

void StaffCountListener::Start() {
    Listen(Patterns::EventBus::EventBus::Instance().Messages<Gameplay::StaffCountChanged>(), this, &StaffCountListener::OnStaffCountChanged);
    // Changes made before the subscription were not heard, so the current count is read once here.
    // A missing team counts as 0.
    StaffTeamController* team = CurrentStaffTeam();
    UpdateCheckers(team ? team->GetActiveStaffCount() : 0, _previousCount);
}

void StaffCountListener::OnStaffCountChanged(Patterns::EventBus::IEventPublisher*, const Gameplay::StaffCountChanged& message) {
    UpdateCheckers(message.Count, _previousCount);
}

// Touches only the spots between the two counts: going from 2 to 4 ticks spots 2 and 3, and going
// back to 2 unticks 3 and then 2. Equal counts change nothing.
void StaffCountListener::UpdateCheckers(int currentCount, int previousCount) {
    const int spots = static_cast<int>(_spotsCheckers.size());
    if (currentCount > spots)
        platform::Log::Warning("[StaffCountListener] " + std::to_string(currentCount) + " active staff for " + std::to_string(spots) +
                               " spots: the spots there are are checked.");
    const auto check = [&](int i, bool on) {
        if (i >= 0 && i < spots && _spotsCheckers[i]) _spotsCheckers[i]->Check(on);
    };
    if (currentCount > previousCount)
        for (int i = previousCount; i < currentCount; ++i) check(i, true);
    else if (currentCount < previousCount)
        for (int i = previousCount - 1; i >= currentCount; --i) check(i, false);
    // Stored without clamping to the number of spots, which keeps later differences right. With 4
    // spots a count of 5 stores 5; a drop to 3 then passes over index 4, which check skips, and
    // unticks index 3.
    _previousCount = currentCount;
}

void StaffCountListener::Deserialize(platform::SceneReader& r) { r.ReadRefs("_spotsCheckers", _spotsCheckers); }

}  // namespace Fennmoor::Nookhaven::View
