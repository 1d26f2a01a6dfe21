#include "hotel/navigation/AstarGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <deque>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/system/Log.h"

NH_REGISTER_COMPONENT_AS(Bogstead::AstarGrid, "AstarGrid");

namespace Bogstead {

using namespace platform;

namespace {
Ref<AstarGrid>& CurrentGrid() {
    static Ref<AstarGrid> grid;
    return grid;
}

// The cost a reset node starts a search with: 2 to the 31st.
constexpr float kUnreached = 2147483648.0f;
const float kDiagonal = std::sqrt(2.0f);

struct Step {
    int dx, dy;
    float cost;
};
// The neighbour order every search and GetNeighbors follow.
const Step kSteps[8] = {{1, 0, 1},          {-1, 0, 1},         {0, 1, 1},         {0, -1, 1},
                        {1, 1, kDiagonal}, {-1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, -1, kDiagonal}};

// An open-list entry as one number that orders as the open list picks: f, then h, then the order in
// which the node was added (both costs are non-negative floats, whose bit patterns order as their
// values do). The node's index rides in the lowest bits; it never decides, since orders are unique.
using OpenRank = unsigned __int128;
OpenRank Rank(float f, float h, uint32_t order, uint32_t index) {
    uint64_t costs = (static_cast<uint64_t>(std::bit_cast<uint32_t>(f)) << 32) | std::bit_cast<uint32_t>(h);
    return (static_cast<OpenRank>(costs) << 64) | (static_cast<uint64_t>(order) << 32) | index;
}
uint32_t RankedNode(OpenRank rank) { return static_cast<uint32_t>(rank); }

}  // namespace

AstarGrid* AstarGrid::Instance() { return CurrentGrid().Get(); }

void AstarGrid::Awake() {
    CurrentGrid() = this;
    if (!_grid) Log::Error("[AstarGrid] No tile grid is set; the walking grid stays empty.", Name());
    BottomLeftCell = WorldToCell(BottomLeftLimit);
    TopLeftCell = WorldToCell(TopLeftLimit);
    BottomRightCell = WorldToCell(BottomRightLimit);
    TopRightCell = WorldToCell(TopRightLimit);
    ScanGrid();
}

void AstarGrid::ScanGrid() {
    _nodes.clear();
    _origin = {BottomLeftCell.x, BottomLeftCell.y, 0};
    _width = _grid ? std::max(0, BottomRightCell.x - BottomLeftCell.x) : 0;
    _height = _grid ? std::max(0, TopRightCell.y - BottomLeftCell.y) : 0;
    _nodes.reserve(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Cell cell{_origin.x + x, _origin.y + y, 0};
            _nodes.emplace_back(cell, GetNodeType(cell));
        }
    // Which neighbours each node has, and which of them are walkable: searches then step without
    // bounds or type checks.
    for (int k = 0; k < 8; ++k) _stepOffsets[k] = kSteps[k].dy * _width + kSteps[k].dx;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            GridNode& node = _nodes[static_cast<size_t>(y) * _width + x];
            for (int k = 0; k < 8; ++k) {
                int nx = x + kSteps[k].dx, ny = y + kSteps[k].dy;
                if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) continue;
                node._around |= static_cast<uint8_t>(1u << k);
                if (_nodes[static_cast<size_t>(ny) * _width + nx].walkable()) node._walkableAround |= static_cast<uint8_t>(1u << k);
            }
        }
    // The walkable regions, numbered from 1: a search between two regions cannot succeed, and without
    // this it would visit every node of the start's region before it gives up.
    _regions.assign(_nodes.size(), 0);
    uint32_t regions = 0;
    std::vector<GridNode*> pending;
    for (GridNode& seed : _nodes) {
        if (!seed.walkable() || _regions[NodeIndex(seed)] != 0) continue;
        _regions[NodeIndex(seed)] = ++regions;
        pending.push_back(&seed);
        while (!pending.empty()) {
            GridNode* node = pending.back();
            pending.pop_back();
            ForEachNeighbor(*node, false, [&](GridNode& n, float) {
                if (_regions[NodeIndex(n)] != 0) return;
                _regions[NodeIndex(n)] = regions;
                pending.push_back(&n);
            });
        }
    }
    // Each node enters a search's lists at most once; the reached list has one slot more, which the
    // search writes to (and does not count) when a neighbour was reached before.
    _touched.assign(_nodes.size() + 1, 0);
    _touchedCount = 0;
    _open.assign(_nodes.size(), 0);
    _openCount = 0;
    _resetAll = true;
}

NodeType AstarGrid::GetNodeType(Cell cell) const {
    if (!_grid) return NodeType::Water;
    Vector3 centre = CellCenter(cell);
    Vector3 size = _grid->cellSize();
    auto hits = Physics2D::BoxCastAll({centre.x, centre.y}, {size.x, size.y}, 0, Vector2::zero(), 10);
    if (hits.empty()) return NodeType::Water;
    NodeType type = NodeType::None;
    for (const RaycastHit2D& hit : hits) {
        int layer = hit.collider->layer();
        if (_obstacleLayer.Contains(layer)) return NodeType::Obstacle;
        if (_groundLayer.Contains(layer)) type = hit.collider->CompareTag("Dock") ? NodeType::Dock : NodeType::Ground;
    }
    return type;
}

uint32_t AstarGrid::NodeIndex(const GridNode& node) const { return static_cast<uint32_t>(&node - _nodes.data()); }

int AstarGrid::IndexOf(Cell cell) const {
    int x = cell.x - _origin.x, y = cell.y - _origin.y;
    if (cell.z != 0 || x < 0 || y < 0 || x >= _width || y >= _height) return -1;
    return y * _width + x;
}

GridNode* AstarGrid::GetNode(Cell cell) {
    int i = IndexOf(cell);
    return i < 0 ? nullptr : &_nodes[i];
}

template <typename Fn>
void AstarGrid::ForEachNeighbor(GridNode& node, bool ignoreObstacles, Fn&& fn) {
    // The set bits in ascending order are the neighbours in their fixed order.
    for (unsigned mask = ignoreObstacles ? node._around : node._walkableAround; mask; mask &= mask - 1) {
        int k = std::countr_zero(mask);
        fn((&node)[_stepOffsets[k]], kSteps[k].cost);
    }
}

std::vector<GridNode*> AstarGrid::GetNeighbors(Cell cell, bool ignoreObstacles) {
    std::vector<GridNode*> out;
    if (GridNode* node = GetNode(cell)) ForEachNeighbor(*node, ignoreObstacles, [&out](GridNode& n, float) { out.push_back(&n); });
    return out;
}

int AstarGrid::Heuristic(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The open list is a 4-ary min-heap of ranks (half the depth of a binary heap); each open node knows
// its slot, so a lowered cost moves its one entry up instead of adding another.
void AstarGrid::SiftUp(size_t i, OpenRank rank) {
    while (i > 0) {
        size_t parent = (i - 1) / 4;
        if (_open[parent] <= rank) break;
        _open[i] = _open[parent];
        _nodes[RankedNode(_open[i])]._slot = static_cast<uint32_t>(i);
        i = parent;
    }
    _open[i] = rank;
    _nodes[RankedNode(rank)]._slot = static_cast<uint32_t>(i);
}

GridNode* AstarGrid::PopOpen() {
    GridNode* top = &_nodes[RankedNode(_open[0])];
    const size_t n = --_openCount;
    const OpenRank last = _open[n];
    size_t i = 0;
    if (n > 0) {
        while (true) {
            size_t first = 4 * i + 1;
            if (first >= n) break;
            // The least child, chosen without branches: which child it is cannot be predicted.
            size_t best = first;
            OpenRank bestRank = _open[first];
            for (size_t c = first + 1, end = std::min(first + 4, n); c < end; ++c) {
                const OpenRank rank = _open[c];
                const bool less = rank < bestRank;
                best = less ? c : best;
                bestRank = less ? rank : bestRank;
            }
            if (last <= bestRank) break;
            _open[i] = bestRank;
            _nodes[RankedNode(_open[i])]._slot = static_cast<uint32_t>(i);
            i = best;
        }
        _open[i] = last;
        _nodes[RankedNode(last)]._slot = static_cast<uint32_t>(i);
    }
    top->_slot = GridNode::kClosed;
    return top;
}

void AstarGrid::Reset(GridNode& node) {
    node.parent = nullptr;
    node.gCost = kUnreached;
    node.hCost = 0;
    node._openOrder = 0;
    node._slot = GridNode::kNotOpen;
}

std::optional<CellPath> AstarGrid::FindPathAStar(Cell start, Cell target, bool ignoreObstacles) {
    return Search(start, target, ignoreObstacles, [](Cell a, Cell b) { return static_cast<float>(Heuristic(a, b)); });
}

std::optional<CellPath> AstarGrid::FindPathAStar(Cell start, Cell target, bool ignoreObstacles, CostEstimate estimate) {
    return Search(start, target, ignoreObstacles, estimate);
}

template <typename Estimate>
std::optional<CellPath> AstarGrid::Search(Cell start, Cell target, bool ignoreObstacles, Estimate estimate) {
    GridNode* startNode = GetNode(start);
    GridNode* goalNode = GetNode(target);
    if (!startNode || !goalNode) return std::nullopt;
    GridNode* nonWalkableStart = nullptr;
    GridNode* nonWalkableTarget = nullptr;
    if (!startNode->walkable()) {
        nonWalkableStart = startNode;
        startNode = GetNearestWalkableNode(start, target);
    }
    if (!goalNode->walkable()) {
        nonWalkableTarget = goalNode;
        goalNode = GetNearestWalkableNode(target, start);
    }
    if (!startNode || !goalNode || (!ignoreObstacles && !goalNode->walkable())) return std::nullopt;
    // Over walkable cells only, the search would run dry: the result is known without it.
    if (!ignoreObstacles && _regions[NodeIndex(*startNode)] != _regions[NodeIndex(*goalNode)]) return std::nullopt;

    // Every node starts reset: the first search after the scan resets them all, later ones only those
    // the previous search reached (the others are still as a reset left them).
    if (_resetAll) {
        for (GridNode& n : _nodes) Reset(n);
        _resetAll = false;
    } else {
        for (size_t i = 0; i < _touchedCount; ++i) Reset(_nodes[_touched[i]]);
    }
    _touchedCount = 0;
    _openCount = 0;
    uint32_t added = 0;
    startNode->parent = nullptr;  // a breadth-first search may have set it
    startNode->gCost = 0;
    startNode->hCost = estimate(startNode->cellPos, goalNode->cellPos);
    startNode->_openOrder = ++added;
    _touched[_touchedCount++] = NodeIndex(*startNode);
    ++_openCount;
    SiftUp(0, Rank(startNode->fCost(), startNode->hCost, startNode->_openOrder, NodeIndex(*startNode)));

    while (_openCount > 0) {
        GridNode* current = PopOpen();
        if (current == goalNode) return ReconstructPath(current, nonWalkableStart, nonWalkableTarget);
        ForEachNeighbor(*current, ignoreObstacles, [&](GridNode& n, float stepCost) {
            // One branch for both tests (neither can be predicted).
            const float tentative = current->gCost + stepCost;
            if (!((tentative < n.gCost) & (n._slot != GridNode::kClosed))) return;
            n.parent = current;
            n.gCost = tentative;
            n.hCost = estimate(n.cellPos, target);
            // A node first added takes the next place in the open order and a new heap entry; one
            // added before keeps both. Written without branches: which it is cannot be predicted.
            const uint32_t index = NodeIndex(n);
            const bool fresh = n._openOrder == 0;
            _touched[_touchedCount] = index;
            _touchedCount += fresh;
            const size_t slot = fresh ? _openCount : n._slot;
            _openCount += fresh;
            added += fresh;
            n._openOrder = fresh ? added : n._openOrder;
            SiftUp(slot, Rank(n.fCost(), n.hCost, n._openOrder, index));
        });
    }
    return std::nullopt;
}

std::optional<CellPath> AstarGrid::FindPathBFS(Cell start, Cell target, bool ignoreObstacles) {
    GridNode* startNode = GetNode(start);
    GridNode* goalNode = GetNode(target);
    if (!startNode || !goalNode || !goalNode->walkable()) return std::nullopt;
    std::vector<bool> visited(_nodes.size());
    std::deque<GridNode*> queue;
    startNode->parent = nullptr;
    visited[IndexOf(start)] = true;
    queue.push_back(startNode);
    while (!queue.empty()) {
        GridNode* node = queue.front();
        queue.pop_front();
        if (node == goalNode) return ReconstructPath(node, nullptr, nullptr);
        ForEachNeighbor(*node, ignoreObstacles, [&](GridNode& n, float) {
            size_t i = static_cast<size_t>(IndexOf(n.cellPos));
            if (visited[i]) return;
            visited[i] = true;
            n.parent = node;
            queue.push_back(&n);
        });
    }
    return std::nullopt;
}

GridNode* AstarGrid::GetNearestWalkableNode(Cell center, Cell target) {
    Log::Error("Getting nearest walkable");
    if (_nodes.empty()) return nullptr;
    // Past the farthest grid cell a ring holds no cell of the grid.
    int farthest = std::max({std::abs(center.x - _origin.x), std::abs(center.x - (_origin.x + _width - 1)),
                             std::abs(center.y - _origin.y), std::abs(center.y - (_origin.y + _height - 1))});
    for (int radius = 1; radius <= farthest; ++radius) {
        GridNode* best = nullptr;
        float bestDistance = 0;
        for (Cell cell : GetRing(center, radius)) {
            GridNode* node = GetNode(cell);
            if (!node || !node->walkable()) continue;
            float distance = Vector3Int::Distance(cell, target);
            if (!best || distance < bestDistance) {
                best = node;
                bestDistance = distance;
            }
        }
        if (best) {
            _nearestWalkable = best->cellPos;
            return best;
        }
    }
    return nullptr;
}

std::vector<Cell> AstarGrid::GetRing(Cell center, int radius) {
    std::vector<Cell> ring;
    if (radius <= 0) return ring;
    ring.reserve(static_cast<size_t>(8) * radius);
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (std::max(std::abs(dx), std::abs(dy)) == radius) ring.push_back({center.x + dx, center.y + dy, center.z});
    return ring;
}

CellPath AstarGrid::ReconstructPath(GridNode* endNode, GridNode* nonWalkableStart, GridNode* nonWalkableTarget) const {
    CellPath path;
    if (nonWalkableTarget) path.push_back(nonWalkableTarget->cellPos);
    for (GridNode* n = endNode; n; n = n->parent) path.push_back(n->cellPos);
    if (nonWalkableStart) path.push_back(nonWalkableStart->cellPos);
    std::reverse(path.begin(), path.end());
    return path;
}

CellPath AstarGrid::SimplifyPath(const CellPath& path) const {
    if (path.size() <= 2) return path;
    CellPath simple{path[0]};
    size_t anchor = 0;
    for (size_t i = 2; i < path.size(); ++i)
        if (HasObstacleBetween(path[anchor], path[i])) {
            anchor = i - 1;
            simple.push_back(path[i - 1]);
        }
    simple.push_back(path.back());
    return simple;
}

std::optional<CellPath> AstarGrid::SimplifyPath(const std::optional<CellPath>& path) const {
    if (!path) return std::nullopt;
    return SimplifyPath(*path);
}

bool AstarGrid::HasObstacleBetween(Cell from, Cell to) const {
    Vector3 a = CellCenter(from), b = CellCenter(to);
    float distance = Vector3::Distance(a, b);
    Vector2 direction = distance <= 0.00001f ? Vector2::zero() : Vector2(b.x - a.x, b.y - a.y).normalized();
    return static_cast<bool>(Physics2D::Raycast({a.x, a.y}, direction, distance, _obstacleLayer));
}

Vector3 AstarGrid::CellCenter(Cell cell) const {
    if (!_grid) return Vector3::zero();
    Vector3 half = _grid->cellSize() * 0.5f;
    Vector3 corner = _grid->CellToWorld(cell);
    return {corner.x + half.x, corner.y + half.y, corner.z + half.z};
}

Cell AstarGrid::WorldToCell(Vector3 world) const { return _grid ? _grid->WorldToCell(world) : Cell{}; }

bool AstarGrid::IsCellInsideGrid(Cell cell) const {
    return BottomLeftLimit.x <= cell.x && cell.x <= BottomRightLimit.x && BottomLeftLimit.y <= cell.y && cell.y <= TopRightLimit.y;
}

bool AstarGrid::IsPositionInsideGrid(Vector3 world) const { return IsCellInsideGrid(WorldToCell(world)); }

void AstarGrid::Deserialize(SceneReader& r) {
    r.ReadRef("_grid", _grid);
    ReadLayerMask(r, "_obstacleLayer", _obstacleLayer);
    ReadLayerMask(r, "_groundLayer", _groundLayer);
    r.Read("BottomLeftLimit", BottomLeftLimit);
    r.Read("TopLeftLimit", TopLeftLimit);
    r.Read("BottomRightLimit", BottomRightLimit);
    r.Read("TopRightLimit", TopRightLimit);
    r.Read("_debugGrid", _debugGrid);
}

}  // namespace Bogstead
