#pragma once
#include <functional>
#include <string_view>
#include <vector>

class ICatalogable;

namespace Fennmoor::Nookhaven {

class FurnitureData;

// Visits every furniture slot of a furniture catalog list in order, nested catalogs included. An empty
// entry is a content error: it is logged (naming `where`) and skipped.
void ForEachFurniture(const std::vector<ICatalogable*>& items, const std::function<void(FurnitureData&)>& visit,
                      std::string_view where);

}  // namespace Fennmoor::Nookhaven
