#pragma once
#include <vector>

#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Asset.h"

namespace Fennmoor::Nookhaven {

class ZoneData;

// The zones of the inn in zone order: the index the hotel and the screens use (0 is the main zone).
//
// Content: {"type": "ZonesGroup", "_zones": [zone paths]}.
class ZonesGroup : public platform::Asset, public IProductCatalogGroup {
public:
    const std::vector<ZoneData*>& Zones() const { return _zones; }
    // A new list with the furniture catalog of each zone that has one, in zone order.
    std::vector<ProductsCatalogData*> Catalogs() override;
    void Read(const platform::AssetReader& reader) override;

private:
    std::vector<ZoneData*> _zones;
};

}  // namespace Fennmoor::Nookhaven
