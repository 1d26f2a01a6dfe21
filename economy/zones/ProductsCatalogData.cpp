/*
 * Fills catalogs and catalog groups from content records and resolves the products a catalog
 * lists. Read keeps every product entry as an interface reference, and Products turns those
 * references into pointers anew on each call. The caller gets its own list, while the items in it
 * stay shared.
 */
#include "economy/zones/ProductsCatalogData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Sprite.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(ProductsCatalogData);
NH_REGISTER_ASSET(CatalogGroup);

void ProductsCatalogData::TabVisualData::Read(const platform::AssetReader& r) {
    platform::ReadColor(r, "TitleColor", TitleColor);
    platform::ReadColor(r, "BackgroundColor", BackgroundColor);
    platform::ReadSprite(r, "Icon", Icon);
}

std::vector<ICatalogable*> ProductsCatalogData::Products() {
    std::vector<ICatalogable*> items;
    items.reserve(_products.size());
    for (const auto& p : _products) items.push_back(p.Get());
    return items;
}

void ProductsCatalogData::Read(const platform::AssetReader& r) {
    r.Read("_catalogName", _catalogName);
    r.Read("_shouldLocalize", _shouldLocalize);
    r.Read("_isForUI", _isForUI);
    r.ReadRecord("_tabOnVisuals", [this](const platform::AssetReader& t) { _tabOnVisuals.Read(t); });
    r.ReadRecord("_tabOffVisuals", [this](const platform::AssetReader& t) { _tabOffVisuals.Read(t); });
    // Entries keep their places, an empty one included, so the catalog lists what was authored.
    if (const nlohmann::json* products = r.Raw("_products"); products && products->is_array()) {
        // Cleared only once an array is found: a second read replaces the list instead of adding
        // to it, and a record without the field leaves it untouched.
        _products.clear();
        for (const nlohmann::json& entry : *products) {
            // ReadInterface looks its value up by field name, so the bare array element is wrapped
            // in an object with the one field "item".
            const nlohmann::json one{{"item", entry}};
            platform::InterfaceRef<ICatalogable> item;
            platform::AssetReader(one, r.Owner()).ReadInterface("item", item);
            _products.push_back(item);
        }
    }
    r.ReadAssets("_catalogs", _catalogs);
}

void CatalogGroup::Read(const platform::AssetReader& r) { r.ReadAssets("_catalogs", _catalogs); }

}  // namespace Fennmoor::Nookhaven
