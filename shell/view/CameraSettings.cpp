/*
 * Copies a camera's set-up, measures what the camera sees and derives how far it may move. Span
 * turns two opposite screen corners into a world box, ComputeBounds applies it at two distances,
 * and both GetBoundsForCamera and SetSideOfBounds build on those views. GetClampedPosition can
 * then hold a position inside the resulting box. Both Read overloads share one template, so scene
 * data and data assets fill the same fields.
 */
#include "shell/view/CameraSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

using platform::Bounds;
using platform::Vector3;

namespace {
Bounds Span(const platform::Camera& camera, float distance) {
    Bounds box;
    box.SetMinMax(camera.ScreenToWorldPoint({0, 0, distance}),
                  camera.ScreenToWorldPoint({static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()), distance}));
    return box;
}

// The box flattened onto depth z.
void Flatten(Bounds& box, float z) {
    box.center.z = z;
    box.extents.z = 0;
}

template <typename Reader>
void ReadBounds(Reader& reader, std::string_view key, Bounds& out) {
    reader.ReadRecord(key, [&out](auto& r) {
        r.Read("center", out.center);
        r.Read("extents", out.extents);
    });
}
}  // namespace

// The movement boxes, plane depth, focus values and drag axis keep what they had.
void CameraSettings::SetDefaultSettings(const platform::Camera& camera) {
    rotation = camera.transform()->rotation();
    position = camera.transform()->position();
    cullingMask = camera.cullingMask;
    fov = camera.fieldOfView;
    nearClipPlane = camera.nearClipPlane;
    farClipPlane = camera.farClipPlane;
}

void CameraSettings::ComputeBounds(const platform::Camera& camera, Bounds& backBounds, Bounds& frontBounds) const {
    backBounds = Span(camera, camera.nearClipPlane);
    // boundsPlaneDepth is a world z, while Span takes a distance from the camera: with the camera
    // at z = -10 and the plane at 0, the distance is 10.
    frontBounds = Span(camera, boundsPlaneDepth - camera.transform()->position().z);
}

Bounds CameraSettings::GetBoundsForCamera(const platform::Camera& camera) const {
    Bounds back, view;
    ComputeBounds(camera, back, view);
    const Vector3 lo = frontMoveBounds.min(), hi = frontMoveBounds.max();
    const float z = view.center.z;
    Bounds box;
    // Each side moves in by half the view. A box from -20 to 20 with a view 16 wide leaves -12 to
    // 12; a box from -5 to 5 leaves a minimum of 3 and a maximum of -3.
    box.SetMinMax({lo.x + view.extents.x, lo.y + view.extents.y, z}, {hi.x - view.extents.x, hi.y - view.extents.y, z});
    return box;
}

Vector3 CameraSettings::GetClampedPosition(Vector3 position, const Bounds& bounds) {
    // Not std::clamp: a box smaller than the view has its minimum above its maximum.
    auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    const Vector3 lo = bounds.min(), hi = bounds.max();
    // With such an inverted range of 3 to -3, an x of 0 is below the minimum and becomes 3, while
    // an x of 4 becomes -3.
    return {clamp(position.x, lo.x, hi.x), clamp(position.y, lo.y, hi.y), position.z};
}

void CameraSettings::SetSideOfBounds(const platform::Camera& camera, Side side) {
    Bounds backView, frontView;
    ComputeBounds(camera, backView, frontView);
    // The front box alone decides, but both boxes are seeded together. A front box with no width
    // or no height counts as unset.
    if (!HasSetBounds()) {
        backMoveBounds = backView;
        frontMoveBounds = frontView;
    }
    auto moveSide = [side](Bounds& box, const Bounds& view) {
        Vector3 lo = box.min(), hi = box.max();
        switch (side) {
            case Side::Top: hi.y = view.max().y; break;
            case Side::Right: hi.x = view.max().x; break;
            case Side::Bottom: lo.y = view.min().y; break;
            case Side::Left: lo.x = view.min().x; break;
        }
        box.SetMinMax(lo, hi);
        // SetMinMax carries over the box's old z range, so the depth is set afterwards.
        Flatten(box, view.center.z);
    };
    moveSide(backMoveBounds, backView);
    moveSide(frontMoveBounds, frontView);
}

void CameraSettings::Read(platform::SceneReader& reader) { ReadFields(reader); }

void CameraSettings::Read(const platform::AssetReader& reader) { ReadFields(reader); }

template <typename Reader>
void CameraSettings::ReadFields(Reader& reader) {
    reader.Read("position", position);
    // The whole array is checked before it is converted, so a malformed value is logged and leaves
    // the current rotation intact.
    if (const nlohmann::json* q = reader.Raw("rotation")) {
        if (q->is_array() && q->size() == 4 && std::all_of(q->begin(), q->end(), [](const nlohmann::json& v) { return v.is_number(); }))
            rotation = platform::Quaternion{platform::ToFloat((*q)[0]), platform::ToFloat((*q)[1]), platform::ToFloat((*q)[2]), platform::ToFloat((*q)[3])};
        else
            platform::Log::Error("[CameraSettings] The rotation is not four numbers: " + q->dump());
    }
    reader.Read("cullingMask", cullingMask);
    reader.Read("fov", fov);
    reader.Read("nearClipPlane", nearClipPlane);
    reader.Read("farClipPlane", farClipPlane);
    reader.Read("boundsPlaneDepth", boundsPlaneDepth);
    reader.Read("focusTime", focusTime);
    reader.Read("focusTimeEaseModifier", focusTimeEaseModifier);
    reader.Read("draggableAxis", draggableAxis);
    ReadBounds(reader, "backMoveBounds", backMoveBounds);
    ReadBounds(reader, "frontMoveBounds", frontMoveBounds);
}
