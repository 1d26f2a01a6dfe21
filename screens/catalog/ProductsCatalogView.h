#pragma once
#include <vector>

#include "economy/products/ProductFacets.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/CustomGrid.h"

namespace Fennmoor::Nookhaven {
class ProductsCatalogData;
}

namespace Fennmoor::Nookhaven::View {

class ProductCatalogViewItem;
class ProductsCatalogView;

// Reworks the list a page is given before it is shown (no kind is shipped).
class ICatalogPreProcessor {
public:
    virtual ~ICatalogPreProcessor() = default;
    virtual std::vector<ICatalogable*> ProcessCatalog(std::vector<ICatalogable*> catalog, ProductsCatalogData* catalogData) = 0;
};

// What a tile click does on a page. The plain one raises ItemClicked(page, tile).
//
// Scene data: {"type": "CatalogItemClickAction", "ItemClicked": [persistent calls]}.
class CatalogItemClickAction : public platform::Behaviour {
public:
    platform::SceneEvent<ProductsCatalogView*, ProductCatalogViewItem*> ItemClicked;
    virtual void OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item);
    void Deserialize(platform::SceneReader& reader) override;
};

// Also shows the clicked product in a detail tile. Scene data adds "_selectedSkin": path of a tile.
class SkinsItemClickAction : public CatalogItemClickAction {
public:
    void OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<ProductCatalogViewItem> _selectedSkin;
};

// Also opens the clicked product's own list on a second page. Scene data adds "_itemCatalog": path.
class StoreItemClickAction : public CatalogItemClickAction {
public:
    void OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<ProductsCatalogView> _itemCatalog;
};

// What the hosting screen does once a page is filled: raises ItemsLoaded with the tiles.
class CatalogItemsLoadedAction : public platform::Behaviour {
public:
    platform::SceneEvent<const std::vector<ProductCatalogViewItem*>&> ItemsLoaded;
    virtual void OnItemsLoaded(const std::vector<ProductCatalogViewItem*>& items) { ItemsLoaded.Invoke(items); }
    void Deserialize(platform::SceneReader& reader) override;
};

// Scene data: {"type": "DefaultLoadedAction"}.
class DefaultLoadedAction : public CatalogItemsLoadedAction {};

// One page of a catalog screen: one tile per product of the list it is given, in the page's recycling
// grid.
//
// Scene data: {"type": "ProductsCatalogView", "_catalogPreProcessor": path or {"asset": path}, "_grid":
// path of a CustomGrid, "_itemsLoadedAction": path, "_clickAction": path, "_scrollRect": path}.
class ProductsCatalogView : public platform::Behaviour {
public:
    // Shows a list; the catalog data may be null.
    void SetCatalog(std::vector<ICatalogable*> catalog, ProductsCatalogData* catalogData);
    // Rebuilds the tiles from the current list; an empty entry is skipped with an error.
    void LoadCatalog();
    ProductCatalogViewItem* GetItemByProduct(const ICatalogable* product) const;
    ProductCatalogViewItem* GetItemByIndex(int index) const;
    // The click callback of every tile.
    void OnItemClicked(ProductCatalogViewItem* item);

    std::vector<ICatalogable*> CurrentCatalog() const;
    Framework::UI::CustomGrid* Grid() const { return _grid.Get(); }
    std::vector<ProductCatalogViewItem*> Items() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::InterfaceRef<ICatalogable>> _currentCatalog;
    platform::InterfaceRef<ICatalogPreProcessor> _catalogPreProcessor;
    platform::Ref<Framework::UI::CustomGrid> _grid;
    std::vector<platform::Ref<ProductCatalogViewItem>> _items;
    platform::Ref<CatalogItemsLoadedAction> _itemsLoadedAction;
    platform::Ref<CatalogItemClickAction> _clickAction;
    platform::Ref<platform::ScrollRect> _scrollRect;
};

}  // namespace Fennmoor::Nookhaven::View
