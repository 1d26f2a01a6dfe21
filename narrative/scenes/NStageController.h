#pragma once
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Transform;
}

namespace Brackenfold::NarrativeEngine {

// Where on the screen an actor stands.
enum class ScreenAlign { Left = 0, Center = 1, Right = 2, None = 3 };

// The screen anchors where narrative actors are placed (the actor lines' stage positions).
// Scene data: {"positions": {"Left": path, "Center": path, "Right": path}}.
class NStageController : public platform::Behaviour {
public:
    using PositionNameTransform = std::map<ScreenAlign, platform::Ref<platform::Transform>>;
    PositionNameTransform positions;

    // The anchor's world position; the origin (logged) for an alignment without an anchor.
    platform::Vector3 GetStagePosition(ScreenAlign align) const;
    // The anchor's local scale; the unit scale for None or an alignment without an anchor.
    platform::Vector3 GetStagePositionScale(ScreenAlign align) const;
    // Whether the anchor is placed by screen aspect ratio with its absolute-scale option on; false for None.
    bool IsPointUsingAbsoluteScale(ScreenAlign align) const;
    platform::Quaternion GetStagePositionRotation(ScreenAlign align) const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Transform* Anchor(ScreenAlign align) const;
};

}  // namespace Brackenfold::NarrativeEngine
