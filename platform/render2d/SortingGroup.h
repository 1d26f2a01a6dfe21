#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace platform {

// Draws an object and everything below it as one unit at its own sorting layer and order.
class SortingGroup : public Behaviour {
public:
    int sortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name is logged and leaves the layer as it was.
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // "sortingLayer" (name or id), "sortingOrder".
    void Deserialize(SceneReader& reader) override;

private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

}  // namespace platform
