/*
 * Puts one randomly chosen sprite on a plate's renderer. Deserialize must have filled both fields
 * before SetFood, which runs on each enable and, when either is missing, logs it and leaves the
 * plate as it was.
 */
#include "hotel/food/FoodRenderer.h"

#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(FoodRenderer);

void FoodRenderer::SetFood() {
    if (_foodSprites.empty()) {
        platform::Log::Error("[FoodRenderer] " + Name() + " has no food sprites to show.");
        return;
    }
    if (!_foodRenderer) {
        platform::Log::Error("[FoodRenderer] " + Name() + " has no sprite renderer.");
        return;
    }
    const int32_t count = static_cast<int32_t>(_foodSprites.size());
    // Range has to leave out its upper bound: three sprites give indices 0 to 2.
    _foodRenderer->SetSprite(_foodSprites[static_cast<size_t>(platform::Random::Range(0, count))].Get());
}

void FoodRenderer::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_foodRenderer", _foodRenderer);
    platform::ReadSprites(reader, "_foodSprites", _foodSprites);
}

}  // namespace Fennmoor::Nookhaven
