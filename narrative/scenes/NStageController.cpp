/*
 * Looks up narrative stage anchors by screen alignment and reports their position, scale, rotation
 * and scaling option. Each query resolves its anchor through one private lookup that gives null
 * when there is none, then falls back to a neutral value of its own. Deserialize fills the map
 * behind that lookup from scene data.
 */
#include "narrative/scenes/NStageController.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "shell/view/ScreenFit.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_COMPONENT(NStageController);

platform::Transform* NStageController::Anchor(ScreenAlign align) const {
    if (align == ScreenAlign::None) return nullptr;
    auto it = positions.find(align);
    return it == positions.end() ? nullptr : it->second.Get();
}

platform::Vector3 NStageController::GetStagePosition(ScreenAlign align) const {
    if (platform::Transform* anchor = Anchor(align)) return anchor->position();
    // None has no anchor either, so asking for its position logs this error with the number 3.
    platform::Log::Error("[NStageController] No stage anchor for the alignment " + std::to_string(static_cast<int>(align)) + "; the origin stands in.");
    return {};
}

platform::Vector3 NStageController::GetStagePositionScale(ScreenAlign align) const {
    platform::Transform* anchor = Anchor(align);
    return anchor ? anchor->localScale() : platform::Vector3::one();
}

bool NStageController::IsPointUsingAbsoluteScale(ScreenAlign align) const {
    platform::Transform* anchor = Anchor(align);
    const auto* placement = anchor ? anchor->gameObject()->GetComponent<SetXPositionAspectRatioDependant>() : nullptr;
    return placement && placement->UseAbsoluteScale();
}

platform::Quaternion NStageController::GetStagePositionRotation(ScreenAlign align) const {
    platform::Transform* anchor = Anchor(align);
    return anchor ? anchor->rotation() : platform::Quaternion::identity();
}

void NStageController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRecord("positions", [this](platform::SceneReader& r) {
        // The index operator creates the entry before the read, so all three keys exist
        // afterwards. A found key therefore doesn't prove that an anchor is set, and callers still
        // check for null.
        r.ReadRef("Left", positions[ScreenAlign::Left]);
        r.ReadRef("Center", positions[ScreenAlign::Center]);
        r.ReadRef("Right", positions[ScreenAlign::Right]);
    });
}

}  // namespace Brackenfold::NarrativeEngine
