/*
 * Runs the catalog screens: selecting tiles, previewing their products, and opening the screens on
 * request. A selection view picks the first tile when items load and then follows clicks. The
 * furniture skin view receives a furniture from a tile click, fills its own page with that
 * furniture's skins and follows skin changes until another furniture or its destruction ends that.
 * The listeners at the end turn event bus messages into a player's steps: push the popup, choose
 * the tab, click the tile. The order counts, as each step works on what the one before it set up.
 */
#include "screens/catalog/CatalogScreens.h"

#include <algorithm>

#include "core/patterns/EventBus.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/characters/CharacterData.h"
#include "hotel/events/GameplayEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "shell/localization/LocalizedUIText.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Patterns::EventBus::EventBus;
using Data::AvailableStatus;

NH_REGISTER_COMPONENT(FoodCatalogView);
NH_REGISTER_COMPONENT(ManagersCatalogView);
NH_REGISTER_COMPONENT(NormalGuestsCatalog);
NH_REGISTER_COMPONENT(SpecialGuestsCatalog);
NH_REGISTER_COMPONENT(StaffCatalogView);
NH_REGISTER_COMPONENT(FurnitureSkinCatalogView);
NH_REGISTER_COMPONENT(FurnitureSelectedClickAction);
NH_REGISTER_COMPONENT(FoodCatalogListener);
NH_REGISTER_COMPONENT(OpenFurnitureListener);
NH_REGISTER_COMPONENT(WorkersCatalogListener);
NH_REGISTER_COMPONENT(OpenFurnitureMessenger);

namespace {
// Ties class and method names to member functions so they can be called by name. A renamed method
// must keep its string here, or the data that uses the name has to change with it.
void RegisterCatalogScreenMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("NormalGuestsCatalog", "OnRegularGuestClicked", &NormalGuestsCatalog::OnRegularGuestClicked);
    R::RegisterMethod("StaffCatalogView", "OnTabChanged", &StaffCatalogView::OnTabChanged);
    R::RegisterMethod("StaffCatalogView", "FadeInRecruitButton", &StaffCatalogView::FadeInRecruitButton);
    R::RegisterMethod("StaffCatalogView", "FadeOutRecruitButton", &StaffCatalogView::FadeOutRecruitButton);
    R::RegisterMethod("FurnitureSkinCatalogView", "LoadNextFurniture", &FurnitureSkinCatalogView::LoadNextFurniture);
    R::RegisterMethod("FurnitureSkinCatalogView", "LoadPrevFurniture", &FurnitureSkinCatalogView::LoadPrevFurniture);
    R::RegisterMethod("FurnitureSkinCatalogView", "RevealMessage", &FurnitureSkinCatalogView::RevealMessage);
    R::RegisterMethod("OpenFurnitureMessenger", "MessageOpenFurnitureCatalog", &OpenFurnitureMessenger::MessageOpenFurnitureCatalog);
}

// Showing the button takes 0.3 s of sliding and then 0.15 s of growing. On hiding, the shrink ends
// at 0.15 s while the slide runs from 0.1 s to 0.4 s, so the two overlap.
constexpr float kSlideSeconds = 0.3f, kPopSeconds = 0.15f, kSlideOutDelay = 0.1f, kPillowSeconds = 0.25f;

// Pushes a catalog popup by name (of either modal kind, as the HUD's buttons open it); null when there is none.
Brackenfold::CentrilizedManager::NavigationItem* PushScreen(const std::string& name) {
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups || name.empty()) return nullptr;
    // The name is looked up as one modal kind first and fetched as the other if that finds
    // nothing. The cast gives both branches the common base type.
    Brackenfold::CentrilizedManager::NavigationItem* screen = popups->GetPopupReference<ModalWithClosePopup>(name)
                                                                   ? static_cast<Brackenfold::CentrilizedManager::NavigationItem*>(popups->GetPopup<ModalWithClosePopup>(name))
                                                                   : popups->GetPopup<ModalPopUpWithEvents>(name);
    if (screen) popups->PushNavigationItem(screen);
    return screen;
}

// Clicks the product's tile on a page (the tile's own guards apply); false without a tile.
bool ClickTile(ProductsCatalogView* page, const ICatalogable* product) {
    // A null page or product counts as having no tile, so callers can pass references that may be
    // empty.
    ProductCatalogViewItem* tile = page && product ? page->GetItemByProduct(product) : nullptr;
    if (!tile) return false;
    tile->OnItemClicked();
    return true;
}

platform::EaseCurve CurveEase(const platform::AnimationCurve& curve) {
    // The curve is captured by value, so a running tween does not depend on the component that
    // owns the original.
    return [curve](float t) { return curve.Evaluate(t); };
}
}  // namespace
NH_STATIC_INIT(RegisterCatalogScreenMethods);

// ---- selection ----

void CatalogSelectionView::Awake() {
    // Without a click action the view still selects the first tile on loading, but follows no
    // clicks.
    if (_clickAction) Listen(_clickAction->ItemClicked, [this](ProductsCatalogView* catalog, ProductCatalogViewItem* tile) { OnItemClicked(catalog, tile); });
}

void CatalogSelectionView::OnItemsLoaded(const std::vector<ProductCatalogViewItem*>& items) {
    // Forgets the old selection before loading. If the same tile object came back with a new
    // product, Select would otherwise take it for a repeated click and leave the previews on the
    // old product.
    _selectedItem = nullptr;
    CatalogItemsLoadedAction::OnItemsLoaded(items);
    // An empty page leaves nothing selected and the previews as they were.
    if (!items.empty()) Select(items.front());
}

void CatalogSelectionView::OnItemClicked(ProductsCatalogView*, ProductCatalogViewItem* tile) { Select(tile); }

void CatalogSelectionView::Select(ProductCatalogViewItem* tile) {
    if (!tile) return;
    // A second click on the selected tile does nothing unless the view asks for a redraw.
    if (tile == _selectedItem.Get() && !_reselectRedraws) return;
    // Switched off before the new outline goes on, so reselecting the same tile ends with its
    // outline on.
    if (ProductCatalogViewItem* previous = _selectedItem.Get()) previous->SetOutlineOn(false);
    ICatalogable* product = tile->CurrentProduct();
    for (const auto& preview : _previews)
        if (preview) preview->SetGameProduct(product, nullptr);
    _selectedItem = tile;
    tile->SetOutlineOn(true);
    // Comes last, so the previews receive the product while it still carries its new mark.
    MarkSeen(product);
}

void CatalogSelectionView::MarkSeen(ICatalogable* product) const {
    auto* unlockable = dynamic_cast<IUnlockable*>(product);
    // Products that cannot be unlocked have no seen state to change.
    if (!unlockable) return;
    Data::UnlockData& unlock = unlockable->UnlockData();
    switch (_seen) {
        case Seen::AvailableStatus:
            // Only a just discovered product moves on; selecting a locked one leaves it locked.
            if (unlock.Status() == AvailableStatus::JustDiscovered) unlock.SetStatus(AvailableStatus::Available);
            break;
        // Writes the flag even if it is already clear, while the next case calls the setter only
        // when there is something to clear.
        case Seen::ClearNew: unlock.SetIsNew(false); break;
        case Seen::ClearNewWhenSet:
            if (unlock.IsNew()) unlock.SetIsNew(false);
            break;
    }
}

void CatalogSelectionView::Deserialize(platform::SceneReader& r) {
    CatalogItemsLoadedAction::Deserialize(r);
    // The field name is a member and not a literal, so each view can read its previews from a key
    // of its own.
    r.ReadRefs(_previewsField, _previews);
    r.ReadRef("_clickAction", _clickAction);
}

void NormalGuestsCatalog::OnRegularGuestClicked() {
    ProductCatalogViewItem* selected = SelectedItem();
    auto* guest = selected ? dynamic_cast<NormalGuestData*>(selected->CurrentProduct()) : nullptr;
    // Stops when nothing is selected or the selected product is not a regular guest, so neither
    // event goes out.
    if (!guest) return;
    // The upgrade comes first, so whoever receives the message below finds the guest already
    // upgraded.
    guest->UpgradeData().Upgrade();
    AnalyticsSink::SendEvent("RegularGuestRegistered", {{"ProductId", guest->UnlockData().SaveName()}});
    EventBus::Instance().PublishEvent(this, Events::Gameplay::RegularGuestRegistered(guest));
}

// ---- the recruit button of the staff tab ----

void StaffCatalogView::HideRecruitButton() {
    // Puts the button straight into the state that the fade-out ends in. Only x is replaced, so
    // the container keeps its height on the screen.
    if (platform::RectTransform* container = _recruitButtonContainer.Get()) {
        platform::Vector2 at = container->anchoredPosition();
        at.x = _containerOutPosition;
        container->SetAnchoredPosition(at);
    }
    if (platform::GameObject* button = _recruitButton.Get()) {
        button->transform()->SetLocalScale({0, 0, 0});
        button->SetActive(false);
    }
}

void StaffCatalogView::OnTabChanged(int index) {
    // The recruit button belongs to the tab with index 1; a change to another index hides it.
    if (index == 1) FadeInRecruitButton();
    else FadeOutRecruitButton();
}

void StaffCatalogView::FadeInRecruitButton() {
    platform::GameObject* button = _recruitButton.Get();
    // Stops a shrink that is still running, whose completion would deactivate the button again.
    if (button) platform::Tweens::Kill(button->transform());
    const auto pop = [this] {
        // This runs after the slide, so the button is looked up again and may be gone by then.
        platform::GameObject* b = _recruitButton.Get();
        if (!b) return;
        b->SetActive(true);
        // Set to zero before the tween, so the button grows from nothing whatever scale it had.
        b->transform()->SetLocalScale({0, 0, 0});
        platform::Tweens::Scale(b->transform(), 1.0f, kPopSeconds).SetEase(CurveEase(_inCurve));
    };
    platform::RectTransform* container = _recruitButtonContainer.Get();
    // With no container to slide, the button pops up at once.
    if (!container) {
        pop();
        return;
    }
    platform::Vector2 to = container->anchoredPosition();
    to.x = _containerInPosition;
    platform::Ref<platform::RectTransform> held(container);
    // The button appears only when its container has arrived. The held reference tells whether the
    // container still exists at that point.
    platform::Tweens::AnchorPos(container, to, kSlideSeconds).SetEase(platform::Ease::InOutSine).OnComplete([held, pop] {
        if (held) platform::Tweens::Kill(held.Get());
        pop();
    });
}

void StaffCatalogView::FadeOutRecruitButton() {
    if (platform::GameObject* button = _recruitButton.Get()) {
        platform::Tweens::Kill(button->transform());
        platform::Ref<platform::GameObject> held(button);
        platform::Tweens::Scale(button->transform(), 0.0f, kPopSeconds).SetEase(CurveEase(_outCurve)).OnComplete([held] {
            // Deactivated only at the end of the shrink; doing it earlier would hide the
            // animation.
            if (held) held->SetActive(false);
        });
    }
    if (platform::RectTransform* container = _recruitButtonContainer.Get()) {
        platform::Tweens::Kill(container);
        platform::Vector2 to = container->anchoredPosition();
        to.x = _containerOutPosition;
        platform::Tweens::AnchorPos(container, to, kSlideSeconds).SetDelay(kSlideOutDelay).SetEase(platform::Ease::InOutSine);
    }
}

void StaffCatalogView::Deserialize(platform::SceneReader& r) {
    CatalogSelectionView::Deserialize(r);
    r.Read("_containerInPosition", _containerInPosition);
    r.Read("_containerOutPosition", _containerOutPosition);
    // The curves are parsed from raw JSON; a missing key leaves the field as it was.
    if (const nlohmann::json* curve = r.Raw("_outCurve")) platform::AnimationCurve::FromJson(*curve, _outCurve);
    if (const nlohmann::json* curve = r.Raw("_inCurve")) platform::AnimationCurve::FromJson(*curve, _inCurve);
    r.ReadRef("_recruitButtonContainer", _recruitButtonContainer);
    r.ReadRef("_recruitButton", _recruitButton);
}

// ---- the skins of a furniture ----

void FurnitureSkinCatalogView::OnFurnitureDataSelected(ProductsCatalogView* catalog, ProductCatalogViewItem* tile) {
    // A missing tile, or one that is not a furniture, passes null on, which clears the selection.
    // The view is shown in either case.
    LoadSelectedItem(catalog, tile ? dynamic_cast<FurnitureData*>(tile->CurrentProduct()) : nullptr);
    gameObject()->SetActive(true);
}

void FurnitureSkinCatalogView::LoadSelectedItem(ProductsCatalogView* catalog, FurnitureData* furniture) {
    // The old subscription must end before the furniture is replaced, while the furniture it
    // belongs to is still known. Otherwise a skin change on the old furniture would redraw the
    // message for the new one.
    if (FurnitureData* previous = _selectedFurniture.Get()) previous->UnsubscribeSkinChanged(_skinChanged);
    _furnitureCatalog = catalog;
    _selectedFurniture = furniture;
    if (_selectedFurnitureView) _selectedFurnitureView->SetGameProduct(furniture, nullptr);
    // The furniture view above has already been given null, so it does not keep the previous
    // furniture.
    if (!furniture) return;
    const std::vector<ICatalogable*> skins = furniture->SubCatalog();
    // Without skins or a page for them the furniture stays selected, but the indicator, message
    // and skin selection are not touched.
    if (skins.empty() || !_itemCatalog) return;
    _itemCatalog->SetCatalog(skins, nullptr);
    // Ends the slide of the previous furniture, so that quick stepping does not leave two tweens
    // pulling the indicator to different places.
    if (platform::RectTransform* indicator = _pillowsIndicator.Get()) platform::Tweens::Kill(indicator);
    if (furniture->HasLevels()) {
        if (_pillowsIndicator)
            platform::Tweens::AnchorPos(_pillowsIndicator.Get(), _pillowIndicatorOnPosition, kPillowSeconds).SetEase(platform::Ease::InOutSine);
        // With no current skin the message and level values are filled in directly and not left to
        // the subscription.
        if (!furniture->CurrentSkin()) OnSkinChanged(nullptr);
        // Subscribing tells of the current skin at once.
        _skinChanged = furniture->SubscribeSkinChanged([this](FurnitureSkinData* skin) { OnSkinChanged(skin); });
    } else {
        if (_pillowsIndicator)
            platform::Tweens::AnchorPos(_pillowsIndicator.Get(), _pillowIndicatorOffPosition, kPillowSeconds).SetEase(platform::Ease::InOutSine);
        HideMessage();
    }
    // Starts on the skin in use. If there is none, or its tile is not on the page, the first tile
    // is taken, and an empty page selects nothing.
    ProductCatalogViewItem* tile = furniture->CurrentSkin() ? _itemCatalog->GetItemByProduct(furniture->CurrentSkin()) : nullptr;
    if (!tile) {
        const auto items = _itemCatalog->Items();
        tile = items.empty() ? nullptr : items.front();
    }
    if (tile) RefreshSelectedItem(tile);
}

void FurnitureSkinCatalogView::HideMessage() {
    if (_itemCatalog && _itemCatalog->Grid()) _itemCatalog->Grid()->ShowMessage(false);
}

// The skin itself is ignored, since the message depends on the furniture's levels; that is why a
// null skin can be passed.
void FurnitureSkinCatalogView::OnSkinChanged(FurnitureSkinData*) {
    FurnitureData* furniture = _selectedFurniture.Get();
    if (!furniture) return;
    if (furniture->HasLevels()) RevealMessage();
    else HideMessage();
}

void FurnitureSkinCatalogView::RevealMessage() {
    FurnitureData* furniture = _selectedFurniture.Get();
    // Checked here as well because this method is registered by name and can be called without
    // passing through OnSkinChanged.
    if (!furniture || !furniture->HasLevels()) return;
    if (_itemCatalog && _itemCatalog->Grid()) {
        auto* grid = _itemCatalog->Grid();
        // The target number is used as the column, so a target of 3 places the message after
        // column 3.
        grid->SetMessageAfterColumn(furniture->NextLevelTarget());
        // A null description leaves the earlier text in place.
        if (const std::string* description = furniture->CurrentLevelDescription()) grid->SetMessageText(*description);
        grid->SetMessageIcon(furniture->NextLevelIcon());
        // Comes after the position, text and icon are set, so the message appears with its new
        // content, and only if there are enough skins to level up.
        grid->ShowMessage(furniture->HasEnoughSkinsToLevelUp());
    }
    // The current level is shown even when the page has no grid for the message.
    if (_txtPillows) _txtPillows->SetText(std::to_string(furniture->CurrentLevelValue()));
    if (_pillowIcon) _pillowIcon->SetSprite(furniture->CurrentLevelIcon());
}

void FurnitureSkinCatalogView::RefreshSelectedItem(ProductCatalogViewItem* tile) {
    if (!tile) return;
    if (Lexmere::LocalizedUIText* custom = _txtCustomProperty.Get()) {
        const std::string description = _selectedFurniture ? _selectedFurniture->CustomPropertyDescription() : std::string();
        // True for an empty text as well as for one of spaces only, so both hide the label. The
        // unsigned char parameter matters, as std::isspace is undefined for negative char values.
        const bool blank = std::all_of(description.begin(), description.end(), [](unsigned char c) { return std::isspace(c); });
        custom->gameObject()->SetActive(!blank);
        if (!blank) custom->SetKey(description);
    }
    // The selected tile can be passed again, for example on a repeated click; its outline is then
    // left on.
    if (ProductCatalogViewItem* previous = _selectedSkin.Get(); previous && previous != tile) previous->SetOutlineOn(false);
    if (_selectedSkinView) _selectedSkinView->SetGameProduct(tile->CurrentProduct(), nullptr);
    _selectedSkin = tile;
    tile->SetOutlineOn(true);
    // Selecting a skin counts as seeing it, but only the just discovered state changes, so a
    // locked skin stays locked.
    if (auto* unlockable = dynamic_cast<IUnlockable*>(tile->CurrentProduct());
        unlockable && unlockable->UnlockData().Status() == AvailableStatus::JustDiscovered)
        unlockable->UnlockData().SetStatus(AvailableStatus::Available);
}

void FurnitureSkinCatalogView::OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* tile) {
    CatalogItemClickAction::OnItemClicked(catalog, tile);
    RefreshSelectedItem(tile);
}

// Moves the selection by one furniture within the page it came from, wrapping at both ends; an
// empty page does nothing.
void FurnitureSkinCatalogView::Step(int by) {
    FurnitureData* furniture = _selectedFurniture.Get();
    ProductsCatalogView* page = _furnitureCatalog.Get();
    if (!furniture || !page) return;
    const std::vector<ICatalogable*> products = page->CurrentCatalog();
    const int n = static_cast<int>(products.size());
    if (n == 0) return;
    int at = 0;  // a furniture not found counts as the first
    // A step forward finds the current place among the tiles, a step back in the product list. If
    // the furniture appears twice, the last place counts.
    if (by > 0) {
        const auto tiles = page->Items();
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
            if (tiles[i] && tiles[i]->CurrentProduct() == furniture) at = i;
    } else {
        for (int i = 0; i < n; ++i)
            if (products[i] == furniture) at = i;
    }
    // The second modulo keeps the index in range when stepping back: with n = 5, from 0 by -1 the
    // remainder is -1, plus 5 is 4. Stepping forward from 4 gives 5 % 5 = 0.
    const int next = ((at + by) % n + n) % n;
    const auto tiles = page->Items();
    // The tile at that place decides; the product list fills in when the page has fewer tiles than
    // products or the tile is null.
    ICatalogable* product = next < static_cast<int>(tiles.size()) && tiles[next] ? tiles[next]->CurrentProduct() : products[next];
    LoadSelectedItem(page, dynamic_cast<FurnitureData*>(product));
}

void FurnitureSkinCatalogView::LoadNextFurniture() { Step(1); }
void FurnitureSkinCatalogView::LoadPrevFurniture() { Step(-1); }

void FurnitureSkinCatalogView::OnDestroy() {
    // The callback holds a pointer to this view, so it has to be removed before the view is gone.
    if (FurnitureData* furniture = _selectedFurniture.Get()) furniture->UnsubscribeSkinChanged(_skinChanged);
}

void FurnitureSkinCatalogView::Deserialize(platform::SceneReader& r) {
    CatalogItemClickAction::Deserialize(r);
    r.ReadRef("_itemCatalog", _itemCatalog);
    r.ReadRef("_selectedFurnitureView", _selectedFurnitureView);
    r.ReadRef("_selectedSkinView", _selectedSkinView);
    // Only the starting value: loading a furniture replaces it with the page the furniture was
    // chosen on.
    r.ReadRef("_furnitureCatalog", _furnitureCatalog);
    r.ReadRef("_pillowsIndicator", _pillowsIndicator);
    r.Read("_pillowIndicatorOnPosition", _pillowIndicatorOnPosition);
    r.Read("_pillowIndicatorOffPosition", _pillowIndicatorOffPosition);
    r.ReadRef("_pillowIcon", _pillowIcon);
    r.ReadRef("_txtPillows", _txtPillows);
    r.ReadRef("_txtCustomProperty", _txtCustomProperty);
}

void FurnitureSelectedClickAction::OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) {
    // The usual click handling comes first, then the same tile is handed to the skin view, which
    // opens on its furniture.
    CatalogItemClickAction::OnItemClicked(catalog, item);
    if (_skinCatalog) _skinCatalog->OnFurnitureDataSelected(catalog, item);
}

void FurnitureSelectedClickAction::Deserialize(platform::SceneReader& r) {
    CatalogItemClickAction::Deserialize(r);
    r.ReadRef("_skinCatalog", _skinCatalog);
}

// ---- the listeners that open the catalogs ----

void FoodCatalogListener::Start() {
    // Makes the screen a sibling of this object before any request can arrive.
    if (_screen) _screen->transform()->SetParent(transform()->parent(), true);
    Listen(EventBus::Instance().Messages<Events::View::OpenFoodCatalogRequested>(), this, &FoodCatalogListener::OpenFoodCatalogRequested);
}

void FoodCatalogListener::OpenFoodCatalogRequested(Patterns::EventBus::IEventPublisher*, const Events::View::OpenFoodCatalogRequested& message) {
    PushScreen(_screenName);
    // A request without a food only opens the screen, leaving tab and selection alone.
    if (!message.Food) return;
    // The tab goes first, because the tile is then looked up on the page and a product without a
    // tile there is not clicked.
    if (_tabsController) _tabsController->SelectTab(_tabsController->GetTabByProduct(message.Food));
    ClickTile(_foodCatalog.Get(), message.Food);
}

void FoodCatalogListener::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_screen", _screen);
    r.Read("_screenName", _screenName);
    r.ReadRef("_tabsController", _tabsController);
    r.ReadRef("_foodCatalog", _foodCatalog);
}

void OpenFurnitureListener::Start() {
    Listen(EventBus::Instance().Messages<Events::View::OpenFurnitureRequested>(), this, &OpenFurnitureListener::OnOpenFurnitureRequested);
}

void OpenFurnitureListener::OnOpenFurnitureRequested(Patterns::EventBus::IEventPublisher*, const Events::View::OpenFurnitureRequested& message) {
    PushScreen(_screenName);
    FurnitureSkinCatalogView* skins = _furnitureSkinCatalog.Get();
    // Hidden before anything else, so a request without a furniture ends on the furniture list and
    // not on the skins shown last.
    if (skins) skins->gameObject()->SetActive(false);
    if (message.Furniture) {
        if (_tabsController) _tabsController->SelectTab(_tabsController->GetTabByProduct(message.Furniture));
        // If the tile's click action leads to the skin view, this click also loads the furniture's
        // skins, which the skin lookup below relies on.
        ClickTile(_furnitureCatalog.Get(), message.Furniture);
        if (skins) {
            // Shown again even if the furniture had no tile to click, as the list is hidden below
            // for such a request.
            skins->gameObject()->SetActive(true);
            if (message.Skin) ClickTile(skins->Catalog(), message.Skin);
        }
    }
    // The list and the skin view take turns: the list is visible only when no furniture was asked
    // for.
    if (_furnitureCatalogContainer) _furnitureCatalogContainer->SetActive(message.Furniture == nullptr);
}

void OpenFurnitureListener::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_tabsController", _tabsController);
    r.ReadRef("_furnitureSkinCatalog", _furnitureSkinCatalog);
    r.ReadRef("_furnitureCatalogContainer", _furnitureCatalogContainer);
    r.ReadRef("_furnitureCatalog", _furnitureCatalog);
    r.Read("_screenName", _screenName);
}

void WorkersCatalogListener::Start() {
    Listen(EventBus::Instance().Messages<Events::View::OpenWorkersCatalogRequested>(), this, &WorkersCatalogListener::OnOpenWorkersRequested);
}

void WorkersCatalogListener::OnOpenWorkersRequested(Patterns::EventBus::IEventPublisher*, const Events::View::OpenWorkersCatalogRequested& message) {
    PushScreen(_screenName);
    // No tab is chosen here; a manager without a tile on the page leaves the screen open with its
    // selection unchanged.
    if (message.SelectedManager) ClickTile(_managersCatalog.Get(), message.SelectedManager);
}

void WorkersCatalogListener::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_managersCatalog", _managersCatalog);
    r.Read("_screenName", _screenName);
}

void OpenFurnitureMessenger::MessageOpenFurnitureCatalog() {
    // Two nulls ask for no furniture and no skin, so the listener opens the screen on the
    // furniture list.
    EventBus::Instance().PublishEvent(this, Events::View::OpenFurnitureRequested(nullptr, nullptr));
}

}  // namespace Fennmoor::Nookhaven::View
