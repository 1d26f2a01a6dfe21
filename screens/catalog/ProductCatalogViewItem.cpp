/*
 * Binds one product and a click callback to a tile and passes the product to its facet renderers.
 * The renderers come from scene data or, failing that, are looked up once on the tile's own
 * object. A click passes the optional reputation gate, then reaches the callback and last the
 * Clicked event.
 */
#include "screens/catalog/ProductCatalogViewItem.h"

#include <algorithm>

#include "economy/currencies/EconomyManager.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ProductCatalogViewItem);
namespace {
void RegisterItemMethods() {
    platform::ComponentRegistry::RegisterMethod("ProductCatalogViewItem", "OnItemClicked", &ProductCatalogViewItem::OnItemClicked);
    platform::ComponentRegistry::RegisterMethod("ProductCatalogViewItem", "SetOutlineOn", &ProductCatalogViewItem::SetOutlineOn);
}
}  // namespace
NH_STATIC_INIT(RegisterItemMethods);

const std::vector<platform::Ref<ItemPropertyDisplayer>>& ProductCatalogViewItem::PropertyDisplayers() {
    if (!_displayersResolved) {
        // Set even when the lookup finds nothing, so a tile without renderers does not search
        // again on each binding.
        _displayersResolved = true;
        if (_propertyDisplayers.empty() && gameObject())
            for (ItemPropertyDisplayer* d : GetComponents<ItemPropertyDisplayer>()) _propertyDisplayers.emplace_back(d);
    }
    return _propertyDisplayers;
}

void ProductCatalogViewItem::SetGameProduct(ICatalogable* product, ClickAction clickAction) {
    // Product, counter and callback are updated before any renderer runs, so a renderer that asks
    // the tile sees the new binding.
    _currentProduct = HoldProduct(product);
    ++s_bindings;
    _itemClicked = std::move(clickAction);
    // A renderer may rebind the tile; walk a copy.
    const auto displayers = PropertyDisplayers();
    for (const auto& d : displayers)
        if (d) d->DisplayProperty(product);
}

void ProductCatalogViewItem::SetOutlineOn(bool isOn) {
    if (_outline) _outline->SetActive(isOn);
}

bool ProductCatalogViewItem::IsOutlineOn() const { return _outline && _outline->activeSelf(); }

void ProductCatalogViewItem::OnItemClicked() {
    if (_useUnlockState) {
        if (auto* unlockable = dynamic_cast<IUnlockable*>(CurrentProduct())) {
            // Without an economy manager the reputation counts as -1, so even a need of 0 blocks
            // the click. With 5 needed, 4 is ignored and 5 goes through. Products that are not
            // unlockable skip the gate.
            const double held = EconomyManager::IsInstanceAvailable() ? EconomyManager::Instance()->Reputation() : -1;
            if (unlockable->UnlockData().ReputationNeeded() > held) return;
        }
    }
    if (_itemClicked) _itemClicked(this);
    Clicked.Invoke();
}

void ProductCatalogViewItem::InjectDependency(platform::Object* dependency) {
    if (!dependency) return;
    // Keeps a tile that is handed the same object repeatedly from growing its list.
    if (std::any_of(_dependencies.begin(), _dependencies.end(), [&](const auto& d) { return d.Get() == dependency; })) return;
    _dependencies.emplace_back(dependency);
}

void ProductCatalogViewItem::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_propertyDisplayers", _propertyDisplayers);
    r.ReadRef("_outline", _outline);
    r.Read("_useUnlockState", _useUnlockState);
    r.ReadEvent("Clicked", Clicked);
}

}  // namespace Fennmoor::Nookhaven::View
