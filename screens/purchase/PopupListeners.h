#pragma once
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyMessages.h"
#include "hotel/events/GameplayEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Text.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/NavigationItem.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "screens/catalog/ProductCatalogViewItem.h"

namespace Fennmoor::Nookhaven {
class IapProduct;
class ZoneData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

namespace detail {
template <typename Popup>
Popup* FetchPopup(const std::string& name) {
    auto* popups = Vuvod::PopUp();
    if (!popups || name.empty()) return nullptr;
    return popups->template GetPopup<Popup>(name);
}
inline ProductCatalogViewItem* TileIn(platform::Behaviour& popup) { return popup.GetComponentInChildren<ProductCatalogViewItem>(true); }
}  // namespace detail

// Opens a popup by name when a bus message arrives: fetched as the listener's kind, filled, and presented
// over the current popup; a name that finds no popup opens nothing. Each listener listens from its start
// to its destruction.
template <typename Message, typename PopupKind = Brackenfold::CentrilizedManager::ModalPopUpWithEvents>
class MessagePopupListener : public platform::Behaviour {
public:
    using Popup = PopupKind;
    void OnMessage(Patterns::EventBus::IEventPublisher*, const Message& message) {
        if (!Allowed(message)) return;
        Popup* popup = Fetch(PopupNameFor(message));
        if (!popup) return;
        Before(*popup, message);
        Present(popup);
        After(*popup, message);
    }
    const std::string& PopupName() const { return _popupName; }

    void Start() override {
        Listen(Patterns::EventBus::EventBus::Instance().Messages<Message>(), this, &MessagePopupListener::OnMessage);
    }
    void Deserialize(platform::SceneReader& r) override { r.Read(_nameField, _popupName); }

protected:
    MessagePopupListener(const char* nameField, std::string defaultName) : _popupName(std::move(defaultName)), _nameField(nameField) {}
    virtual bool Allowed(const Message&) { return true; }
    virtual std::string PopupNameFor(const Message&) { return _popupName; }
    virtual void Before(Popup&, const Message&) {}
    virtual void After(Popup&, const Message&) {}
    // The popup's product tile (no click callback), or null.
    static void ShowOnTile(platform::Behaviour& popup, ICatalogable* product) {
        if (ProductCatalogViewItem* tile = detail::TileIn(popup)) tile->SetGameProduct(product, nullptr);
    }
    static Popup* Fetch(const std::string& name) { return detail::FetchPopup<Popup>(name); }
    static void Present(Popup* popup) {
        if (auto* popups = Vuvod::PopUp()) popups->PresentNavigationItem(popup);
    }

    std::string _popupName;

private:
    const char* _nameField;
};

class FoodPurchaseConfirmationListener : public MessagePopupListener<ConfirmFoodServicePurchase> {
public:
    FoodPurchaseConfirmationListener() : MessagePopupListener("_popupName", "PopUps/PurchaseFoodConfirmationPopUp") {}

protected:
    void Before(Popup& popup, const ConfirmFoodServicePurchase& m) override;
};
class FoodUpgradeConfirmationListener : public MessagePopupListener<ConfirmFoodServiceUpgrade> {
public:
    FoodUpgradeConfirmationListener() : MessagePopupListener("_popupName", "PopUps/UpgradeFoodConfirmationPopUp") {}

protected:
    void After(Popup& popup, const ConfirmFoodServiceUpgrade& m) override;
};
// The older skin confirmation (the scenes carry PurchaseFurnitureConfirmationWarning instead).
class ConfirmPurchaseFurnitureListener : public MessagePopupListener<ConfirmFurniturePurchase> {
public:
    ConfirmPurchaseFurnitureListener() : MessagePopupListener("_confirmationPopUpName", "PurchaseFurnitureConfirmationScreen") {}

protected:
    void Before(Popup& popup, const ConfirmFurniturePurchase& m) override;
};
class ManagerPurchaseConfirmationListener : public MessagePopupListener<ConfirmWorkerPurchase> {
public:
    ManagerPurchaseConfirmationListener() : MessagePopupListener("_popupName", "PopUps/PurchaseManagerConfirmationPopUp") {}

protected:
    void Before(Popup& popup, const ConfirmWorkerPurchase& m) override;
};
class ManagerUpgradeConfirmationListener : public MessagePopupListener<ConfirmWorkerUpgrage> {
public:
    ManagerUpgradeConfirmationListener() : MessagePopupListener("_popupName", "PopUps/UpgradeManagerConfirmationPopUp") {}

protected:
    void After(Popup& popup, const ConfirmWorkerUpgrage& m) override;
};
class ManagerSkillActivatedListener : public MessagePopupListener<Events::Gameplay::WorkerManagerSkillActivated> {
public:
    ManagerSkillActivatedListener() : MessagePopupListener("_popUpName", "PopUps/ManagerSkillActivatedPopUp") {}

protected:
    void After(Popup& popup, const Events::Gameplay::WorkerManagerSkillActivated& m) override;
};
class ManagerUnlockedListener : public MessagePopupListener<Events::Gameplay::WorkerUnlocked> {
public:
    ManagerUnlockedListener() : MessagePopupListener("_confirmationPopUpName", "PopUps/NewManagerPopUp") {}

protected:
    void Before(Popup& popup, const Events::Gameplay::WorkerUnlocked& m) override;
};
class RegularVisitorRegisteredListener : public MessagePopupListener<Events::Gameplay::RegularGuestRegistered> {
public:
    RegularVisitorRegisteredListener() : MessagePopupListener("_confirmationPopUpName", "NewRegularVisitorPopUp") {}

protected:
    void Before(Popup& popup, const Events::Gameplay::RegularGuestRegistered& m) override;
};
// Opens nothing while a tutorial runs.
class UnwantedVisitorComingListener : public MessagePopupListener<Events::Gameplay::NewUnwantedComing> {
public:
    UnwantedVisitorComingListener() : MessagePopupListener("_popUpName", "PopUps/UnwantedComing PopUp") {}

protected:
    bool Allowed(const Events::Gameplay::NewUnwantedComing&) override;
    void Before(Popup& popup, const Events::Gameplay::NewUnwantedComing& m) override;
};
class VisitorUnlockedListener : public MessagePopupListener<Events::Gameplay::NormalGuestUnlocked> {
public:
    VisitorUnlockedListener() : MessagePopupListener("_confirmationPopUpName", "NewVisitorScreen") {}

protected:
    void Before(Popup& popup, const Events::Gameplay::NormalGuestUnlocked& m) override;
};
// The zone's own unlocked screen when it names one, else the default warning.
class ZoneUnlockedWarningListener
    : public MessagePopupListener<Events::Gameplay::ZoneUnlocked, Brackenfold::CentrilizedManager::ModalWithClosePopup> {
public:
    ZoneUnlockedWarningListener() : MessagePopupListener("_defaultWarning", "WarningZoneUnlocked") {}

protected:
    std::string PopupNameFor(const Events::Gameplay::ZoneUnlocked& m) override;
    void After(Popup& popup, const Events::Gameplay::ZoneUnlocked& m) override;
};

// The mini shop a failed payment opens: the soft or the hard currency packs on its shop tiles (each with its
// price and buy button) and the missing amount in its message. Tiles beyond the products are hidden (logged).
//
// Scene data: {"type": "CurrencyMiniShop", "_popupName", "_softCurrencyMessageKey", "_hardCurrencyMessageKey",
// "_softCurrencyProducts", "_hardCurrencyProducts": [product assets]}. The popup holds the product views
// (components IapProductView, in order) and the text of the object named "NeededAmount".
class CurrencyMiniShop : public MessagePopupListener<PurchaseFailed> {
public:
    CurrencyMiniShop() : MessagePopupListener("_popupName", "") {}
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void Before(Popup& popup, const PurchaseFailed& m) override;

private:
    std::string _softCurrencyMessageKey = "InfoTxtGetCoins";
    std::string _hardCurrencyMessageKey = "InfoTxtGetGems";
    std::vector<platform::Ref<IapProduct>> _softCurrencyProducts;
    std::vector<platform::Ref<IapProduct>> _hardCurrencyProducts;
};

// The sign of a locked zone: a click opens its coming-soon popup.
//
// Scene data: {"type": "ZoneLockedSign", "_comingSoonPopUpName", "_zone": zone asset}; the button binds "OnClick".
class ZoneLockedSign : public platform::Behaviour {
public:
    void OnClick();
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::string _comingSoonPopUpName = "ZoneComingSoonPopUp";
    platform::Ref<ZoneData> _zone;
};

// One spot of the staff count: checked or not.
// Scene data: {"type": "StaffCountSpotCheck", "_checkedIndicator", "_uncheckedIndicator": paths}.
class StaffCountSpotCheck : public platform::Behaviour {
public:
    void Check(bool isChecked);
    bool IsChecked() const { return _checked; }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::GameObject> _checkedIndicator;
    platform::Ref<platform::GameObject> _uncheckedIndicator;
    bool _checked = false;
};

// Ticks a spot for every active staff member. A count beyond the spots ticks the spots there are (logged).
// Scene data: {"type": "StaffCountListener", "_spotsCheckers": [paths]}.
class StaffCountListener : public platform::Behaviour {
public:
    void UpdateCheckers(int currentCount, int previousCount);
    void OnStaffCountChanged(Patterns::EventBus::IEventPublisher*, const Events::Gameplay::StaffCountChanged& message);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::Ref<StaffCountSpotCheck>> _spotsCheckers;
    int _previousCount = 0;
};

}  // namespace Fennmoor::Nookhaven::View
