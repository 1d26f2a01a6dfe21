#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Bounds.h"
#include "platform/render2d/Vector.h"

namespace platform {

// A rectangular tile grid in its object's local space: cell (x, y, z) has its corner at
// (x, y, z) * (cellSize + cellGap) and spans cellSize from there. World points map to cells through
// the object's transform; a point on a cell's lower edge belongs to that cell.
class Grid : public Behaviour {
public:
    Vector3 cellSize() const { return _cellSize; }
    void SetCellSize(Vector3 s) { _cellSize = s; }
    Vector3 cellGap() const { return _cellGap; }
    void SetCellGap(Vector3 g) { _cellGap = g; }

    Vector3Int LocalToCell(Vector3 local) const;
    Vector3Int WorldToCell(Vector3 world) const;
    // The cell's corner (its minimum point).
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    // The cell's centre: the corner plus half the cell size in x, y and z.
    Vector3 GetCellCenterLocal(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Bounds GetBoundsLocal(Vector3Int cell) const;

    // "cellSize" [x, y, z], "cellGap" [x, y, z].
    void Deserialize(SceneReader& reader) override;

private:
    Vector3 _cellSize{1, 1, 0};
    Vector3 _cellGap;
};

}  // namespace platform
