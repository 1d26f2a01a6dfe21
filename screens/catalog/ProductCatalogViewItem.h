#pragma once
#include <functional>
#include <vector>

#include "economy/products/ProductFacets.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven::View {

// A catalog tile: shows one product through its facet renderers, handing each of them the product
// whenever it changes. Popups that show one product use it as their product holder too.
//
// Scene data: {"type": "ProductCatalogViewItem", "_propertyDisplayers": [paths of objects holding a
// renderer; absent: the renderers on the tile's own object], "_outline": path, "_useUnlockState": false,
// "Clicked": [persistent calls]}. The tile's button binds its click to "OnItemClicked".
class ProductCatalogViewItem : public platform::Behaviour {
public:
    using ClickAction = std::function<void(ProductCatalogViewItem*)>;

    // Raised after an accepted click.
    platform::SceneEvent<> Clicked;

    // Binds the product (or null) and the click callback (or none), then shows the product on every
    // renderer in list order.
    void SetGameProduct(ICatalogable* product, ClickAction clickAction);
    void SetOutlineOn(bool isOn);
    bool IsOutlineOn() const;
    // Ignored with _useUnlockState while the player's reputation is below the product's need; otherwise
    // the click callback, then Clicked.
    void OnItemClicked();

    ICatalogable* CurrentProduct() const { return _currentProduct.Get(); }
    void SetCurrentProduct(ICatalogable* product) {
        _currentProduct = HoldProduct(product);
        ++s_bindings;
    }
    // Moves whenever any tile is bound to a product (a page that checks its tiles' products may keep the
    // answer while it and Object::Destroyed() stand still).
    static uint64_t Bindings() { return s_bindings; }
    const std::vector<platform::Ref<ItemPropertyDisplayer>>& PropertyDisplayers();

    // Objects the tile's owner hands in (the page hands its scroll view); each at most once.
    void InjectDependency(platform::Object* dependency);
    template <typename T>
    T* GetDependency() const {
        for (const auto& d : _dependencies)
            if (T* t = dynamic_cast<T*>(d.Get())) return t;
        return nullptr;
    }
    template <typename T>
    bool TryGetDependency(T*& dependency) const {
        dependency = GetDependency<T>();
        return dependency != nullptr;
    }

    void Deserialize(platform::SceneReader& reader) override;

private:
    static inline uint64_t s_bindings = 0;
    ClickAction _itemClicked;
    std::vector<platform::Ref<ItemPropertyDisplayer>> _propertyDisplayers;
    bool _displayersResolved = false;
    platform::InterfaceRef<ICatalogable> _currentProduct;
    platform::Ref<platform::GameObject> _outline;
    bool _useUnlockState = false;
    std::vector<platform::Ref<platform::Object>> _dependencies;
};

}  // namespace Fennmoor::Nookhaven::View
