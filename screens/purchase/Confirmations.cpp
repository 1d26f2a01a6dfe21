/*
 * Runs the popups that ask the player to confirm buying a recipe, a manager or a furniture skin,
 * and settles the result. Opening code gives a popup its product, the popup keeps it, and the
 * price view's Succeeded event later brings control back to look it up, so the product must be set
 * before the player pays. The recipe and manager popups close first and then unlock or hire; the
 * skin popup stays open and switches from its confirm state to its purchased state.
 */
#include "screens/purchase/Confirmations.h"

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/rewards/ProgressionServices.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "screens/catalog/DrawableView.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/purchase/PurchasableView.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/TweenUtilities.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::NavigationItem;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(PurchaseFoodServiceConfirmationWarning);
NH_REGISTER_COMPONENT(PurchaseWorkerConfirmationWarning);
NH_REGISTER_COMPONENT(PurchaseFurnitureConfirmationWarning);
namespace {
// The scene's close button binds its handler by these strings, so renaming the class or the method
// means changing them here and in the scene data together.
void RegisterConfirmationMethods() {
    platform::ComponentRegistry::RegisterMethod("PurchaseFurnitureConfirmationWarning", "OnCloseClicked",
                                                &PurchaseFurnitureConfirmationWarning::OnCloseClicked);
}

void ClosePresented() {
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopPresentedNavigationItem();
}

// A null product gives an empty name, so an analytics event can still be sent when a cast to
// IUnlockable finds nothing.
std::string SaveNameOf(IUnlockable* product) { return product ? product->UnlockData().SaveName() : std::string(); }
}  // namespace
NH_STATIC_INIT(RegisterConfirmationMethods);

// ---- recipe ----

void PurchaseFoodServiceConfirmationWarning::Start() {
    if (_purchasable) Listen(_purchasable->Succeeded, [this] { OnSucceeded(); });
}

// FoodPurchaseConfirmationListener calls this before it presents the popup. The recipe is kept for
// OnSucceeded, which gets no product from the event.
void PurchaseFoodServiceConfirmationWarning::Initialize(RecipeData* recipe) {
    _recipe = recipe;
    if (_foodItem) _foodItem->SetGameProduct(recipe, nullptr);
}

void PurchaseFoodServiceConfirmationWarning::OnSucceeded() {
    // Closing comes first so that the popup goes away even when no recipe is held and the method
    // returns early.
    ClosePresented();
    RecipeData* recipe = _recipe.Get();
    if (!recipe) {
        platform::Log::Error("[PurchaseFoodServiceConfirmationWarning] A purchase succeeded with no recipe shown; nothing is unlocked.");
        return;
    }
    recipe->SetUnlocked();
    AnalyticsSink::SendEvent("FoodPurchased", {{"ProductId", SaveNameOf(recipe)}});
    ProgressionServices::ReportPersistentStatistic("AchievementBuyFood", 1);
    ProgressionServices::ReportPersistentStatistic("DailyBuyFood", 1);
}

void PurchaseFoodServiceConfirmationWarning::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_foodItem", _foodItem);
    r.ReadRef("_purchasable", _purchasable);
}

// ---- manager ----

void PurchaseWorkerConfirmationWarning::Start() {
    if (_purchasable) Listen(_purchasable->Succeeded, [this] { OnSucceeded(); });
}

void PurchaseWorkerConfirmationWarning::Initialize(CharacterData* managerData) {
    _managerData = managerData;
    if (_catalogItem) _catalogItem->SetGameProduct(managerData, nullptr);
}

void PurchaseWorkerConfirmationWarning::OnSucceeded() {
    ClosePresented();
    CharacterData* manager = _managerData.Get();
    if (!manager) {
        platform::Log::Error("[PurchaseWorkerConfirmationWarning] A purchase succeeded with no manager shown; nobody is hired.");
        return;
    }
    // Sent before the hotel is looked up, so the event goes out whether the manager is put to work
    // or only unlocked.
    AnalyticsSink::SendEvent("ManagerHired", {{"ProductId", SaveNameOf(manager)}});
    WorkersController* workers = HotelController::IsInstanceAvailable() ? HotelController::Instance()->WorkersController() : nullptr;
    if (!workers) {
        platform::Log::Error("[PurchaseWorkerConfirmationWarning] No workers controller: the manager " + SaveNameOf(manager) +
                             " is unlocked but not put to work.");
        // The payment has already succeeded, so the unlock is still recorded on the manager's data
        // although there is no controller to assign the work.
        manager->SetUnlocked();
        return;
    }
    workers->UnlockManager(manager);
}

void PurchaseWorkerConfirmationWarning::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_catalogItem", _catalogItem);
    r.ReadRef("_purchasable", _purchasable);
}

// ---- furniture skin ----

void PurchaseFurnitureConfirmationWarning::Start() {
    if (_screen) _screen->transform()->SetParent(transform()->parent(), true);
    Listen(EventBus::Instance().Messages<ConfirmFurniturePurchase>(), this, &PurchaseFurnitureConfirmationWarning::OnConfirmFurniturePurchase);
    if (_purchasableView) {
        Listen(_purchasableView->Succeeded, [this] { OnSucceeded(); });
        Listen(_purchasableView->Failed, [this] { OnFailed(); });
    }
}

void PurchaseFurnitureConfirmationWarning::OnConfirmFurniturePurchase(Patterns::EventBus::IEventPublisher*, const ConfirmFurniturePurchase& message) {
    // A request that arrives while the popup is visible is dropped, so the skin on show and the
    // one held for OnSucceeded cannot change during a pending purchase.
    if (_screen && _screen->activeInHierarchy()) return;
    auto* product = dynamic_cast<ICatalogable*>(message.Skin);
    // The message carries an IPurchaseable; one that is not also ICatalogable casts to null, and
    // the drawable is then given null as well.
    _purchasedFurniture = HoldProduct(product);
    // The same popup is reused and a purchase leaves it in the purchased state, so both containers
    // are reset before it is presented again.
    if (_confirmStateContainer) _confirmStateContainer->SetActive(true);
    if (_purchasedStateContainer) _purchasedStateContainer->SetActive(false);
    if (_drawable) _drawable->SetDrawable(dynamic_cast<IDrawable*>(product));
    if (_purchasableView) _purchasableView->SetPurchasable(message.Skin);
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) return;
    if (NavigationItem* popup = popups->GetPopup<ModalWithClosePopup>(PopupName)) popups->PresentNavigationItem(popup);
}

// Leaves the popup open: the purchased state stays on show until the close button calls
// OnCloseClicked. PurchasableView has already run its success action by the time this is called.
void PurchaseFurnitureConfirmationWarning::OnSucceeded() {
    if (_bounce) _bounce->TweenAll();
    if (_confirmStateContainer) _confirmStateContainer->SetActive(false);
    if (_purchasedStateContainer) _purchasedStateContainer->SetActive(true);
    // Holds the outcome of the latest spend: success sets it, a failure clears it, and opening the
    // popup again leaves it alone.
    _furniturePurchased = true;
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByName("Level_Up_VKR", true);
    AnalyticsSink::SendEvent("FurniturePurchased", {{"ProductId", SaveNameOf(dynamic_cast<IUnlockable*>(_purchasedFurniture.Get()))}});
    ProgressionServices::ReportPersistentStatistic("DailyBuyFurniture", 1);
    ProgressionServices::ReportPersistentStatistic("AchievementBuyFurniture", 1);
}

void PurchaseFurnitureConfirmationWarning::OnFailed() {
    _furniturePurchased = false;
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) return;
    // The failed spend may have opened the mini shop over this popup: that one stays.
    NavigationItem* top = popups->Top();
    // Compares objects: with the mini shop on top, its object differs from _screen and nothing is
    // popped; with this popup on top the two match and it closes.
    if (top && _screen && top->gameObject() == _screen.Get()) popups->PopNavigationItem();
}

void PurchaseFurnitureConfirmationWarning::OnCloseClicked() { ClosePresented(); }

void PurchaseFurnitureConfirmationWarning::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_screen", _screen);
    r.ReadRef("_drawable", _drawable);
    r.ReadRef("_purchasableView", _purchasableView);
    r.ReadRef("_confirmStateContainer", _confirmStateContainer);
    r.ReadRef("_purchasedStateContainer", _purchasedStateContainer);
    r.ReadRef("_bounce", _bounce);
}

}  // namespace Fennmoor::Nookhaven::View
