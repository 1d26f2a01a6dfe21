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
    // (The parent comes first so that the node packs into 48 bytes.)

    GridNode* parent = nullptr;
    platform::Vector3Int cellPos;
    NodeType type;
    float gCost = 0;
    float hCost = 0;

    float fCost() const { return gCost + hCost; }
    bool walkable() const { return type == NodeType::Water || type == NodeType::Ground || type == NodeType::Dock; }

private:
    friend class AstarGrid;
    // When the search added it to the open list (1 = first; 0 = not added), and its slot in the open
    // list's heap while open.
    static constexpr uint32_t kNotOpen = 0xFFFFFFFF, kClosed = 0xFFFFFFFE;
    uint32_t _openOrder = 0;
    uint32_t _slot = kNotOpen;
    // Bit k: the neighbour at the grid's k-th step exists (and is walkable).
    uint8_t _around = 0;
    uint8_t _walkableAround = 0;
};

}  // namespace Bogstead
