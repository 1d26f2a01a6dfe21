/*
 * Sets a sorting layer by id or name after checking it against the current layer list, and reads
 * layer and order from scene data.
 */
#include "platform/render2d/SortingFields.h"

#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/system/Log.h"

namespace platform {

void SortingFields::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning(std::string(_logPrefix) + " There is no sorting layer with id " + std::to_string(id) + "; the layer stays as it was.");
        return;
    }
    _sortingLayerId = id;
}

std::string SortingFields::sortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void SortingFields::SetSortingLayerName(std::string_view name) {
    // Searches the list itself because NameToID gives 0 for an unknown name, which would silently
    // move the layer.
    for (const auto& l : SortingLayer::layers())
        if (l.name == name) {
            _sortingLayerId = l.id;
            return;
        }
    Log::Warning(std::string(_logPrefix) + " There is no sorting layer \"" + std::string(name) + "\"; the layer stays as it was.");
}

void SortingFields::ReadSorting(SceneReader& r) {
    // The result is not needed: an absent or malformed layer leaves the id as it was.
    ReadSortingLayer(r, "sortingLayer", _sortingLayerId);
    r.Read("sortingOrder", _sortingOrder);
}

}  // namespace platform
