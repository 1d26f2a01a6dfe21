#include "economy/zones/CatalogWalk.h"

#include <string>
#include <unordered_set>

#include "economy/furniture/FurnitureData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

namespace {
// Walks one list; `entered` holds the catalogs this walk is inside, so a catalog that lists itself, or two
// that list each other, are walked once and each of their furniture visited once.
void Walk(const std::vector<ICatalogable*>& items, const std::function<void(FurnitureData&)>& visit, std::string_view where,
          std::unordered_set<ICatalogable*>& entered) {
    for (ICatalogable* item : items) {
        if (!item) {
            platform::Log::Error("[Catalogs] An empty entry in the furniture catalog of " + std::string(where) + " is skipped.");
            continue;
        }
        if (auto* furniture = dynamic_cast<FurnitureData*>(item)) {
            visit(*furniture);
            continue;
        }
        if (!entered.insert(item).second) {
            // Walks run often (the extra income of every guest): a content cycle is told once.
            auto* catalog = dynamic_cast<ProductsCatalogData*>(item);
            if (!catalog || catalog->ReportCycleOnce())
                platform::Log::Error("[Catalogs] The furniture catalog of " + std::string(where) + " lists the catalog " +
                                     (catalog ? "\"" + catalog->Name() + "\"" : std::string("of another entry")) +
                                     " inside itself; it is walked once.");
            continue;
        }
        Walk(item->SubCatalog(), visit, where, entered);
        entered.erase(item);
    }
}
}  // namespace

void ForEachFurniture(const std::vector<ICatalogable*>& items, const std::function<void(FurnitureData&)>& visit,
                      std::string_view where, ICatalogable* within) {
    std::unordered_set<ICatalogable*> entered;
    if (within) entered.insert(within);
    Walk(items, visit, where, entered);
}

}  // namespace Fennmoor::Nookhaven
