/*
 * Holds how a focus moves the drag camera and answers with values ready to use. The shorter
 * constructors chain down to the full one, while the default ones go through SetDefaults, and Read
 * later overwrites the fields from content. Time and ease are looked up at the moment of the call,
 * from the registered drag camera when the matching flag is on, so the same object can give
 * different answers as that camera changes. Offsets and rotation are stored whole and masked by
 * axis when read.
 */
#include "narrative/camera/FocusSettings.h"

#include "narrative/camera/CameraDrag.h"
#include "platform/engine/AssetReader.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::Cameras::Drag {

FocusSettings::FocusSettings(float time, platform::AnimationCurve curve, float fovOffset, FocusAxis positionAxis,
                             platform::Vector2 positionOffset, FocusAxis positionResetAxis)
    : FocusSettings(time, std::move(curve), fovOffset, positionAxis, positionOffset, positionResetAxis, FocusAxis::None, {}) {}

// Fixes both camera-data flags to false, so the time and curve passed here count; the Linear ease
// is a filler beside the Curve type.
FocusSettings::FocusSettings(float time, platform::AnimationCurve curve, float fovOffset, FocusAxis positionAxis, platform::Vector2 positionOffset,
                             FocusAxis positionResetAxis, FocusAxis rotationOffsetAxis, platform::Vector3 rotationOffset)
    : FocusSettings(false, time, false, TimeModifierType::Curve, std::move(curve), Ease::Linear, fovOffset, positionAxis, positionOffset,
                    positionResetAxis, rotationOffsetAxis, rotationOffset) {}

FocusSettings::FocusSettings(float time, Ease ease, float fovOffset, FocusAxis positionAxis, platform::Vector2 positionOffset,
                             FocusAxis positionResetAxis)
    : FocusSettings(time, ease, fovOffset, positionAxis, positionOffset, positionResetAxis, FocusAxis::None, {}) {}

// The ease form stores no curve, so TimeCurveModifier() returns an empty optional and a caller
// must check it before use.
FocusSettings::FocusSettings(float time, Ease ease, float fovOffset, FocusAxis positionAxis, platform::Vector2 positionOffset,
                             FocusAxis positionResetAxis, FocusAxis rotationOffsetAxis, platform::Vector3 rotationOffset)
    : FocusSettings(false, time, false, TimeModifierType::Ease, std::nullopt, ease, fovOffset, positionAxis, positionOffset, positionResetAxis,
                    rotationOffsetAxis, rotationOffset) {}

FocusSettings::FocusSettings(bool useTimeFromCameraData_, float time_, bool useTimeCurveModifierFromCameraData_, TimeModifierType timeModifierType_,
                             std::optional<platform::AnimationCurve> timeCurveModifier_, Ease timeEaseModifier_, float fov_, FocusAxis positionAxis_,
                             platform::Vector2 positionOffset_, FocusAxis positionResetAxis_, FocusAxis rotationAxis_, platform::Vector3 rotation_)
    : useTimeFromCameraData(useTimeFromCameraData_),
      time(time_),
      useTimeCurveModifierFromCameraData(useTimeCurveModifierFromCameraData_),
      timeModifierType(timeModifierType_),
      timeCurveModifier(std::move(timeCurveModifier_)),
      timeEaseModifier(timeEaseModifier_),
      fov(fov_),
      positionAxis(positionAxis_),
      positionOffset(positionOffset_),
      positionResetAxis(positionResetAxis_),
      rotationAxis(rotationAxis_),
      rotation(rotation_) {}

// Leaves time as it was: 0 from its initializer in a constructor, but a later call keeps the
// earlier value, which Time() returns while no camera is registered.
void FocusSettings::SetDefaults(float fov_) {
    useTimeFromCameraData = true;
    useTimeCurveModifierFromCameraData = true;
    timeModifierType = TimeModifierType::Curve;
    timeCurveModifier = platform::AnimationCurve::Linear(0, 0, 1, 1);
    timeEaseModifier = Ease::Linear;
    positionAxis = FocusAxis::X;
    positionOffset = {};
    positionResetAxis = FocusAxis::Everything;
    rotationAxis = FocusAxis::None;
    rotation = {};
    fov = fov_;
}

float FocusSettings::Time() const {
    if (useTimeFromCameraData)
        if (CameraDrag* camera = ::Vuvod::CameraDrag()) return camera->Settings().FocusTime();
    return time;
}

// Follows the flag for the curve, not the one for the time, so the two can come from different
// places. TimeCurveModifier() has no such lookup and gives the stored curve whatever the flag
// says.
FocusSettings::Ease FocusSettings::TimeEaseModifier() const {
    if (useTimeCurveModifierFromCameraData)
        if (CameraDrag* camera = ::Vuvod::CameraDrag()) return camera->Settings().FocusTimeEaseModifier();
    return timeEaseModifier;
}

// A Z flag has no effect here. With Y alone, (4, 5) gives (0, 5).
platform::Vector2 FocusSettings::PositionOffset() const {
    return {Has(positionAxis, FocusAxis::X) ? positionOffset.x : 0.0f, Has(positionAxis, FocusAxis::Y) ? positionOffset.y : 0.0f};
}

platform::Vector3 FocusSettings::Rotation() const {
    return {Has(rotationAxis, FocusAxis::X) ? rotation.x : 0.0f, Has(rotationAxis, FocusAxis::Y) ? rotation.y : 0.0f,
            Has(rotationAxis, FocusAxis::Z) ? rotation.z : 0.0f};
}

void FocusSettings::Read(const platform::AssetReader& reader) {
    reader.Read("useTimeFromCameraData", useTimeFromCameraData);
    reader.Read("time", time);
    reader.Read("useTimeCurveModifierFromCameraData", useTimeCurveModifierFromCameraData);
    reader.Read("timeModifierType", timeModifierType);
    // Parsed into a temporary first, so a curve that is missing or fails to parse leaves the
    // present one in place, not a half-read one.
    if (const nlohmann::json* curve = reader.Raw("timeCurveModifier")) {
        platform::AnimationCurve read;
        if (platform::AnimationCurve::FromJson(*curve, read)) timeCurveModifier = std::move(read);
    }
    reader.Read("timeEaseModifier", timeEaseModifier);
    reader.Read("fov", fov);
    reader.Read("positionAxis", positionAxis);
    reader.Read("positionOffset", positionOffset);
    reader.Read("positionResetAxis", positionResetAxis);
    reader.Read("rotationAxis", rotationAxis);
    reader.Read("rotation", rotation);
}

}  // namespace Brackenfold::Cameras::Drag
