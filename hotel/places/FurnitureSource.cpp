/*
 * Resolves a furniture slot by following a chain of sources, set up from scene data, to the one
 * that names its furniture itself.
 */
#include "hotel/places/FurnitureSource.h"

#include <unordered_set>

#include "economy/furniture/FurnitureData.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven::Gameplay {

NH_REGISTER_COMPONENT(FurnitureSource);

Nookhaven::FurnitureData* FurnitureSource::FurnitureData() const {
    const FurnitureSource* at = this;
    std::unordered_set<const FurnitureSource*> seen;
    while (at->_useSource && at->_source) {
        // insert gives false for a source already visited, so a chain from A to B and back to A
        // ends on the third check.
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
    reader.ReadAsset("_furnitureData", _furnitureData);
}

}  // namespace Fennmoor::Nookhaven::Gameplay
