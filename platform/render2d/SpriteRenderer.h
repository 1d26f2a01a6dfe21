#pragma once
#include "platform/render2d/Color.h"
#include "platform/render2d/Renderer.h"
#include "platform/render2d/Sprite.h"

namespace platform {

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// Draws a sprite with a tint, optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool v) { _flipX = v; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool v) { _flipY = v; }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

    // The sprite's box placed by the transform (position and scale; flips mirror it about the pivot).
    Bounds bounds() const override;

    // Renderer fields and "sprite" (path or "Atlas[Name]"), "color", "flipX", "flipY", "maskInteraction".
    void Deserialize(SceneReader& reader) override;

private:
    Ref<Sprite> _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace platform
