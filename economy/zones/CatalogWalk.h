#pragma once
#include <functional>
#include <string_view>
#include <vector>

class ICatalogable;

namespace Fennmoor::Nookhaven {

class FurnitureData;

// Visits every furniture slot of a furniture catalog list in order, nested catalogs included. An empty
// entry is a content error: it is logged (naming `where`) and skipped. A catalog met again inside itself
// (one that lists itself, two that list each other) is not walked again, and the cycle is logged once per
// catalog.
// `within` is the catalog the list belongs to, when there is one, so that the list naming it again is a cycle.
void ForEachFurniture(const std::vector<ICatalogable*>& items, const std::function<void(FurnitureData&)>& visit,
                      std::string_view where, ICatalogable* within = nullptr);

}  // namespace Fennmoor::Nookhaven
