/*
 * Holds two small scene components: one shows a gate as open or closed by swapping its renderer's
 * sprite, the other picks a random guest object from a list read from the scene.
 */
#include "hotel/guests/GateController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GateController, "GateController");
NH_REGISTER_COMPONENT_AS(Wadewell::GuestsManager, "GuestsManager");

namespace Wadewell {

using namespace platform;

void GateController::OpenGate() {
    if (_renderer) _renderer->SetSprite(_openSprite.Get());
}

void GateController::CloseGate() {
    if (_renderer) _renderer->SetSprite(_closedSprite.Get());
}

void GateController::Deserialize(SceneReader& r) {
    r.ReadRef("_renderer", _renderer);
    ReadSprite(r, "_openSprite", _openSprite);
    ReadSprite(r, "_closedSprite", _closedSprite);
}

GameObject* GuestsManager::GetRandomGuest() const {
    // An empty list has no index to draw, so it returns before the range is built.
    if (_availableGuests.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound: three guests give index 0, 1 or 2.
    return _availableGuests[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(_availableGuests.size())))].Get();
}

void GuestsManager::Deserialize(SceneReader& r) { r.ReadRefs("_availableGuests", _availableGuests); }

}  // namespace Wadewell
