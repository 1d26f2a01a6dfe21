// The economy's asset graph: up to four assets from one input (a JSON array of asset objects, read at the
// paths "Fuzz/A0".."Fuzz/A3", naming each other and the game's content by path), so catalogs may list
// themselves or each other. Every catalog is walked and every zone initialised; nothing recurses without end.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "economy/furniture/FurnitureData.h"
#include "platform/system/JsonGlue.h"
#include "economy/zones/CatalogWalk.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

using namespace Fennmoor::Nookhaven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const auto doc = platform::ParseJsonOrDiscarded(fuzz::Text(data, size));
    if (doc.is_discarded() || !doc.is_array()) return 0;
    const size_t count = std::min<size_t>(doc.size(), 4);
    platform::Engine::Reset();  // a new world: nothing cached from the last input
    // Paths the input leaves out read as no asset, not as an earlier input's.
    for (size_t i = 0; i < 4; ++i)
        platform::Resources::AddOverride("Fuzz/A" + std::to_string(i), i < count ? doc[i].dump() : std::string("{}"));
    for (size_t i = 0; i < count; ++i) {
        platform::Asset* asset = platform::Resources::Load("Fuzz/A" + std::to_string(i));
        if (auto* catalog = dynamic_cast<ProductsCatalogData*>(asset)) {
            size_t visits = 0;
            ForEachFurniture(catalog->Products(), [&visits](FurnitureData&) { ++visits; }, "the fuzz input", catalog);
            for (ProductsCatalogData* nested : catalog->Catalogs())
                if (nested) ForEachFurniture(nested->Products(), [&visits](FurnitureData&) { ++visits; }, "the fuzz input", nested);
        } else if (auto* zone = dynamic_cast<ZoneData*>(asset)) {
            zone->Initialize();
            (void)zone->VisitsConversion();
            (void)zone->IsCompleted();
        }
    }
    return 0;
}
