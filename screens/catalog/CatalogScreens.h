#pragma once
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ProductsCatalogView.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform
namespace Lexmere {
class LocalizedUIText;
}

namespace Fennmoor::Nookhaven {
class FurnitureData;
class FurnitureSkinData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class CatalogTabController;

// The selection of a catalog page: the first tile is selected whenever the page loads; a selected tile has its
// outline on and the preview tiles (a detail card and the like) show its product, which is marked seen. The
// page's click action (`_clickAction`, when set) selects the clicked tile.
//
// Scene data: {"type": "FoodCatalogView" (or "ManagersCatalogView", "NormalGuestsCatalog",
// "SpecialGuestsCatalog", "StaffCatalogView"), "_selectedItemPreviews" (food) or "_items": [tile paths],
// "_clickAction": path, "ItemsLoaded": [persistent calls]}.
class CatalogSelectionView : public CatalogItemsLoadedAction {
public:
    void OnItemsLoaded(const std::vector<ProductCatalogViewItem*>& items) override;
    void OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* tile);
    void Select(ProductCatalogViewItem* tile);
    ProductCatalogViewItem* SelectedItem() const { return _selectedItem.Get(); }

    // Listens to the clicks from its creation: a request that opens the catalog for the first time clicks its
    // tile in that same call, before any start.
    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    enum class Seen { AvailableStatus, ClearNew, ClearNewWhenSet };
    CatalogSelectionView(bool reselectRedraws, Seen seen, const char* previewsField)
        : _reselectRedraws(reselectRedraws), _seen(seen), _previewsField(previewsField) {}

private:
    void MarkSeen(ICatalogable* product) const;

    bool _reselectRedraws;
    Seen _seen;
    const char* _previewsField;
    std::vector<platform::Ref<ProductCatalogViewItem>> _previews;
    platform::Ref<ProductCatalogViewItem> _selectedItem;
    platform::Ref<CatalogItemClickAction> _clickAction;
};

class FoodCatalogView : public CatalogSelectionView {
public:
    FoodCatalogView() : CatalogSelectionView(true, Seen::AvailableStatus, "_selectedItemPreviews") {}
    void RefreshSelectedItem(ProductCatalogViewItem* tile) { Select(tile); }
};
class ManagersCatalogView : public CatalogSelectionView {
public:
    ManagersCatalogView() : CatalogSelectionView(true, Seen::AvailableStatus, "_items") {}
    void RefreshSelectedWorker(ProductCatalogViewItem* tile) { Select(tile); }
};
class SpecialGuestsCatalog : public CatalogSelectionView {
public:
    SpecialGuestsCatalog() : CatalogSelectionView(false, Seen::ClearNew, "_items") {}
    void RefreshSelectedGuest(ProductCatalogViewItem* tile) { Select(tile); }
};
// Also makes the selected guest a regular (its upgrade track one level up, "RegularGuestRegistered").
// Its button binds "OnRegularGuestClicked".
class NormalGuestsCatalog : public CatalogSelectionView, public Patterns::EventBus::IEventPublisher {
public:
    NormalGuestsCatalog() : CatalogSelectionView(false, Seen::ClearNew, "_items") {}
    void RefreshSelectedGuest(ProductCatalogViewItem* tile) { Select(tile); }
    void OnRegularGuestClicked();
};
// Also slides the recruit button in on the staff tab (1) and out on any other; the tab controller's
// TabChanged binds "OnTabChanged". Scene data adds "_containerInPosition", "_containerOutPosition",
// "_outCurve", "_inCurve", "_recruitButtonContainer", "_recruitButton".
class StaffCatalogView : public CatalogSelectionView {
public:
    StaffCatalogView() : CatalogSelectionView(false, Seen::ClearNewWhenSet, "_items") {}
    void RefreshSelectedWorker(ProductCatalogViewItem* tile) { Select(tile); }
    void OnTabChanged(int index);
    void FadeInRecruitButton();
    void FadeOutRecruitButton();

    void Awake() override {
        CatalogSelectionView::Awake();
        HideRecruitButton();
    }
    void OnDisable() override { HideRecruitButton(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void HideRecruitButton();

    float _containerInPosition = 0;
    float _containerOutPosition = 0;
    platform::AnimationCurve _outCurve;
    platform::AnimationCurve _inCurve;
    platform::Ref<platform::RectTransform> _recruitButtonContainer;
    platform::Ref<platform::GameObject> _recruitButton;
};

// The skins of one furniture: its skins page, the selected skin, the level hint of a furniture with levels and
// stepping to the next or previous furniture of the page it was opened from.
//
// Scene data: {"type": "FurnitureSkinCatalogView", "_itemCatalog", "_selectedFurnitureView", "_selectedSkinView",
// "_furnitureCatalog", "_pillowsIndicator", "_pillowIcon", "_txtPillows", "_txtCustomProperty": paths,
// "_pillowIndicatorOnPosition", "_pillowIndicatorOffPosition": [x, y], "ItemClicked": [persistent calls]}.
// The skins page's click action is this view; the arrows bind "LoadNextFurniture" and "LoadPrevFurniture".
class FurnitureSkinCatalogView : public CatalogItemClickAction {
public:
    ProductsCatalogView* Catalog() const { return _itemCatalog.Get(); }
    FurnitureData* SelectedFurniture() const { return _selectedFurniture.Get(); }
    ProductCatalogViewItem* SelectedSkin() const { return _selectedSkin.Get(); }

    void OnFurnitureDataSelected(ProductsCatalogView* catalog, ProductCatalogViewItem* tile);
    void LoadSelectedItem(ProductsCatalogView* catalog, FurnitureData* furniture);
    void OnSkinChanged(FurnitureSkinData* skin);
    void RefreshSelectedItem(ProductCatalogViewItem* tile);
    void RevealMessage();
    void LoadNextFurniture();
    void LoadPrevFurniture();
    void OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* tile) override;

    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void HideMessage();
    void Step(int by);

    platform::Ref<ProductsCatalogView> _itemCatalog;
    platform::Ref<ProductCatalogViewItem> _selectedSkin;
    platform::Ref<FurnitureData> _selectedFurniture;
    platform::Ref<ProductCatalogViewItem> _selectedFurnitureView;
    platform::Ref<ProductCatalogViewItem> _selectedSkinView;
    platform::Ref<ProductsCatalogView> _furnitureCatalog;
    platform::Ref<platform::RectTransform> _pillowsIndicator;
    platform::Vector2 _pillowIndicatorOnPosition;
    platform::Vector2 _pillowIndicatorOffPosition;
    platform::Ref<platform::Image> _pillowIcon;
    platform::Ref<platform::TextGraphic> _txtPillows;
    platform::Ref<Lexmere::LocalizedUIText> _txtCustomProperty;
    platform::EventHandle _skinChanged;
};

// The furniture page's click action: a clicked furniture is loaded into its skins view (hidden or not).
// Scene data: {"type": "FurnitureSelectedClickAction", "_skinCatalog": path, "ItemClicked": [persistent calls]}.
class FurnitureSelectedClickAction : public CatalogItemClickAction {
public:
    void OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<FurnitureSkinCatalogView> _skinCatalog;
};

// Opens the food catalog on a request, on the requested recipe's tab with its tile clicked.
// Scene data: {"type": "FoodCatalogListener", "_screen", "_tabsController", "_foodCatalog": paths, "_screenName"}.
class FoodCatalogListener : public platform::Behaviour {
public:
    void OpenFoodCatalogRequested(Patterns::EventBus::IEventPublisher* publisher, const Events::View::OpenFoodCatalogRequested& message);
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::GameObject> _screen;
    std::string _screenName = "FoodCatalog";
    platform::Ref<CatalogTabController> _tabsController;
    platform::Ref<ProductsCatalogView> _foodCatalog;
};

// Opens the furniture catalog on a request: on a furniture's skins (and a skin) when one is given, else on the
// furniture list. Scene data: {"type": "OpenFurnitureListener", "_tabsController", "_furnitureSkinCatalog",
// "_furnitureCatalogContainer", "_furnitureCatalog": paths, "_screenName"}.
class OpenFurnitureListener : public platform::Behaviour {
public:
    void OnOpenFurnitureRequested(Patterns::EventBus::IEventPublisher* publisher, const Events::View::OpenFurnitureRequested& message);
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<CatalogTabController> _tabsController;
    platform::Ref<FurnitureSkinCatalogView> _furnitureSkinCatalog;
    platform::Ref<platform::GameObject> _furnitureCatalogContainer;
    platform::Ref<ProductsCatalogView> _furnitureCatalog;
    std::string _screenName;
};

// Opens the team catalog on a request, with the requested manager's tile clicked.
// Scene data: {"type": "WorkersCatalogListener", "_managersCatalog": path, "_screenName"}.
class WorkersCatalogListener : public platform::Behaviour {
public:
    void OnOpenWorkersRequested(Patterns::EventBus::IEventPublisher* publisher, const Events::View::OpenWorkersCatalogRequested& message);
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<ProductsCatalogView> _managersCatalog;
    std::string _screenName = "TeamCatalog";
};

// A button's request for the furniture list. Scene data: {"type": "OpenFurnitureMessenger"}; the button binds
// "MessageOpenFurnitureCatalog".
class OpenFurnitureMessenger : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    void MessageOpenFurnitureCatalog();
};

}  // namespace Fennmoor::Nookhaven::View
