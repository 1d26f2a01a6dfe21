#pragma once
// Scene data for tests and benchmarks of the walking grid: a tile grid of unit cells from the origin
// with an AstarGrid over width x height cells, listed first (it scans before the colliders' own
// callbacks run), then the colliders in the order given.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/physics2d/LayerMask.h"

namespace Bogstead::testscene {

// A box collider over cells [x, x + w) x [y, y + h) on a named layer, with a tag.
struct Block {
    int x, y, w = 1, h = 1;
    std::string layer = "Obstacle";
    std::string tag = "Untagged";
};

// Rows from the top: '.' nothing (water), 'g' ground, 'd' ground tagged "Dock", '#' obstacle,
// 'n' a collider on a layer that is neither ground nor obstacle.
inline std::vector<Block> BlocksFromMap(const std::vector<std::string>& rows) {
    std::vector<Block> blocks;
    int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
            int y = height - 1 - r;
            switch (rows[r][x]) {
                case 'g': blocks.push_back({x, y, 1, 1, "Ground"}); break;
                case 'd': blocks.push_back({x, y, 1, 1, "Ground", "Dock"}); break;
                case '#': blocks.push_back({x, y, 1, 1, "Obstacle"}); break;
                case 'n': blocks.push_back({x, y, 1, 1, "Default"}); break;
                default: break;
            }
        }
    return blocks;
}

inline nlohmann::json BlockObject(const Block& b, int index) {
    float cx = b.x + b.w / 2.0f, cy = b.y + b.h / 2.0f;
    return {{"name", "Block" + std::to_string(index)},
            {"tag", b.tag},
            {"layer", std::max(0, platform::LayerMask::NameToLayer(b.layer))},
            {"transform", {{"position", {cx, cy, 0}}}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {b.w, b.h}}}}}};
}

// The scene's objects; `extra` objects follow the colliders.
inline nlohmann::json GridSceneObjects(int width, int height, const std::vector<Block>& blocks,
                                      const nlohmann::json& extra = nlohmann::json::array()) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Grid"},
                       {"components",
                        {{{"type", "Grid"}, {"cellSize", {1, 1, 0}}},
                         {{"type", "AstarGrid"},
                          {"_grid", "."},
                          {"_obstacleLayer", {"Obstacle"}},
                          {"_groundLayer", {"Ground"}},
                          {"BottomLeftLimit", {0, 0, 0}},
                          {"TopLeftLimit", {0, height, 0}},
                          {"BottomRightLimit", {width, 0, 0}},
                          {"TopRightLimit", {width, height, 0}}}}}});
    for (size_t i = 0; i < blocks.size(); ++i) objects.push_back(BlockObject(blocks[i], static_cast<int>(i)));
    for (const auto& e : extra) objects.push_back(e);
    return objects;
}

inline std::string GridScene(int width, int height, const std::vector<Block>& blocks,
                             const nlohmann::json& extra = nlohmann::json::array()) {
    return nlohmann::json{{"objects", GridSceneObjects(width, height, blocks, extra)}}.dump();
}

}  // namespace Bogstead::testscene
