/*
 * Fits a camera's orthographic size to the shape of its pixel area. Start makes the first choice;
 * AspectChecker, while it runs, asks for another when the pixel size differs from the one last
 * stored. Both go through RefreshCameraSize, which alone writes that stored size.
 */
#include "core/patterns/CameraSizeChanger.h"

#include <cmath>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Framework::Utilities::Patterns {
using namespace platform;

NH_REGISTER_COMPONENT(CameraSizeChanger);

void CameraSizeChanger::Deserialize(SceneReader& reader) {
    reader.ReadRef("_targetCamera", _targetCamera);
    // Without this key the current table stays; with it the table is replaced, not extended.
    if (reader.Has("_aspectConfigs")) {
        _aspectConfigs.clear();
        reader.ForEachRecord("_aspectConfigs", [this](SceneReader& entry) {
            AspectConfig config;
            entry.Read("Ratio", config.Ratio);
            entry.Read("Size", config.Size);
            _aspectConfigs.push_back(config);
        });
    }
}

void CameraSizeChanger::Start() { RefreshCameraSize(); }

void CameraSizeChanger::RefreshCameraSize() {
    Camera* camera = _targetCamera.Get();
    if (!camera) {
        Log::Error("[CameraSizeChanger] The target camera is not set, so its size cannot be chosen.");
        return;
    }
    // Stored before the search, so with an empty table the checker still sees this size as
    // handled.
    _currentScreenSize = Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    _currentRatio = _currentScreenSize.x / _currentScreenSize.y;
    const AspectConfig* chosen = nullptr;
    float closest = std::numeric_limits<float>::max();
    for (const AspectConfig& config : _aspectConfigs) {
        float difference = std::fabs(config.Ratio - _currentRatio);
        // For 1920x1080 the ratio is about 1.778, so 1.78 beats 1.33 (0.002 against 0.448).
        if (difference < closest) {
            closest = difference;
            chosen = &config;
        }
    }
    if (chosen) camera->orthographicSize = chosen->Size;
}

bool CameraSizeChanger::ScreenSizeChanged() const {
    Camera* camera = _targetCamera.Get();
    // False without a camera, so the checker does not log the error every frame.
    return camera && (camera->pixelWidth() != _currentScreenSize.x || camera->pixelHeight() != _currentScreenSize.y);
}

Routine CameraSizeChanger::AspectChecker() {
    for (;;) {
        if (ScreenSizeChanged()) RefreshCameraSize();
        co_await NextFrame{};
    }
}

}  // namespace Fennmoor::Framework::Utilities::Patterns
