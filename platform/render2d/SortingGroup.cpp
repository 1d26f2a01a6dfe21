#include "platform/render2d/SortingGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_COMPONENT(SortingGroup);

void SortingGroup::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("[SortingGroup] There is no sorting layer with id " + std::to_string(id) + "; \"" + Name() + "\" keeps its layer.");
        return;
    }
    _sortingLayerId = id;
}

std::string SortingGroup::sortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void SortingGroup::SetSortingLayerName(std::string_view name) {
    for (const auto& l : SortingLayer::layers())
        if (l.name == name) {
            _sortingLayerId = l.id;
            return;
        }
    Log::Warning("[SortingGroup] There is no sorting layer \"" + std::string(name) + "\"; \"" + Name() + "\" keeps its layer.");
}

void SortingGroup::Deserialize(SceneReader& r) {
    ReadSortingLayer(r, "sortingLayer", _sortingLayerId);
    r.Read("sortingOrder", _sortingOrder);
}

}  // namespace platform
