#pragma once
#include <cstdint>
#include <optional>

#include "core/util/EasingCurves.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::Cameras::Drag {

// The axes a focus moves or turns the camera along (flags).
enum class FocusAxis : int32_t { None = 0, X = 1, Y = 2, Z = 4, Everything = 7 };
constexpr bool Has(FocusAxis axis, FocusAxis flag) { return (static_cast<int32_t>(axis) & static_cast<int32_t>(flag)) != 0; }

// How an activity's focus moves the drag camera: its time and easing (or the camera settings'), the field
// of view, the offset along the position axes, the axes a reset returns along, and a rotation.
// Content: {"useTimeFromCameraData", "time", "useTimeCurveModifierFromCameraData", "timeModifierType",
// "timeCurveModifier": curve, "timeEaseModifier", "fov", "positionAxis", "positionOffset": [x, y],
// "positionResetAxis", "rotationAxis", "rotation": [x, y, z]}.
class FocusSettings {
public:
    enum class TimeModifierType : int32_t { Curve = 0, Ease = 1 };
    using Ease = ZQV_Framework::EasingCurves::List;

    bool useTimeFromCameraData = true;
    float time = 0;
    bool useTimeCurveModifierFromCameraData = true;
    TimeModifierType timeModifierType = TimeModifierType::Curve;
    std::optional<platform::AnimationCurve> timeCurveModifier;
    Ease timeEaseModifier = Ease::Linear;
    float fov = 0;
    FocusAxis positionAxis = FocusAxis::X;
    platform::Vector2 positionOffset;
    FocusAxis positionResetAxis = FocusAxis::Everything;
    FocusAxis rotationAxis = FocusAxis::None;
    platform::Vector3 rotation;

    FocusSettings() { SetDefaults(0); }
    explicit FocusSettings(float fov) { SetDefaults(fov); }
    FocusSettings(float time, platform::AnimationCurve curve, float fovOffset, FocusAxis positionAxis,
                  platform::Vector2 positionOffset = {}, FocusAxis positionResetAxis = FocusAxis::Everything);
    FocusSettings(float time, platform::AnimationCurve curve, float fovOffset, FocusAxis positionAxis, platform::Vector2 positionOffset,
                  FocusAxis positionResetAxis, FocusAxis rotationOffsetAxis, platform::Vector3 rotationOffset);
    FocusSettings(float time, Ease ease, float fovOffset, FocusAxis positionAxis, platform::Vector2 positionOffset = {},
                  FocusAxis positionResetAxis = FocusAxis::Everything);
    FocusSettings(float time, Ease ease, float fovOffset, FocusAxis positionAxis, platform::Vector2 positionOffset,
                  FocusAxis positionResetAxis, FocusAxis rotationOffsetAxis, platform::Vector3 rotationOffset);
    FocusSettings(bool useTimeFromCameraData, float time, bool useTimeCurveModifierFromCameraData, TimeModifierType timeModifierType,
                  std::optional<platform::AnimationCurve> timeCurveModifier, Ease timeEaseModifier, float fov, FocusAxis positionAxis,
                  platform::Vector2 positionOffset, FocusAxis positionResetAxis, FocusAxis rotationAxis, platform::Vector3 rotation);

    // Both camera-data flags on, a linear curve from (0, 0) to (1, 1), the Linear ease, position along X with
    // no offset, reset along every axis, no rotation.
    void SetDefaults(float fov);

    bool UseTimeFromCameraData() const { return useTimeFromCameraData; }
    // The drag camera's focus time when asked (the own time while no drag camera is registered).
    float Time() const;
    bool UseTimeCurveModifierFromCameraData() const { return useTimeCurveModifierFromCameraData; }
    TimeModifierType TimeModifier() const { return timeModifierType; }
    const std::optional<platform::AnimationCurve>& TimeCurveModifier() const { return timeCurveModifier; }
    // The drag camera's focus ease when asked (the own ease while no drag camera is registered).
    Ease TimeEaseModifier() const;
    float FOV() const { return fov; }
    FocusAxis PositionAxis() const { return positionAxis; }
    // Each component only along its axis, else 0.
    platform::Vector2 PositionOffset() const;
    FocusAxis PositionResetAxis() const { return positionResetAxis; }
    FocusAxis RotationAxis() const { return rotationAxis; }
    // Each Euler component only along its axis, else 0.
    platform::Vector3 Rotation() const;

    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::Cameras::Drag
