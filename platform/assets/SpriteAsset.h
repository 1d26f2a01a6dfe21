#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {

// The least a sprite needs for the asset loader: a name, its rectangle in the texture, pivot and pixels
// per unit. Content: {"type": "SpriteAsset", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}.
class SpriteAsset : public Asset {
public:
    void Read(const nlohmann::json& data) override;
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The atlas it belongs to, or null.
    const class SpriteAtlasAsset* atlas() const { return _atlas; }

private:
    friend class SpriteAtlasAsset;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
    const SpriteAtlasAsset* _atlas = nullptr;
};

// Sprites packed together, found by name. Content: {"type": "SpriteAtlasAsset",
// "sprites": [{"name": "coin", "rect": [0, 0, 32, 32]}, ...]}.
class SpriteAtlasAsset : public Asset {
public:
    void Read(const nlohmann::json& data) override;
    // The sprite of that name, or null.
    SpriteAsset* GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(_sprites.size()); }

private:
    std::vector<std::unique_ptr<SpriteAsset>> _sprites;
};

}  // namespace platform
