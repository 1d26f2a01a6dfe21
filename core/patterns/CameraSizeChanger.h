#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::Framework::Utilities::Patterns {

// Picks the orthographic size of a camera from a table of screen aspect ratios (width over height): the
// entry whose ratio is closest to the camera's pixel ratio wins, the first of equally close ones.
class CameraSizeChanger : public platform::Behaviour {
public:
    struct AspectConfig {
        float Ratio = 0;
        float Size = 0;
    };

    // Recomputes now; an empty table leaves the camera unchanged.
    void RefreshCameraSize();
    // Recomputes whenever the camera's pixel size changes, for as long as it runs. The component does not
    // start it itself: StartCoroutine(changer->AspectChecker()).
    platform::Routine AspectChecker();

    float CurrentRatio() const { return _currentRatio; }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

    platform::Ref<platform::Camera> _targetCamera;
    std::vector<AspectConfig> _aspectConfigs;

private:
    bool ScreenSizeChanged() const;

    float _currentRatio = 0;
    platform::Vector2 _currentScreenSize;
};

}  // namespace Fennmoor::Framework::Utilities::Patterns
