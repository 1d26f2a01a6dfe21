#pragma once
#include <memory>
#include <vector>

#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"

namespace Fennmoor::Nookhaven::View {

class CatalogTabHeader;
class ProductsCatalogView;

// Chooses the tab a catalog screen opens on.
class ICatalogTabEnableAction {
public:
    virtual ~ICatalogTabEnableAction() = default;
    virtual int GetIndex(IProductCatalogGroup* catalogsGroup) = 0;
};

// The tab of the hotel's current zone (0 without a hotel or a current zone).
class FurnitureShopEnableAction : public ICatalogTabEnableAction {
public:
    int GetIndex(IProductCatalogGroup* catalogsGroup) override;
};

// A page and its container, serving the tab of that index (-1: serves the tabs without a page of their own).
struct TabData {
    int Index = -1;
    platform::Ref<ProductsCatalogView> Catalog;
    platform::Ref<platform::GameObject> TabContainer;
};

// The tabs of a catalog screen over a group of catalogs: one header per catalog shown, and the pages
// that show the selected tab's products. Catalogs not for the UI are left out, and indexes count the
// catalogs shown.
//
// Scene data: {"type": "CatalogTabController", "TabChanged": [persistent calls], "_catalogsGroup":
// {"asset": path} or path, "_tabDatas": [{"Index", "Catalog", "TabContainer"}], "_autoInitialize": true,
// "_autoPopulate": false, "_headersParent": path, "_tabHeaderTemplate": template path, "_onEnableAction":
// {"type": "FurnitureShopEnableAction"}, "_tabHeaders": [paths], "_resetOnEnable": true}.
class CatalogTabController : public platform::Behaviour {
public:
    platform::SceneEvent<int> TabChanged;

    // Selects and shows a tab; an index outside the tabs shown (also a negative one) selects tab 0.
    void SelectTab(int tabIndex);
    // The first shown catalog that lists the product; -1 when none does.
    int GetTabByProduct(const ICatalogable* product);
    std::vector<ICatalogable*> GetTabProducts(int tabIndex);
    // Takes the group at run time and spawns one header per catalog.
    void ExternalInitialization(IProductCatalogGroup* group);

    void Initialize();
    void AutoPopulateTabs();
    void ClearTabs();
    CatalogTabHeader* SpawnTab();
    void RecycleTab(CatalogTabHeader* tab);

    // The group's catalogs in order without those not for the UI; empty without a group.
    std::vector<ProductsCatalogData*> CatalogDatas() const;
    const std::vector<platform::Ref<CatalogTabHeader>>& TabHeaders() const { return _tabHeaders; }
    CatalogTabHeader* CurrentTab() const { return _currentTab.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    size_t RecycledTabCount() const { return _recycledTabs.size(); }

    void OnEnable() override;
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::InterfaceRef<IProductCatalogGroup> _catalogsGroup;
    std::vector<TabData> _tabDatas;
    bool _autoInitialize = true;
    bool _autoPopulate = false;
    platform::Ref<platform::Transform> _headersParent;
    const platform::GameObjectTemplate* _tabHeaderTemplate = nullptr;
    std::unique_ptr<ICatalogTabEnableAction> _onEnableAction;
    std::vector<platform::Ref<CatalogTabHeader>> _tabHeaders;
    bool _resetOnEnable = true;
    platform::Ref<CatalogTabHeader> _currentTab;
    bool _isInitialized = false;
    std::vector<platform::Ref<CatalogTabHeader>> _recycledTabs;  // a stack: the last pushed is taken first
};

}  // namespace Fennmoor::Nookhaven::View
