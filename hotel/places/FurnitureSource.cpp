#include "hotel/places/FurnitureSource.h"

#include <unordered_set>

#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
// The furniture slots come with the economy's furniture; until then a source names none.
#if __has_include("economy/furniture/FurnitureData.h")
#include "economy/furniture/FurnitureData.h"
#define NH_HAS_FURNITURE_DATA 1
#endif

namespace Fennmoor::Nookhaven::Gameplay {

NH_REGISTER_COMPONENT(FurnitureSource);

Nookhaven::FurnitureData* FurnitureSource::FurnitureData() const {
    const FurnitureSource* at = this;
    std::unordered_set<const FurnitureSource*> seen;
    while (at->_useSource && at->_source) {
        if (!seen.insert(at).second) {
            platform::Log::Error("[FurnitureSource] The sources of " + Name() + " lead back to themselves.");
            return nullptr;
        }
        at = at->_source.Get();
    }
    return at->_furnitureData.Get();
}

void FurnitureSource::Deserialize(platform::SceneReader& reader) {
    reader.Read("_useSource", _useSource);
    reader.ReadRef("_source", _source);
#ifdef NH_HAS_FURNITURE_DATA
    reader.ReadAsset("_furnitureData", _furnitureData);
#endif
}

}  // namespace Fennmoor::Nookhaven::Gameplay
