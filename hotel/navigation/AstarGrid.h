#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "hotel/navigation/GridNode.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Grid.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render2d/Vector.h"

namespace Bogstead {

using Cell = platform::Vector3Int;
using CellPath = std::vector<Cell>;

// The walking grid of a scene: the cells of the tile grid between the four corner limits, each
// classified once at creation by the colliders that overlap it, and A* paths over them.
//
// Classification (GetNodeType): the colliders overlapping a box of the cell's size on its centre are
// looked at in the physics world's order, which is the order the colliders were enabled (scene order
// for a loaded scene). The first obstacle makes the cell an Obstacle; otherwise the last ground collider
// decides between Dock (its object is tagged "Dock") and Ground. So where a dock lies over ground, the
// collider enabled later wins.
//
// Searches move over eight neighbours (diagonals also between two blocked sides) with step costs 1 and
// the square root of 2 and the Manhattan distance as heuristic. The open list picks the lowest f, then
// the lowest h, then the node added first; closed nodes are never reopened. The scan also finds the
// walkable regions, so a search for a cell in another region ends at once without a path.
class AstarGrid : public platform::Behaviour {
public:
    // The grid created last (null once it is destroyed).
    static AstarGrid* Instance();

    platform::Vector3 BottomLeftLimit, TopLeftLimit, BottomRightLimit, TopRightLimit;
    Cell BottomLeftCell, BottomRightCell, TopLeftCell, TopRightCell;
    // The cell the last nearest-walkable search chose.
    Cell nearestWalkable() const { return _nearestWalkable; }

    platform::Grid* grid() const { return _grid.Get(); }
    platform::LayerMask obstacleLayer() const { return _obstacleLayer; }
    platform::LayerMask groundLayer() const { return _groundLayer; }

    // Becomes Instance, finds the corner cells and scans.
    void Awake() override;

    // Classifies every cell from BottomLeftCell up to (not including) BottomRightCell.x and TopRightCell.y.
    void ScanGrid();
    NodeType GetNodeType(Cell cell) const;
    // Null outside the scanned grid.
    GridNode* GetNode(Cell cell);
    // The existing neighbours in the order (1,0), (-1,0), (0,1), (0,-1), (1,1), (-1,1), (1,-1), (-1,-1),
    // walkable ones only unless ignoreObstacles.
    std::vector<GridNode*> GetNeighbors(Cell cell, bool ignoreObstacles);
    static int Heuristic(Cell a, Cell b);

    // None when the start or target lies outside the grid or the target cannot be reached. A blocked
    // start or target is replaced by the nearest walkable cell around it, and the path then begins
    // with the blocked start and ends with the blocked target.
    std::optional<CellPath> FindPathAStar(Cell start, Cell target, bool ignoreObstacles);
    // The same search with another estimate of the cost left to the target (Heuristic is the game's).
    using CostEstimate = float (*)(Cell from, Cell to);
    std::optional<CellPath> FindPathAStar(Cell start, Cell target, bool ignoreObstacles, CostEstimate estimate);
    // A breadth-first path; none when a cell is outside the grid or the target is not walkable.
    std::optional<CellPath> FindPathBFS(Cell start, Cell target, bool ignoreObstacles);

    // The walkable node of the nearest ring around `center` (never the centre itself) that lies
    // closest to `target`; null once the rings leave the grid. Logs "Getting nearest walkable".
    GridNode* GetNearestWalkableNode(Cell center, Cell target);
    // The 8 x radius cells at Chebyshev distance `radius`, x offset outer and y offset inner, both ascending.
    static std::vector<Cell> GetRing(Cell center, int radius);
    CellPath ReconstructPath(GridNode* endNode, GridNode* nonWalkableStart, GridNode* nonWalkableTarget) const;

    // Keeps the first and last cells and each cell where the straight line from the last kept one is blocked.
    CellPath SimplifyPath(const CellPath& path) const;
    std::optional<CellPath> SimplifyPath(const std::optional<CellPath>& path) const;
    // Whether an obstacle collider lies on the segment between the two cells' centres.
    bool HasObstacleBetween(Cell from, Cell to) const;

    // The cell's corner in the world plus half the cell size.
    platform::Vector3 CellCenter(Cell cell) const;
    Cell WorldToCell(platform::Vector3 world) const;
    // Compares the cell's coordinates with the world limits as numbers.
    bool IsCellInsideGrid(Cell cell) const;
    bool IsPositionInsideGrid(platform::Vector3 world) const;

    // The scanned nodes, row by row from the bottom-left cell.
    const std::vector<GridNode>& Nodes() const { return _nodes; }

    // "_grid" (an object with a Grid), "_obstacleLayer", "_groundLayer" (masks or layer names), the four
    // limits [x, y, z], "_debugGrid".
    void Deserialize(platform::SceneReader& reader) override;

private:
    template <typename Estimate>
    std::optional<CellPath> Search(Cell start, Cell target, bool ignoreObstacles, Estimate estimate);
    int IndexOf(Cell cell) const;
    uint32_t NodeIndex(const GridNode& node) const;
    static void Reset(GridNode& node);
    void SiftUp(size_t slot, unsigned __int128 rank);
    GridNode* PopOpen();
    template <typename Fn>
    void ForEachNeighbor(GridNode& node, bool ignoreObstacles, Fn&& fn);

    platform::Ref<platform::Grid> _grid;
    platform::LayerMask _obstacleLayer;
    platform::LayerMask _groundLayer;
    bool _debugGrid = true;

    std::vector<GridNode> _nodes;
    Cell _origin;  // the bottom-left scanned cell
    int _width = 0, _height = 0;
    Cell _nearestWalkable;
    std::vector<uint32_t> _regions;  // per node: the walkable region it belongs to (0: not walkable)
    std::ptrdiff_t _stepOffsets[8] = {};  // from a node to its neighbours in _nodes, in neighbour order
    bool _resetAll = true;           // the next search resets every node
    // The nodes the last search reached (the first _touchedCount), and the open list as a heap of
    // _openCount entries; both as large as the grid, reused by every search.
    std::vector<uint32_t> _touched;
    size_t _touchedCount = 0;
    std::vector<unsigned __int128> _open;
    size_t _openCount = 0;
};

}  // namespace Bogstead
