#include "economy/zones/CatalogWalk.h"

#include <string>

#include "economy/furniture/FurnitureData.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

void ForEachFurniture(const std::vector<ICatalogable*>& items, const std::function<void(FurnitureData&)>& visit,
                      std::string_view where) {
    for (ICatalogable* item : items) {
        if (!item) {
            platform::Log::Error("[Catalogs] An empty entry in the furniture catalog of " + std::string(where) + " is skipped.");
            continue;
        }
        if (auto* furniture = dynamic_cast<FurnitureData*>(item)) visit(*furniture);
        else ForEachFurniture(item->SubCatalog(), visit, where);
    }
}

}  // namespace Fennmoor::Nookhaven
