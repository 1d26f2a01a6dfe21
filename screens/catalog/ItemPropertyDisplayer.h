#pragma once
#include "economy/products/ProductFacets.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"

namespace Fennmoor::Nookhaven::View {

// A facet renderer of a catalog tile or product popup: shows one facet of the product it is given and
// keeps itself current through that facet's events. The product may be null (the tile is unbound); a
// renderer drops what it followed of the previous product first.
class ItemPropertyDisplayer : public platform::Behaviour {
public:
    virtual void DisplayProperty(ICatalogable* product) = 0;
};

// A product held across frames: catalog items are engine assets, so the reference reads as null once
// the asset is gone. A product that is no engine object is not held.
inline platform::InterfaceRef<ICatalogable> HoldProduct(ICatalogable* product) {
    return platform::InterfaceRef<ICatalogable>::FromObject(dynamic_cast<platform::Object*>(product));
}

}  // namespace Fennmoor::Nookhaven::View
