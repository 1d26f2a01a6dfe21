#pragma once
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace Fennmoor::Nookhaven::Tutorial {

// The pointing hand of the tutorials: one hand object per kind, placed at a target with an offset
// scaled by the camera's zoom, following the target, or gliding from one target to a second and back
// again for a drag. A persistent scene singleton.
//
// Scene data: {"type": "TappyHandController", "_hands": [paths by HandType], "_defaultTargetZoom": 10.76047,
// "_transformOffset": true}.
class TappyHandController : public Framework::Utilities::Patterns::SceneSingleton<TappyHandController> {
public:
    enum class HandType { Tap = 0, FastTap = 1, Drag = 2 };

    struct TappyHandSettings {
        platform::Ref<platform::GameObject> Target;
        platform::Ref<platform::GameObject> Target2;
        platform::Vector2 Offset;
        platform::Vector2 Offset2;
        float Angle = 0;
        HandType handType = HandType::Tap;
        float Wait = 0;  // carried from the step; the motion does not read it
    };

    void ShowTappyHand(const TappyHandSettings& settings);
    void HideTappyHand();
    // The point at `position` moved by the zoom-scaled offset.
    platform::Vector2 GetTargetPosition(platform::Vector3 position, platform::Vector2 offset) const;
    // The offset scaled by the camera's orthographic size over the authored zoom (when so configured).
    float TransformOffset(float offset) const;

    platform::GameObject* CurrentHand() const { return _currentHand.Get(); }
    // What the hand shown last points at (its targets may be gone since).
    const TappyHandSettings& CurrentSettings() const { return _currentSettings; }
    std::vector<platform::Ref<platform::GameObject>>& Hands() { return _hands; }

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    platform::Routine HandRoutine(TappyHandSettings settings);
    platform::Vector3 PointOf(const platform::GameObject& target, platform::Vector2 offset) const;

    std::vector<platform::Ref<platform::GameObject>> _hands;
    float _defaultTargetZoom = 10.76047f;
    platform::Ref<platform::Camera> _mainCamera;
    platform::Ref<platform::GameObject> _currentHand;
    TappyHandSettings _currentSettings;
    bool _transformOffset = true;
};

}  // namespace Fennmoor::Nookhaven::Tutorial
