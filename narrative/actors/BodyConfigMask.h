#pragma once
#include <cstdint>

namespace Brackenfold::NarrativeEngine {

// What a visual configuration influences; also the key under which an actor keeps the configuration it
// equipped for each part. Seventeen bits; no member is 0.
enum class BodyConfigMask : int32_t {
    Hair = 1,
    Skin = 2,
    Cloth = 4,
    SkinMovable = 8,
    HairColor = 16,
    Sprite = 32,
    SkinSprite = 64,
    HairWithoutColor = 128,
    LayeredCloth = 256,
    ClothLayeredPositionOnly = 512,
    ClothLayeredSpriteOnly = 1024,
    ClothLayeredSortingOnly = 2048,
    ClothHat = 4096,
    Naked = 8192,
    Item = 16384,
    FaceDeco = 32768,
    FaceDecoColor = 65536,
};

constexpr BodyConfigMask operator|(BodyConfigMask a, BodyConfigMask b) {
    return static_cast<BodyConfigMask>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(BodyConfigMask mask, BodyConfigMask bit) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(bit)) != 0;
}

}  // namespace Brackenfold::NarrativeEngine
