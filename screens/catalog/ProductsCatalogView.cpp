/*
 * Fills a grid with one tile per product and routes tile clicks to a configurable action.
 * SetCatalog passes the list through the optional preprocessor, stores it as held references and
 * has LoadCatalog rebuild the tiles. Each tile calls back into OnItemClicked, which forwards to
 * the click action; the skin and store actions first raise the shared ItemClicked event and then
 * show the product in another tile or its sub-catalog in another view.
 */
#include "screens/catalog/ProductsCatalogView.h"

#include <string>

#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "screens/catalog/ProductCatalogViewItem.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ProductsCatalogView);
NH_REGISTER_COMPONENT(CatalogItemClickAction);
NH_REGISTER_COMPONENT(SkinsItemClickAction);
NH_REGISTER_COMPONENT(StoreItemClickAction);
NH_REGISTER_COMPONENT(DefaultLoadedAction);

void CatalogItemClickAction::OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) {
    ItemClicked.Invoke(catalog, item);
}

void CatalogItemClickAction::Deserialize(platform::SceneReader& r) { r.ReadEvent("ItemClicked", ItemClicked); }

void SkinsItemClickAction::OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) {
    CatalogItemClickAction::OnItemClicked(catalog, item);
    // The preview tile gets no callback, so clicking it raises only its own Clicked event.
    if (_selectedSkin && item) _selectedSkin->SetGameProduct(item->CurrentProduct(), nullptr);
}

void SkinsItemClickAction::Deserialize(platform::SceneReader& r) {
    CatalogItemClickAction::Deserialize(r);
    r.ReadRef("_selectedSkin", _selectedSkin);
}

void StoreItemClickAction::OnItemClicked(ProductsCatalogView* catalog, ProductCatalogViewItem* item) {
    CatalogItemClickAction::OnItemClicked(catalog, item);
    ICatalogable* product = item ? item->CurrentProduct() : nullptr;
    if (!product || !_itemCatalog) return;
    std::vector<ICatalogable*> sub = product->SubCatalog();
    if (sub.empty()) return;  // a plain product has no list of its own
    // The second view is filled before its object is activated, so it does not appear with its
    // previous list. It gets no catalog data, so its preprocessor, if any, receives null.
    _itemCatalog->SetCatalog(std::move(sub), nullptr);
    _itemCatalog->gameObject()->SetActive(true);
}

void StoreItemClickAction::Deserialize(platform::SceneReader& r) {
    CatalogItemClickAction::Deserialize(r);
    r.ReadRef("_itemCatalog", _itemCatalog);
}

void CatalogItemsLoadedAction::Deserialize(platform::SceneReader& r) { r.ReadEvent("ItemsLoaded", ItemsLoaded); }

void ProductsCatalogView::SetCatalog(std::vector<ICatalogable*> catalog, ProductsCatalogData* catalogData) {
    // The preprocessor's result replaces the list, so what is stored and shown is its output, not
    // the caller's input.
    if (_catalogPreProcessor) catalog = _catalogPreProcessor->ProcessCatalog(std::move(catalog), catalogData);
    _currentCatalog.clear();
    for (ICatalogable* product : catalog) {
        // A null product, or one that is no engine object, still takes a slot here; LoadCatalog
        // reports and skips it.
        _currentCatalog.push_back(HoldProduct(product));
    }
    if (_grid) LoadCatalog();
}

std::vector<ICatalogable*> ProductsCatalogView::CurrentCatalog() const {
    std::vector<ICatalogable*> list;
    list.reserve(_currentCatalog.size());
    // Entries whose asset is gone stay in the list as null, so positions match the stored catalog.
    // Items, by contrast, leaves out tiles that no longer exist.
    for (const auto& p : _currentCatalog) list.push_back(p.Get());
    return list;
}

std::vector<ProductCatalogViewItem*> ProductsCatalogView::Items() const {
    std::vector<ProductCatalogViewItem*> list;
    list.reserve(_items.size());
    for (const auto& i : _items)
        if (i) list.push_back(i.Get());
    return list;
}

void ProductsCatalogView::LoadCatalog() {
    for (const auto& item : _items)
        if (item) item->SetGameProduct(nullptr, nullptr);
    _items.clear();
    if (!_grid) return;
    _grid->ClearGrid();
    for (size_t i = 0; i < _currentCatalog.size(); ++i) {
        ICatalogable* product = _currentCatalog[i].Get();
        if (!product) {
            platform::Log::Error("[ProductsCatalogView] An empty entry at position " + std::to_string(i) + " of the catalog on \"" +
                                 gameObject()->Name() + "\" is skipped.");
            continue;
        }
        platform::GameObject* tile = _grid->AddItemToGrid();
        // Stopping here keeps the tiles already added but skips the items-loaded action, which
        // runs only after a full pass.
        if (!tile) return;  // the grid logged why
        auto* item = tile->GetComponent<ProductCatalogViewItem>();
        if (!item) {
            platform::Log::Error("[ProductsCatalogView] The tile template of \"" + gameObject()->Name() + "\" has no ProductCatalogViewItem.");
            return;
        }
        item->SetOutlineOn(false);
        // The scroll view is injected before the product is set, so renderers can already fetch it
        // while they show the product.
        if (_scrollRect) item->InjectDependency(_scrollRect.Get());
        item->SetGameProduct(product, [this](ProductCatalogViewItem* clicked) { OnItemClicked(clicked); });
        _items.emplace_back(item);
    }
    if (_itemsLoadedAction) _itemsLoadedAction->OnItemsLoaded(Items());
}

// Compares by identity and returns the first match; a product listed twice yields its earlier
// tile. Null is refused up front, since an unbound tile would otherwise match it.
ProductCatalogViewItem* ProductsCatalogView::GetItemByProduct(const ICatalogable* product) const {
    if (!product) return nullptr;
    for (const auto& item : _items)
        if (item && item->CurrentProduct() == product) return item.Get();
    return nullptr;
}

// The index counts tiles, not catalog entries. For a catalog of A, an empty entry and B, index 1
// gives B's tile and index 2 gives null.
ProductCatalogViewItem* ProductsCatalogView::GetItemByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<size_t>(index)].Get();
}

void ProductsCatalogView::OnItemClicked(ProductCatalogViewItem* item) {
    if (_clickAction) _clickAction->OnItemClicked(this, item);
}

void ProductsCatalogView::Deserialize(platform::SceneReader& r) {
    r.ReadInterface("_catalogPreProcessor", _catalogPreProcessor);
    r.ReadRef("_grid", _grid);
    r.ReadRef("_itemsLoadedAction", _itemsLoadedAction);
    r.ReadRef("_clickAction", _clickAction);
    r.ReadRef("_scrollRect", _scrollRect);
}

}  // namespace Fennmoor::Nookhaven::View
