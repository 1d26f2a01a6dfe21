/*
 * Answers where a walker may stand in a rectangle around a transform and, for one point of a walk,
 * which position in it to head for. The geometry reads Center() on each call, so the rectangle
 * follows its transform, and _area holds the full width and height, halved on use. TargetPoint
 * leaves all clamping to its area and handles a missing area itself.
 */
#include "hotel/carried/Area.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(Area);

using platform::Vector2;

platform::Transform* Area::Center() const {
    if (auto* center = _areaCenter.Get()) return center;
    return transform();
}

Vector2 Area::GetDispersedPosition() const {
    auto c = Center()->position();
    float r1 = platform::Random::Range(-_area.x, _area.x);
    float r2 = platform::Random::Range(-_area.y, _area.y);
    // Each draw spans the full size either way, so halving keeps it inside: width 4 draws -4 to 4
    // and offsets by -2 to 2.
    return {c.x + r1 * 0.5f, c.y + r2 * 0.5f};
}

Vector2 Area::GetNearestPositionTo(Vector2 position, Vector2 dispersionSize) const {
    auto c = Center()->position();
    // The size must not be negative, since std::clamp needs its lower bound not to exceed its
    // upper one.
    float minX = c.x - _area.x / 2, maxX = c.x + _area.x / 2;
    float minY = c.y - _area.y / 2, maxY = c.y + _area.y / 2;
    float x = std::clamp(position.x, minX, maxX) + platform::Random::Range(-dispersionSize.x, dispersionSize.x) * 0.5f;
    float y = std::clamp(position.y, minY, maxY) + platform::Random::Range(-dispersionSize.y, dispersionSize.y * 0.5f);
    // The second clamp is needed because the random offset can carry a point already on the border
    // back outside.
    return {std::clamp(x, minX, maxX), std::clamp(y, minY, maxY)};
}

bool Area::IsInsideArea(Vector2 p) const {
    auto c = Center()->position();
    return c.x - _area.x / 2 <= p.x && p.x <= c.x + _area.x / 2 && c.y - _area.y / 2 <= p.y &&
           p.y <= c.y + _area.y / 2;
}

std::string Area::ToString() const { return gameObject()->Name(); }

void Area::SetSorting(bool overrideSorting, int layer, int order) {
    _overrideSortingLayer = overrideSorting;
    _sortingLayerId = layer;
    _sortingOrder = order;
}

void Area::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_areaCenter", _areaCenter);
    reader.ReadRefs("_additionalConnectedAreas", _additionalConnectedAreas);
    reader.Read("_area", _area);
    reader.Read("_isDoor", _isDoor);
    reader.ReadRef("_door", _door);
    reader.Read("_overrideSortingLayer", _overrideSortingLayer);
    reader.Read("_sortingLayerId", _sortingLayerId);
    reader.Read("_sortingOrder", _sortingOrder);
}

TargetPoint::TargetPoint(Area* target, bool useTargetPosition, Vector2 targetPosition) : TargetArea(target) {
    if (useTargetPosition) SetTargetPosition(targetPosition);
}

void TargetPoint::SetTargetPosition(Vector2 targetPosition) {
    // Zero dispersion makes this the exact nearest point. It is stored, so a later move of the
    // area does not shift it; without an area the position is kept unclamped.
    ClampedTargetPosition = TargetArea ? TargetArea->GetNearestPositionTo(targetPosition, Vector2::zero()) : targetPosition;
    UseTargetPosition = true;
}

Vector2 TargetPoint::GetTargetPoint(Vector2 origin) const {
    if (UseTargetPosition || !TargetArea) return ClampedTargetPosition;
    return TargetArea->GetNearestPositionTo(origin, Vector2::zero());
}

Vector2 TargetPoint::GetNearestPositionTo(Vector2 origin) const {
    if (!TargetArea) return origin;
    return TargetArea->GetNearestPositionTo(origin, TargetArea->Size());
}

}  // namespace Fennmoor::Nookhaven
