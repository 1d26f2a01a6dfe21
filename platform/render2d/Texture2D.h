#pragma once
#include "platform/engine/Asset.h"
#include "platform/render2d/Vector.h"

namespace platform {

// A texture's description (no pixels are kept): its size in pixels.
// Content: {"type": "Texture2D", "width": 256, "height": 256}.
class Texture2D : public Asset {
public:
    int width = 0;
    int height = 0;
    void Read(const AssetReader& reader) override;
    // A texture made while running, owned by the world.
    static Texture2D* Create(int width, int height, std::string name = "Texture");
    Vector2 texelSize() const { return {width > 0 ? 1.0f / width : 0, height > 0 ? 1.0f / height : 0}; }
};

}  // namespace platform
