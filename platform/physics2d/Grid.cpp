/*
 * Converts between points and integer cells. World points pass through the object's inverse
 * transform before each axis is divided by size plus gap; cell results take the opposite way, so
 * the cells move with the object.
 */
#include "platform/physics2d/Grid.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"

namespace platform {

NH_REGISTER_COMPONENT(Grid);

namespace {
int CellOf(float v, float pitch) {
    // An axis whose size and gap are both 0 has the single cell 0, which also avoids a division by
    // zero.
    if (pitch <= 0) return 0;
    // A point a hair below a cell edge from float error still counts as on the edge.
    return static_cast<int>(std::floor(v / pitch + 1e-5f));
}
}  // namespace

Vector3Int Grid::LocalToCell(Vector3 p) const {
    Vector3 pitch = _cellSize + _cellGap;
    return {CellOf(p.x, pitch.x), CellOf(p.y, pitch.y), CellOf(p.z, pitch.z)};
}

Vector3Int Grid::WorldToCell(Vector3 world) const { return LocalToCell(transform()->InverseTransformPoint(world)); }

Vector3 Grid::CellToLocal(Vector3Int c) const {
    Vector3 pitch = _cellSize + _cellGap;
    return {c.x * pitch.x, c.y * pitch.y, c.z * pitch.z};
}

Vector3 Grid::CellToWorld(Vector3Int c) const { return transform()->TransformPoint(CellToLocal(c)); }

// Half the size, not half the pitch: with size 0.5 and gap 0.5, cell 3 starts at 3 and has its
// centre at 3.25.
Vector3 Grid::GetCellCenterLocal(Vector3Int c) const { return CellToLocal(c) + _cellSize * 0.5f; }

Vector3 Grid::GetCellCenterWorld(Vector3Int c) const { return transform()->TransformPoint(GetCellCenterLocal(c)); }

Bounds Grid::GetBoundsLocal(Vector3Int c) const { return Bounds(GetCellCenterLocal(c), _cellSize); }

void Grid::Deserialize(SceneReader& r) {
    r.Read("cellSize", _cellSize);
    r.Read("cellGap", _cellGap);
}

}  // namespace platform
