#include "hotel/navigation/AstarGrid.h"

#include <algorithm>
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

// Heap order: the entry that the open list would pick last sinks.
bool PickedAfter(float fa, float ha, uint32_t oa, float fb, float hb, uint32_t ob) {
    if (fa != fb) return fa > fb;
    if (ha != hb) return ha > hb;
    return oa > ob;
}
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
    _search = 0;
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
void AstarGrid::ForEachNeighbor(const GridNode& node, bool ignoreObstacles, Fn&& fn) {
    int x = node.cellPos.x - _origin.x, y = node.cellPos.y - _origin.y;
    for (const Step& s : kSteps) {
        int nx = x + s.dx, ny = y + s.dy;
        if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) continue;
        GridNode& n = _nodes[ny * _width + nx];
        if (ignoreObstacles || n.walkable()) fn(n, s.cost);
    }
}

std::vector<GridNode*> AstarGrid::GetNeighbors(Cell cell, bool ignoreObstacles) {
    std::vector<GridNode*> out;
    if (GridNode* node = GetNode(cell)) ForEachNeighbor(*node, ignoreObstacles, [&out](GridNode& n, float) { out.push_back(&n); });
    return out;
}

int AstarGrid::Heuristic(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

GridNode* AstarGrid::Prepare(GridNode* node) {
    if (node->_search != _search) {
        node->_search = _search;
        node->parent = nullptr;
        node->gCost = kUnreached;
        node->hCost = 0;
        node->_openOrder = 0;
        node->_closed = false;
    }
    return node;
}

std::optional<CellPath> AstarGrid::FindPathAStar(Cell start, Cell target, bool ignoreObstacles) {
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

    // Every node counts as reset once the search number moves on; only a wrap-around clears them.
    if (++_search == 0) {
        for (GridNode& n : _nodes) n._search = 0;
        _search = 1;
    }
    auto sinks = [](const OpenEntry& a, const OpenEntry& b) { return PickedAfter(a.f, a.h, a.order, b.f, b.h, b.order); };
    _open.clear();
    uint32_t added = 0;
    Prepare(startNode);
    startNode->gCost = 0;
    startNode->hCost = static_cast<float>(Heuristic(startNode->cellPos, goalNode->cellPos));
    startNode->_openOrder = ++added;
    _open.push_back({startNode->fCost(), startNode->hCost, startNode->_openOrder, startNode});

    // A node whose cost drops while open gets a second entry with its first order; the older entry
    // comes out after it and is skipped, so the picks are those of a scan over the open list in order.
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), sinks);
        GridNode* current = _open.back().node;
        _open.pop_back();
        if (current->_closed) continue;
        if (current == goalNode) return ReconstructPath(current, nonWalkableStart, nonWalkableTarget);
        current->_closed = true;
        ForEachNeighbor(*current, ignoreObstacles, [&](GridNode& n, float stepCost) {
            Prepare(&n);
            if (n._closed) return;
            float tentative = current->gCost + stepCost;
            if (!(tentative < n.gCost)) return;
            n.parent = current;
            n.gCost = tentative;
            n.hCost = static_cast<float>(Heuristic(n.cellPos, target));
            if (n._openOrder == 0) n._openOrder = ++added;
            _open.push_back({n.fCost(), n.hCost, n._openOrder, &n});
            std::push_heap(_open.begin(), _open.end(), sinks);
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
