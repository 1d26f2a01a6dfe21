#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render2d/Bounds.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {

class SpriteAtlas;
class Texture2D;

// A picture cut from a texture: its pixel rectangle, pivot (normalised within the rectangle) and
// pixels per world unit, and the mesh it is drawn with (a quad unless overridden).
// Content: {"type": "Sprite", "texture": "Textures/Guests", "rect": [0, 0, 64, 64],
//           "pivot": [0.5, 0.5], "pixelsPerUnit": 100}. Without a rect the whole texture is used
// (100 x 100 pixels when there is no texture either).
class Sprite : public Asset {
public:
    Texture2D* texture() const { return _texture; }
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }  // normalised
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The atlas it was packed into, or null for a sprite of its own.
    const SpriteAtlas* atlas() const { return _atlas; }
    // The local box of the drawn quad, in world units around the pivot.
    Bounds bounds() const;
    const std::vector<Vector2>& vertices() const { return _vertices; }  // in world units around the pivot
    const std::vector<uint16_t>& triangles() const { return _triangles; }
    // Replaces the mesh; the vertices are in pixels of the rectangle, as authored. False (logged) when
    // the triangle list is not a multiple of three or points past the vertices.
    bool OverrideGeometry(const std::vector<Vector2>& vertices, const std::vector<uint16_t>& triangles);

    // A sprite made while running, owned by the world.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);

    // A sprite by resource path: a sprite asset ("Sprites/Coin") or one sprite of an atlas
    // ("Atlases/Guests[Fox]"). Null (logged) when there is none.
    static Sprite* Find(std::string_view path);

    void Read(const AssetReader& reader) override;
    // Fills a sprite from an atlas entry or a sprite file (not its name: a file names its sprite, an
    // atlas entry its own); a texture or pixels per unit the entry lacks comes from `defaults` (the
    // atlas's) when given. False, with the reason, when malformed.
    bool ReadFields(const AssetReader& entry, const AssetReader* defaults, std::string& error);

private:
    friend class SpriteAtlas;
    void MakeQuad();
    Texture2D* _texture = nullptr;
    Rect _rect{0, 0, 100, 100};
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
    const SpriteAtlas* _atlas = nullptr;
    std::vector<Vector2> _vertices;
    std::vector<uint16_t> _triangles;
};

}  // namespace platform
