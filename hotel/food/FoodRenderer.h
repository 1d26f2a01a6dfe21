#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace Fennmoor::Nookhaven {

// A plate that shows one of its food sprites, drawn anew each time it is enabled.
//
// Scene data: {"type": "FoodRenderer", "_foodRenderer": path, "_foodSprites": [sprite paths]}.
class FoodRenderer : public platform::Behaviour {
public:
    // Shows a uniformly random sprite of the list; an empty list is logged and changes nothing.
    void SetFood();

    void OnEnable() override { SetFood(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::SpriteRenderer> _foodRenderer;
    std::vector<platform::Ref<platform::Sprite>> _foodSprites;
};

}  // namespace Fennmoor::Nookhaven
