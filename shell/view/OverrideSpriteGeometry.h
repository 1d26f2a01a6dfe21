#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"

namespace platform {
class SpriteRenderer;
}

// Makes the object's sprite mask the authored polygon: at start it gives the sprite renderer a 1 x 1 sprite
// (pivot at its centre, 1 pixel per unit), replaces that sprite's mesh by `vertices` and `triangles`, and
// hands the sprite to the object's sprite mask.
class OverrideSpriteGeometry : public platform::Behaviour {
public:
    std::vector<platform::Vector2> vertices;
    std::vector<uint16_t> triangles;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    // Replaces the mesh of the renderer's current sprite.
    void ChangeSprite();

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
};
