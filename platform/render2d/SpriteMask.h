#pragma once
#include "platform/render2d/Renderer.h"
#include "platform/render2d/Sprite.h"

namespace platform {

// Masks sprites that interact with masks, by the shape of its sprite; with a custom range it masks
// only renderers sorted between its back and front layer/order.
class SpriteMask : public Renderer {
public:
    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    int frontSortingLayerID = 0;
    int frontSortingOrder = 0;
    int backSortingLayerID = 0;
    int backSortingOrder = 0;

    // Renderer fields and "sprite", "alphaCutoff", "isCustomRangeActive", "frontSortingLayer",
    // "frontSortingOrder", "backSortingLayer", "backSortingOrder".
    void Deserialize(SceneReader& reader) override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace platform
