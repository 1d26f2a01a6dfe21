#pragma once
#include <string>
#include <vector>

#include "hotel/places/FurnitureHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Transform;
}


namespace Fennmoor::Nookhaven {

// An axis-aligned rectangle of the world that carried walkers go from and to. A door area is passed
// hidden; an area that overrides the sorting gives walkers entering it its sorting layer and order.
//
// Scene data: {"type": "Area", "_areaCenter": path, "_additionalConnectedAreas": [paths], "_area": [w, h],
// "_isDoor": false, "_door": path, "_overrideSortingLayer": false, "_sortingLayerId": 0, "_sortingOrder": 0}.
class Area : public platform::Behaviour {
public:
    platform::Transform* Center() const;
    const std::vector<platform::Ref<Area>>& ConnectedAreas() const { return _additionalConnectedAreas; }
    bool IsDoor() const { return _isDoor; }
    bool OverrideSortingLayer() const { return _overrideSortingLayer; }
    int Layer() const { return _sortingLayerId; }
    int SortingOrder() const { return _sortingOrder; }
    platform::Vector2 Size() const { return _area; }

    // A point about the centre, up to the area's own size either way halved.
    platform::Vector2 GetDispersedPosition() const;
    // The nearest point of the rectangle to position, moved by up to dispersion.x / 2 either way horizontally
    // and between -dispersion.y and dispersion.y / 2 vertically, and kept inside the rectangle.
    platform::Vector2 GetNearestPositionTo(platform::Vector2 position, platform::Vector2 dispersionSize) const;
    bool IsInsideArea(platform::Vector2 position) const;

    // The area's text form in log lines: its name.
    std::string ToString() const;

    void SetArea(platform::Vector2 size) { _area = size; }
    void SetSorting(bool overrideSorting, int layer, int order);
    void SetIsDoor(bool isDoor) { _isDoor = isDoor; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::Transform> _areaCenter;
    std::vector<platform::Ref<Area>> _additionalConnectedAreas;
    platform::Vector2 _area;
    bool _isDoor = false;
    platform::Ref<Gameplay::FurnitureHolder> _door;  // the door's furniture, kept for the scene
    bool _overrideSortingLayer = false;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

// One point of a walk: an area and, when UseTargetPosition, a position inside it.
struct TargetPoint {
    platform::Ref<Area> TargetArea;
    bool UseTargetPosition = false;
    platform::Vector2 ClampedTargetPosition;

    TargetPoint() = default;
    explicit TargetPoint(Area* target) : TargetArea(target) {}
    // Keeps the position clamped into the area (its nearest point) and uses it.
    TargetPoint(Area* target, bool useTargetPosition, platform::Vector2 targetPosition);

    void SetTargetPosition(platform::Vector2 targetPosition);
    // The clamped position when set, else the nearest point of the area to origin.
    platform::Vector2 GetTargetPoint(platform::Vector2 origin) const;
    // The nearest point of the area to origin, with the area's own size as dispersion.
    platform::Vector2 GetNearestPositionTo(platform::Vector2 origin) const;
};

}  // namespace Fennmoor::Nookhaven
