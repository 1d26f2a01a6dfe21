/*
 * Reads a sprite renderer from scene data and works out its world box from the sprite's local box,
 * the flips and the transform.
 */
#include "platform/render2d/SpriteRenderer.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/RenderReaders.h"

namespace platform {

NH_REGISTER_COMPONENT(SpriteRenderer);

Bounds SpriteRenderer::bounds() const {
    Vector3 pos = transform()->position();
    Sprite* s = sprite();
    // Without a sprite the box has no size but still sits at the object.
    if (!s) return Bounds(pos, Vector3::zero());
    Bounds local = s->bounds();
    Vector3 c = local.center;
    if (_flipX) c.x = -c.x;
    if (_flipY) c.y = -c.y;
    Vector3 scale = transform()->lossyScale();
    Vector3 size = local.size();
    // The centre keeps the sign of the scale, so a negative scale mirrors it about the pivot; the
    // size must not turn negative.
    return Bounds(pos + Vector3::Scale(c, scale), {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), 0});
}

void SpriteRenderer::Deserialize(SceneReader& r) {
    Renderer::Deserialize(r);
    ReadSprite(r, "sprite", _sprite);
    ReadColor(r, "color", _color);
    r.Read("flipX", _flipX);
    r.Read("flipY", _flipY);
    r.Read("maskInteraction", _maskInteraction);
}

}  // namespace platform
