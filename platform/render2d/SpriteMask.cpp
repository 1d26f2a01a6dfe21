/*
 * Reads a mask from scene data: the common renderer fields first, then its sprite, cutoff and
 * custom sorting range.
 */
#include "platform/render2d/SpriteMask.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"

namespace platform {

NH_REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Deserialize(SceneReader& r) {
    Renderer::Deserialize(r);
    ReadSprite(r, "sprite", _sprite);
    r.Read("alphaCutoff", alphaCutoff);
    r.Read("isCustomRangeActive", isCustomRangeActive);
    // A scene may give the layer by name or by id, hence the special reader.
    ReadSortingLayer(r, "frontSortingLayer", frontSortingLayerID);
    r.Read("frontSortingOrder", frontSortingOrder);
    ReadSortingLayer(r, "backSortingLayer", backSortingLayerID);
    r.Read("backSortingOrder", backSortingOrder);
}

}  // namespace platform
