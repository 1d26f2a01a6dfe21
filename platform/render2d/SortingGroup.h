#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/SortingFields.h"

namespace platform {

// Draws an object and everything below it as one unit at its own sorting layer and order.
class SortingGroup : public Behaviour, public SortingFields {
public:
    SortingGroup() : SortingFields("[SortingGroup]") {}
    // "sortingLayer" (name or id), "sortingOrder".
    void Deserialize(SceneReader& reader) override { ReadSorting(reader); }
};

}  // namespace platform
