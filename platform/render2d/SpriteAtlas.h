#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render2d/Sprite.h"

namespace platform {

// Sprites packed together, found by name.
// Content: {"type": "SpriteAtlas", "texture": "Textures/Guests", "pixelsPerUnit": 100,
//           "sprites": [{"name": "Fox", "rect": [0, 0, 64, 64], "pivot": [0.5, 0]}, ...]}
// (each sprite may name its own texture and pixels per unit; the atlas's are the defaults).
class SpriteAtlas : public Asset {
public:
    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    // The sprite of that name (the first when names repeat); null when none.
    Sprite* GetSprite(std::string_view name) const;
    std::vector<Sprite*> GetSprites() const;
    bool CanBindTo(const Sprite* sprite) const;
    void Add(std::unique_ptr<Sprite> sprite);
    void Read(const AssetReader& reader) override;

private:
    std::vector<std::unique_ptr<Sprite>> _sprites;
};

}  // namespace platform
