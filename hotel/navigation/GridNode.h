#pragma once
#include <cstdint>

#include "platform/render2d/Vector.h"

namespace Bogstead {

// What lies on a cell of the walking grid. Water (nothing on the cell), Ground and Dock are walkable.
enum class NodeType : int { None = 0, Water = 1, Ground = 2, Dock = 3, Obstacle = 4 };

// One scanned cell. The grid owns its nodes; every search reuses them, so `parent`, `gCost` and
// `hCost` hold the values of the last search for the nodes it reached.
class GridNode {
public:
    GridNode(platform::Vector3Int cell, NodeType nodeType) : cellPos(cell), type(nodeType) {}

    platform::Vector3Int cellPos;
    GridNode* parent = nullptr;
    NodeType type;
    float gCost = 0;
    float hCost = 0;

    float fCost() const { return gCost + hCost; }
    bool walkable() const { return type == NodeType::Water || type == NodeType::Ground || type == NodeType::Dock; }

private:
    friend class AstarGrid;
    // The search that last reset this node; a node of an older search counts as reset.
    uint32_t _search = 0;
    // When the search added it to the open list (1 = first; 0 = not added), and whether it is closed.
    uint32_t _openOrder = 0;
    bool _closed = false;
};

}  // namespace Bogstead
